// The state and transition dialogs: what they show of an element, what OK stores and Cancel
// leaves, the read-only lock, their layouts and their size memory.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/frame.h>

#include "dialogs/dialogTestSupport.h"
#include "dialogs/shownDialogs.h"
#include "framework/myTextConv.h"
#include "resources/umlImages.h"
#include "state/umlSsStateDlg.h"
#include "state/umlSsTransDlg.h"
#include "stateTestSupport.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

namespace {

// One dialog opened on one element: its text inputs in order, the element's fields they edit,
// and for a transition the labels naming its states.
struct Subject {
    // The window the scripted step expects to be shown.
    wxDialog* dialog = nullptr;
    wxButton* okButton = nullptr;
    // inputs[i] edits *fields[i], so the two vectors must stay in the same order; the cycle test
    // pairs them by index.
    std::vector<wxTextCtrl*> inputs;
    std::vector<std::string*> fields;
    // Both labels stay null for a state dialog, which has no states to name.
    wxStaticText* fromLabel = nullptr;
    wxStaticText* toLabel = nullptr;
    // Runs the dialog's Edit on the element. Its result is what Run returns: true only when the
    // edit ended with OK.
    std::function<bool()> edit;
};

// A state diagram with a start point, two states, an end point and transitions between them.
class umlSsDlgsTest : public ::testing::Test {
protected:
    // Loaded once for the whole suite, before any fixture builds a dialog.
    static void SetUpTestSuite() { umlLoadImages(); }

    // States A at (200, 40) and B at (200, 240) lie between the start point at (40, 40) and the
    // end point at (400, 240). A's name holds an '&' so the label checks can see it shown
    // literally.
    umlSsDlgsTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "Plotra", wxPoint(100, 80), wxSize(600, 400));
        start = doc.AddStart(wxPoint(40, 40));
        a = doc.AddState(wxPoint(200, 40));
        a->stateName = "Idle & Wait";
        b = doc.AddState(wxPoint(200, 240));
        b->stateName = "Busy";
        end = doc.AddEnd(wxPoint(400, 240));
        startToA = Link(start, a);
        aToB = Link(a, b);
        // Both ends lie on A, 20 pixels to either side of its centre and one of them 5 lower, so
        // the link runs from A back to A. The SelfTransition case expects A's name on both labels.
        aToA = doc.AddTransition(Centre(a) + wxPoint(-20, 0), Centre(a) + wxPoint(20, 5));
        bToEnd = Link(b, end);
    }
    // The dialogs are released first, while the frame that is their parent still exists.
    ~umlSsDlgsTest() override {
        stateDlg.reset();
        transDlg.reset();
        frame->Destroy();
    }

    umlSsTransition* Link(myDrawable* from, myDrawable* to) {
        return doc.AddTransition(Centre(from), Centre(to));
    }

    void MakeDialogs(bool resizeable) {
        stateDlg = std::make_unique<umlSsStateDlg>(frame, resizeable, false);
        transDlg = std::make_unique<umlSsTransDlg>(frame, resizeable, false);
    }

    // Builds non-resizeable dialogs on first use. Later calls reuse the same dialog object, so one
    // test can run Edit on it twice.
    Subject Open(umlSsState* state) {
        if (!stateDlg)
            MakeDialogs(false);
        umlSsStateDlg* d = stateDlg.get();
        Subject s;
        s.dialog = d;
        s.okButton = d->okButton;
        s.inputs = {d->nameText, d->text};
        s.fields = {&state->stateName, &state->activities};
        s.edit = [d, state] { return d->Edit(state); };
        return s;
    }

    Subject Open(umlSsTransition* transition) {
        if (!transDlg)
            MakeDialogs(false);
        umlSsTransDlg* d = transDlg.get();
        Subject s;
        s.dialog = d;
        s.okButton = d->okButton;
        s.inputs = {d->eventText, d->condText, d->actionText};
        s.fields = {&transition->eventName, &transition->eventCond, &transition->eventAction};
        s.fromLabel = d->fromStateLabel;
        s.toLabel = d->toStateLabel;
        s.edit = [d, transition] { return d->Edit(transition); };
        return s;
    }

    // Maps the names used in the DlgCase rows to the fixture's elements. Any other name, including
    // "B->end", falls through to bToEnd.
    Subject Open(const std::string& which) {
        if (which == "A")
            return Open(a);
        if (which == "start->A")
            return Open(startToA);
        if (which == "A->B")
            return Open(aToB);
        if (which == "A->A")
            return Open(aToA);
        return Open(bToEnd);
    }

    // Runs the subject's edit with act playing the user; answers what Edit answered.
    static bool Run(const Subject& s, const std::function<int()>& act) {
        // The step is queued before edit starts the modal dialog. It gets the dialog being shown,
        // and the id it returns is the answer the dialog closes with.
        ModalScript script;
        script.Then([&](wxDialog* shown) {
            EXPECT_EQ(shown, s.dialog);
            return act();
        });
        return s.edit();
    }

    // Holds the dialogs' remembered sizes for this test only; the size test reads it back.
    TempConfig config;
    SsCanvas canvas;
    // Its read-only switch decides whether the dialogs lock their texts and OK.
    FakeWindowHost source;
    umlDiagState doc;
    wxFrame* frame = nullptr;
    std::unique_ptr<umlSsStateDlg> stateDlg;
    std::unique_ptr<umlSsTransDlg> transDlg;
    umlSsStart* start = nullptr;
    umlSsState* a = nullptr;
    umlSsState* b = nullptr;
    umlSsEnd* end = nullptr;
    umlSsTransition* startToA = nullptr;
    umlSsTransition* aToB = nullptr;
    umlSsTransition* aToA = nullptr;
    umlSsTransition* bToEnd = nullptr;
};

struct DlgCase {
    const char* label;
    const char* element;
    std::vector<std::string> stored; // the element's fields before the edit
    const char* from;                // the state names a transition shows; null for a state
    const char* to;
    std::vector<const char*> typed; // per input; null leaves it as loaded
    // The button the scripted user closes the dialog with.
    int answer;
    std::vector<std::string> saved; // the fields after the edit
};

// The state rows show the name trimmed on the right only, and a blank or empty name keeping the
// old one while activities are stored exactly as typed. The transition rows show all three texts
// trimmed on the right, with an emptied field stored empty. In both kinds Cancel leaves every
// field as it was, and a start or end point shows an empty state name.
const DlgCase dlgCases[] = {
    {"StateUntouched",
     "A",
     {"Idle & Wait", "entry / light\nexit / dark"},
     nullptr,
     nullptr,
     {nullptr, nullptr},
     wxID_OK,
     {"Idle & Wait", "entry / light\nexit / dark"}},
    {"StateNameTrimmedOnTheRightOnly",
     "A",
     {"Idle", ""},
     nullptr,
     nullptr,
     {"  Wait \xC3\xA4 \t", nullptr},
     wxID_OK,
     {"  Wait \xC3\xA4", ""}},
    // An empty name would read back as the default name: the old one stays.
    {"StateNameEmptiedKeepsTheOld",
     "A",
     {"Idle", "a"},
     nullptr,
     nullptr,
     {"", "b"},
     wxID_OK,
     {"Idle", "b"}},
    {"StateNameBlankKeepsTheOld",
     "A",
     {"Idle", ""},
     nullptr,
     nullptr,
     {"   ", nullptr},
     wxID_OK,
     {"Idle", ""}},
    {"ActivitiesAsTyped",
     "A",
     {"Idle", ""},
     nullptr,
     nullptr,
     {nullptr, "do / spin  \n\texit / stop \n"},
     wxID_OK,
     {"Idle", "do / spin  \n\texit / stop \n"}},
    {"StateCancel",
     "A",
     {"Idle", "a"},
     nullptr,
     nullptr,
     {"Other", "b"},
     wxID_CANCEL,
     {"Idle", "a"}},
    {"TransitionBetweenStates",
     "A->B",
     {"go", "ready", "log()"},
     "Idle & Wait",
     "Busy",
     {nullptr, nullptr, nullptr},
     wxID_OK,
     {"go", "ready", "log()"}},
    {"TransitionTrimmedOnTheRight",
     "A->B",
     {"", "", ""},
     "Idle & Wait",
     "Busy",
     {" tick \xE2\x86\x92 ", "n > 0\t", "  n-- "},
     wxID_OK,
     {" tick \xE2\x86\x92", "n > 0", "  n--"}},
    {"TransitionEmptiedStaysEmpty",
     "A->B",
     {"go", "ready", "log()"},
     "Idle & Wait",
     "Busy",
     {"", " ", ""},
     wxID_OK,
     {"", "", ""}},
    {"TransitionCancel",
     "A->B",
     {"go", "ready", "log()"},
     "Idle & Wait",
     "Busy",
     {"stop", "", "x"},
     wxID_CANCEL,
     {"go", "ready", "log()"}},
    {"FromTheStartPoint",
     "start->A",
     {"", "", ""},
     "",
     "Idle & Wait",
     {nullptr, nullptr, nullptr},
     wxID_OK,
     {"", "", ""}},
    {"SelfTransition",
     "A->A",
     {"tick", "", ""},
     "Idle & Wait",
     "Idle & Wait",
     {nullptr, nullptr, nullptr},
     wxID_OK,
     {"tick", "", ""}},
    {"IntoTheEndPoint",
     "B->end",
     {"done", "", ""},
     "Busy",
     "",
     {nullptr, nullptr, nullptr},
     wxID_OK,
     {"done", "", ""}},
};

// Makes gtest name a failing case by its label instead of dumping the struct.
void PrintTo(const DlgCase& c, std::ostream* out) {
    *out << c.label;
}

class umlSsDlgsCycle : public umlSsDlgsTest, public ::testing::WithParamInterface<DlgCase> {};

// Seeds the fields, opens the dialog, and inside the modal step checks what was loaded, types the
// new texts and closes. The fields are checked after Edit returns.
TEST_P(umlSsDlgsCycle, ShowsTheElementAndStoresWhatOkLeaves) {
    const DlgCase& c = GetParam();
    const Subject s = Open(c.element);
    ASSERT_EQ(s.fields.size(), c.stored.size());
    // The fields are written after Open built the Subject, so the inputs can only show them if
    // Edit loads the element each time it runs.
    for (size_t i = 0; i < c.stored.size(); ++i)
        *s.fields[i] = c.stored[i];
    const bool result = Run(s, [&] {
        for (size_t i = 0; i < c.stored.size(); ++i)
            EXPECT_EQ(myFromGui(s.inputs[i]->GetValue()), c.stored[i]) << "input " << i;
        // Only transition cases set from, so the selection check below runs just for the state
        // name.
        if (c.from) {
            // Names show as typed: an '&' is no mnemonic.
            EXPECT_EQ(myFromGui(s.fromLabel->GetLabelText()), c.from);
            EXPECT_EQ(myFromGui(s.toLabel->GetLabelText()), c.to);
        } else {
            // The whole name is selected, so typing replaces it.
            long from = -1, to = -1;
            s.inputs[0]->GetSelection(&from, &to);
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, s.inputs[0]->GetLastPosition());
        }
        // A null entry leaves the loaded text in place, so pressing OK stores it back through the
        // same trimming.
        for (size_t i = 0; i < c.typed.size(); ++i)
            if (c.typed[i])
                s.inputs[i]->SetValue(wxString::FromUTF8(c.typed[i]));
        return c.answer;
    });
    // OK must give true and Cancel false, independent of what was typed.
    EXPECT_EQ(result, c.answer == wxID_OK);
    for (size_t i = 0; i < c.saved.size(); ++i)
        EXPECT_EQ(*s.fields[i], c.saved[i]) << "field " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, umlSsDlgsCycle, ::testing::ValuesIn(dlgCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The same dialog object runs Edit twice, first locked and then unlocked, so the lock must follow
// the document each time and not stick. Locked texts stay enabled but cannot be edited, Cancel
// stays usable, and Describe confirms the document did not change.
TEST_F(umlSsDlgsTest, AReadOnlyDocumentLocksTheTextsAndOkUntilAWritableOneIsEdited) {
    for (const char* which : {"A", "A->B"}) {
        SCOPED_TRACE(which);
        const Subject s = Open(which);
        const std::string before = Describe(doc);
        source.SetReadOnly(true);
        EXPECT_FALSE(Run(s, [&] {
            EXPECT_FALSE(s.okButton->IsEnabled());
            EXPECT_TRUE(s.dialog->FindWindow(wxID_CANCEL)->IsEnabled());
            for (wxTextCtrl* input : s.inputs) {
                EXPECT_TRUE(input->IsEnabled());
                EXPECT_FALSE(input->IsEditable());
            }
            return wxID_CANCEL;
        }));
        EXPECT_EQ(Describe(doc), before);

        source.SetReadOnly(false);
        EXPECT_TRUE(Run(s, [&] {
            EXPECT_TRUE(s.okButton->IsEnabled());
            for (wxTextCtrl* input : s.inputs)
                EXPECT_TRUE(Writable(input));
            return wxID_OK;
        }));
    }
}

// The name changes after the width is measured but before Edit runs, so Edit itself must relabel
// and refit the dialog.
TEST_F(umlSsDlgsTest, ALongStateNameWidensTheTransitionDialogInsteadOfBeingCutOff) {
    const Subject s = Open(aToB);
    const int width = s.dialog->GetSize().x;
    b->stateName = "Waiting for the second operator and the supervisor to confirm the order";
    Run(s, [&] {
        EXPECT_GT(s.dialog->GetSize().x, width);
        // A label at least as wide as its best size shows its whole text.
        EXPECT_GE(s.toLabel->GetSize().x, s.toLabel->GetBestSize().x);
        return wxID_CANCEL;
    });
}

TEST_F(umlSsDlgsTest, LayoutsKeepTheirSizesCaptionsAndKeys) {
    MakeDialogs(false);
    EXPECT_EQ(stateDlg->GetTitle(), "State Definition");
    ExpectGivenSizeOrAsNeeded(stateDlg.get(), wxSize(350, 260));
    // Enter and Tab go into the activities instead of ending the dialog or leaving the text.
    EXPECT_TRUE(stateDlg->text->IsMultiLine());
    EXPECT_TRUE(stateDlg->text->HasFlag(wxTE_PROCESS_TAB));
    EXPECT_TRUE(stateDlg->text->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_FALSE(stateDlg->nameText->IsMultiLine());
    // Pressing Enter in the single-line name reaches OK as the default item; the activities keep
    // Enter for themselves.
    EXPECT_EQ(stateDlg->GetDefaultItem(), stateDlg->okButton);

    EXPECT_EQ(transDlg->GetTitle(), "Transition Definition");
    ExpectGivenSizeOrAsNeeded(transDlg.get(), wxSize(400, 230));
    EXPECT_TRUE(transDlg->fromStateLabel->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_EQ(transDlg->GetDefaultItem(), transDlg->okButton);
    for (wxDialog* dialog :
         {static_cast<wxDialog*>(stateDlg.get()), static_cast<wxDialog*>(transDlg.get())}) {
        EXPECT_EQ(dialog->FindWindow(wxID_OK)->GetLabel(), "OK");
        EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
        EXPECT_FALSE(dialog->GetIcons().IsEmpty());
    }
}

// Each dialog writes its size under /Dialogs/ followed by its class name and Width or Height when
// it is destroyed, which is why both are reset before the reads.
TEST_F(umlSsDlgsTest, EachRemembersItsSizeUnderItsOwnName) {
    MakeDialogs(true);
    stateDlg->SetSize(wxSize(420, 333));
    transDlg->SetSize(wxSize(470, 301));
    stateDlg.reset();
    transDlg.reset();
    const struct {
        const char* name;
        wxSize size;
    } rows[] = {{"umlSsStateDlg", {420, 333}}, {"umlSsTransDlg", {470, 301}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Start at 0 so that a missing key shows up as a zero size.
        long width = 0, height = 0;
        config.Config()->Read(wxString("/Dialogs/") + row.name + "Width", &width);
        config.Config()->Read(wxString("/Dialogs/") + row.name + "Height", &height);
        EXPECT_EQ(wxSize(width, height), row.size);
    }
    // The next dialogs open at those sizes, even when they cannot be resized.
    MakeDialogs(false);
    EXPECT_EQ(stateDlg->GetSize(), wxSize(420, 333));
    EXPECT_EQ(transDlg->GetSize(), wxSize(470, 301));
}

// The dialogs shown for real (see shownDialogs.h).
const ShownDialog stateDialogs[] = {
    {"umlSsStateDlg",
     [](wxWindow* parent, bool resizeable) {
         // The canvas and document exist only during the call, so ShowDialog must be done with the
         // element before the lambda returns.
         SsCanvas canvas;
         umlDiagState doc;
         ShowDialog<umlSsStateDlg>(parent, resizeable, doc.AddState(wxPoint(200, 40)));
     }},
    {"umlSsTransDlg",
     [](wxWindow* parent, bool resizeable) {
         SsCanvas canvas;
         umlDiagState doc;
         const wxPoint from = Centre(doc.AddState(wxPoint(200, 40)));
         const wxPoint to = Centre(doc.AddState(wxPoint(200, 240)));
         ShowDialog<umlSsTransDlg>(parent, resizeable, doc.AddTransition(from, to));
     }},
};

} // namespace

// Hands both dialogs to the shown-dialog runner under the State group.
SHOWN_DIALOG_ROWS(State, stateDialogs);
