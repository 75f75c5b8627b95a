/*
 * Tests for a layout node's shared behaviour: numbering, moving, drawing and selecting together
 * with attached links, and the cut check. They also cover reading and writing its XML and legacy
 * text records, turning link numbers into objects, and teardown in either order. Pair builds two
 * boxes joined by a link whose ends lie on the facing sides, (110, 35) on a and (200, 35) on b,
 * with a recording view on each object. The last test covers myObjIdMap, the number-to-object
 * lookup that ResolveRefs reads from.
 */
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "framework/myRecordIo.h"
#include <tinyxml.h>

#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
#include "framework/myObjIdMap.h"
#include "layoutHelpers.h"
#include "recordingView.h"
#include "support/tempFiles.h"

namespace {

using Log = std::vector<std::string>;

// Two boxes side by side, a link between them, and a recording view on each.
struct Pair {
    Log log;
    std::unique_ptr<myLoNode> a = NewNode({10, 10}, {110, 60});
    std::unique_ptr<myLoNode> b = NewNode({200, 10}, {300, 60});
    std::unique_ptr<myLoLink> link = std::make_unique<myLoLink>(false);

    Pair() {
        Record(*a, "a", log);
        Record(*b, "b", log);
        Record(*link, "link", log);
        // Connect puts each end on its box's border: the point (60, 35) inside a becomes (110,
        // 35), as the move test shows.
        link->Connect(a.get(), b.get(), wxPoint(60, 35), wxPoint(250, 35));
    }
};

// Lists the numbers of a node's links in their stored order, so tests compare ints rather than
// pointers.
std::vector<int> LinkIds(const myLoNode& node) {
    std::vector<int> ids;
    for (const myLoLink* link : node.GetLinks())
        ids.push_back(link->GetObjId());
    return ids;
}

} // namespace

TEST(myLoNode, EveryLayoutObjectTakesTheNextNumberPlaceholdersIncluded) {
    myLoNode first(false);
    myLoNode second(false);
    // Layout objects take consecutive numbers in the order they are built.
    EXPECT_EQ(second.GetObjId(), first.GetObjId() + 1);

    TiXmlDocument doc;
    doc.Parse("<element><links><link id=\"1\" /></links></element>");
    myLoNode reader(false);
    // Reading one link reference creates a placeholder that takes a number of its own, so the next
    // object lands two past the reader.
    reader.LoadXml(doc.RootElement());
    myLoNode after(false);
    EXPECT_EQ(after.GetObjId(), reader.GetObjId() + 2);
}

TEST(myLoNode, MoveCarriesLinkEndsOnlyWhenLinksFollow) {
    Pair pair;
    pair.a->MoveBy(5, 0);
    EXPECT_EQ(pair.a->GetTopLeft(), wxPoint(15, 10));
    // While links follow, MoveBy(5, 0) moves the link's start from (110, 35) to (115, 35).
    EXPECT_EQ(*pair.link->GetPoint(0), wxPoint(115, 35));

    pair.a->SetLinksFollow(false);
    pair.a->MoveBy(5, 0);
    EXPECT_EQ(pair.a->GetTopLeft(), wxPoint(20, 10));
    // With links not following, the box moves to x 20 but both link ends stay where they were.
    EXPECT_EQ(*pair.link->GetPoint(0), wxPoint(115, 35));
    EXPECT_EQ(*pair.link->GetPoint(1), wxPoint(200, 35));
}

TEST(myLoNode, DrawEraseAndOutlineTakeTheLinksAlongWhenTheyFollow) {
    Pair pair;
    pair.a->Erase();
    pair.a->DrawOutline();
    pair.a->Draw();
    // Each call logs the node's entry and then the link's. The numbers after the colon are
    // compared only as Shapes reports them.
    EXPECT_EQ(Shapes(pair.log), (Log{"a:4", "link:4", "a:5", "link:5", "a:1", "link:1"}));

    pair.log.clear();
    pair.a->SetLinksFollow(false);
    pair.a->Erase();
    pair.a->Draw();
    // Without following links only the node's own entries appear.
    EXPECT_EQ(Shapes(pair.log), (Log{"a:4", "a:1"}));
}

TEST(myLoNode, SelectingSelectsLinksWhoseOtherEndIsSelectedAndDeselectingClearsAll) {
    Pair pair;
    pair.a->Select(true);
    // The link is selected only once both its ends are selected.
    EXPECT_FALSE(pair.link->IsSelected());
    pair.b->Select(true);
    EXPECT_TRUE(pair.link->IsSelected());

    pair.a->SetLinksFollow(false);
    // Deselecting clears the link even with following off, and with following still off,
    // reselecting leaves it unselected.
    pair.a->Select(false);
    EXPECT_FALSE(pair.link->IsSelected());
    pair.a->Select(true);
    EXPECT_FALSE(pair.link->IsSelected());
}

TEST(myLoNode, SetRectShowsTheLinksTheOldRectangle) {
    Pair pair;
    pair.b->SetRect(wxPoint(220, 10), wxPoint(300, 60));
    // The end moved with the left side only because the link saw where that side was.
    EXPECT_EQ(*pair.link->GetPoint(1), wxPoint(220, 35));
    EXPECT_EQ(pair.b->GetTopLeft(), wxPoint(220, 10));
}

TEST(myLoNode, WouldCutLinksWhenAnEndWouldLieOnOrOutsideTheMovedBox) {
    Pair pair; // a's end is on its right side at (110, 35)
    const struct {
        int dx, dy;
        bool cuts;
    } cases[] = {
        {0, 0, false},  {-10, 0, true},  {10, 0, false}, {0, 25, true},
        {0, 24, false}, {0, -24, false}, {0, -25, true},
    };
    // The box's y runs from 10 to 60 and the end sits at y 35. dy 25 puts the top edge on the end
    // and cuts, while dy 24 keeps it inside. Likewise dx -10 puts the right side at 100, left of x
    // 110, while dx 10 keeps the end inside.
    for (const auto& c : cases)
        EXPECT_EQ(pair.a->WouldCutLinks(c.dx, c.dy), c.cuts) << c.dx << "," << c.dy;
}

TEST(myLoNode, ResolveRefsKeepsOrderAndDropsUnknownNumbersAndNodes) {
    Pair pair;
    myLoLink other(false);
    myLoNode reader(false);
    TiXmlDocument doc;
    // The references, in order: another link, an unknown number, a reference with no id, a node's
    // number, and pair's link.
    const std::string xml = "<element><links><link id=\"" + std::to_string(other.GetObjId()) +
                            "\" /><link id=\"-5\" /><link /><link id=\"" +
                            std::to_string(pair.b->GetObjId()) + "\" /><link id=\"" +
                            std::to_string(pair.link->GetObjId()) + "\" /></links></element>";
    doc.Parse(xml.c_str());
    reader.LoadXml(doc.RootElement());

    myObjIdMap objects;
    for (myDrawableInterface* o : std::initializer_list<myDrawableInterface*>{
             pair.a.get(), pair.b.get(), &other, pair.link.get()})
        objects.Add(o);
    // Only the two references that name links survive, in file order, and the first now points at
    // the real object rather than a placeholder.
    reader.ResolveRefs(objects, true);
    EXPECT_EQ(LinkIds(reader), (std::vector<int>{other.GetObjId(), pair.link->GetObjId()}));
    EXPECT_EQ(reader.GetLinks()[0], &other);
}

TEST(myLoNode, WritesItsPartAndReadsItBack) {
    Pair pair;
    pair.a->SetBackgroundColour(myColor(1, 2, 3));
    TiXmlElement element("element");
    // The children come in a fixed order: colours, number, corners, then the links with their
    // count.
    pair.a->SaveXml(&element);
    const std::string id = std::to_string(pair.a->GetObjId());
    const std::string linkId = std::to_string(pair.link->GetObjId());
    EXPECT_EQ(Print(element), "<element><bgrColor R=\"1\" G=\"2\" B=\"3\" />"
                              "<fgrColor R=\"0\" G=\"0\" B=\"0\" /><objId>" +
                                  id +
                                  "</objId><ptul X=\"10\" Y=\"10\" /><ptdr X=\"110\" Y=\"60\" />"
                                  "<links num=\"1\"><link id=\"" +
                                  linkId + "\" /></links></element>");

    myLoNode read(false);
    read.LoadXml(&element);
    EXPECT_EQ(read.GetObjId(), pair.a->GetObjId());
    EXPECT_EQ(*read.GetBackgroundColour(), myColor(1, 2, 3));
    EXPECT_EQ(read.GetTopLeft(), wxPoint(10, 10));
    EXPECT_EQ(read.GetBottomRight(), wxPoint(110, 60));
    EXPECT_EQ(LinkIds(read), std::vector<int>{pair.link->GetObjId()});

    myLoNode lonely(false);
    TiXmlElement empty("element");
    // A node with no links still writes the list, with num 0.
    lonely.SaveXml(&empty);
    EXPECT_NE(Print(empty).find("<links num=\"0\" />"), std::string::npos);
}

TEST(myLoNode, ObjectNumberTextIsReadLikeAtoiWithinTheIntRange) {
    const struct {
        const char* xml;
        int objId;
    } cases[] = {
        {"<e><objId>42</objId></e>", 42},
        {"<e><objId>12abc</objId></e>", 12},
        {"<e><objId>abc</objId></e>", 0},
        {"<e><objId>-7</objId></e>", -7},
        {"<e><objId>99999999999999999999</objId></e>", 2147483647},
        {"<e><objId>-99999999999</objId></e>", -2147483647 - 1},
        {"<e><objId /></e>", 1000},
        {"<e />", 1000},
    };
    for (const auto& c : cases) {
        TiXmlDocument doc;
        doc.Parse(c.xml);
        myLoNode node(false);
        // The preset 1000 shows whether LoadXml touched the number. An empty or absent objId
        // leaves it alone; otherwise the text is read like atoi, with overflow clamped to the int
        // limits.
        node.SetObjId(1000);
        node.LoadXml(doc.RootElement());
        EXPECT_EQ(node.GetObjId(), c.objId) << c.xml;
    }
}

TEST(myLoNode, MissingGeometryKeepsTheDefaults) {
    TiXmlDocument doc;
    doc.Parse("<e><ptul X=\"5\" /><ptdr Y=\"9\" /></e>");
    myLoNode node(false);
    // Absent attributes keep the zero defaults, and a missing links element means no links.
    node.LoadXml(doc.RootElement());
    EXPECT_EQ(node.GetTopLeft(), wxPoint(5, 0));
    EXPECT_EQ(node.GetBottomRight(), wxPoint(0, 9));
    EXPECT_TRUE(node.GetLinks().empty());
}

TEST(myLoNode, LegacyRecordsReadWithEitherLineEndAndStopAtBrokenCounts) {
    const struct {
        const char* file;
        wxPoint topLeft, bottomRight;
        std::vector<int> links;
    } cases[] = {
        {"node.legacy", {10, 10}, {110, 60}, {6, 8}},
        {"node-crlf.legacy", {10, 10}, {110, 60}, {6, 8}},
        {"node-huge-count.legacy", {10, 10}, {110, 60}, {6}},
        {"node-truncated.legacy", {10, 10}, {0, 0}, {}},
    };
    // The CRLF copy must read like the plain one. Past a count too large for what follows, only
    // the link read before reading stopped is kept. A truncated record keeps its top-left but
    // leaves bottom-right at (0, 0) and has no links.
    for (const auto& c : cases) {
        std::istringstream in(
            myLegacyLines(ReadBytes(TestData(std::string("framework/") + c.file))));
        int type = 0;
        ASSERT_TRUE(in >> type) << c.file; // the element's type code precedes its record
        myLoNode node(false);
        node.LoadText(in);
        EXPECT_EQ(node.GetObjId(), 12) << c.file;
        EXPECT_EQ(*node.GetBackgroundColour(), myColor(255, 255, 200)) << c.file;
        EXPECT_EQ(node.GetTopLeft(), c.topLeft) << c.file;
        EXPECT_EQ(node.GetBottomRight(), c.bottomRight) << c.file;
        EXPECT_EQ(LinkIds(node), c.links) << c.file;
    }
}

TEST(myLoNode, EitherOfANodeAndItsLinkMayGoFirst) {
    {
        Pair pair;
        // Destroying a first clears the link's start but leaves its end on b. Destroying the link
        // then removes it from b.
        pair.a.reset();
        EXPECT_EQ(pair.link->GetStart(), nullptr);
        EXPECT_EQ(pair.link->GetEnd(), pair.b.get());
        pair.link.reset();
        EXPECT_TRUE(pair.b->GetLinks().empty());
    }
    Pair pair;
    // Destroying the link first removes it from both nodes' lists.
    pair.link.reset();
    EXPECT_TRUE(pair.a->GetLinks().empty());
    EXPECT_TRUE(pair.b->GetLinks().empty());
}

TEST(myObjIdMap, TheFirstObjectWithANumberWinsWhateverItsKind) {
    myLoNode node(false);
    myLoLink first(false), second(false);
    myDrawable plain(false);
    // second shares first's number and is added after it, so lookups by that number find first.
    second.SetObjId(first.GetObjId());
    node.SetObjId(-1);

    myObjIdMap objects;
    objects.Add(&plain);
    objects.Add(&first);
    objects.Add(&second);
    objects.Add(&node);
    // FindLink and FindNode also check the kind: the link's number finds no node, and the node
    // numbered -1 is no link.
    EXPECT_EQ(objects.FindLink(first.GetObjId()), &first);
    EXPECT_EQ(objects.FindNode(first.GetObjId()), nullptr);
    EXPECT_EQ(objects.FindNode(-1), &node);
    EXPECT_EQ(objects.FindLink(-1), nullptr);
    EXPECT_EQ(objects.Find(12345678), nullptr);
}
