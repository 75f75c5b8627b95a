#ifndef TESTS_WINDOWS_WINDOWFIXTURE_H
#define TESTS_WINDOWS_WINDOWFIXTURE_H

#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "framework/myLinkObjCopied.h"
#include "framework/umlGlobals.h"
#include "resources/umlImages.h"
#include "support/tempFiles.h"
#include "windowTestSupport.h"
#include "windows/umlPrompt.h"

// A shown frame holding a diagram window of the class Window with an empty document attached;
// mouse and key events go to the window's canvas as the toolkit would send them.
template <class Window> class umlWindowFixture : public ::testing::Test {
public:
    void SetUp() override {
        if (gClipboard)
            gClipboard->Clear();
        gZoomScale = gDefaultZoomScale = 1.0;
        if (!gImages.Get("floppy").IsOk())
            umlLoadImages();
        host = new testHostFrame;
        window = MakeWindow(host);
        window->CreateControls();
        window->AttachDocument(nullptr);
        host->SetClientSize(700, 500);
        host->Show();
        Settle();
        canvas = window->GetCanvas();
    }

    void TearDown() override {
        gPromptHooks = umlPromptHooks();
        window->DestroyDialogs();
        UmlDiagram* document = window->GetDocument();
        window->DetachDocument();
        if (document != host->current)
            host->listed.erase(document);
        host->Destroy();
        wxTheApp->ProcessPendingEvents();
        Settle();
    }

    // The window under test; a test may make one of another kind on the same frame.
    virtual Window* MakeWindow(wxWindow* parent) { return new Window(parent); }

    // Lets the toolkit lay out and paint.
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(2);
        }
    }

    void Mouse(wxEventType type, int x, int y, bool shift = false, bool leftHeld = false) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetShiftDown(shift);
        event.SetLeftDown(leftHeld || type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK);
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void Press(int x, int y, bool shift = false) { Mouse(wxEVT_LEFT_DOWN, x, y, shift); }
    void DragTo(int x, int y) { Mouse(wxEVT_MOTION, x, y, false, true); }
    void Release(int x, int y) { Mouse(wxEVT_LEFT_UP, x, y); }
    void Click(int x, int y, bool shift = false) {
        Press(x, y, shift);
        Release(x, y);
    }
    // A press, two drag steps and the release.
    void Drag(wxPoint from, wxPoint to) {
        Press(from.x, from.y);
        DragTo((from.x + to.x) / 2, (from.y + to.y) / 2);
        DragTo(to.x, to.y);
        Release(to.x, to.y);
    }
    // A click, then the second press as the toolkit reports it and its release.
    void DoubleClick(wxPoint at) {
        Click(at.x, at.y);
        Mouse(wxEVT_LEFT_DCLICK, at.x, at.y);
        Release(at.x, at.y);
    }
    void RightClick(int x, int y) {
        Mouse(wxEVT_RIGHT_DOWN, x, y);
        Mouse(wxEVT_RIGHT_UP, x, y);
    }
    void Key(int code) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    // A command as a menu or the tool bar sends it to the window.
    void Command(int id, wxObject* source = nullptr) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(source ? source : window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // A click on a palette tool, as the tool bar reports it: the tool flips, then its command.
    void ClickTool(int id) {
        wxToolBar* tools = window->GetToolBar();
        tools->ToggleTool(id, !tools->GetToolState(id));
        wxCommandEvent event(wxEVT_TOOL, id);
        event.SetEventObject(tools);
        window->GetEventHandler()->ProcessEvent(event);
    }
    // The palette tools shown pressed, in tool-bar order.
    std::vector<int> PressedTools() const {
        std::vector<int> pressed;
        const wxToolBar* tools = window->GetToolBar();
        for (size_t pos = 0; pos < tools->GetToolsCount(); ++pos) {
            const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(pos));
            if (tool->IsButton() && tool->GetKind() == wxITEM_CHECK && tool->IsToggled())
                pressed.push_back(tool->GetId());
        }
        return pressed;
    }
    static wxRect Bounds(myDrawable* element) {
        int left, right, top, bottom;
        element->GetBounds(&left, &right, &top, &bottom);
        return wxRect(wxPoint(left, top), wxPoint(right, bottom));
    }
    bool ToolEnabled(int id) { return window->GetToolBar()->GetToolEnabled(id); }
    // Answers the popup that is about to open with Escape, once it is up (display tests only).
    static void CloseNextPopupWithEscape() {
        wxTheApp->CallAfter([] {
            wxMilliSleep(100);
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
    }

    TempConfig config;
    testHostFrame* host = nullptr;
    Window* window = nullptr;
    umlBaseCanvas* canvas = nullptr;
};

// The fixture of the base window's own tests, on a class-diagram window.
class umlBaseWindowTest : public umlWindowFixture<cdTestWindow> {
public:
    umlClass* AddClass(int x, int y) { return window->Diagram()->AddClass(wxPoint(x, y)); }
};

#endif
