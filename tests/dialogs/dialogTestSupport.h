#ifndef TESTS_DIALOGTESTSUPPORT_H
#define TESTS_DIALOGTESTSUPPORT_H

// What the element-dialog tests share: a main frame stand-in that shows a document, and the
// user's gestures on controls, sent through the controls' own ids so the dialogs' event tables
// are tested too.

#include <string>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "classdiagram/umlDiagClass.h"
#include "windows/umlWindowHost.h"

// The main frame as the dialogs see it while it lives: it shows its document, read-only or
// not, or none.
class FakeWindowHost : public umlWindowHost {
public:
    FakeWindowHost() { gWindowHost = this; }
    ~FakeWindowHost() override { gWindowHost = nullptr; }
    FakeWindowHost(const FakeWindowHost&) = delete;
    FakeWindowHost& operator=(const FakeWindowHost&) = delete;

    UmlDiagram* GetCurrentDocument() override { return shown ? &document : nullptr; }
    void SetReadOnly(bool readOnly) { document.SetReadOnly(readOnly); }

    // The dialogs ask nothing else of the frame.
    wxFrame* GetHostFrame() override { return nullptr; }
    void ListDocument(UmlDiagram*) override { ADD_FAILURE() << "a dialog listed a document"; }
    void RemoveCurrentItem() override { ADD_FAILURE() << "a dialog removed a tree item"; }
    std::string GetProjectName() override { return ""; }

    umlDiagClass document;
    bool shown = true;
};

// A dialog opens at its given size, or larger where its controls need more room, and shows
// every control whole.
inline void ExpectGivenSizeOrAsNeeded(wxWindow* dialog, wxSize given) {
    const wxSize needed = dialog->GetSizer()->CalcMin();
    const wxSize client = dialog->GetClientSize();
    EXPECT_TRUE(client.x >= needed.x && client.y >= needed.y)
        << client.x << "x" << client.y << " for contents of " << needed.x << "x" << needed.y;
    given.IncTo(dialog->GetBestSize());
    EXPECT_EQ(dialog->GetSize(), given);
}

inline void Send(wxWindow* control, wxEventType type, int value = 0) {
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void Click(wxWindow* button) {
    Send(button, wxEVT_BUTTON);
}

inline void PressEnter(wxTextCtrl* text) {
    Send(text, wxEVT_TEXT_ENTER);
}

inline void Choose(wxListBox* list, int row) {
    list->SetSelection(row);
    Send(list, wxEVT_LISTBOX, row);
}

inline void Tick(wxCheckBox* check, bool on) {
    check->SetValue(on);
    Send(check, wxEVT_CHECKBOX, on ? 1 : 0);
}

inline std::vector<std::string> Rows(const wxListBox* list) {
    std::vector<std::string> rows;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        rows.push_back(list->GetString(i).utf8_string());
    return rows;
}

// Whether the user can change an input: an editable text, or any other enabled control.
inline bool Writable(wxWindow* control) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        return text->IsEnabled() && text->IsEditable();
    return control->IsEnabled();
}

#endif
