#include "support/modalScript.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

ModalScript::ModalScript() {
    Register();
}

ModalScript::~ModalScript() {
    Unregister();
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " scripted dialog(s) never shown";
}

ModalScript& ModalScript::Answer(int id) {
    return Then([id](wxDialog*) { return id; });
}

ModalScript& ModalScript::Then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

int ModalScript::Enter(wxDialog* dialog) {
    ++m_shown;
    if (m_steps.empty()) {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    return step(dialog);
}

void ModalScript::Exit(wxDialog*) {}
