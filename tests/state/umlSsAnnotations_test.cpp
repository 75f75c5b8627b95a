/*
 * Checks that a state-diagram note fits the same text wider than a class-diagram note, and that
 * its view sets the canvas to the state note font while drawing and back to the state font
 * afterwards.
 */
#include <gtest/gtest.h>

#include "classdiagram/umlDiagClass.h"
#include "stateTestSupport.h"

namespace {

int Width(const myLoNode& node) {
    return node.GetBottomRight().x - node.GetTopLeft().x;
}

TEST(umlSsAnnotations, NotesAreSizedAndDrawnInTheStateNotesFont) {
    SsCanvas canvas;
    umlDiagState doc;
    umlDiagClass classes;
    umlNote* classNote = classes.AddNote(wxPoint(100, 100));
    umlSsNote* note = doc.AddNote(wxPoint(100, 100));
    // Both notes get the same text and are refitted the same way, so only their fonts can make
    // their widths differ.
    for (umlNote* n : {classNote, static_cast<umlNote*>(note)}) {
        n->description = "A remark of some length";
        n->RecalcSize();
    }
    EXPECT_GT(Width(*note), Width(*classNote)) << "16 points against the class diagrams' 8";

    note->GetView()->BeginDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gSsStyle.noteFont);
    note->GetView()->EndDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gSsStyle.font);
}

} // namespace
