// The action, transition and object dialogs: what each shows, stores on OK and leaves on
// Cancel, their lock in a read-only document, and their size memory under their own names.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "activity/umlAdActionDlg.h"
#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "activity/umlAdObjDlg.h"
#include "activity/umlAdTransDlg.h"
#include "activity/umlDiagActivity.h"
#include "dialogs/dialogTestSupport.h"
#include "dialogs/shownDialogs.h"
#include "framework/kindDocTest.h"
#include "framework/myTextConv.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

namespace {

using Strings = std::vector<std::string>;

// The kinds double as indexes into kDialogNames, so their order must match that array.
enum Kind { action, transition, object };

// Each name is also the stem of the config keys under which the size test finds the dialog's
// remembered width and height.
const char* const kDialogNames[] = {"umlAdActionDlg", "umlAdTransDlg", "umlAdObjDlg"};

// One dialog and an element of its kind, seen as a list of text fields.
struct Subject {
    // The dialog pointer; ownership stays in the fixture's dialogs vector.
    wxDialog* dialog;
    // Opens the dialog modally on the fixture's element of this kind and returns what Edit
    // reports.
    std::function<bool()> edit;
    // The dialog's texts, in the order of the element's fields.
    std::vector<wxTextCtrl*> texts;
    // Reads and writes the element's fields directly, bypassing the dialog, in the same order as
    // texts, so tests can seed values and check what was stored.
    std::function<Strings()> fields;
    std::function<void(const Strings&)> setFields;
};

// The fixture owns a parent frame and a document with a start, an action, a transition from the
// start to the action, and an object, for the dialogs to edit.
class umlAdDlgs : public ::testing::Test {
protected:
    // Images are loaded once per suite, and only when the "floppy" image is not already loaded.
    static void SetUpTestSuite() {
        if (!gImages.Get("floppy").IsOk())
            umlLoadImages();
    }

    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "Plotra", wxPoint(100, 80), wxSize(600, 400));
        // The transition is pressed on the start node and released on the action's centre, a pair
        // the diagram accepts; the ASSERT below stops the test if it was not made.
        start = doc.AddStart(wxPoint(100, 40));
        act = doc.AddAction(wxPoint(100, 120));
        trans = doc.AddTransition(wxPoint(100, 40), Centre(act));
        obj = doc.AddObject(wxPoint(300, 120));
        ASSERT_NE(trans, nullptr);
    }
    // The dialogs are destroyed first because the frame is their parent, and only then is the
    // frame destroyed.
    void TearDown() override {
        dialogs.clear();
        frame->Destroy();
    }

    // Every dialog made here goes into dialogs, so it is destroyed in TearDown or when a test
    // clears that vector.
    template <class Dialog> Dialog* Make(bool resizeable, bool resetSize) {
        auto* dialog = new Dialog(frame, resizeable, resetSize);
        dialogs.emplace_back(dialog);
        return dialog;
    }

    // The default branch serves object. Each Subject's lambdas capture this and the dialog
    // pointer, so a Subject stays usable only while the fixture and that dialog live.
    Subject Open(Kind kind, bool resizeable = false, bool resetSize = false) {
        switch (kind) {
        case action: {
            auto* d = Make<umlAdActionDlg>(resizeable, resetSize);
            return {d,
                    [this, d] { return d->Edit(act); },
                    {d->activitiesText},
                    [this] { return Strings{act->activities}; },
                    [this](const Strings& f) { act->activities = f[0]; }};
        }
        case transition: {
            auto* d = Make<umlAdTransDlg>(resizeable, resetSize);
            return {d,
                    [this, d] { return d->Edit(trans); },
                    {d->conditionText},
                    [this] { return Strings{trans->transCond}; },
                    [this](const Strings& f) { trans->transCond = f[0]; }};
        }
        default: {
            auto* d = Make<umlAdObjDlg>(resizeable, resetSize);
            return {d,
                    [this, d] { return d->Edit(obj); },
                    {d->objectNameText, d->classNameText},
                    [this] {
                        return Strings{obj->objectName, obj->className};
                    },
                    [this](const Strings& f) {
                        obj->objectName = f[0];
                        obj->className = f[1];
                    }};
        }
        }
    }

    // Runs the subject's edit with act playing the user.
    static bool Run(const Subject& s, const std::function<int()>& act) {
        // The script answers the next modal dialog: it checks that the shown dialog is the
        // subject's, returns act's button id as the user's choice, and s.edit then returns the
        // dialog's result. Here act is the parameter, not the fixture's action.
        ModalScript script;
        script.Then([&](wxDialog* shown) {
            EXPECT_EQ(shown, s.dialog);
            return act();
        });
        return s.edit();
    }

    // The canvas carries the activity style, TempConfig holds the config the dialogs save their
    // sizes in, and source is the window host whose read-only and shown flags the lock test
    // switches.
    KindStyleCanvas canvas{gAdStyle};
    TempConfig config;
    FakeWindowHost source;
    wxFrame* frame = nullptr;
    umlDiagActivity doc;
    umlAdStart* start = nullptr;
    umlAdAction* act = nullptr;
    umlAdTransition* trans = nullptr;
    umlAdObject* obj = nullptr;
    std::vector<std::unique_ptr<wxDialog>> dialogs;
};

// One table case: stored is written into the element before opening, shown is what the texts must
// hold, answer is the button pressed, and saved is what the element holds afterwards.
struct EditCase {
    const char* label;
    Kind kind;
    Strings stored;
    Strings shown;
    // The object's bold "name:class" line; null for the other dialogs.
    const char* preview;
    // What the user types into each text; null leaves a text as loaded.
    std::vector<const char*> typed;
    int answer;
    Strings saved;
};

// On OK, the action text is stored exactly as typed, trailing blank lines included. Condition and
// object texts lose trailing blanks and tabs only, so "  x > 1  " becomes "  x > 1". A blank-only
// condition becomes empty. An emptied or blank object name keeps the old name, while the class
// name can be emptied. Cancel leaves every field as stored.
const EditCase editCases[] = {
    {"ActionLinesShown",
     action,
     {"one\ntwo\nthree"},
     {"one\ntwo\nthree"},
     nullptr,
     {nullptr},
     wxID_OK,
     {"one\ntwo\nthree"}},
    {"ActionTrailingBlankLineKept",
     action,
     {"one\ntwo\nthree"},
     {"one\ntwo\nthree"},
     nullptr,
     {"one\ntwo\nthree\n\n"},
     wxID_OK,
     {"one\ntwo\nthree\n\n"}},
    {"ActionBlanksTabsAndNonAsciiExact",
     action,
     {""},
     {""},
     nullptr,
     {"  \tGr\xc3\xbc\xc3\x9f & mehr  "},
     wxID_OK,
     {"  \tGr\xc3\xbc\xc3\x9f & mehr  "}},
    {"ActionCancel", action, {"keep"}, {"keep"}, nullptr, {"changed"}, wxID_CANCEL, {"keep"}},
    {"ConditionTrailingBlanksDropped",
     transition,
     {""},
     {""},
     nullptr,
     {"  x > 1  "},
     wxID_OK,
     {"  x > 1"}},
    {"ConditionEmptied", transition, {"ok"}, {"ok"}, nullptr, {""}, wxID_OK, {""}},
    {"ConditionBlankOnlyIsEmpty", transition, {"ok"}, {"ok"}, nullptr, {" \t "}, wxID_OK, {""}},
    {"ConditionNonAscii",
     transition,
     {"\xce\xb1 & \xce\xb2"},
     {"\xce\xb1 & \xce\xb2"},
     nullptr,
     {nullptr},
     wxID_OK,
     {"\xce\xb1 & \xce\xb2"}},
    {"ConditionCancel", transition, {"ok"}, {"ok"}, nullptr, {"no"}, wxID_CANCEL, {"ok"}},
    {"ObjectDefaults",
     object,
     {"aObject", "aClass"},
     {"aObject", "aClass"},
     "aObject:aClass",
     {nullptr, nullptr},
     wxID_OK,
     {"aObject", "aClass"}},
    {"ObjectWithoutClassPreviewEndsWithColon",
     object,
     {"order", ""},
     {"order", ""},
     "order:",
     {nullptr, nullptr},
     wxID_OK,
     {"order", ""}},
    {"ObjectAmpersandShownAsTyped",
     object,
     {"R&D", "A&B"},
     {"R&D", "A&B"},
     "R&D:A&B",
     {nullptr, nullptr},
     wxID_OK,
     {"R&D", "A&B"}},
    {"ObjectBothTrimmedAtTheRight",
     object,
     {"a", "b"},
     {"a", "b"},
     "a:b",
     {" order \t", " Order  "},
     wxID_OK,
     {" order", " Order"}},
    {"ObjectNonAscii",
     object,
     {"a", "b"},
     {"a", "b"},
     "a:b",
     {"b\xc3\xa9\x62\xc3\xa9", "\xe6\x97\xa5"},
     wxID_OK,
     {"b\xc3\xa9\x62\xc3\xa9", "\xe6\x97\xa5"}},
    {"ObjectEmptiedNameKeptClassEmptied",
     object,
     {"order", "Order"},
     {"order", "Order"},
     "order:Order",
     {"", ""},
     wxID_OK,
     {"order", ""}},
    {"ObjectBlankNameKept",
     object,
     {"order", "Order"},
     {"order", "Order"},
     "order:Order",
     {"   ", nullptr},
     wxID_OK,
     {"order", "Order"}},
    {"ObjectCancel",
     object,
     {"order", "Order"},
     {"order", "Order"},
     "order:Order",
     {"x", "y"},
     wxID_CANCEL,
     {"order", "Order"}},
};

// Makes gtest print a case as its label rather than as the raw bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.label;
}

class umlAdDlgsEdit : public umlAdDlgs, public ::testing::WithParamInterface<EditCase> {};

// Seeds the element, opens the dialog, checks the loaded texts, focus and preview, types, presses
// the case's button, then compares the stored fields.
TEST_P(umlAdDlgsEdit, LoadsTheFieldsAndStoresThemOnlyOnOk) {
    const EditCase& c = GetParam();
    const Subject s = Open(c.kind);
    s.setFields(c.stored);
    const bool edited = Run(s, [&] {
        Strings shown;
        for (wxTextCtrl* text : s.texts)
            shown.push_back(myFromGui(text->GetValue()));
        EXPECT_EQ(shown, c.shown);
        // The first text has the focus, so typing goes straight into it.
        EXPECT_EQ(wxWindow::FindFocus(), s.texts.front());
        // Only object cases set preview, which is what makes the cast to umlAdObjDlg valid.
        if (c.preview) {
            auto* preview = static_cast<umlAdObjDlg*>(s.dialog)->previewLabel;
            EXPECT_EQ(myFromGui(preview->GetLabelText()), c.preview);
        }
        // Typed entries are paired by index with texts, and a null entry leaves that text as
        // loaded.
        for (size_t i = 0; i < c.typed.size(); ++i)
            if (c.typed[i])
                s.texts[i]->SetValue(wxString::FromUTF8(c.typed[i]));
        return c.answer;
    });
    // Edit reports true exactly when OK was pressed, and the fields are checked on both outcomes.
    EXPECT_EQ(edited, c.answer == wxID_OK);
    EXPECT_EQ(s.fields(), c.saved);
}

// Test names are the case labels, so every label must be unique and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Cases, umlAdDlgsEdit, ::testing::ValuesIn(editCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The fields are set after Open but before Run, so the dialog reads them when Edit runs, not when
// it is built.
TEST_F(umlAdDlgs, TheObjectPreviewIsTheLoadedObjectAndDoesNotFollowTyping) {
    const Subject s = Open(object);
    auto* d = static_cast<umlAdObjDlg*>(s.dialog);
    obj->objectName = "a much longer object name";
    obj->className = "Cls";
    Run(s, [&] {
        d->objectNameText->SetValue("typed");
        EXPECT_EQ(d->previewLabel->GetLabelText(), "a much longer object name:Cls");
        // Laid out anew for the loaded text: the label is not cut.
        EXPECT_GE(d->previewLabel->GetSize().x, d->previewLabel->GetBestSize().x);
        return wxID_CANCEL;
    });
}

// Each kind is opened once and then run three times: read-only, writable, and read-only with no
// document shown.
TEST_F(umlAdDlgs, AReadOnlyDocumentLocksEveryTextAndOkUntilAWritableOneIsEdited) {
    for (Kind kind : {action, transition, object}) {
        SCOPED_TRACE(kDialogNames[kind]);
        const Subject s = Open(kind);
        const Strings before = s.fields();
        // While read-only, the texts stay enabled but cannot be edited, OK is disabled and Cancel
        // is not. Edit returns false and the fields stay as before.
        source.SetReadOnly(true);
        EXPECT_FALSE(Run(s, [&] {
            for (wxTextCtrl* text : s.texts) {
                EXPECT_TRUE(text->IsEnabled());
                EXPECT_FALSE(text->IsEditable());
            }
            EXPECT_FALSE(s.dialog->FindWindow(wxID_OK)->IsEnabled());
            EXPECT_TRUE(s.dialog->FindWindow(wxID_CANCEL)->IsEnabled());
            return wxID_CANCEL;
        }));
        EXPECT_EQ(s.fields(), before);

        // The same dialog object is run again after the document turns writable and is unlocked,
        // so the lock is decided on each Edit, not when the dialog is built.
        source.SetReadOnly(false);
        EXPECT_TRUE(Run(s, [&] {
            for (wxTextCtrl* text : s.texts)
                EXPECT_TRUE(Writable(text));
            EXPECT_TRUE(s.dialog->FindWindow(wxID_OK)->IsEnabled());
            return wxID_OK;
        }));

        // Without a document shown nothing is locked.
        source.shown = false;
        source.SetReadOnly(true);
        Run(s, [&] {
            EXPECT_TRUE(s.dialog->FindWindow(wxID_OK)->IsEnabled());
            return wxID_CANCEL;
        });
        // Restores both flags so that the next kind starts with a writable, shown document.
        source.shown = true;
        source.SetReadOnly(false);
    }
}

// For each dialog, checks the title, that there is no resize border, the tab order, the first size
// and the opening position, then the size saved to the config and reused.
TEST_F(umlAdDlgs, EachOpensBesideTheMainWindowWithItsTitleAndRemembersItsSizeUnderItsName) {
    const struct {
        Kind kind;
        const char* title;
        wxSize size;
    } rows[] = {{action, "Action Definition", wxSize(350, 240)},
                {transition, "Transition Definition", wxSize(400, 110)},
                {object, "Object Definition", wxSize(300, 180)}};
    for (const auto& row : rows) {
        const char* name = kDialogNames[row.kind];
        SCOPED_TRACE(name);
        {
            // Opened with resetSize true, so any earlier size has no effect and the dialog starts
            // at its given or needed size.
            const Subject s = Open(row.kind, false, true);
            EXPECT_EQ(s.dialog->GetTitle(), row.title);
            EXPECT_FALSE(s.dialog->HasFlag(wxRESIZE_BORDER));
            // Tab goes from input to input and to the buttons, never into a filler.
            for (wxWindow* child : s.dialog->GetChildren()) {
                if (dynamic_cast<wxPanel*>(child)) {
                    EXPECT_FALSE(child->AcceptsFocusFromKeyboard());
                }
            }
            ExpectGivenSizeOrAsNeeded(s.dialog, row.size);
            // Moved away first so the check inside Run proves the dialog places itself on opening:
            // (130, 110) is the frame's (100, 80) plus (30, 30).
            s.dialog->Move(500, 500);
            Run(s, [&] {
                EXPECT_EQ(s.dialog->GetPosition(), wxPoint(130, 110));
                return wxID_CANCEL;
            });
            // Made with its size reset, it remembers its size as it goes.
            s.dialog->SetSize(wxSize(500, 300));
            // The dialog is destroyed here, and only after that does the test read its size back
            // from the config.
            dialogs.clear();
        }
        // The keys are "/Dialogs/" + name + "Width" and "Height", for example
        // "/Dialogs/umlAdTransDlgWidth".
        long width = 0, height = 0;
        config.Config()->Read(wxString("/Dialogs/") + name + "Width", &width);
        config.Config()->Read(wxString("/Dialogs/") + name + "Height", &height);
        EXPECT_EQ(wxSize(width, height), wxSize(500, 300));
        // Not resizeable, it still opens at the remembered size.
        EXPECT_EQ(Open(row.kind).dialog->GetSize(), wxSize(500, 300));
        dialogs.clear();
    }
}

// What a dialog stores reads back from the file as it was stored: an emptied object name would
// read back as the default name, so the dialog keeps the old one; an emptied class name or
// condition reads back empty.
TEST_F(umlAdDlgs, WhatTheDialogsStoreSurvivesASaveAndALoad) {
    // Empties both object texts and the condition through the dialogs; the checks below expect the
    // name "order" kept, the class empty and the condition empty after the round trip.
    const Subject o = Open(object);
    obj->objectName = "order";
    obj->className = "Order";
    Run(o, [&] {
        o.texts[0]->SetValue("");
        o.texts[1]->SetValue("");
        return wxID_OK;
    });
    const Subject t = Open(transition);
    trans->transCond = "ok";
    Run(t, [&] {
        t.texts[0]->SetValue("");
        return wxID_OK;
    });

    // Saves to a temporary directory, loads into a fresh document, and picks out the object and
    // the transition by type; the document holds one of each.
    TempDir dir;
    ASSERT_FALSE(SavedBytes(doc, dir, "saved.kad").empty());
    umlDiagActivity loaded;
    ASSERT_TRUE(loaded.Load(dir.File("saved.kad").c_str()));
    umlAdObject* readObject = nullptr;
    umlAdTransition* readTransition = nullptr;
    for (myDrawable* element : loaded.GetObjects()) {
        if (auto* o2 = dynamic_cast<umlAdObject*>(element))
            readObject = o2;
        if (auto* t2 = dynamic_cast<umlAdTransition*>(element))
            readTransition = t2;
    }
    ASSERT_NE(readObject, nullptr);
    ASSERT_NE(readTransition, nullptr);
    EXPECT_EQ(readObject->objectName, "order");
    EXPECT_EQ(readObject->className, "");
    EXPECT_EQ(readTransition->transCond, "");
}

// The dialogs shown for real (see shownDialogs.h).
const ShownDialog activityDialogs[] = {
    {"umlAdActionDlg",
     [](wxWindow* parent, bool resizeable) {
         // Each entry builds its own canvas and document inside the lambda, so the element lives
         // only until ShowDialog returns.
         KindStyleCanvas canvas{gAdStyle};
         umlDiagActivity doc;
         ShowDialog<umlAdActionDlg>(parent, resizeable, doc.AddAction(wxPoint(100, 120)));
     }},
    {"umlAdObjDlg",
     [](wxWindow* parent, bool resizeable) {
         KindStyleCanvas canvas{gAdStyle};
         umlDiagActivity doc;
         ShowDialog<umlAdObjDlg>(parent, resizeable, doc.AddObject(wxPoint(300, 120)));
     }},
    {"umlAdTransDlg",
     [](wxWindow* parent, bool resizeable) {
         KindStyleCanvas canvas{gAdStyle};
         umlDiagActivity doc;
         // The start node under (100, 40) gives the transition a valid source; without it
         // AddTransition has nothing to leave from.
         doc.AddStart(wxPoint(100, 40));
         const wxPoint to = Centre(doc.AddAction(wxPoint(100, 120)));
         ShowDialog<umlAdTransDlg>(parent, resizeable, doc.AddTransition(wxPoint(100, 40), to));
     }},
};

} // namespace

// Registers these entries with the shared dialog-showing tests under the name Activity.
SHOWN_DIALOG_ROWS(Activity, activityDialogs);
