// The activation box, message and object dialogs: what each shows of its element, what OK stores,
// that Cancel stores nothing, and the read-only lock, which the next run lifts again.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/config.h>

#include "dialogs/dialogTestSupport.h"
#include "dialogs/shownDialogs.h"
#include "sequence/umlSdActDlg.h"
#include "sequence/umlSdMsgDlg.h"
#include "sequence/umlSdObjDlg.h"
#include "sequenceTestSupport.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

namespace {

// Selects which of the fixture's three dialogs a row drives.
enum Kind { actDlg, msgDlg, objDlg };

// Objects a (default names) and b, a message between their boxes and one from a's box to b's
// head.
struct Scene {
    // Each new Scene gives every row the same starting elements.
    Scene() {
        a = PlaceObject(doc, "aObject", {170, 50}, {238, 84});
        b = PlaceObject(doc, "b", {370, 50}, {438, 84});
        message = doc.AddMessage({204, 150}, {404, 150});
        // The flag is cleared between the two AddMessage calls, so it is on for the level first
        // message and off for the second, whose ends lie at y 100 and y 70.
        doc.forceTimeSync = false;
        headMessage = doc.AddMessage({204, 100}, {404, 70});
        // at(0) throws std::out_of_range if object a was left without a box, instead of reading
        // past the vector.
        box = a->actBoxes.at(0);
    }

    // The canvas is declared first, so it is built before the document and destroyed after it.
    SdCanvas canvas;
    umlDiagSequence doc;
    umlSdObject* a = nullptr;
    umlSdObject* b = nullptr;
    umlSdActBox* box = nullptr;
    umlSdMessage* message = nullptr;
    umlSdMessage* headMessage = nullptr;
};

// Wraps the UTF-8 text in single quotes, so an empty value reads as '' in the expected strings.
std::string Quoted(const wxString& text) {
    return "'" + text.utf8_string() + "'";
}

class umlSdDlgsTest : public ::testing::Test {
public:
    // The three dialogs are created once and reused by every row of a test, so state left by one
    // Edit call can reach the next. The rows that check that the next dialog is unlocked again
    // rely on this reuse.
    umlSdDlgsTest()
        : act(new umlSdActDlg(nullptr, false, false)), msg(new umlSdMsgDlg(nullptr, false, false)),
          obj(new umlSdObjDlg(nullptr, false, false)) {}
    // The fixture owns the three raw dialog pointers and deletes them here.
    ~umlSdDlgsTest() override {
        delete act;
        delete msg;
        delete obj;
    }

    // Maps a kind to its dialog, so the scripted step can compare it with the dialog that actually
    // opened.
    wxDialog* Dialog(Kind kind) const {
        return kind == actDlg   ? static_cast<wxDialog*>(act)
               : kind == msgDlg ? static_cast<wxDialog*>(msg)
                                : obj;
    }

    // What the dialog shows, its labels as the user reads them.
    std::string Shown(Kind kind) const {
        // The stream prints bools as 1 or 0, which gives strings such as "check 1", and the radio
        // selection as its index.
        std::ostringstream out;
        if (kind == actDlg)
            out << "check " << act->endLifeCheck->GetValue();
        else if (kind == msgDlg)
            out << "from " << Quoted(msg->fromLabel->GetLabelText()) << " to "
                << Quoted(msg->toLabel->GetLabelText()) << " message "
                << Quoted(msg->messageText->GetValue()) << " guard "
                << Quoted(msg->guardText->GetValue()) << " kind " << msg->typeRadio->GetSelection();
        else
            out << "preview " << Quoted(obj->previewLabel->GetLabelText()) << " name "
                << Quoted(obj->objectNameText->GetValue()) << " class "
                << Quoted(obj->classNameText->GetValue());
        return out.str();
    }

    // The fields the dialog edits.
    static std::string Fields(Kind kind, const Scene& s, const umlSdMessage* message) {
        std::ostringstream out;
        if (kind == actDlg)
            out << "endLife " << s.box->endLife;
        else if (kind == msgDlg)
            out << "'" << message->message << "' [" << message->guardCond << "] kind "
                << message->messType;
        else
            out << "'" << s.a->objectName << "' '" << s.a->className << "'";
        return out.str();
    }

    // Every input is writable exactly when the document may be changed; Cancel always works.
    void ExpectLocked(Kind kind, bool readOnly) const {
        std::vector<wxWindow*> inputs;
        wxButton *ok = nullptr, *cancel = nullptr;
        if (kind == actDlg) {
            inputs = {act->endLifeCheck};
            ok = act->okButton;
            cancel = act->cancelButton;
        } else if (kind == msgDlg) {
            inputs = {msg->messageText, msg->guardText, msg->typeRadio};
            ok = msg->okButton;
            cancel = msg->cancelButton;
        } else {
            inputs = {obj->objectNameText, obj->classNameText};
            ok = obj->okButton;
            cancel = obj->cancelButton;
        }
        for (wxWindow* input : inputs)
            EXPECT_EQ(Writable(input), !readOnly) << input->GetName();
        EXPECT_EQ(ok->IsEnabled(), !readOnly);
        EXPECT_TRUE(cancel->IsEnabled());
    }

    // The size test writes and reads wxConfigBase::Get() while this config is alive.
    TempConfig config;
    // Each row sets source's read-only flag before calling Edit, and the dialog is expected to
    // lock its inputs to match.
    FakeWindowHost source;
    umlSdActDlg* act;
    umlSdMsgDlg* msg;
    umlSdObjDlg* obj;
};

// One case of the load, OK and Cancel test: the dialog kind, whether the document is read-only,
// and how the scene is prepared. It also holds what the dialog must show, what the user types, the
// button pressed and the stored fields expected afterwards.
struct DlgRow {
    const char* name;
    Kind kind;
    bool readOnly;
    // Prepares the element; may choose the message to edit.
    std::function<void(Scene&, umlSdMessage*&)> arrange;
    const char* shown;
    // The user, on the open dialog.
    std::function<void(umlSdDlgsTest&)> type;
    int answer;
    const char* after;
};

// Untouched stands for a user who changes nothing, and AsMade keeps the scene as it was built.
void Untouched(umlSdDlgsTest&) {}
void AsMade(Scene&, umlSdMessage*&) {}

// The dialogs shown for real, on the scene's elements (see shownDialogs.h).
const ShownDialog sequenceDialogs[] = {
    {"umlSdObjDlg",
     [](wxWindow* parent, bool resizeable) {
         // Each entry builds its own Scene, which lives only while its dialog is shown.
         Scene scene;
         ShowDialog<umlSdObjDlg>(parent, resizeable, scene.a);
     }},
    {"umlSdActDlg",
     [](wxWindow* parent, bool resizeable) {
         Scene scene;
         ShowDialog<umlSdActDlg>(parent, resizeable, scene.box);
     }},
    {"umlSdMsgDlg",
     [](wxWindow* parent, bool resizeable) {
         Scene scene;
         ShowDialog<umlSdMsgDlg>(parent, resizeable, scene.message);
     }},
};

} // namespace

// Each row builds a fresh Scene, lets arrange adjust it or pick the message, and sets the
// read-only flag. It then calls Edit with a script that checks the dialog's contents and lock,
// types and answers. Edit must return true exactly for OK, and the element's fields must then
// match the row.
TEST_F(umlSdDlgsTest, LoadOkCancelAndTheReadOnlyLock) {
    const std::vector<DlgRow> rows = {
        {"a box that ends a life shows the tick, and unticked keeps it no more", actDlg, false,
         [](Scene& s, umlSdMessage*&) { s.box->endLife = true; }, "check 1",
         [](auto& t) { t.act->endLifeCheck->SetValue(false); }, wxID_OK, "endLife 0"},
        {"a box ticked and cancelled stays as it was", actDlg, false, AsMade, "check 0",
         [](auto& t) { t.act->endLifeCheck->SetValue(true); }, wxID_CANCEL, "endLife 0"},
        {"a read-only box dialog is locked", actDlg, true,
         [](Scene& s, umlSdMessage*&) { s.box->endLife = true; }, "check 1", Untouched, wxID_CANCEL,
         "endLife 1"},
        {"the next box dialog is unlocked again", actDlg, false, AsMade, "check 0",
         [](auto& t) { t.act->endLifeCheck->SetValue(true); }, wxID_OK, "endLife 1"},

        {"a message names its objects in bold", msgDlg, false, AsMade,
         "from 'aObject' to 'b' message '' guard '' kind 0", Untouched, wxID_OK, "'' [] kind 0"},
        {"a message to a head names the head's object", msgDlg, false,
         [](Scene& s, umlSdMessage*& m) { m = s.headMessage; },
         "from 'aObject' to 'b' message '' guard '' kind 0", Untouched, wxID_OK, "'' [] kind 0"},
        {"a message whose box lost its object names none", msgDlg, false,
         [](Scene& s, umlSdMessage*&) {
             // Taking the box off its object and clearing its owner leaves the message's start
             // with no object, so the from label is empty.
             s.a->RemoveActBox(s.box);
             s.box->SetOwner(nullptr);
         },
         "from '' to 'b' message '' guard '' kind 0", Untouched, wxID_OK, "'' [] kind 0"},
        {"names show '&' and other letters as typed", msgDlg, false,
         [](Scene& s, umlSdMessage*& m) {
             // The labels are read with GetLabelText, which drops mnemonic markers, so seeing the
             // '&' come back shows that the dialog kept it as a literal character.
             s.a->objectName = "R&D \xc3\xa4";
             m->message = "a & b";
         },
         "from 'R&D \xc3\xa4' to 'b' message 'a & b' guard '' kind 0", Untouched, wxID_OK,
         "'a & b' [] kind 0"},
        {"trailing blanks go, leading ones stay, an emptied guard is empty", msgDlg, false,
         [](Scene&, umlSdMessage*& m) {
             m->message = "m";
             m->guardCond = "old";
         },
         "from 'aObject' to 'b' message 'm' guard 'old' kind 0",
         [](auto& t) {
             // "  call()  " is stored as "  call()": only the trailing blanks are trimmed, and the
             // emptied guard replaces "old" with nothing.
             t.msg->messageText->SetValue("  call()  ");
             t.msg->guardText->SetValue("");
         },
         wxID_OK, "'  call()' [] kind 0"},
        {"a guard typed with trailing blanks is stored without", msgDlg, false, AsMade,
         "from 'aObject' to 'b' message '' guard '' kind 0",
         [](auto& t) { t.msg->guardText->SetValue("x > 0  "); }, wxID_OK, "'' [x > 0] kind 0"},
        {"a return message shows its kind, and async. is stored as 2", msgDlg, false,
         [](Scene&, umlSdMessage*& m) { m->messType = sdMessReturn; },
         "from 'aObject' to 'b' message '' guard '' kind 3",
         [](auto& t) { t.msg->typeRadio->SetSelection(sdMessAsync); }, wxID_OK, "'' [] kind 2"},
        {"a cancelled message stays as it was", msgDlg, false,
         [](Scene&, umlSdMessage*& m) { m->message = "keep"; },
         "from 'aObject' to 'b' message 'keep' guard '' kind 0",
         [](auto& t) {
             t.msg->messageText->SetValue("changed");
             t.msg->guardText->SetValue("changed");
             t.msg->typeRadio->SetSelection(sdMessSync);
         },
         wxID_CANCEL, "'keep' [] kind 0"},
        {"a read-only message dialog is locked", msgDlg, true, AsMade,
         "from 'aObject' to 'b' message '' guard '' kind 0", Untouched, wxID_CANCEL,
         "'' [] kind 0"},
        {"the next message dialog is unlocked again", msgDlg, false, AsMade,
         "from 'aObject' to 'b' message '' guard '' kind 0", Untouched, wxID_OK, "'' [] kind 0"},

        {"an object with the default names", objDlg, false, AsMade,
         "preview 'aObject : aClass' name 'aObject' class 'aClass'", Untouched, wxID_OK,
         "'aObject' 'aClass'"},
        {"without a class name the preview ends after the colon's blank", objDlg, false,
         [](Scene& s, umlSdMessage*&) { s.a->className.clear(); },
         "preview 'aObject : ' name 'aObject' class ''", Untouched, wxID_OK, "'aObject' ''"},
        {"an emptied object name keeps the old one, an emptied class name is empty", objDlg, false,
         AsMade, "preview 'aObject : aClass' name 'aObject' class 'aClass'",
         [](auto& t) {
             // The emptied object name is ignored and "aObject" stays, while the class name of
             // blanks is trimmed and stored as empty.
             t.obj->objectNameText->SetValue("");
             t.obj->classNameText->SetValue("  ");
         },
         wxID_OK, "'aObject' ''"},
        {"a blank object name keeps the old one too", objDlg, false, AsMade,
         "preview 'aObject : aClass' name 'aObject' class 'aClass'",
         [](auto& t) { t.obj->objectNameText->SetValue(" \t "); }, wxID_OK, "'aObject' 'aClass'"},
        {"typed names lose trailing blanks only", objDlg, false,
         [](Scene& s, umlSdMessage*&) { s.a->objectName = "R&D"; },
         "preview 'R&D : aClass' name 'R&D' class 'aClass'",
         [](auto& t) {
             // The literal is split because a hex escape takes every hex digit that follows it, so
             // the 'b' of "ber" would otherwise join the last escape.
             t.obj->objectNameText->SetValue(wxString::FromUTF8(" \xc3\xbc"
                                                                "ber "));
             t.obj->classNameText->SetValue("Shop & Co  ");
         },
         wxID_OK,
         "' \xc3\xbc"
         "ber' 'Shop & Co'"},
        {"a cancelled object stays as it was", objDlg, false, AsMade,
         "preview 'aObject : aClass' name 'aObject' class 'aClass'",
         [](auto& t) {
             t.obj->objectNameText->SetValue("x");
             t.obj->classNameText->SetValue("y");
         },
         wxID_CANCEL, "'aObject' 'aClass'"},
        {"a read-only object dialog is locked", objDlg, true, AsMade,
         "preview 'aObject : aClass' name 'aObject' class 'aClass'", Untouched, wxID_CANCEL,
         "'aObject' 'aClass'"},
        {"the next object dialog is unlocked again", objDlg, false, AsMade,
         "preview 'aObject : aClass' name 'aObject' class 'aClass'", Untouched, wxID_OK,
         "'aObject' 'aClass'"},
    };
    // Each row runs on a fresh Scene, while the dialogs themselves are shared across all rows.
    for (const DlgRow& row : rows) {
        SCOPED_TRACE(row.name);
        Scene scene;
        umlSdMessage* message = scene.message;
        ASSERT_NE(message, nullptr);
        ASSERT_NE(scene.headMessage, nullptr);
        // arrange may point message at headMessage, so Edit and Fields both use the chosen
        // message.
        row.arrange(scene, message);
        source.SetReadOnly(row.readOnly);
        ModalScript script;
        script.Then([&](wxDialog* shown) {
            EXPECT_EQ(shown, Dialog(row.kind));
            EXPECT_EQ(Shown(row.kind), row.shown);
            ExpectLocked(row.kind, row.readOnly);
            row.type(*this);
            return row.answer;
        });
        // Edit shows the dialog modally, and the script above runs inside that call.
        const bool ok = row.kind == actDlg   ? act->Edit(scene.box)
                        : row.kind == msgDlg ? msg->Edit(message)
                                             : obj->Edit(scene.a);
        EXPECT_EQ(ok, row.answer == wxID_OK);
        EXPECT_EQ(Fields(row.kind, scene, message), row.after);
    }
    // The last row leaves the flag writable; this also restores it when a row has failed partway
    // through.
    source.SetReadOnly(false);
}

// Checks each dialog's title, size, button ids and default button. It also checks that the message
// kinds form one row of four ending in "return", and that the name labels are bold.
TEST_F(umlSdDlgsTest, LayoutTitlesButtonsAndNames) {
    const struct {
        wxDialog* dialog;
        const char* title;
        wxSize size;
        wxButton* ok;
        wxButton* cancel;
    } rows[] = {
        {act, "Act.Box Definition", {200, 120}, act->okButton, act->cancelButton},
        {msg, "Message Definition", {380, 240}, msg->okButton, msg->cancelButton},
        {obj, "Object Definition", {300, 180}, obj->okButton, obj->cancelButton},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(row.dialog->GetTitle(), row.title);
        ExpectGivenSizeOrAsNeeded(row.dialog, row.size);
        EXPECT_EQ(row.ok->GetId(), wxID_OK);
        EXPECT_EQ(row.cancel->GetId(), wxID_CANCEL);
        // OK is the default item, so Enter answers OK.
        EXPECT_EQ(row.dialog->GetDefaultItem(), row.ok);
    }
    EXPECT_EQ(msg->typeRadio->GetCount(), 4u);
    EXPECT_EQ(msg->typeRadio->GetRowCount(), 1u);
    EXPECT_EQ(msg->typeRadio->GetString(3), "return");
    for (wxWindow* name :
         {static_cast<wxWindow*>(msg->fromLabel), static_cast<wxWindow*>(msg->toLabel),
          static_cast<wxWindow*>(obj->previewLabel)})
        EXPECT_EQ(name->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
}

// A size stored in the config opens the message dialog at that size. A dialog built with true as
// its third argument opens at its given or needed size instead, and its final size is written back
// when it is destroyed.
TEST_F(umlSdDlgsTest, ARememberedSizeOpensTheDialogAndAResetOneIsSavedAtTheEnd) {
    wxConfigBase::Get()->Write("/Dialogs/umlSdMsgDlgWidth", 500L);
    wxConfigBase::Get()->Write("/Dialogs/umlSdMsgDlgHeight", 300L);
    {
        // The inner scope destroys this dialog before the reset one is made.
        umlSdMsgDlg remembered(nullptr, false, false);
        EXPECT_EQ(remembered.GetSize(), wxSize(500, 300));
    }
    auto reset = std::make_unique<umlSdMsgDlg>(nullptr, false, true);
    ExpectGivenSizeOrAsNeeded(reset.get(), wxSize(380, 240));
    reset->SetSize(wxSize(420, 260));
    // Destroying the dialog here is what writes 420 by 260 into the config before it is read back.
    reset.reset();
    long width = 0, height = 0;
    wxConfigBase::Get()->Read("/Dialogs/umlSdMsgDlgWidth", &width);
    wxConfigBase::Get()->Read("/Dialogs/umlSdMsgDlgHeight", &height);
    EXPECT_EQ(wxSize(width, height), wxSize(420, 260));
}

// Registers the sequence dialogs with the shared shown-dialog tests declared in shownDialogs.h.
SHOWN_DIALOG_ROWS(Sequence, sequenceDialogs);
