#include <string>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "support/modalScript.h"
#include "support/tempFiles.h"
#include "windows/umlAskFileToWrite.h"

namespace {

struct WriteCase {
    const char* name;
    std::string answer; // in the folder; empty for Cancel
    bool exists;        // a file with the extension added is there already
    int replace;        // the answer to the question about it; 0 for no question
    std::string result; // in the folder; empty for none
};

class umlAskFileToWriteCase : public ::testing::TestWithParam<WriteCase> {};

TEST_P(umlAskFileToWriteCase, AddsTheExtensionAndAsksAboutTheFinalName) {
    const WriteCase& row = GetParam();
    TempDir dir;
    if (row.exists)
        dir.Write("shop.kvl", "kept");
    gPromptHooks.askFile = [&](const umlFileQuestion&) {
        return row.answer.empty() ? wxString() : wxString::FromUTF8(dir.File(row.answer));
    };
    ModalScript script;
    if (row.replace)
        script.Then([&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialog*>(dialog);
            EXPECT_TRUE(box && box->GetMessage().Contains(dir.File("shop.kvl")));
            return row.replace;
        });
    umlFileQuestion question;
    question.extension = "kvl";
    question.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const wxString path = umlAskFileToWrite(question);
    gPromptHooks = umlPromptHooks();
    EXPECT_EQ(path.utf8_string(), row.result.empty() ? "" : dir.File(row.result));
}

INSTANTIATE_TEST_SUITE_P(
    umlAskFileToWrite, umlAskFileToWriteCase,
    ::testing::Values(WriteCase{"NewFile", "shop", false, 0, "shop.kvl"},
                      WriteCase{"ReplaceConfirmed", "shop", true, wxID_YES, "shop.kvl"},
                      WriteCase{"ReplaceRefused", "shop", true, wxID_NO, ""},
                      // The chooser itself asked about a name the user typed in full.
                      WriteCase{"TypedInFull", "shop.kvl", true, 0, "shop.kvl"},
                      WriteCase{"ExtensionInside", "shop.kvl.old", false, 0, "shop.kvl.old"},
                      WriteCase{"Cancelled", "", true, 0, ""}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

} // namespace
