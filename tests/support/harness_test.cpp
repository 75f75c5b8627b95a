/*
 * Checks two test helpers. ModalScript answers a message box and then a text dialog in script
 * order, with the second step typing into the control. TempConfig makes its own settings file the
 * current wx configuration and writes keys into it.
 */
#include <gtest/gtest.h>
#include <wx/confbase.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "support/modalScript.h"
#include "support/tempFiles.h"

TEST(ModalScript, AnswersDialogsInOrderAndFillsControls) {
    ModalScript script;
    script.Answer(wxID_NO).Then([](wxDialog* dialog) {
        auto* text = dynamic_cast<wxTextEntryDialog*>(dialog);
        EXPECT_NE(text, nullptr);
        if (text)
            text->SetValue("typed");
        return wxID_OK;
    });

    // The message box turns the scripted wxID_NO into wxNO.
    EXPECT_EQ(wxMessageBox("Save?", "Question", wxYES_NO | wxCANCEL), wxNO);
    EXPECT_EQ(wxGetTextFromUser("Enter a name"), "typed");
    EXPECT_EQ(script.Shown(), 2);
}

TEST(TempConfig, KeepsSettingsInItsOwnFile) {
    TempConfig config;
    ASSERT_EQ(wxConfigBase::Get(false), config.Config());
    config.Config()->Write("/General/Default Width", 800L);
    config.Config()->Flush();
    // In the file, the blank in the key is written escaped with a backslash.
    EXPECT_NE(ReadBytes(config.Path()).find("Default\\ Width=800"), std::string::npos);
}
