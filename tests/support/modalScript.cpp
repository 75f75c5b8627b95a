/*
 * Implements the scripted dialog hook. Construction registers it with wx, so every modal dialog
 * passes through Enter, which takes steps from the front of the queue in order. Destruction
 * unregisters it and fails the test for steps left over.
 */
#include "support/modalScript.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

ModalScript::ModalScript() {
    Register();
}

ModalScript::~ModalScript() {
    Unregister();
    EXPECT_TRUE(steps.empty()) << steps.size() << " scripted dialog(s) never shown";
}

ModalScript& ModalScript::Answer(int id) {
    return Then([id](wxDialog*) { return id; });
}

ModalScript& ModalScript::AnswerMessage(wxString* message, int id) {
    return Then([message, id](wxDialog* dialog) {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        EXPECT_NE(box, nullptr) << "\"" << dialog->GetTitle().utf8_str() << "\" is no message box";
        if (box)
            *message = box->GetMessage();
        return id;
    });
}

ModalScript& ModalScript::Then(Step step) {
    steps.push_back(std::move(step));
    return *this;
}

int ModalScript::Enter(wxDialog* dialog) {
    // Counted before the empty check, so Shown also counts unexpected dialogs.
    ++shown;
    if (steps.empty()) {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    // The step is taken off the queue before it runs, so a dialog the step itself opens meets the
    // following step.
    Step step = std::move(steps.front());
    steps.pop_front();
    return step(dialog);
}

void ModalScript::Exit(wxDialog*) {}
