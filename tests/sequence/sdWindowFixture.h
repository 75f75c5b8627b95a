#ifndef TESTS_SEQUENCE_SDWINDOWFIXTURE_H
#define TESTS_SEQUENCE_SDWINDOWFIXTURE_H

// A sequence window on the stand-in main frame, driven through its canvas like the base window's
// tests, with a small diagram: objects a and b joined by a message between their boxes a1 and
// b1, an object c without boxes, and a note.

#include <iterator>
#include <string>
#include <vector>

#include <wx/toolbar.h>

#include "classdiagram/umlCdDrawTools.h"
#include "sequence/umlDiagSequence.h"
#include "sequence/umlSDWindow.h"
#include "sequence/umlSdAnnotations.h"
#include "sequence/umlSdMessage.h"
#include "sequence/umlSdObject.h"
#include "windows/windowFixture.h"

// Popups would wait for a user; the tests see which one would have opened, unless they ask for
// the real one (under a display test that closes it).
class sdTestWindow : public umlSDWindow {
public:
    using umlSDWindow::umlSDWindow;

    void ShowObjectMenu(int x, int y) override {
        objectMenuAt = wxPoint(x, y);
        if (realPopups)
            umlSDWindow::ShowObjectMenu(x, y);
    }
    void ShowCanvasMenu(int x, int y) override {
        canvasMenuAt = wxPoint(x, y);
        if (realPopups)
            umlSDWindow::ShowCanvasMenu(x, y);
    }

    umlDiagSequence* Diagram() { return static_cast<umlDiagSequence*>(document); }

    using umlBaseWindow::firstMoveStep;
    using umlBaseWindow::linkDrawing;
    using umlBaseWindow::moving;
    using umlBaseWindow::multipleSelection;
    using umlBaseWindow::resizeHit;
    using umlBaseWindow::rubberBand;
    using umlBaseWindow::selected;

    bool realPopups = false;
    wxPoint objectMenuAt{-1, -1};
    wxPoint canvasMenuAt{-1, -1};
};

class umlSDWindowTest : public umlWindowFixture<sdTestWindow> {
public:
    void SetUp() override {
        // Notes and texts draw with the class diagrams' tools, which the main frame's class
        // window, always made first, has set up.
        umlCdSetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
        umlCdSetNoteFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
        umlWindowFixture::SetUp();
        umlCdInitDrawTools();
        umlDiagSequence* diagram = Diagram();
        a = diagram->AddObject(wxPoint(150, 40));
        b = diagram->AddObject(wxPoint(400, 40));
        c = diagram->AddObject(wxPoint(600, 40));
        b->objectName = "b";
        message = diagram->AddMessage(wxPoint(150, 150), wxPoint(400, 150));
        ASSERT_NE(message, nullptr);
        ASSERT_EQ(a->actBoxes.size(), 1u);
        ASSERT_EQ(b->actBoxes.size(), 1u);
        a1 = a->actBoxes[0];
        b1 = b->actBoxes[0];
        note = diagram->AddNote(wxPoint(150, 330));
        diagram->SetModified(false);
    }

    void TearDown() override {
        // The dialogs belong to the frame; the window lets them go first, as at shutdown.
        window->DestroyDialogs();
        umlWindowFixture::TearDown();
    }

    umlDiagSequence* Diagram() { return window->Diagram(); }
    // The element added last.
    myDrawable* Last() { return *std::prev(Diagram()->GetObjects().end()); }

    static wxPoint Centre(myDrawable* element) {
        const wxRect r = Bounds(element);
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Inside a box, away from its border and from its message.
    static wxPoint BoxBody(myDrawable* box) { return Centre(box) + wxPoint(0, 5); }
    static wxPoint BoxBottomBorder(myDrawable* box) {
        const wxRect r = Bounds(box);
        return wxPoint(r.x + r.width / 2, r.GetBottom() - 1);
    }
    void PressAt(const wxPoint& p, bool shift = false) { Press(p.x, p.y, shift); }
    void ClickAt(const wxPoint& p, bool shift = false) { Click(p.x, p.y, shift); }

    umlSdObject* a = nullptr;
    umlSdObject* b = nullptr;
    umlSdObject* c = nullptr;
    umlSdActBox* a1 = nullptr;
    umlSdActBox* b1 = nullptr;
    umlSdMessage* message = nullptr;
    umlSdNote* note = nullptr;
};

#endif
