#ifndef TESTS_SHOWNDIALOGS_H
#define TESTS_SHOWNDIALOGS_H

// Every element dialog shown for real, as the user meets it: made as its window makes it, run on
// an element of its kind, laid out and drawn by GTK, then ended through the script. The toolkit
// must have nothing to complain about (a control given less room than it needs makes GTK write
// criticals and warnings on stderr, which fail the test), and every stop of the Tab key must
// show the user where the focus is.
//
// Each diagram kind lists its dialogs in a table of ShownDialog rows, usually
// ShowDialog<umlXyDlg>(parent, resizeable, element) on an element of the kind's own document,
// and runs them with SHOWN_DIALOG_ROWS(Kind, rows).

#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "classdiagram/valuesTestSupport.h"
#include "dialogs/dialogTestSupport.h"
#include "resources/umlImages.h"
#include "support/modalScript.h"
#include "support/tempFiles.h"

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
inline std::string ToolkitComplaints(const std::string& text) {
    std::istringstream lines(text);
    std::string complaints;
    for (std::string line; std::getline(lines, line);)
        if (line.find("-CRITICAL **") != std::string::npos ||
            line.find("-WARNING **") != std::string::npos)
            complaints += line + "\n";
    return complaints;
}

// The windows of dialog that Tab stops at but that show the user nothing to act on: an empty
// panel that takes the focus itself is a stop where the focus disappears.
inline std::string DeadKeyboardStops(wxWindow* window) {
    std::string dead;
    for (wxWindow* child : window->GetChildren()) {
        if (dynamic_cast<wxPanel*>(child) && child->CanAcceptFocusFromKeyboard()) {
            bool controlInside = false;
            for (wxWindow* inner : child->GetChildren())
                controlInside = controlInside || inner->CanAcceptFocusFromKeyboard();
            if (!controlInside)
                dead += child->GetName().utf8_string() + " ";
        }
        dead += DeadKeyboardStops(child);
    }
    return dead;
}

// The next modal dialog is shown for real and ends with OK as soon as the toolkit has shown
// it, sized and laid out; by then each of its keyboard stops must show the focus.
inline void EndOnceShown(ModalScript& script) {
    script.Then([](wxDialog* dialog) {
        dialog->CallAfter([dialog] {
            EXPECT_EQ(DeadKeyboardStops(dialog), "") << dialog->GetTitle();
            dialog->EndModal(wxID_OK);
        });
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

// One dialog of the program and how to show it, as its window does, on an element of its kind.
struct ShownDialog {
    const char* name;
    std::function<void(wxWindow* parent, bool resizeable)> show;
};

struct ShownCase {
    ShownDialog dialog;
    bool resizeable;
};

inline void PrintTo(const ShownCase& c, std::ostream* out) {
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

// Each row shown in a fixed-size and in a resizeable dialog.
inline std::vector<ShownCase> ShownCases(const ShownDialog* begin, const ShownDialog* end) {
    std::vector<ShownCase> cases;
    for (const ShownDialog* dialog = begin; dialog != end; ++dialog)
        for (bool resizeable : {false, true})
            cases.push_back({*dialog, resizeable});
    return cases;
}

#define SHOWN_DIALOG_ROWS(Kind, rows)                                                              \
    INSTANTIATE_TEST_SUITE_P(Kind, shownDialogs,                                                   \
                             ::testing::ValuesIn(ShownCases(std::begin(rows), std::end(rows))),    \
                             [](const auto& info) {                                                \
                                 return std::string(info.param.dialog.name) +                      \
                                        (info.param.resizeable ? "Resizeable" : "");               \
                             })

#endif
