#include "dialogs/umlDialogText.h"

#include <wx/combobox.h>

#include "classdiagram/umlValues.h"
#include "framework/myTextConv.h"

std::string umlTrimmedRight(const wxString& text) {
    wxString copy = text;
    copy.Trim(true);
    return myFromGui(copy);
}

wxString umlBlankIfEmpty(const std::string& text) {
    return text.empty() ? wxString(" ") : myToGui(text);
}

void umlFillChoices(int kind, std::initializer_list<wxComboBox*> combos) {
    const char* values[umlValues::maxCount + 1];
    const umlValues* list = umlGetValues(kind);
    const int count = list ? list->GetArray(values) : 0;
    for (wxComboBox* combo : combos) {
        // Clear empties the edit field too; the caller sets the value after the choices.
        combo->Clear();
        for (int i = 0; i < count; ++i)
            combo->Append(myToGui(values[i]));
    }
}

void umlClearCombo(wxComboBox* combo) {
    combo->SetValue(" ");
    combo->SetSelection(wxNOT_FOUND);
}
