// The element dialogs of the use case window: each one's load, OK, Cancel, read-only lock and
// size memory over one table, then what only some of them do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/frame.h>

#include "dialogs/dialogTestSupport.h"
#include "dialogs/shownDialogs.h"
#include "dialogs/umlNoteDlg.h"
#include "framework/kindDocTest.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"
#include "usecase/umlDiagUseCase.h"
#include "usecase/umlUdActorDlg.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"
#include "usecase/umlUdUcLinkDlg.h"
#include "usecase/umlUdUcRelDlg.h"
#include "usecase/umlUdUseCaseDlg.h"

namespace {

// Converts the control's text with myFromGui so it compares with the UTF-8 strings of the table.
std::string Text(const wxTextCtrl* text) {
    return myFromGui(text->GetValue());
}

// GetLabelText leaves out mnemonic markup, so the label compares with the name as the user reads
// it.
std::string Label(const wxStaticText* label) {
    return myFromGui(label->GetLabelText());
}

// One dialog of the window, opened on an element of the diagram.
struct Subject {
    // Owned by the fixture's dialogs vector.
    wxDialog* dialog;
    // Runs the dialog's Edit on the element and answers its result.
    std::function<bool()> edit;
    // The element's fields, and what the dialog shows of them, as text.
    std::function<std::string()> fields;
    std::function<std::string()> shown;
    // The user changes every input.
    std::function<void()> type;
    // OK and the choices: disabled in a read-only document.
    std::vector<wxWindow*> inputs;
    // Read-only there, but still enabled.
    std::vector<wxTextCtrl*> texts;
    // The size the dialog opens at when none is remembered.
    wxSize givenSize;
};

class umlUdDlgsTest : public ::testing::Test {
public:
    // gImages is shared by the whole test run, so images are loaded once, and only if the "floppy"
    // image is not there yet.
    static void SetUpTestSuite() {
        if (!gImages.Get("floppy").IsOk())
            umlLoadImages();
    }
    void SetUp() override {
        // The parent of every dialog a test makes.
        frame = new wxFrame(nullptr, wxID_ANY, "Plotra", wxPoint(100, 80), wxSize(600, 400));
    }
    void TearDown() override {
        // The dialogs are children of frame and are deleted before frame->Destroy, so the
        // unique_ptrs never delete a window that the frame's destruction has already taken down.
        dialogs.clear();
        frame->Destroy();
    }

    // A dialog as the window makes it, owned by the test.
    template <class Dialog> Dialog* Make() {
        // The two flags are read when the dialog is built, so a test sets them before opening a
        // case.
        auto* dialog = new Dialog(frame, resizeable, resetSize);
        dialogs.emplace_back(dialog);
        return dialog;
    }

    umlUdActor* Actor(const char* name, wxPoint at) {
        umlUdActor* actor = doc.AddActor(at);
        actor->name = name;
        return actor;
    }
    umlUdUseCase* UseCase(const char* name, wxPoint at) {
        umlUdUseCase* useCase = doc.AddUseCase(at);
        useCase->name = name;
        return useCase;
    }

    // Runs the subject's edit with act playing the user; answers what the edit answered.
    bool Run(const Subject& s, const std::function<int()>& act) {
        ModalScript script;
        // The one step checks that the shown dialog is the subject's own and returns act's result
        // as the modal answer.
        script.Then([&](wxDialog* shown) {
            EXPECT_EQ(shown, s.dialog);
            return act();
        });
        return s.edit();
    }

    // The dialogs remember their sizes in this configuration, which the size test reads back.
    TempConfig config;
    KindStyleCanvas canvas{gUdStyle};
    // Its read-only flag is what the read-only test toggles to lock the dialogs.
    FakeWindowHost source;
    umlDiagUseCase doc;
    wxFrame* frame = nullptr;
    bool resizeable = false;
    bool resetSize = false;
    std::vector<std::unique_ptr<wxDialog>> dialogs;
};

template <class Dialog, class Element>
Subject NameTextSubject(umlUdDlgsTest& t, Element* element, std::string Element::*field) {
    // Shared by the dialogs with a nameText and a text control: fields joins name and the member
    // that field points to with '|', and shown joins the two controls the same way.
    auto* d = t.Make<Dialog>();
    return {d,
            [d, element] { return d->Edit(element); },
            [element, field] { return element->name + "|" + element->*field; },
            [d] { return Text(d->nameText) + "|" + Text(d->text); },
            [d] {
                // The typed name has two blanks before and two after; the table expects the
                // leading ones kept and the trailing ones dropped, while the multi-line text is
                // stored as typed, with its tab, trailing blanks and empty lines.
                d->nameText->SetValue(wxString::FromUTF8("  Clerk \xc3\xa4  "));
                d->text->SetValue("one\n\ttwo\nthree  \n\n");
            },
            {d->okButton},
            {d->nameText, d->text},
            wxSize(350, 260)};
}

struct DialogCase {
    const char* label;
    std::function<Subject(umlUdDlgsTest&)> open;
    std::string loaded; // what the dialog shows
    std::string stored; // the fields after the user's typing and OK
};

// Each loaded string is what shown must give on opening, and each stored string is what fields
// must give after type and OK; '|' separates the parts.
const DialogCase dialogCases[] = {
    {"Actor",
     [](umlUdDlgsTest& t) {
         umlUdActor* actor = t.Actor("Cust\xc3\xb6mer & Co", {100, 100});
         actor->descr = "buys\n  daily\n\n";
         return NameTextSubject<umlUdActorDlg>(t, actor, &umlUdActor::descr);
     },
     "Cust\xc3\xb6mer & Co|buys\n  daily\n\n", "  Clerk \xc3\xa4|one\n\ttwo\nthree  \n\n"},
    {"ActorBox",
     [](umlUdDlgsTest& t) {
         umlUdActorSys* box = t.doc.AddActorSys({300, 100});
         box->name = "Bank";
         // Template arguments are given explicitly because the box is a umlUdActorSys while the
         // member pointer belongs to umlUdActor, so deduction from both would conflict; the box is
         // passed as its umlUdActor base.
         return NameTextSubject<umlUdActorDlg, umlUdActor>(t, box, &umlUdActor::descr);
     },
     "Bank|", "  Clerk \xc3\xa4|one\n\ttwo\nthree  \n\n"},
    {"UseCase",
     [](umlUdDlgsTest& t) {
         umlUdUseCase* useCase = t.UseCase("Pay", {100, 300});
         useCase->activities = "scan\npay";
         return NameTextSubject<umlUdUseCaseDlg>(t, useCase, &umlUdUseCase::activities);
     },
     "Pay|scan\npay", "  Clerk \xc3\xa4|one\n\ttwo\nthree  \n\n"},
    {"UseCaseLink",
     [](umlUdDlgsTest& t) {
         const wxPoint from = Centre(t.Actor("Cust\xc3\xb6mer & Co", {100, 100}));
         const wxPoint to = Centre(t.UseCase("Pay \xe2\x82\xac", {400, 100}));
         umlUdUseCaseLink* link = t.doc.AddUseCaseLink(from, to);
         link->action = "starts";
         // The ends' names only show in labels; the typed action keeps its leading blank but loses
         // the two trailing ones.
         auto* d = t.Make<umlUdUcLinkDlg>();
         return Subject{
             d,
             [d, link] { return d->Edit(link); },
             [link] { return link->action; },
             [d] {
                 return Label(d->actorNameLabel) + "|" + Label(d->useCaseNameLabel) + "|" +
                        Text(d->actionText);
             },
             [d] { d->actionText->SetValue(wxString::FromUTF8(" starts twice \xc3\xa4  ")); },
             {d->okButton},
             {d->actionText},
             wxSize(350, 180)};
     },
     "Cust\xc3\xb6mer & Co|Pay \xe2\x82\xac|starts", " starts twice \xc3\xa4"},
    {"UseCaseRelation",
     [](umlUdDlgsTest& t) {
         const wxPoint from = Centre(t.UseCase("Pay & go", {100, 300}));
         const wxPoint to = Centre(t.UseCase("Check", {400, 300}));
         umlUdUseCaseRel* rel = t.doc.AddUseCaseRel(from, to);
         rel->descr = "always";
         auto* d = t.Make<umlUdUcRelDlg>();
         return Subject{d,
                        [d, rel] { return d->Edit(rel); },
                        [rel] { return rel->descr + "|" + std::to_string(rel->relType); },
                        [d] {
                            return Label(d->fromNameLabel) + "|" + Label(d->toNameLabel) + "|" +
                                   Text(d->descriptionText) + "|" +
                                   std::to_string(d->relationTypeBox->GetSelection());
                        },
                        [d] {
                            d->descriptionText->SetValue(wxString::FromUTF8("if late \xc3\xa4 "));
                            // Index 1 of relationTypeBox is stored as relType 1, and the
                            // description loses its trailing blank; on loading, the default
                            // relation shows as index 0.
                            d->relationTypeBox->SetSelection(1);
                        },
                        {d->okButton, d->relationTypeBox},
                        {d->descriptionText},
                        wxSize(350, 220)};
     },
     "Pay & go|Check|always|0", "if late \xc3\xa4|1"},
    {"Note",
     [](umlUdDlgsTest& t) {
         umlUdNote* note = t.doc.AddNote({300, 300});
         note->description = "first\nsecond";
         // The note dialog stores its text as typed, trailing blanks and newline included, unlike
         // the name and action fields.
         auto* d = t.Make<umlNoteDlg>();
         return Subject{
             d,
             [d, note] { return d->Edit(note); },
             [note] { return note->description; },
             [d] { return Text(d->text); },
             [d] { d->text->SetValue(wxString::FromUTF8("kept as typed \xc3\xa4  \n")); },
             {d->okButton},
             {d->text},
             wxSize(350, 200)};
     },
     "first\nsecond", "kept as typed \xc3\xa4  \n"},
};

// Lets gtest print a case by its label.
void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.label;
}

class umlUdDlgs : public umlUdDlgsTest, public ::testing::WithParamInterface<DialogCase> {};

// Each instance is named after its case's label.
INSTANTIATE_TEST_SUITE_P(Dialogs, umlUdDlgs, ::testing::ValuesIn(dialogCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(umlUdDlgs, ShowsTheElementBesideTheMainWindowAndStoresWhatIsTypedOnOk) {
    const Subject s = GetParam().open(*this);
    // The frame moves to (200, 40) and the dialog away to (500, 500); on showing, the dialog must
    // sit at (230, 70), 30 right and 30 below the frame's corner, whatever its earlier position.
    frame->Move(200, 40);
    s.dialog->Move(500, 500);
    EXPECT_TRUE(Run(s, [&] {
        EXPECT_EQ(s.dialog->GetPosition(), wxPoint(230, 70));
        EXPECT_EQ(s.shown(), GetParam().loaded);
        for (wxWindow* input : s.inputs)
            EXPECT_TRUE(input->IsEnabled());
        for (wxTextCtrl* text : s.texts)
            EXPECT_TRUE(Writable(text));
        s.type();
        return wxID_OK;
    }));
    EXPECT_EQ(s.fields(), GetParam().stored);
}

TEST_P(umlUdDlgs, CancelLeavesTheElementAsItWas) {
    const Subject s = GetParam().open(*this);
    // Taken after the case set the element up and before the run.
    const std::string before = s.fields();
    EXPECT_FALSE(Run(s, [&] {
        // Everything is typed, then cancelled, so Edit answers false and nothing is stored.
        s.type();
        return wxID_CANCEL;
    }));
    EXPECT_EQ(s.fields(), before);
}

TEST_P(umlUdDlgs, AReadOnlyDocumentLocksEveryInputButCancelUntilAWritableOneIsEdited) {
    const Subject s = GetParam().open(*this);
    // The host's read-only flag is set before the same subject is shown.
    source.SetReadOnly(true);
    EXPECT_FALSE(Run(s, [&] {
        EXPECT_EQ(s.shown(), GetParam().loaded);
        for (wxWindow* input : s.inputs)
            EXPECT_FALSE(input->IsEnabled()) << input->GetClassInfo()->GetClassName();
        for (wxTextCtrl* text : s.texts) {
            EXPECT_TRUE(text->IsEnabled());
            EXPECT_FALSE(text->IsEditable());
        }
        // Cancel stays the one way out.
        EXPECT_TRUE(s.dialog->FindWindow(wxID_CANCEL)->IsEnabled());
        return wxID_CANCEL;
    }));

    // The same dialog is shown again in a writable document; the lock lifts, and OK now answers
    // true.
    source.SetReadOnly(false);
    EXPECT_TRUE(Run(s, [&] {
        for (wxWindow* input : s.inputs)
            EXPECT_TRUE(input->IsEnabled()) << input->GetClassInfo()->GetClassName();
        for (wxTextCtrl* text : s.texts)
            EXPECT_TRUE(Writable(text));
        return wxID_OK;
    }));
}

TEST_P(umlUdDlgs, OpensAtItsOwnSizeOrTheOneRememberedUnderItsClassName) {
    // Built with resetSize, the dialog opens at its given size or as large as it needs.
    resetSize = true;
    Subject s = GetParam().open(*this);
    // The dialog's name is the key under /Dialogs/ for its remembered width and height.
    const std::string name = dynamic_cast<UmlDiagBase*>(s.dialog)->name;
    ExpectGivenSizeOrAsNeeded(s.dialog, s.givenSize);
    // Built with resetSize, it remembers its size when it goes.
    s.dialog->SetSize(wxSize(500, 300));
    // Deleting the dialogs is what writes the 500 by 300 size into the configuration.
    dialogs.clear();
    long width = 0, height = 0;
    config.Config()->Read(wxString("/Dialogs/") + name + "Width", &width);
    config.Config()->Read(wxString("/Dialogs/") + name + "Height", &height);
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 300);

    // Not resizeable, it still opens at the remembered size.
    resetSize = false;
    // Reopening replaces s with a new dialog of the same case; without a resize border it still
    // takes the remembered 500 by 300.
    s = GetParam().open(*this);
    EXPECT_FALSE(s.dialog->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(s.dialog->GetSize(), wxSize(500, 300));
}

// The names of the actor dialog's and the use case dialog's elements: in the diagram and as a
// reloaded copy reads them.
std::vector<std::string> Names(const umlDiagUseCase& diagram) {
    // Collects the names of actors, actor boxes (which convert to umlUdActor) and use cases, in
    // the diagram's object order.
    std::vector<std::string> names;
    for (myDrawable* object : diagram.GetObjects()) {
        if (auto* actor = dynamic_cast<umlUdActor*>(object))
            names.push_back(actor->name);
        if (auto* useCase = dynamic_cast<umlUdUseCase*>(object))
            names.push_back(useCase->name);
    }
    return names;
}

TEST_F(umlUdDlgsTest, ANameEmptiedOrBlankedKeepsTheOldOneAcrossASaveAndReload) {
    umlUdActor* actor = Actor("Customer", {100, 100});
    umlUdActorSys* box = doc.AddActorSys({300, 100});
    box->name = "Bank";
    umlUdUseCase* useCase = UseCase("Pay", {100, 300});
    auto* actorDlg = Make<umlUdActorDlg>();
    auto* useCaseDlg = Make<umlUdUseCaseDlg>();
    // Each pass edits all three elements, first with an empty name, then with one of blanks and a
    // tab, answering OK every time.
    for (const char* typed : {"", "  \t "}) {
        SCOPED_TRACE(std::string("typed '") + typed + "'");
        {
            ModalScript script;
            script.Then([&](wxDialog*) {
                actorDlg->nameText->SetValue(typed);
                // The description changes in the same edit, so the test shows that the rest of an
                // edit is stored while the name is kept.
                actorDlg->text->SetValue("edited");
                return wxID_OK;
            });
            EXPECT_TRUE(actorDlg->Edit(actor));
        }
        {
            ModalScript script;
            script.Then([&](wxDialog*) {
                actorDlg->nameText->SetValue(typed);
                return wxID_OK;
            });
            EXPECT_TRUE(actorDlg->Edit(box));
        }
        {
            ModalScript script;
            script.Then([&](wxDialog*) {
                useCaseDlg->nameText->SetValue(typed);
                return wxID_OK;
            });
            EXPECT_TRUE(useCaseDlg->Edit(useCase));
        }
    }
    // The rest of the edit is stored.
    EXPECT_EQ(actor->descr, "edited");
    // Customer, Bank and Pay survive both passes.
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"Customer", "Bank", "Pay"}));

    TempDir dir;
    const std::string path = dir.File("names.kud");
    // Saved to a temporary .kud file and loaded into a new document, which must read the same
    // names in the same order.
    ASSERT_TRUE(doc.SaveAs(path.c_str()));
    umlDiagUseCase reloaded;
    ASSERT_TRUE(reloaded.Load(path.c_str()));
    EXPECT_EQ(Names(reloaded), Names(doc));
}

TEST_F(umlUdDlgsTest, TheNameDialogsOpenWithTheWholeNameSelected) {
    umlUdActor* actor = Actor("Customer", {100, 100});
    umlUdUseCase* useCase = UseCase("Pay the bill", {100, 300});
    auto* actorDlg = Make<umlUdActorDlg>();
    auto* useCaseDlg = Make<umlUdUseCaseDlg>();
    ModalScript script;
    // Steps run in order: the first belongs to the actor dialog's Edit, the second to the use case
    // dialog's.
    script.Then([&](wxDialog*) {
        EXPECT_EQ(actorDlg->nameText->GetStringSelection(), "Customer");
        return wxID_CANCEL;
    });
    script.Then([&](wxDialog*) {
        EXPECT_EQ(useCaseDlg->nameText->GetStringSelection(), "Pay the bill");
        return wxID_CANCEL;
    });
    actorDlg->Edit(actor);
    useCaseDlg->Edit(useCase);
}

// A link joins an actor and a use case whichever way it was drawn; a link without ends (read
// from a broken file, say) shows no names and still edits its action.
TEST_F(umlUdDlgsTest, TheLinkDialogShowsTheNamesOfItsEndsWhicheverWayTheLinkRuns) {
    const wxPoint actor = Centre(Actor("Customer", {100, 100}));
    umlUdActorSys* boxElement = doc.AddActorSys({100, 300});
    boxElement->name = "Bank";
    const wxPoint box = Centre(boxElement);
    const wxPoint useCase = Centre(UseCase("Pay", {400, 100}));
    // A link never added to the document, so it has no ends; the dialog must show empty names and
    // still store the action.
    umlUdUseCaseLink loose;
    const struct {
        const char* what;
        umlUdUseCaseLink* link;
        const char* actorName;
        const char* useCaseName;
    } cases[] = {
        {"actor to use case", doc.AddUseCaseLink(actor, useCase), "Customer", "Pay"},
        {"use case to actor", doc.AddUseCaseLink(useCase, actor), "Customer", "Pay"},
        {"use case to actor box", doc.AddUseCaseLink(useCase, box), "Bank", "Pay"},
        {"no ends", &loose, "", ""},
    };
    // One dialog object serves all four links, so each Edit must load its own link's names.
    auto* dialog = Make<umlUdUcLinkDlg>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.link, nullptr);
        ModalScript script;
        script.Then([&](wxDialog*) {
            EXPECT_EQ(Label(dialog->actorNameLabel), c.actorName);
            EXPECT_EQ(Label(dialog->useCaseNameLabel), c.useCaseName);
            dialog->actionText->SetValue("uses");
            return wxID_OK;
        });
        EXPECT_TRUE(dialog->Edit(c.link));
        EXPECT_EQ(c.link->action, "uses");
    }
}

TEST_F(umlUdDlgsTest, TheRelationDialogShowsNoNameForAnEndThatIsNoUseCase) {
    umlUdUseCaseRel loose;
    // udExtend loads as selection 1, and choosing index 0 stores udInclude, so index 0 is
    // udInclude and index 1 is udExtend.
    loose.relType = udExtend;
    auto* dialog = Make<umlUdUcRelDlg>();
    ModalScript script;
    script.Then([&](wxDialog*) {
        EXPECT_EQ(Label(dialog->fromNameLabel), "");
        EXPECT_EQ(Label(dialog->toNameLabel), "");
        EXPECT_EQ(dialog->relationTypeBox->GetSelection(), 1);
        dialog->relationTypeBox->SetSelection(0);
        return wxID_OK;
    });
    EXPECT_TRUE(dialog->Edit(&loose));
    EXPECT_EQ(loose.relType, udInclude);
}

// Shows Dialog on a link that addLink draws from a node that addFrom places to a use case.
template <class Dialog, class From, class Link>
void ShowOnLink(wxWindow* parent, bool resizeable, From* (umlDiagUseCase::*addFrom)(const wxPoint&),
                Link* (umlDiagUseCase::*addLink)(const wxPoint&, const wxPoint&)) {
    // The canvas and document live only for this call, while ShowDialog shows the dialog on the
    // new link.
    KindStyleCanvas canvas{gUdStyle};
    umlDiagUseCase doc;
    // The from node is placed at (100, 100) and the use case at (400, 100); the link is drawn
    // between their centres.
    const wxPoint from = Centre((doc.*addFrom)({100, 100}));
    const wxPoint to = Centre(doc.AddUseCase({400, 100}));
    ShowDialog<Dialog>(parent, resizeable, (doc.*addLink)(from, to));
}

// The dialogs shown for real (see shownDialogs.h).
const ShownDialog useCaseDialogs[] = {
    {"umlUdActorDlg",
     [](wxWindow* parent, bool resizeable) {
         // Each row names a dialog class and shows it on an element of a document local to the
         // call.
         KindStyleCanvas canvas{gUdStyle};
         umlDiagUseCase doc;
         ShowDialog<umlUdActorDlg>(parent, resizeable, doc.AddActor({100, 100}));
     }},
    {"umlUdUseCaseDlg",
     [](wxWindow* parent, bool resizeable) {
         KindStyleCanvas canvas{gUdStyle};
         umlDiagUseCase doc;
         ShowDialog<umlUdUseCaseDlg>(parent, resizeable, doc.AddUseCase({100, 300}));
     }},
    {"umlUdUcLinkDlg",
     [](wxWindow* parent, bool resizeable) {
         ShowOnLink<umlUdUcLinkDlg>(parent, resizeable, &umlDiagUseCase::AddActor,
                                    &umlDiagUseCase::AddUseCaseLink);
     }},
    {"umlUdUcRelDlg",
     [](wxWindow* parent, bool resizeable) {
         ShowOnLink<umlUdUcRelDlg>(parent, resizeable, &umlDiagUseCase::AddUseCase,
                                   &umlDiagUseCase::AddUseCaseRel);
     }},
};

} // namespace

// Hands the table to SHOWN_DIALOG_ROWS under the name UseCase.
SHOWN_DIALOG_ROWS(UseCase, useCaseDialogs);
