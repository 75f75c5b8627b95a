// The class diagram's dialogs and the values editor, shown for real (see shownDialogs.h).
#include "classdiagram/classDiagramTestSupport.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRelations.h"
#include "dialogs/umlAggDlg.h"
#include "dialogs/umlAssDlg.h"
#include "dialogs/umlClassDlg.h"
#include "dialogs/umlDepDlg.h"
#include "dialogs/umlGenDlg.h"
#include "dialogs/umlNoteDlg.h"
#include "dialogs/umlPackageDlg.h"
#include "dialogs/umlValuesDlg.h"
#include "shownDialogs.h"

TEST_P(shownDialogs, ShowWithoutAComplaintFromTheToolkit) {
    StderrCapture capture;
    GetParam().dialog.show(frame, GetParam().resizeable);
    EXPECT_EQ(ToolkitComplaints(capture.Text()), "");
}

namespace {

// The class diagram every class-diagram row shows its element from: two classes with every
// relationship between them, a package and a note.
struct ClassDiagram {
    ClassDiagram() {
        first = document.AddClass(wxPoint(100, 100));
        second = document.AddClass(wxPoint(400, 100));
        first->name = "Order";
        second->name = "Customer";
        first->attributes.emplace_back("id");
        first->operations.emplace_back("total");
        first->operations.back().params.emplace_back("currency");
        gen = document.AddGen(Centre(first), Centre(second));
        ass = document.AddAss(Centre(first), Centre(second));
        agg = document.AddAgg(Centre(first), Centre(second));
        dep = document.AddDep(Centre(first), Centre(second));
        package = document.AddPackage(wxPoint(100, 300));
        note = document.AddNote(wxPoint(400, 300));
    }

    CdCanvas canvas{600, 400};
    umlDiagClass document;
    umlClass* first;
    umlClass* second;
    umlGen* gen;
    umlAss* ass;
    umlAgg* agg;
    umlDep* dep;
    umlPackage* package;
    umlNote* note;
};

// A row that shows Dialog on one element of the class diagram.
template <class Dialog, class Element>
ShownDialog ClassDiagramRow(const char* name, Element* ClassDiagram::*element) {
    return {name, [element](wxWindow* parent, bool resizeable) {
                ClassDiagram d;
                ShowDialog<Dialog>(parent, resizeable, d.*element);
            }};
}

const ShownDialog dialogsToShow[] = {
    ClassDiagramRow<umlClassDlg>("umlClassDlg", &ClassDiagram::first),
    ClassDiagramRow<umlGenDlg>("umlGenDlg", &ClassDiagram::gen),
    ClassDiagramRow<umlAssDlg>("umlAssDlg", &ClassDiagram::ass),
    ClassDiagramRow<umlAggDlg>("umlAggDlg", &ClassDiagram::agg),
    ClassDiagramRow<umlDepDlg>("umlDepDlg", &ClassDiagram::dep),
    ClassDiagramRow<umlNoteDlg>("umlNoteDlg", &ClassDiagram::note),
    ClassDiagramRow<umlPackageDlg>("umlPackageDlg", &ClassDiagram::package),
    // The values editor is never resizeable; it is shown on one of its longest titles.
    {"umlValuesDlg",
     [](wxWindow* parent, bool) {
         ModalScript script;
         EndOnceShown(script);
         umlShowValuesDlg(parent, 8, true);
     }},
};

} // namespace

SHOWN_DIALOG_ROWS(ClassDiagram, dialogsToShow);
