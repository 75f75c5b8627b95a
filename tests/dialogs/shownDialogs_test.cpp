// Every element dialog shown for real, as the user meets it: made as its window makes it, run on
// an element of its kind, laid out and drawn by GTK, then ended through the script. The toolkit
// must have nothing to complain about: a control given less room than it needs makes GTK write
// criticals and warnings on stderr, which fail the test here.
//
// A diagram kind adds a row per dialog to dialogsToShow: its name and how to show it, usually
// ShowDialog<umlXyDlg>(parent, resizeable, element) on an element of the kind's own document.
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/frame.h>

#include "classdiagram/classDiagramTestSupport.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRelations.h"
#include "classdiagram/valuesTestSupport.h"
#include "dialogTestSupport.h"
#include "dialogs/umlAggDlg.h"
#include "dialogs/umlAssDlg.h"
#include "dialogs/umlClassDlg.h"
#include "dialogs/umlDepDlg.h"
#include "dialogs/umlGenDlg.h"
#include "dialogs/umlNoteDlg.h"
#include "dialogs/umlPackageDlg.h"
#include "dialogs/umlValuesDlg.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

namespace {

// What the process writes on stderr while it lives goes to a file, and on to the real stderr
// when it ends, so nothing is hidden from the one who runs the tests.
class StderrCapture {
public:
    StderrCapture() : file(std::tmpfile()) {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        dup2(fileno(file), STDERR_FILENO);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far; stderr is its own again from here on.
    std::string Text() {
        Restore();
        std::string text;
        std::rewind(file);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fputs(text.c_str(), stderr);
        return text;
    }

private:
    void Restore() {
        if (saved < 0)
            return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }

    std::FILE* file;
    int saved = -1;
};

// The lines of the toolkit's complaints ("Gtk-CRITICAL **", "GLib-GObject-WARNING **", ...).
std::string ToolkitComplaints(const std::string& text) {
    std::istringstream lines(text);
    std::string complaints;
    for (std::string line; std::getline(lines, line);)
        if (line.find("-CRITICAL **") != std::string::npos ||
            line.find("-WARNING **") != std::string::npos)
            complaints += line + "\n";
    return complaints;
}

// The next modal dialog is shown for real and ends with OK as soon as the toolkit has shown
// it, sized and laid out.
void EndOnceShown(ModalScript& script) {
    script.Then([](wxDialog* dialog) {
        dialog->CallAfter([dialog] { dialog->EndModal(wxID_OK); });
        return wxID_NONE;
    });
}

// Makes the dialog as its window does, shows it on element and ends it.
template <class Dialog, class Element>
void ShowDialog(wxWindow* parent, bool resizeable, Element* element) {
    Dialog dialog(parent, resizeable, false);
    ModalScript script;
    EndOnceShown(script);
    EXPECT_TRUE(dialog.Edit(element));
}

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

struct ShownDialog {
    const char* name;
    std::function<void(wxWindow* parent, bool resizeable)> show;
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

struct ShownCase {
    ShownDialog dialog;
    bool resizeable;
};

void PrintTo(const ShownCase& c, std::ostream* out) {
    *out << c.dialog.name << (c.resizeable ? " resizeable" : "");
}

class shownDialogs : public umlValuesTest, public ::testing::WithParamInterface<ShownCase> {
protected:
    static void SetUpTestSuite() {
        if (!gImages.Get("floppy").IsOk())
            umlLoadImages();
    }

    void SetUp() override {
        umlValuesTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "Plotra", wxPoint(100, 80), wxSize(800, 600));
        frame->Show();
    }
    void TearDown() override {
        frame->Destroy();
        umlValuesTest::TearDown();
    }

    TempConfig config;
    FakeWindowHost host;
    wxFrame* frame = nullptr;
};

TEST_P(shownDialogs, ShowWithoutAComplaintFromTheToolkit) {
    StderrCapture capture;
    GetParam().dialog.show(frame, GetParam().resizeable);
    EXPECT_EQ(ToolkitComplaints(capture.Text()), "");
}

std::vector<ShownCase> AllShownCases() {
    std::vector<ShownCase> cases;
    for (const ShownDialog& dialog : dialogsToShow)
        for (bool resizeable : {false, true})
            cases.push_back({dialog, resizeable});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, shownDialogs, ::testing::ValuesIn(AllShownCases()),
                         [](const auto& info) {
                             return std::string(info.param.dialog.name) +
                                    (info.param.resizeable ? "Resizeable" : "");
                         });

} // namespace
