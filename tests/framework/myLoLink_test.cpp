/*
 * Tests myLoLink. Fixture builds a straight link between the facing sides of two 100 by 100 nodes,
 * with recording views on all three so drawing can be checked from the log. Connect is checked for
 * where it crosses the node boxes, with and without centred ends and for self-links. Drag is
 * checked for moving bends, inserting new ones and sliding ends along a side, and node moves and
 * resizes for how ends and neighbouring bends follow. Further tests cover merging collinear bends,
 * hit testing, drawing, copying, and reading links from XML and legacy text, where node references
 * stay placeholders until ResolveRefs swaps in the real nodes from a myObjIdMap.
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
using Points = std::vector<wxPoint>;

Points PointsOf(myLoLink& link) {
    Points out;
    for (int i = 0; i < link.GetCount(); ++i)
        out.push_back(*link.GetPoint(i));
    return out;
}

// Replaces only the vertices; the link stays attached to its nodes, so later node moves still
// reach it.
void SetPoints(myLoLink& link, const Points& points) {
    link.ClearPoints();
    for (const wxPoint& p : points)
        link.AddPoint(p);
}

// A generalization-like link that meets its nodes at the centre of a side.
struct CentredLink : myLoLink {
    // Both centre flags are set so Connect ends the link at the middle of each side it crosses.
    CentredLink() : myLoLink(false) { centreAtStart = centreAtEnd = true; }
};

// A node along whose border link ends must not slide.
struct FixedEndsNode : myLoNode {
    FixedEndsNode() : myLoNode(false) { slideEnds = false; }
};

// A at (0, 0)-(100, 100), B at (300, 0)-(400, 100), a link from the middle of A's right side
// to the middle of B's left side.
struct Fixture {
    Log log;
    std::unique_ptr<myLoNode> a = NewNode({0, 0}, {100, 100});
    std::unique_ptr<myLoNode> b = NewNode({300, 0}, {400, 100});
    std::unique_ptr<myLoLink> link = std::make_unique<myLoLink>(false);

    explicit Fixture(const Points& points = {}) {
        Record(*a, "a", log);
        Record(*b, "b", log);
        Record(*link, "link", log);
        // The press points are the box centres, so the link runs level at y 50 from A's right side
        // at x 100 to B's left side at x 300.
        link->Connect(a.get(), b.get(), wxPoint(50, 50), wxPoint(350, 50));
        if (!points.empty())
            SetPoints(*link, points);
    }
};

} // namespace

TEST(myLoLink, ConnectCrossesTheBoxesOnTheLineThroughThePressPoints) {
    struct Box {
        int l, t, r, b;
    };
    const struct {
        const char* what;
        Box s, e;
        wxPoint a, b;
        bool centred;
        Points expected;
    } cases[] = {
        // clang-format off
        {"side by side", {10, 10, 110, 60}, {200, 10, 300, 60}, {60, 35}, {250, 35}, false,
         {{110, 35}, {200, 35}}},
        {"leftwards", {200, 10, 300, 60}, {10, 10, 110, 60}, {250, 35}, {60, 35}, false,
         {{200, 35}, {110, 35}}},
        {"truncated crossings", {0, 0, 100, 100}, {200, 0, 300, 100}, {50, 50}, {250, 53}, false,
         {{100, 50}, {200, 52}}},
        {"diagonal", {0, 0, 100, 100}, {200, 200, 300, 300}, {50, 50}, {250, 250}, false,
         {{100, 100}, {200, 200}}},
        {"straight down", {0, 0, 100, 50}, {0, 100, 100, 150}, {50, 25}, {50, 125}, false,
         {{50, 50}, {50, 100}}},
        {"straight up", {0, 100, 100, 150}, {0, 0, 100, 50}, {50, 125}, {50, 25}, false,
         {{50, 100}, {50, 50}}},
        {"steep", {0, 0, 100, 100}, {150, 300, 250, 400}, {50, 50}, {200, 350}, false,
         {{75, 100}, {175, 300}}},
        {"steep, centred", {0, 0, 100, 100}, {150, 300, 250, 400}, {50, 50}, {200, 350}, true,
         {{50, 100}, {200, 300}}},
        {"sides, centred", {10, 10, 110, 60}, {200, 10, 300, 80}, {60, 20}, {250, 20}, true,
         {{110, 35}, {200, 45}}},
        // clang-format on
    };
    // Crossings are truncated: the line from (50, 50) to (250, 53) meets x 200 at y 52.25, stored
    // as 52. The steep line meets y 100 at x 75 and y 300 at x 175, while centred ends go to the
    // side centres (50, 100) and (200, 300).
    for (const auto& c : cases) {
        auto s = NewNode({c.s.l, c.s.t}, {c.s.r, c.s.b});
        auto e = NewNode({c.e.l, c.e.t}, {c.e.r, c.e.b});
        std::unique_ptr<myLoLink> link(c.centred ? new CentredLink : new myLoLink(false));
        link->Connect(s.get(), e.get(), c.a, c.b);
        EXPECT_EQ(PointsOf(*link), c.expected) << c.what;
        EXPECT_EQ(link->GetStart(), s.get());
        EXPECT_EQ(link->GetEnd(), e.get());
        EXPECT_EQ(s->GetLinks(), std::vector<myLoLink*>{link.get()});
        EXPECT_EQ(e->GetLinks(), std::vector<myLoLink*>{link.get()});
    }
}

TEST(myLoLink, SelfLinkLoopsOutOfTheNearerSide) {
    const struct {
        wxPoint a, b;
        Points expected;
    } cases[] = {
        // Equally near both vertical sides: the right one.
        {{100, 10}, {102, 40}, {{150, 10}, {180, 10}, {180, 40}, {150, 40}}},
        {{60, 10}, {62, 40}, {{50, 10}, {20, 10}, {20, 40}, {50, 40}}},
        {{60, 10}, {120, 12}, {{60, 0}, {60, -30}, {120, -30}, {120, 0}}},
        {{60, 50}, {120, 52}, {{60, 60}, {60, 90}, {120, 90}, {120, 60}}},
    };
    // The loop leaves the chosen side at the press coordinates, runs 30 out and comes back:
    // presses at y 10 and 40 on the right give (150, 10), (180, 10), (180, 40), (150, 40).
    for (const auto& c : cases) {
        auto node = NewNode({50, 0}, {150, 60});
        myLoLink link(false);
        link.Connect(node.get(), node.get(), c.a, c.b);
        EXPECT_EQ(PointsOf(link), c.expected) << c.a.x << "," << c.a.y;
        // A self-link appears once in the node's list, and its other end seen from that node is
        // the node itself.
        EXPECT_EQ(node->GetLinks(), std::vector<myLoLink*>{&link});
        EXPECT_EQ(link.GetOtherEnd(node.get()), node.get());
    }
}

TEST(myLoLink, DragMovesBendsInsertsThemAndSlidesEndsAlongTheirSide) {
    const Points bent = {{100, 50}, {200, 150}, {300, 50}};
    const struct {
        const char* what;
        wxPoint from, to;
        Points expected;
    } cases[] = {
        // clang-format off
        {"14 from the bend moves it", {200, 136}, {210, 146},
         {{100, 50}, {210, 160}, {300, 50}}},
        {"20 from the bend on a segment inserts one", {186, 136}, {186, 126},
         {{100, 50}, {186, 126}, {200, 150}, {300, 50}}},
        {"20 from the bend off the segments does nothing", {200, 130}, {210, 140}, bent},
        {"29 from an end slides it", {100, 79}, {100, 89}, {{100, 60}, {200, 150}, {300, 50}}},
        {"30 from an end does nothing", {100, 80}, {100, 90}, bent},
        {"across a vertical side does not slide", {100, 50}, {110, 50}, bent},
        {"down past the corner stops there", {100, 50}, {100, 150},
         {{100, 100}, {200, 150}, {300, 50}}},
        {"up past the corner stops there", {300, 50}, {300, -20},
         {{100, 50}, {200, 150}, {300, 0}}},
        // clang-format on
    };
    // Grabs near a bend move it by the drag. Grabs on a segment farther out insert a bend at the
    // target. Grabs near an end slide it along its own side only, stopping at the corner: (100,
    // 50) pushed down by 100 ends at (100, 100).
    for (const auto& c : cases) {
        Fixture f(bent);
        f.link->Drag(c.from, c.to);
        EXPECT_EQ(PointsOf(*f.link), c.expected) << c.what;
    }
}

TEST(myLoLink, EndsOnANodeThatForbidsSlidingStayPut) {
    auto a = std::make_unique<FixedEndsNode>();
    a->SetRect({0, 0}, {100, 100});
    auto b = NewNode({300, 0}, {400, 100});
    myLoLink link(false);
    link.Connect(a.get(), b.get(), {50, 50}, {350, 50});
    // A's end stays at (100, 50) because FixedEndsNode turns sliding off, while B's end slides
    // down to (300, 60).
    link.Drag({100, 50}, {100, 60});
    link.Drag({300, 50}, {300, 60});
    EXPECT_EQ(PointsOf(link), (Points{{100, 50}, {300, 60}}));
}

TEST(myLoLink, DragAwayFromTheVerticesMovesASelfLinkWholeWhenItsEndsMaySlide) {
    auto node = NewNode({50, 0}, {150, 60});
    myLoLink link(false);
    link.Connect(node.get(), node.get(), {100, 10}, {102, 40});
    // (180, 25) is on the loop's outer side, away from every vertex, so the whole loop moves down
    // 5. The sideways drag would pull both ends off the right side, so it changes nothing.
    link.Drag({180, 25}, {180, 30});
    EXPECT_EQ(PointsOf(link), (Points{{150, 15}, {180, 15}, {180, 45}, {150, 45}}));
    link.Drag({180, 30}, {185, 30});
    EXPECT_EQ(PointsOf(link), (Points{{150, 15}, {180, 15}, {180, 45}, {150, 45}}));
}

TEST(myLoLink, CanMoveOnlyWhileBothEndsStayStrictlyInsideTheirSides) {
    const struct {
        wxPoint startEnd;
        int dx, dy;
        bool can;
    } cases[] = {
        {{100, 50}, 0, 10, true},    {{100, 50}, 0, 49, true},  {{100, 50}, 0, 50, false},
        {{100, 50}, 0, -50, false},  {{100, 50}, 10, 0, false}, {{100, 100}, 0, -10, false},
        {{100, 100}, -10, 0, false}, {{50, 100}, 0, 10, false}, {{50, 50}, 0, 10, true},
    };
    // Both ends move by the same delta and must stay strictly inside their sides. From (100, 50),
    // dy 49 leaves the start at y 99 inside A's 0 to 100, but dy 50 lands on the corner and is
    // refused, as is any dx, which leaves a vertical side.
    for (const auto& c : cases) {
        Fixture f({c.startEnd, {300, 50}});
        EXPECT_EQ(f.link->CanMoveLinkBy({0, 0}, {c.dx, c.dy}), c.can)
            << c.startEnd.x << "," << c.startEnd.y << " by " << c.dx << "," << c.dy;
    }

    Fixture f;
    // MoveLinkBy makes only the moves CanMoveLinkBy allows, so the second, sideways move leaves
    // the points as they were.
    f.link->MoveLinkBy({0, 0}, {0, 10});
    EXPECT_EQ(PointsOf(*f.link), (Points{{100, 60}, {300, 60}}));
    f.link->MoveLinkBy({0, 0}, {10, 0});
    EXPECT_EQ(PointsOf(*f.link), (Points{{100, 60}, {300, 60}}));
}

TEST(myLoLink, FollowsItsNodesWhenTheyMoveOrAreResized) {
    const Points bent = {{100, 50}, {150, 50}, {250, 50}, {300, 50}};
    const struct {
        const char* what;
        bool resizeA;
        wxPoint tl, br;
        Points expected;
    } cases[] = {
        // clang-format off
        {"start grows right", true, {0, 0}, {120, 100},
         {{120, 50}, {170, 50}, {250, 50}, {300, 50}}},
        {"end grows left", false, {280, 0}, {400, 100},
         {{100, 50}, {150, 50}, {230, 50}, {280, 50}}},
        {"start grows down", true, {0, 10}, {100, 120},
         {{100, 65}, {150, 65}, {250, 50}, {300, 50}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        Fixture f(bent);
        (c.resizeA ? f.a : f.b)->SetRect(c.tl, c.br);
        EXPECT_EQ(PointsOf(*f.link), c.expected) << c.what;
    }

    // An end on a corner follows both sides and is kept inside the new box.
    Fixture corner({{100, 100}, {300, 50}});
    corner.a->SetRect({0, 0}, {60, 100});
    EXPECT_EQ(PointsOf(*corner.link), (Points{{60, 100}, {300, 50}}));

    Fixture moved(bent);
    // Moving a node shifts only the end on it, (300, 50) to (310, 55), and not the bend next to
    // it. Moving the link shifts only its inner bends, not the ends held by the nodes.
    moved.b->MoveBy(10, 5);
    EXPECT_EQ(PointsOf(*moved.link), (Points{{100, 50}, {150, 50}, {250, 50}, {310, 55}}));
    moved.link->MoveBy(1, 1);
    EXPECT_EQ(PointsOf(*moved.link), (Points{{100, 50}, {151, 51}, {251, 51}, {310, 55}}));
}

TEST(myLoLink, SelfLinkFollowsAResizeWithAllItsBends) {
    auto node = NewNode({50, 0}, {150, 60});
    myLoLink link(false);
    link.Connect(node.get(), node.get(), {100, 10}, {102, 40});
    // Growing the side the loop leaves from carries every vertex 20 to the right, bends included.
    // The move that follows shifts only the two ends, down by 10.
    node->SetRect({50, 0}, {170, 60});
    EXPECT_EQ(PointsOf(link), (Points{{170, 10}, {200, 10}, {200, 40}, {170, 40}}));
    node->MoveBy(0, 10);
    EXPECT_EQ(PointsOf(link), (Points{{170, 20}, {200, 10}, {200, 40}, {170, 50}}));
}

TEST(myLoLink, MergeCollinearRemovesBendsBetweenNearlyAlignedSegments) {
    const struct {
        const char* what;
        Points before, after;
    } cases[] = {
        {"diagonal", {{0, 0}, {50, 50}, {100, 100}}, {{0, 0}, {100, 100}}},
        {"horizontal", {{0, 0}, {50, 0}, {100, 0}}, {{0, 0}, {100, 0}}},
        {"near vertical", {{0, 0}, {1, 50}, {1, 100}}, {{0, 0}, {1, 100}}},
        {"right angle", {{0, 0}, {100, 0}, {100, 100}}, {{0, 0}, {100, 0}, {100, 100}}},
        {"opposite slopes", {{0, 0}, {50, 50}, {100, 0}}, {{0, 0}, {50, 50}, {100, 0}}},
        {"ratio 0.5", {{0, 0}, {100, -50}, {200, -150}}, {{0, 0}, {100, -50}, {200, -150}}},
        {"a sign change stops the walk",
         {{0, 0}, {50, 50}, {100, 100}, {150, 50}, {200, 0}},
         {{0, 0}, {50, 50}, {100, 100}, {200, 0}}},
    };
    for (const auto& c : cases) {
        myLoLink link(false);
        SetPoints(link, c.before);
        // A bend goes only when the segments on both sides have nearly equal slopes, so a right
        // angle, opposite slopes and slopes in ratio 0.5 keep theirs. In the last case only (150,
        // 50) goes; (50, 50) stays though its slopes match, since the slope sign changes at (100,
        // 100).
        link.MergeCollinear();
        EXPECT_EQ(PointsOf(link), c.after) << c.what;
    }
}

TEST(myLoLink, HitWithinThreePixelsOfASegment) {
    Fixture f({{100, 50}, {200, 150}, {300, 50}});
    // (150, 103) is 3 / sqrt(2), about 2.1, from the line y = x - 50 and hits; (150, 105) is about
    // 3.5 away and misses.
    EXPECT_TRUE(f.link->Contains({150, 103}));
    EXPECT_FALSE(f.link->Contains({150, 105}));
    int l, r, t, b;
    // GetBounds fills left, right, top and bottom in that order, covering every vertex.
    f.link->GetBounds(&l, &r, &t, &b);
    EXPECT_EQ((std::vector<int>{l, r, t, b}), (std::vector<int>{100, 300, 50, 150}));
}

TEST(myLoLink, DrawRedrawsItsNodesUnlessSelected) {
    Fixture f;
    f.link->Draw();
    // An unselected link redraws both its nodes after itself; once selected it draws only itself.
    EXPECT_EQ(Shapes(f.log), (Log{"link:1", "a:1", "b:1"}));
    f.log.clear();
    f.link->Select(true);
    f.link->Draw();
    EXPECT_EQ(Shapes(f.log), Log{"link:1"});
}

TEST(myLoLink, CopiedOnlyWithBothNodesAndTheCopyIsNotAttached) {
    Fixture f;
    f.a->Select(true);
    // CanCopy needs both end nodes selected; one alone is not enough.
    EXPECT_FALSE(f.link->CanCopy());
    f.b->Select(true);
    EXPECT_TRUE(f.link->CanCopy());

    std::unique_ptr<myDrawable> clone(f.link->Clone());
    auto* copy = dynamic_cast<myLoLink*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetObjId(), f.link->GetObjId());
    EXPECT_EQ(PointsOf(*copy), PointsOf(*f.link));
    // The clone keeps the id, the vertices and the start node pointer, but it has no view and is
    // not added to the node's links.
    EXPECT_EQ(copy->GetStart(), f.a.get());
    EXPECT_EQ(copy->GetView(), nullptr);
    EXPECT_EQ(f.a->GetLinks(), std::vector<myLoLink*>{f.link.get()});
    EXPECT_FALSE(copy->HasBackgroundColour());
}

TEST(myLoLink, WritesItsPartAndReadsItBackThroughPlaceholders) {
    Fixture f;
    TiXmlElement element("element");
    f.link->SaveXml(&element);
    const auto id = [](const myLoBase& o) { return std::to_string(o.GetObjId()); };
    EXPECT_EQ(Print(element), "<element><bgrColor R=\"255\" G=\"255\" B=\"255\" />"
                              "<fgrColor R=\"0\" G=\"0\" B=\"0\" /><objId>" +
                                  id(*f.link) +
                                  "</objId><points num=\"2\"><pt x=\"100\" y=\"50\" />"
                                  "<pt x=\"300\" y=\"50\" /></points><objStart id=\"" +
                                  id(*f.a) + "\" /><objEnd id=\"" + id(*f.b) + "\" /></element>");

    myLoLink read(false);
    read.LoadXml(&element);
    // Before resolving, the start is a separate placeholder carrying only the saved id;
    // ResolveRefs then swaps in the real node from the map.
    ASSERT_NE(read.GetStart(), nullptr);
    EXPECT_NE(read.GetStart(), f.a.get());
    EXPECT_EQ(read.GetStart()->GetObjId(), f.a->GetObjId());

    myObjIdMap objects;
    objects.Add(f.a.get());
    objects.Add(f.b.get());
    read.ResolveRefs(objects, true);
    EXPECT_EQ(read.GetStart(), f.a.get());
    EXPECT_EQ(read.GetEnd(), f.b.get());
    EXPECT_EQ(PointsOf(read), PointsOf(*f.link));
}

TEST(myLoLink, DamagedLinksAreSafeToQueryEditSaveAndDelete) {
    myLoLink other(false);
    Log log;
    auto node = NewNode({0, 0}, {100, 100});
    Record(*node, "node", log);
    myObjIdMap objects;
    objects.Add(node.get());
    objects.Add(&other);
    const std::string n = std::to_string(node->GetObjId());
    const std::string l = std::to_string(other.GetObjId());

    // Each case damages a different part: no points, a point without y, a start id naming a link
    // rather than a node, an end with no id, and a negative id. An absent coordinate reads as 0.
    const struct {
        std::string xml;
        int count;
        bool start, end;
    } cases[] = {
        {"<e />", 0, false, false},
        {"<e><points><pt x=\"5\" /></points><objStart id=\"" + n + "\" /><objEnd id=\"" + n +
             "\" /></e>",
         1, true, true},
        {"<e><points><pt /><pt /></points><objStart id=\"" + l + "\" /><objEnd id=\"" + n +
             "\" /></e>",
         2, false, true},
        {"<e><points><pt /><pt /></points><objStart id=\"" + n + "\" /><objEnd /></e>", 2, true,
         false},
        {"<e><points><pt /><pt /></points><objStart id=\"-3\" /></e>", 2, false, false},
    };
    for (const auto& c : cases) {
        TiXmlDocument doc;
        doc.Parse(c.xml.c_str());
        auto link = std::make_unique<myLoLink>(false);
        link->LoadXml(doc.RootElement());
        link->ResolveRefs(objects, true);
        EXPECT_EQ(link->GetCount(), c.count) << c.xml;
        EXPECT_EQ(link->GetStart() != nullptr, c.start) << c.xml;
        EXPECT_EQ(link->GetEnd() != nullptr, c.end) << c.xml;
        if (c.count > 0) {
            EXPECT_EQ(*link->GetPoint(0), wxPoint(c.count == 1 ? 5 : 0, 0)) << c.xml;
        }

        // Every edit, the save and CanCopy run on each damaged link; the test needs them to
        // complete, with CanCopy refusing.
        link->Drag({0, 0}, {10, 10});
        link->MoveLinkBy({0, 0}, {0, 10});
        link->MoveBy(3, 3);
        link->OnNodeMoved(node.get(), 1, 1);
        link->OnNodeResize(node.get(), {0, 0}, {50, 50});
        link->MergeCollinear();
        link->SnapEnds();
        EXPECT_FALSE(link->CanCopy());
        TiXmlElement saved("element");
        link->SaveXml(&saved);
    }
    // Links that were read but never resolved own their placeholders.
    TiXmlDocument doc;
    doc.Parse("<e><objStart id=\"1\" /><objEnd id=\"2\" /></e>");
    myLoLink unresolved(false);
    unresolved.LoadXml(doc.RootElement());
}

TEST(myLoLink, LegacyRecordsReadWithEitherLineEndAndStopAtBrokenCounts) {
    const struct {
        const char* file;
        Points points;
        bool ends;
    } cases[] = {
        {"link.legacy", {{110, 35}, {150, 35}, {200, 35}}, true},
        {"link-crlf.legacy", {{110, 35}, {150, 35}, {200, 35}}, true},
        {"link-huge-count.legacy", {{110, 35}, {150, 35}}, false},
    };
    // ObjIds 12 and 13 are the ones the records' end references must resolve to.
    myLoNode s(false), e(false);
    s.SetObjId(12);
    e.SetObjId(13);
    myObjIdMap objects;
    objects.Add(&s);
    objects.Add(&e);
    for (const auto& c : cases) {
        std::istringstream in(
            myLegacyLines(ReadBytes(TestData(std::string("framework/") + c.file))));
        int type = 0;
        // Each record begins with a type number, read off here before LoadText takes the rest.
        ASSERT_TRUE(in >> type) << c.file;
        myLoLink link(false);
        link.LoadText(in);
        link.ResolveRefs(objects, true);
        EXPECT_EQ(link.GetObjId(), 14) << c.file;
        EXPECT_EQ(*link.GetForegroundColour(), myColor(0, 0, 255)) << c.file;
        EXPECT_EQ(PointsOf(link), c.points) << c.file;
        // The record with the broken count stops after two points and leaves both ends unset.
        EXPECT_EQ(link.GetStart(), c.ends ? &s : nullptr) << c.file;
        EXPECT_EQ(link.GetEnd(), c.ends ? &e : nullptr) << c.file;
    }
}
