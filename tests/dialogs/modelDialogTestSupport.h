#ifndef TESTS_MODELDIALOGTESTSUPPORT_H
#define TESTS_MODELDIALOGTESTSUPPORT_H

// What the tests of the relationship and package dialogs share: a class diagram shown by a
// stand-in main window, the predefined lists at their defaults, and a way to play the user
// while a dialog is shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "classdiagram/classDiagramTestSupport.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/valuesTestSupport.h"
#include "dialogTestSupport.h"
#include "dialogs/umlValuesDlg.h"
#include "framework/myTextConv.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

using Strings = std::vector<std::string>;

// The choices a combo offers.
inline Strings Choices(const wxComboBox* combo) {
    Strings choices;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        choices.push_back(myFromGui(combo->GetString(i)));
    return choices;
}

inline std::string Text(const wxTextEntry* input) {
    return myFromGui(input->GetValue());
}

inline bool HasLabel(wxWindow* window, const wxString& label) {
    for (wxWindow* child : window->GetChildren())
        if (dynamic_cast<wxStaticText*>(child) && child->GetLabel() == label)
            return true;
    return false;
}

// In the values editor, the user presses "add" and answers "Insert new value" with text (or
// cancels it).
inline void InsertValue(umlValuesDlg* editor, const std::string& text, int answer = wxID_OK) {
    ModalScript script;
    script.Then([&](wxDialog* dialog) {
        auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog);
        EXPECT_NE(entry, nullptr);
        if (entry) {
            EXPECT_TRUE(HasLabel(entry, "Insert new value"));
            EXPECT_EQ(entry->GetTitle(), "Values");
            EXPECT_EQ(entry->GetValue(), "");
            entry->SetValue(myToGui(text));
        }
        return answer;
    });
    Click(editor->addButton);
}

class ModelDialogTest : public umlValuesTest {
protected:
    static void SetUpTestSuite() { umlLoadImages(); }

    void SetUp() override {
        umlValuesTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "Plotra", wxPoint(100, 80), wxSize(600, 400));
    }
    void TearDown() override {
        dialogs.clear();
        frame->Destroy();
        umlValuesTest::TearDown();
    }

    // A dialog of the kind the class-diagram window makes, owned by the test.
    template <class Dialog> Dialog* Make(bool resizeable = false) {
        auto* dialog = new Dialog(frame, resizeable, false);
        dialogs.emplace_back(dialog);
        return dialog;
    }

    // Runs dialog->Edit(element); act plays the user while the dialog is shown and answers the
    // id the dialog ends with. Answers what Edit answered.
    template <class Dialog, class Element>
    bool Run(Dialog* dialog, Element* element, const std::function<int()>& act) {
        ModalScript script;
        script.Then([&](wxDialog* shown) {
            EXPECT_EQ(shown, dialog);
            return act();
        });
        return dialog->Edit(element);
    }

    // Opens the values editor on kind from the main window; act plays the user while it is
    // shown, and the editor then ends with answer. Answers what the editor answered.
    const char* EditValues(int kind, const std::function<void(umlValuesDlg*)>& act,
                           bool selectMode = false, int answer = wxID_OK) {
        ModalScript script;
        script.Then([&](wxDialog* dialog) {
            auto* editor = dynamic_cast<umlValuesDlg*>(dialog);
            EXPECT_EQ(editor, gValuesDlg);
            if (editor)
                act(editor);
            return answer;
        });
        return umlShowValuesDlg(frame, kind, selectMode);
    }

    umlDiagClass& Doc() { return source.document; }

    umlClass* AddClass(const char* name, int x, int y = 100) {
        umlClass* c = Doc().AddClass(wxPoint(x, y));
        c->name = name;
        return c;
    }
    umlPackage* AddPackage(const char* name, int x, int y = 300) {
        umlPackage* p = Doc().AddPackage(wxPoint(x, y));
        p->name = name;
        return p;
    }

    TempConfig config;
    CdCanvas canvas{600, 400};
    FakeWindowHost source;
    wxFrame* frame = nullptr;
    std::vector<std::unique_ptr<wxDialog>> dialogs;
};

#endif
