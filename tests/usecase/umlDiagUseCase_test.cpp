/*
 * Tests the use case diagram: tag and code conversion, where the factories place elements and how
 * their sizes follow their texts, which pairs each link kind may join, the save-load-save round
 * trip, the defaults for emptied names, loading malformed files, and pasting between kinds. Most
 * checks go through shared helpers that take Describe. Describe renders a document as text from
 * each element's tag and fields (UdDetails) and its position, ends and route.
 */
#include "usecase/umlDiagUseCase.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/kindDocTest.h"
#include "framework/myLinkObjCopied.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"

namespace {

// The casts are tried one after another, not as alternatives, so an element matching several
// classes adds each part in turn. An object that is no use case element gives "not an element".
std::string UdDetails(myDrawable* object) {
    umlUdObj* element = umlToUdObj(object);
    if (!element)
        return "not an element";
    std::string out = umlUdTypeToTag(element->type);
    if (auto* actor = dynamic_cast<umlUdActor*>(element))
        out += " '" + actor->name + "' '" + actor->descr + "'";
    if (auto* useCase = dynamic_cast<umlUdUseCase*>(element))
        out += " '" + useCase->name + "' '" + useCase->activities + "'";
    if (auto* link = dynamic_cast<umlUdUseCaseLink*>(element))
        out += " '" + link->action + "'";
    if (auto* rel = dynamic_cast<umlUdUseCaseRel*>(element))
        out += " " + std::to_string(rel->relType) + " '" + rel->descr + "'";
    if (auto* annotation = dynamic_cast<umlObj*>(element))
        out += " '" + annotation->description + "'";
    return out;
}

std::string Describe(const umlDiagUseCase& doc) {
    return DescribeDocument(doc, UdDetails);
}

class umlDiagUseCaseTest : public ::testing::Test {
protected:
    KindStyleCanvas canvas{gUdStyle};
    umlDiagUseCase doc;
};

} // namespace

TEST(umlUdTypes, TagsAndCodesConvertBothWays) {
    // The element tags are listed in code order, from udActor to udRect. The link's tag is
    // UMDUDUCLINK, as saved files below also spell it, while UMLUDUCLINK is passed apart from the
    // table.
    ExpectTagTable(umlUdTypeToTag, umlUdTagToType, udActor, udRect, 0,
                   {"UMLUDACTOR", "UMLUDACTORSYS", "UMLUDGEN", "UMLUDUSECASE", "UMDUDUCLINK",
                    "UMLUDUCREL", "UMLNOTE", "UMLNOTELINK", "UMLTEXT", "UMLRECT"},
                   {"UMLUDUCLINK"});
    // The relation types have two tags, RINC and REXT; REXT2 is passed apart from them.
    ExpectTagTable(umlUdRelTypeToTag, umlUdTagToRelType, udInclude, udExtend, udInclude,
                   {"RINC", "REXT"}, {"REXT2"});
}

TEST_F(umlDiagUseCaseTest, FactoriesPlaceAndSizeTheirElements) {
    const int lh = umlUdLineHeight(true, false);
    umlUdActor* actor = doc.AddActor(wxPoint(100, 100));
    // An actor placed at (100,100) is 16 wide (92..108) and starts 26 above the point. Its bottom
    // is 26 below the point plus one text line.
    EXPECT_EQ(actor->GetTopLeft(), wxPoint(92, 74));
    EXPECT_EQ(actor->GetBottomRight(), wxPoint(108, 126 + lh));
    actor->name.clear();
    actor->RecalcSize();
    // The height keeps the name's line even when the name is empty.
    EXPECT_EQ(actor->GetBottomRight(), wxPoint(108, 126 + lh)) << "an empty name changes nothing";

    umlUdActorSys* box = doc.AddActorSys(wxPoint(100, 100));
    // The actor box is 60 wide around x 100 and starts 20 above the point. It is at least 40 tall,
    // or one line plus 10.
    EXPECT_EQ(box->GetTopLeft(), wxPoint(70, 80));
    EXPECT_EQ(box->GetBottomRight(),
              wxPoint(130, 80 + std::max(40, umlUdLineHeight(true, true) + 10)));
    box->name = "A rather long system name";
    box->RecalcSize();
    // A long name widens the box to the text width plus 10, measured from the unchanged left side.
    EXPECT_EQ(box->GetBottomRight().x - 70, umlUdTextWidth(box->name, true, true) + 10);

    umlUdUseCase* useCase = doc.AddUseCase(wxPoint(200, 100));
    EXPECT_EQ(useCase->GetTopLeft(), wxPoint(160, 80));
    // A use case is 120 wide from 40 left of the point. Its height is the larger of 40 and one and
    // a half lines.
    EXPECT_EQ(useCase->GetBottomRight(), wxPoint(280, 80 + std::max(40, lh + lh / 2)));
    useCase->activities = "one\ntwo";
    useCase->RecalcSize();
    // Two activity lines make the base the larger of 40 and 3*lh+2, and the height is that base
    // plus half of it. With lh 16 that is 50 + 25 = 75.
    const int twoLines = std::max(40, 3 * lh + 2);
    EXPECT_EQ(useCase->GetBottomRight().y - 80, twoLines + twoLines / 2);
    // The text before a trailing line break and the empty part after it count as two lines, giving
    // the same height as "one\ntwo".
    useCase->activities = "one\n";
    useCase->RecalcSize();
    EXPECT_EQ(useCase->GetBottomRight().y - 80, twoLines + twoLines / 2)
        << "a trailing line break counts a line";

    umlUdNote* note = doc.AddNote(wxPoint(300, 300));
    // A note placed at (300,300) starts 25 left of and 12 above the point.
    EXPECT_EQ(note->GetTopLeft(), wxPoint(275, 288));
    umlUdText* text = doc.AddText(wxPoint(40, 50));
    EXPECT_EQ(text->description, "Text");
    EXPECT_EQ(text->GetTopLeft(), wxPoint(40, 50));
    umlUdRect* frame = doc.AddRect(wxPoint(40, 50));
    // A frame starts at the point and is 200 wide and 100 tall.
    EXPECT_EQ(frame->GetBottomRight(), wxPoint(240, 150));
    EXPECT_EQ(doc.GetObjects().size(), 6u);
    // The six elements are all listed, and adding them marks the document modified.
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(umlDiagUseCaseTest, LinkRulesJoinOnlyTheirPairsInTheDragsDirection) {
    myDrawable* actor = doc.AddActor(wxPoint(50, 50));
    myDrawable* actor2 = doc.AddActor(wxPoint(50, 250));
    myDrawable* system = doc.AddActorSys(wxPoint(50, 450));
    myDrawable* system2 = doc.AddActorSys(wxPoint(50, 650));
    myDrawable* useCase = doc.AddUseCase(wxPoint(300, 50));
    myDrawable* useCase2 = doc.AddUseCase(wxPoint(300, 250));
    myDrawable* note = doc.AddNote(wxPoint(600, 50));
    myDrawable* note2 = doc.AddNote(wxPoint(600, 250));
    myDrawable* text = doc.AddText(wxPoint(600, 450));
    myDrawable* frame = doc.AddRect(wxPoint(800, 800));
    // This link exists only so that presses on a link can be tried against the rules below.
    myDrawable* link = doc.AddUseCaseLink(Centre(actor2), Centre(useCase2));
    ASSERT_NE(link, nullptr);
    const wxPoint onLink = OnFirstSegment(link);
    // The press point must hit the link itself, or the link rows below would test empty space.
    ASSERT_EQ(doc.ObjectAt(onLink), link);
    // (800,850) lies on the left side of the frame, whose rectangle is 200 by 100 from (800,800).
    const wxPoint onFrame(800, 850);
    const wxPoint empty(1500, 1500);

    const LinkFactory useCaseLink = LinkMaker(doc, &umlDiagUseCase::AddUseCaseLink);
    const LinkFactory rel = LinkMaker(doc, &umlDiagUseCase::AddUseCaseRel);
    const LinkFactory gen = LinkMaker(doc, &umlDiagUseCase::AddGen);
    const LinkFactory noteLink = LinkMaker(doc, &umlDiagUseCase::AddNoteLink);
    // A use case link joins an actor or an actor box with a use case, and the box may stand at
    // either end. A relation joins only two different use cases. A generalization joins two boxes
    // of the same kind and never the same one. A note link needs a note at one end and any box,
    // but no link, at the other.
    const std::vector<LinkRule> rules = {
        {"actor to use case", useCaseLink, Centre(actor), Centre(useCase), true},
        {"use case to actor box", useCaseLink, Centre(useCase), Centre(system), true},
        {"actor box to use case", useCaseLink, Centre(system), Centre(useCase), true},
        {"actor to actor", useCaseLink, Centre(actor), Centre(actor2), false},
        {"use case to use case", useCaseLink, Centre(useCase), Centre(useCase2), false},
        {"note to use case", useCaseLink, Centre(note), Centre(useCase), false},
        {"actor to empty canvas", useCaseLink, Centre(actor), empty, false},
        {"relation between use cases", rel, Centre(useCase), Centre(useCase2), true},
        {"relation onto itself", rel, Centre(useCase), Centre(useCase), false},
        {"relation from an actor", rel, Centre(actor), Centre(useCase), false},
        {"relation from empty canvas", rel, empty, Centre(useCase), false},
        {"generalization of actors", gen, Centre(actor), Centre(actor2), true},
        {"generalization of actor boxes", gen, Centre(system), Centre(system2), true},
        {"generalization of use cases", gen, Centre(useCase2), Centre(useCase), true},
        {"generalization of notes", gen, Centre(note), Centre(note2), true},
        {"generalization of actor and box", gen, Centre(actor), Centre(system), false},
        {"generalization of actor and use case", gen, Centre(actor), Centre(useCase), false},
        {"generalization onto itself", gen, Centre(actor), Centre(actor), false},
        {"generalization of links", gen, onLink, onLink + wxPoint(5, 0), false},
        {"note to use case", noteLink, Centre(note), Centre(useCase), true},
        {"actor to note", noteLink, Centre(actor), Centre(note), true},
        {"note to note", noteLink, Centre(note), Centre(note2), true},
        {"note to text", noteLink, Centre(note), Centre(text), true},
        {"note to frame", noteLink, Centre(note), onFrame, true},
        {"note to a link", noteLink, Centre(note), onLink, false},
        {"a link to a note", noteLink, onLink, Centre(note), false},
        {"note onto itself", noteLink, Centre(note), Centre(note), false},
        {"actor to use case, no note", noteLink, Centre(actor), Centre(useCase), false},
    };
    ExpectLinkRules(doc, rules);
    // A new relation is an include, and its from end is the use case the drag started on.
    auto* rel1 =
        dynamic_cast<umlUdUseCaseRel*>(doc.AddUseCaseRel(Centre(useCase2), Centre(useCase)));
    ASSERT_NE(rel1, nullptr);
    EXPECT_EQ(rel1->relType, udInclude);
    EXPECT_EQ(rel1->GetFromUseCase(), umlToUdObj(useCase2));
    // Dragging from the use case to the actor still makes a link, but that link reports neither
    // end.
    auto* reversed =
        dynamic_cast<umlUdUseCaseLink*>(doc.AddUseCaseLink(Centre(useCase), Centre(actor)));
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->GetActor(), nullptr) << "the dialog's quirk: a reversed link names no ends";
    EXPECT_EQ(reversed->GetUseCase(), nullptr);
    (void)frame;
}

TEST_F(umlDiagUseCaseTest, ADiagramOfEveryElementSavesLoadsAndSavesAgainByteForByte) {
    umlUdActor* actor = doc.AddActor(wxPoint(100, 100));
    // Angle brackets, an ampersand and line breaks in the texts put XML escaping to the test.
    actor->name = "Customer <main>";
    actor->descr = "Buys\ngoods & more";
    umlUdActor* actor2 = doc.AddActor(wxPoint(100, 300));
    actor2->name = "Clerk";
    doc.AddActorSys(wxPoint(100, 500))->descr = "bank";
    umlUdUseCase* order = doc.AddUseCase(wxPoint(400, 100));
    order->name = "Place Order";
    order->activities = "Select items\nPay";
    order->RecalcSize();
    umlUdUseCase* stock = doc.AddUseCase(wxPoint(400, 300));
    umlUdNote* note = doc.AddNote(wxPoint(700, 300));
    note->description = "Stock may\nbe remote";
    note->RecalcSize();
    doc.AddText(wxPoint(600, 20));
    doc.AddRect(wxPoint(20, 600));
    umlUdUseCaseLink* link = doc.AddUseCaseLink(Centre(actor), Centre(order));
    ASSERT_NE(link, nullptr);
    link->action = "starts";
    umlUdUseCaseRel* rel = doc.AddUseCaseRel(Centre(order), Centre(stock));
    ASSERT_NE(rel, nullptr);
    rel->relType = udExtend;
    rel->descr = "if late";
    // This second relation keeps the default type and no description. It is the one expected below
    // as an empty descr element that carries only its relType.
    ASSERT_NE(doc.AddUseCaseRel(Centre(stock), Centre(order)), nullptr);
    ASSERT_NE(doc.AddGen(Centre(actor2), Centre(actor)), nullptr);
    ASSERT_NE(doc.AddNoteLink(Centre(note), Centre(stock)), nullptr);
    doc.SetTitle("Shop");

    // The helper saves, loads and saves again, and requires the two saves to be identical. It
    // checks the diagram type and the tags listed, compares Describe of both documents, and
    // returns the first save.
    const std::string first = ExpectSavesLoadsAndSavesAlike(
        doc, "Use Case Diagram",
        {"UMLUDACTOR", "UMLUDACTORSYS", "UMLUDUSECASE", "UMDUDUCLINK", "UMLUDUCREL", "UMLUDGEN",
         "UMLNOTE", "UMLNOTELINK", "UMLTEXT", "UMLRECT"},
        Describe);
    EXPECT_NE(first.find("<descr relType=\"REXT\">if late</descr>"), std::string::npos);
    EXPECT_NE(first.find("<descr relType=\"RINC\" />"), std::string::npos);
}

TEST_F(umlDiagUseCaseTest, EmptiedNamesAreWrittenEmptyAndReadBackAsTheDefaults) {
    TempDir dir;
    doc.AddActor(wxPoint(100, 100))->name.clear();
    doc.AddUseCase(wxPoint(300, 100))->name.clear();
    // Emptied names are written as empty name elements.
    const std::string bytes = SavedBytes(doc, dir, "empty.kud");
    EXPECT_NE(bytes.find("<name></name>"), std::string::npos);
    umlDiagUseCase loaded;
    ASSERT_TRUE(loaded.ReadContent(bytes));
    ASSERT_EQ(loaded.GetObjects().size(), 2u);
    // Reading back gives the factories' default names, "Actor" and "Use Case", in place of the
    // empty text.
    EXPECT_EQ(dynamic_cast<umlUdActor*>(*loaded.GetObjects().begin())->name, "Actor");
    EXPECT_EQ(dynamic_cast<umlUdUseCase*>(*std::next(loaded.GetObjects().begin()))->name,
              "Use Case");
}

TEST(umlDiagUseCaseLoad, MalformedFilesLoadWhatTheyCan) {
    // Each row names a fixture file, two flags, the expected Describe text and the expected title.
    // truncated.kud is the only row whose first flag is false, and it has no text and no title.
    // The other-kind and blank-diagram-type files keep a title but no elements. An unknown element
    // type or a dangling link end loses that element while the rest load with no links. A relation
    // without relType reads as type 0.
    const std::vector<LoadedFile> files = {
        {"shop.kud", true, true,
         "UMLUDACTOR 'Customer' '' bg 128,255,128 rect 92,74 108,141 links 1\n"
         "UMLUDUSECASE 'Place Order' 'Select items\nPay' bg 128,255,128 rect 260,80 380,150 links "
         "1\n"
         "UMDUDUCLINK 'starts' bg 255,255,255 from 0 to 1 via 108,107 260,115\n",
         "Shop"},
        {"other-kind.kud", true, false, "", "Other"},
        // A kind with a blank after it names another kind; a literal trailing blank is
        // condensed away by the XML reader, as every text is.
        {"blank-diagram-type.kud", true, false, "", "Blank"},
        {"trailing-blank-condensed.kud", true, true,
         "UMLUDACTOR 'Customer' '' bg 128,255,128 rect 92,74 108,141 links 0\n", "Condensed"},
        {"no-diagram-type.kud", true, true,
         "UMLUDACTOR 'Customer' '' bg 128,255,128 rect 92,74 108,141 links 0\n", "Untyped"},
        {"missing-elements.kud", true, true, "", "Nothing yet"},
        {"unknown-element-type.kud", true, true,
         "UMLUDACTOR 'Customer' '' bg 128,255,128 rect 92,74 108,141 links 0\n"
         "UMLUDUSECASE 'Place Order' 'Select items\nPay' bg 128,255,128 rect 260,80 380,150 links "
         "0\n",
         "Odd"},
        {"dangling-link-end.kud", true, true,
         "UMLUDACTOR 'Customer' '' bg 128,255,128 rect 92,74 108,141 links 0\n"
         "UMLUDUSECASE 'Place Order' 'Select items\nPay' bg 128,255,128 rect 260,80 380,150 links "
         "0\n",
         "Dangling"},
        {"truncated.kud", false, false, "", ""},
        {"legacy.kud", true, true, "", "Old shop"},
        {"relation-without-reltype.kud", true, true,
         "UMLUDUSECASE 'Pay' '' bg 128,255,128 rect 0,0 120,60 links 1\n"
         "UMLUDUSECASE 'Check card' '' bg 128,255,128 rect 0,200 120,260 links 1\n"
         "UMLUDUCREL 0 'always' bg 255,255,255 from 0 to 1 via 60,60 60,200\n",
         "Relations"},
    };
    ExpectFilesLoad("usecase", files, Describe);
}

TEST_F(umlDiagUseCaseTest, PasteTakesOnlyWhatAUseCaseDiagramCopied) {
    umlUdActor* actor = doc.AddActor(wxPoint(100, 100));
    umlUdUseCase* useCase = doc.AddUseCase(wxPoint(300, 100));
    ASSERT_NE(doc.AddUseCaseLink(Centre(actor), Centre(useCase)), nullptr);
    umlDiagUseCase other;
    // Pasting from this document into another of the same kind and from the other kind is checked
    // by the shared helper, which compares Describe results.
    ExpectPasteTakesOnlyItsKind(doc, other, Describe);
}
