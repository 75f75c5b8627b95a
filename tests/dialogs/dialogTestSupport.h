#ifndef TESTS_DIALOGTESTSUPPORT_H
#define TESTS_DIALOGTESTSUPPORT_H

#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/listbox.h>

#include "framework/myTextConv.h"

// Clicks a button or a check the way the user does: the control's own command event, which
// goes through the dialog's event table. A check is set to checked first.
inline void Click(wxControl* control, wxEventType type = wxEVT_BUTTON, int checked = 0) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(checked);
    control->GetEventHandler()->ProcessEvent(event);
}

// The entries of a list box or the choices of a combo, as model bytes.
inline std::vector<std::string> Items(const wxItemContainerImmutable* items) {
    std::vector<std::string> texts;
    for (unsigned i = 0; i < items->GetCount(); ++i)
        texts.push_back(myFromGui(items->GetString(i)));
    return texts;
}

#endif
