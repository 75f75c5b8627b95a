/*
 * Supplies a host frame and class-diagram windows for the window tests, with hooks that record
 * what happened instead of acting. testHostFrame registers itself as the global window host and,
 * in place of a real tree, keeps the set of documents it was given, deleting them when it is
 * destroyed. cdTestWindow arms one of two tools through its tool field; CreateNode and CreateLink
 * build the element from pressPoint and releasePoint only while the matching tool is armed, then
 * disarm it. Editing, dialog and popup calls are recorded in public fields for tests to read.
 * kindTestWindow reuses that window with a testKind's hooks and document factory, so the same
 * tests can run on each diagram kind.
 */
#ifndef TESTS_WINDOWS_WINDOWTESTSUPPORT_H
#define TESTS_WINDOWS_WINDOWTESTSUPPORT_H

// A main frame stand-in and a class-diagram window on the base window, for tests of what the
// base window does with the mouse, the keys and its commands.

#include <set>
#include <string>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>

#include "activity/umlAdDrawTools.h"
#include "activity/umlDiagActivity.h"
#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlRelations.h"
#include "framework/myLoLink.h"
#include "sequence/umlDiagSequence.h"
#include "sequence/umlSdDrawTools.h"
#include "state/umlDiagState.h"
#include "state/umlSsDrawTools.h"
#include "usecase/umlDiagUseCase.h"
#include "usecase/umlUdDrawTools.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlWindowHost.h"

// The frame the window lives in: a status bar, a menu bar with Save, and a tree that only
// remembers what it was told. Listed documents belong to it.
class testHostFrame : public wxFrame, public umlWindowHost {
public:
    testHostFrame() : wxFrame(nullptr, wxID_ANY, "Plotra", wxDefaultPosition, wxSize(700, 500)) {
        CreateStatusBar(1);
        auto* bar = new wxMenuBar;
        auto* file = new wxMenu;
        file->Append(wxID_SAVE, "Save");
        bar->Append(file, "File");
        SetMenuBar(bar);
        // From here on the base window reports to this frame.
        gWindowHost = this;
    }
    ~testHostFrame() override {
        // The global is cleared only while it still points here, so a newer frame's registration
        // survives this one's destruction.
        if (gWindowHost == this)
            gWindowHost = nullptr;
        // Every document still in the set is deleted with the frame. The set holds each pointer
        // once, so a document listed twice is deleted once.
        for (UmlDiagram* document : listed)
            delete document;
    }

    wxFrame* GetHostFrame() override { return this; }
    // Counts every call and makes the argument current even when it is null, but only a non-null
    // document joins the set that the frame deletes.
    void ListDocument(UmlDiagram* document) override {
        ++listCalls;
        current = document;
        if (document)
            listed.insert(document);
    }
    // Drops the current document from the set without deleting it, so the frame no longer frees
    // it. With no current document, erase finds nothing and only the counter changes.
    void RemoveCurrentItem() override {
        ++removeCalls;
        listed.erase(current);
        current = nullptr;
    }
    UmlDiagram* GetCurrentDocument() override { return current; }
    std::string GetProjectName() override { return project; }

    std::set<UmlDiagram*> listed;
    UmlDiagram* current = nullptr;
    // The counters let tests check how often the window listed or removed a document.
    int listCalls = 0;
    int removeCalls = 0;
    // Empty unless a test sets it; GetProjectName returns it as it stands.
    std::string project;
};

// The class diagram's tools that the tests use: a class node and an association link.
class cdTestWindow : public umlBaseWindow {
public:
    enum Tool { noTool, classTool, associationTool };

    explicit cdTestWindow(wxWindow* parent) : umlBaseWindow(parent) {
        kindName = "Class Diagram";
        fileExtension = "kcd";
        diagramKind = 1;
        initToolsHook = umlCdInitDrawTools;
        freeFontsHook = umlCdFreeFonts;
        resetDCHook = umlCdResetDC;
        standardFontHook = umlCdSetFont;
        notesFontHook = umlCdSetNoteFont;
    }

    // *created is cleared first, so every false return leaves it null. The tool is disarmed before
    // the document is asked, so a link the document refuses still leaves no tool armed; the answer
    // is true only when a link was made.
    bool CreateLink(myDrawable** created) override {
        *created = nullptr;
        if (tool != associationTool)
            return false;
        tool = noTool;
        *created = Diagram()->AddAss(pressPoint, releasePoint);
        return *created != nullptr;
    }
    // Works like CreateLink, but for the class tool and the press point alone. It answers true
    // once the tool was armed, whatever AddClass returned.
    bool CreateNode(myDrawable** created) override {
        *created = nullptr;
        if (tool != classTool)
            return false;
        tool = noTool;
        *created = Diagram()->AddClass(pressPoint);
        return true;
    }
    bool IsLinkTool() override { return tool == associationTool; }
    void CreateDialogs(bool) override { ++dialogsCreated; }
    void DestroyDialogs() override { ++dialogsDestroyed; }
    // Records the element and answers editAnswer, so a test chooses whether the edit is reported
    // as accepted.
    bool EditObject(myLoBase* element) override {
        edited = element;
        return editAnswer;
    }
    UmlDiagram* NewDocument() override { return new umlDiagClass; }
    // Every element counts as having an editor.
    bool HasEditor(myLoBase*) override { return true; }
    // The base reset runs first, and then any armed palette tool is dropped as well.
    void ResetMode() override {
        umlBaseWindow::ResetMode();
        tool = noTool;
    }
    // Popups would wait for a user; the tests see which one would have opened.
    void ShowObjectMenu(int x, int y) override {
        objectMenuAt = wxPoint(x, y);
        // With realPopups set, the real menu opens too; display tests pair it with the fixture's
        // Escape helper.
        if (realPopups)
            umlBaseWindow::ShowObjectMenu(x, y);
    }
    void ShowCanvasMenu(int x, int y) override {
        canvasMenuAt = wxPoint(x, y);
        if (realPopups)
            umlBaseWindow::ShowCanvasMenu(x, y);
    }

    // The cast is unchecked: it relies on the document being a umlDiagClass, which this class's
    // NewDocument makes.
    umlDiagClass* Diagram() { return static_cast<umlDiagClass*>(document); }

    using umlBaseWindow::defaultZoomLevel;
    using umlBaseWindow::firstMoveStep;
    using umlBaseWindow::fullRepaint;
    using umlBaseWindow::lastPoint;
    using umlBaseWindow::linkDrawing;
    using umlBaseWindow::moving;
    using umlBaseWindow::multipleSelection;
    using umlBaseWindow::pageFactorX;
    using umlBaseWindow::pageFactorY;
    using umlBaseWindow::pressPoint;
    using umlBaseWindow::resizeHit;
    using umlBaseWindow::rubberBand;
    using umlBaseWindow::selected;
    using umlBaseWindow::settingsChanged;
    using umlBaseWindow::standardFontFace;
    using umlBaseWindow::standardFontFamily;
    using umlBaseWindow::standardFontSize;
    using umlBaseWindow::zoomLevel;

    Tool tool = noTool;
    int dialogsCreated = 0;
    int dialogsDestroyed = 0;
    myLoBase* edited = nullptr;
    bool editAnswer = false;
    bool realPopups = false;
    // (-1, -1) means the menu was never asked for.
    wxPoint objectMenuAt{-1, -1};
    wxPoint canvasMenuAt{-1, -1};
};

// What a test window needs of another diagram kind: its identity, its drawing hooks and its
// empty document.
struct testKind {
    const char* name;
    const char* extension;
    int diagramKind;
    void (*initTools)();
    void (*freeFonts)();
    void (*resetDC)();
    void (*standardFont)(const wxFont&);
    void (*notesFont)(const wxFont&);
    UmlDiagram* (*newDocument)();
};

// Each factory lambda casts its result to UmlDiagram* so that its return type matches the
// newDocument function pointer and it converts to one.
inline const testKind kClassKind{"Class Diagram",
                                 "kcd",
                                 umlClassDiagram,
                                 umlCdInitDrawTools,
                                 umlCdFreeFonts,
                                 umlCdResetDC,
                                 umlCdSetFont,
                                 umlCdSetNoteFont,
                                 [] { return static_cast<UmlDiagram*>(new umlDiagClass); }};
inline const testKind kUseCaseKind{"Use Case Diagram",
                                   "kud",
                                   umlUseCaseDiagram,
                                   umlUdInitDrawTools,
                                   umlUdFreeFonts,
                                   umlUdResetDC,
                                   umlUdSetFont,
                                   umlUdSetNoteFont,
                                   [] { return static_cast<UmlDiagram*>(new umlDiagUseCase); }};
inline const testKind kStateKind{"State Diagram",
                                 "kss",
                                 umlStateDiagram,
                                 umlSsInitDrawTools,
                                 umlSsFreeFonts,
                                 umlSsResetDC,
                                 umlSsSetFont,
                                 umlSsSetNoteFont,
                                 [] { return static_cast<UmlDiagram*>(new umlDiagState); }};
inline const testKind kActivityKind{"Activity Diagram",
                                    "kad",
                                    umlActivityDiagram,
                                    umlAdInitDrawTools,
                                    umlAdFreeFonts,
                                    umlAdResetDC,
                                    umlAdSetFont,
                                    umlAdSetNoteFont,
                                    [] { return static_cast<UmlDiagram*>(new umlDiagActivity); }};
inline const testKind kSequenceKind{"Sequence Diagram",
                                    "ksd",
                                    umlSequenceDiagram,
                                    umlSdInitDrawTools,
                                    umlSdFreeFonts,
                                    umlSdResetDC,
                                    umlSdSetFont,
                                    umlSdSetNoteFont,
                                    [] { return static_cast<UmlDiagram*>(new umlDiagSequence); }};

// The test window showing documents of another kind, drawn with that kind's hooks, for what the
// base window does alike for every kind. Its tools still make class-diagram elements: tests
// place the kind's elements through its document.
class kindTestWindow : public cdTestWindow {
public:
    // The base constructor first installs the class diagram's hooks; this body overwrites each of
    // them with the kind's.
    kindTestWindow(wxWindow* parent, const testKind& k) : cdTestWindow(parent), kind(k) {
        kindName = kind.name;
        fileExtension = kind.extension;
        diagramKind = kind.diagramKind;
        initToolsHook = kind.initTools;
        freeFontsHook = kind.freeFonts;
        resetDCHook = kind.resetDC;
        standardFontHook = kind.standardFont;
        notesFontHook = kind.notesFont;
    }

    UmlDiagram* NewDocument() override { return kind.newDocument(); }

private:
    // Held by reference, so the kind must outlive the window; the k constants above are
    // namespace-scope and last the whole program.
    const testKind& kind;
};

#endif
