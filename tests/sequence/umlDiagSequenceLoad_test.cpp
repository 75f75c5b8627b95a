/*
 * Loads sequence diagrams from legacy text files with LF or CRLF line ends and from XML files. It
 * also saves and reloads them, and feeds in malformed files. Every check compares Describe's
 * one-line-per-element text, so documents match whatever their internal numbers. The later tests
 * take odd structures that a file can produce, a message starting at an object head and a box
 * claimed twice. They paint, move or delete them under an SdCanvas and pass if nothing crashes.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sequenceTestSupport.h"
#include "support/tempFiles.h"

namespace {

// Positions index the document's list. Object 0 owns boxes 1 and 2. The message runs from box 1 to
// box 4, which belongs to object 3. Kind 1 is saved as MSYN. The note's text keeps its embedded
// newline.
const char* const kLegacyDiagram =
    "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'anOrder' 'Order' boxes 1 2\n"
    "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,95 211,125 owner 0 endLife 0\n"
    "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,150 211,180 owner 0 endLife 1\n"
    "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 370,50 438,72 'aLine' '' boxes 4\n"
    "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 396,95 411,125 owner 3 endLife 0\n"
    "UMLSDMESS bg 255,255,255 fg 0,0,0 'total()' [open] kind 1 from 1 to 4 via 211,100 396,100\n"
    "UMLNOTE bg 255,255,128 fg 0,0,0 rect 475,88 525,113 'two\nremarks'\n"
    "UMLTEXT bg 255,255,255 fg 10,20,30 rect 10,10 60,25 'Caption'\n";

TEST(umlDiagSequenceLoad, LegacyTextFileWithEitherLineEnds) {
    // Both files must yield exactly the same document, so line ends never leak into names or
    // notes.
    for (const char* file : {"sequence/legacy-diagram.ksd", "sequence/legacy-diagram-crlf.ksd"}) {
        SCOPED_TRACE(file);
        umlDiagSequence doc;
        ASSERT_TRUE(doc.Load(TestData(file).c_str()));
        EXPECT_EQ(doc.GetTitle(), "Legacy order");
        // A new document starts with the flag set, so false here shows that Load cleared it for a
        // file without it.
        EXPECT_FALSE(doc.forceTimeSync);
        EXPECT_EQ(Describe(doc), kLegacyDiagram);
        // Loading does not count as a change.
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST(umlDiagSequenceLoad, XmlFileWithoutTheFlag) {
    umlDiagSequence doc;
    ASSERT_TRUE(doc.Load(TestData("sequence/diagram.ksd").c_str()));
    EXPECT_EQ(doc.GetTitle(), "Legacy order");
    EXPECT_FALSE(doc.forceTimeSync);
    EXPECT_EQ(Describe(doc), kLegacyDiagram);
}

TEST(umlDiagSequenceLoad, ASavedDiagramReadsBackWithItsFlag) {
    SdCanvas canvas;
    TempDir dir;
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync);
        umlDiagSequence doc;
        ASSERT_TRUE(doc.Load(TestData("sequence/legacy-diagram.ksd").c_str()));
        doc.forceTimeSync = sync;
        doc.SetModified(true);
        const std::string path = dir.File("saved.ksd");
        ASSERT_TRUE(doc.SaveAs(path.c_str()));
        const std::string bytes = ReadBytes(path);
        // The flag is stored as an empty element, present only when it is true.
        EXPECT_EQ(bytes.find("<forceTimeSync />") != std::string::npos, sync);
        EXPECT_NE(bytes.find("<DiagramType>Sequence Diagram</DiagramType>\n    <Version>3.2"),
                  std::string::npos);
        EXPECT_NE(bytes.find("<message messType=\"MSYN\">total()</message>"), std::string::npos);

        umlDiagSequence loaded;
        // Starting from the opposite value proves that Load sets the flag from the file, instead
        // of leaving what was there.
        loaded.forceTimeSync = !sync;
        ASSERT_TRUE(loaded.Load(path.c_str()));
        EXPECT_EQ(loaded.forceTimeSync, sync);
        EXPECT_EQ(Describe(loaded), kLegacyDiagram);
    }
}

TEST(umlDiagSequenceLoad, ANewDocumentSynchronisesTime) {
    umlDiagSequence doc;
    EXPECT_TRUE(doc.forceTimeSync);
    EXPECT_EQ(doc.GetDiagramType(), umlSequenceDiagram);
}

// Each case gives Load's result, whether the document keeps the path as its file name, the flag
// afterwards, and what Describe shows. The files rejected as another diagram kind load nothing and
// drop the name while still returning true, and the flag keeps its new-document value of true.
TEST(umlDiagSequenceLoad, MalformedFilesLoadWhatTheyCan) {
    const char* const note = "UMLNOTE bg 255,255,128 fg 0,0,0 rect 10,10 60,35 'kept'\n";
    const char* const text = "UMLTEXT bg 255,255,255 fg 0,0,0 rect 10,10 60,25 'Hi'\n";
    struct Case {
        const char* file;
        bool loads;
        bool keepsName;
        bool sync;
        std::string elements;
    };
    const Case cases[] = {
        {"other-kind.ksd", true, false, true, ""},
        {"blank-diagram-type.ksd", true, false, true, ""},
        // The XML reader condenses blanks, so a trailing one is gone before the kind is
        // compared; a kind in other letters is another kind.
        {"trailing-blank-diagram-type.ksd", true, true, false, note},
        {"lower-case-diagram-type.ksd", true, false, true, ""},
        {"no-diagram-type.ksd", true, true, true, note},
        {"missing-elements.ksd", true, true, true, ""},
        {"unknown-element-type.ksd", true, true, false, note},
        {"truncated.ksd", false, false, true, ""},
        // The first claim of a box holds: a box is never listed twice.
        {"duplicate-act-box.ksd", true, true, false,
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'A' '' boxes 2 3\n"
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 370,50 438,84 'B' '' boxes\n"
         "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,95 211,125 owner 0 endLife 0\n"
         "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,150 211,180 owner 0 endLife 0\n"},
        {"act-box-wrong-kind.ksd", true, true, false,
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'A' '' boxes 1\n"
         "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,95 211,125 owner 0 endLife 0\n" +
             std::string(note)},
        {"message-from-head.ksd", true, true, false,
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'A' '' boxes 1\n"
         "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,95 211,125 owner 0 endLife 0\n"
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 370,50 438,84 'B' '' boxes\n"
         "UMLSDMESS bg 255,255,255 fg 0,0,0 'odd' [] kind 1 from 0 to 1 via 238,70 196,100\n"},
        // Cleaning the head's link list leaves its boxes.
        {"link-not-at-object.ksd", true, true, false,
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'A' '' boxes 1\n"
         "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 196,95 211,125 owner 0 endLife 0\n"
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 370,50 438,84 'B' '' boxes 3\n"
         "UMLSDACTBOX bg 255,255,255 fg 0,0,0 rect 396,95 411,125 owner 2 endLife 0\n"
         "UMLSDMESS bg 255,255,255 fg 0,0,0 '' [] kind 0 from 1 to 3 via 211,100 396,100\n"},
        {"huge-count.legacy", true, true, true, text},
        {"huge-box-count.legacy", true, true, true,
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'A' '' boxes\n"},
        {"flag-not-a-number.legacy", true, true, true, ""},
        {"truncated.legacy", true, true, false,
         "UMLSDOBJ bg 128,255,128 fg 0,0,0 rect 170,50 238,84 'A' 'B' boxes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        umlDiagSequence doc;
        const std::string path = TestData(std::string("sequence/") + c.file);
        // Only the truncated XML file makes Load fail. Every other malformed file counts as
        // loaded.
        EXPECT_EQ(doc.Load(path.c_str()), c.loads);
        // An empty name here means the document did not take the file as its own.
        EXPECT_EQ(doc.GetFileName(), c.keepsName ? path : "");
        EXPECT_EQ(doc.forceTimeSync, c.sync);
        EXPECT_EQ(Describe(doc), c.elements);
    }
}

TEST(umlDiagSequenceLoad, AMessageWithoutABoxAtItsStartHasNoFromObject) {
    // The canvas sets up the drawing tools and fonts that the views use while painting, so it has
    // to exist before Paint runs.
    SdCanvas canvas;
    umlDiagSequence doc;
    ASSERT_TRUE(doc.Load(TestData("sequence/message-from-head.ksd").c_str()));
    // The loaded elements have no views until this call, and Paint below needs them.
    doc.CreateViews();
    auto* message = dynamic_cast<umlSdMessage*>(*std::prev(doc.GetObjects().end()));
    ASSERT_NE(message, nullptr);
    // The message starts at object A's head, not at one of its boxes, so it has no from-object.
    // Its end, at box 1, still resolves to object A as the to-object.
    EXPECT_EQ(message->GetFromObject(), nullptr);
    EXPECT_EQ(message->GetToObject(), dynamic_cast<umlSdObject*>(*doc.GetObjects().begin()));
    // The rest of the test has no expectations: painting, selecting everything and moving by 10,10
    // must simply run with a null from-object.
    doc.Paint(false);
    doc.SelectAll(true, true);
    doc.MoveSelection({0, 0}, {10, 10});
}

TEST(umlDiagSequenceLoad, BoxesClaimedTwiceAreDeletedSafely) {
    SdCanvas canvas;
    for (bool objectsFirst : {true, false}) {
        umlDiagSequence doc;
        ASSERT_TRUE(doc.Load(TestData("sequence/duplicate-act-box.ksd").c_str()));
        doc.CreateViews();
        std::vector<myDrawable*> order(doc.GetObjects().begin(), doc.GetObjects().end());
        // Reversed, the boxes and the message go before their owning objects, so deletion is tried
        // in both directions.
        if (!objectsFirst)
            std::reverse(order.begin(), order.end());
        // Each removal takes what goes with it; the rest stay consistent (ASan checks).
        for (myDrawable* element : order)
            if (doc.GetObjects().contains(element))
                doc.Remove(element);
        // Count(false) of zero shows that every element went, including the box both objects
        // claimed, which is deleted only once.
        EXPECT_EQ(doc.Count(false), 0);
    }
}

} // namespace
