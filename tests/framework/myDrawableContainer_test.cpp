/*
 * Tests the diagram container through its test kind: saving and reading XML and legacy text,
 * damaged and foreign files, hit tests, extents, selection, removal, and copy and paste. The
 * helpers before the tests build documents by adding nodes that already have views, and links
 * joined at their nodes' centres. ExpectConsistent checks, after the steps that can break it, that
 * each link and both of its end nodes agree about each other. Object numbers come from a counter
 * shared by all documents, so tests compare them only with each other or with the counter's value
 * taken before a load.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "support/badFiles.h"
#include "support/tempFiles.h"
#include "support/testDiagram.h"

namespace {

// Copies the list into a vector so a test can compare the whole order, front to back, with one
// equality.
std::vector<myDrawable*> Objects(const myDrawableContainer& doc) {
    return std::vector<myDrawable*>(doc.GetObjects().begin(), doc.GetObjects().end());
}

// Keeps list order and uses dynamic_cast, so objects of any class derived from Kind are included.
template <class Kind> std::vector<Kind*> OfKind(const myDrawableContainer& doc) {
    std::vector<Kind*> found;
    for (myDrawable* object : doc.GetObjects())
        if (auto* one = dynamic_cast<Kind*>(object))
            found.push_back(one);
    return found;
}

std::vector<myLoLink*> Links(const myDrawableContainer& doc) {
    return OfKind<myLoLink>(doc);
}

std::vector<myLoNode*> Nodes(const myDrawableContainer& doc) {
    return OfKind<myLoNode>(doc);
}

// Every link is listed once by each of its end nodes and by no other node.
void ExpectConsistent(const myDrawableContainer& doc) {
    // Node side: the set catches a link listed twice by one node, so a self-loop must appear only
    // once in its node's list even though both of its ends are that node. Each listed link must be
    // in the document and have this node as one of its ends.
    for (myLoNode* node : Nodes(doc)) {
        const auto& listed = node->GetLinks();
        std::set<myLoLink*> unique(listed.begin(), listed.end());
        EXPECT_EQ(unique.size(), listed.size()) << "a link listed twice";
        for (myLoLink* link : listed) {
            EXPECT_TRUE(doc.GetObjects().contains(link));
            EXPECT_TRUE(link->GetStart() == node || link->GetEnd() == node) << "a stranger";
        }
    }
    // Link side: both ends are set and in the document, GetCount is at least 2, and each end lists
    // the link.
    for (myLoLink* link : Links(doc)) {
        ASSERT_NE(link->GetStart(), nullptr);
        ASSERT_NE(link->GetEnd(), nullptr);
        EXPECT_GE(link->GetCount(), 2);
        for (myLoNode* end : {link->GetStart(), link->GetEnd()}) {
            EXPECT_TRUE(doc.GetObjects().contains(end));
            const auto& listed = end->GetLinks();
            EXPECT_NE(std::find(listed.begin(), listed.end(), link), listed.end());
        }
    }
}

// The view is created before the node is added, so the node can be drawn and hit-tested at once.
// The test never deletes the node; the document holds it.
testNode* AddNode(myDrawableContainer& doc, int left, int top, int right, int bottom) {
    auto* node = new testNode;
    node->SetRect({left, top}, {right, bottom});
    node->CreateView();
    doc.Add(node);
    return node;
}

testLink* AddLink(myDrawableContainer& doc, myLoNode* from, myLoNode* to) {
    auto* link = new testLink;
    int l, r, t, b, l2, r2, t2, b2;
    from->GetBounds(&l, &r, &t, &b);
    to->GetBounds(&l2, &r2, &t2, &b2);
    // Both ends sit at the centres of the nodes' bounds. For the node 10,10 to 110,60 that is (60,
    // 35). GetBounds fills left, right, top and bottom, in that order.
    link->Connect(from, to, {(l + r) / 2, (t + b) / 2}, {(l2 + r2) / 2, (t2 + b2) / 2});
    link->CreateView();
    doc.Add(link);
    return link;
}

} // namespace

TEST(myDrawableContainer, RoundTripsNodesAndLinksThroughXml) {
    TempDir dir;
    testDiagram doc;
    doc.SetTitle("Round & trip");
    testNode* a = AddNode(doc, 10, 10, 110, 60);
    testNode* b = AddNode(doc, 200, 10, 300, 60);
    AddLink(doc, a, b);
    AddLink(doc, b, b);
    a->SetBackgroundColour({1, 2, 3});
    ASSERT_TRUE(doc.SaveAs(dir.File("d.diagram").c_str()));
    EXPECT_FALSE(doc.IsModified());

    const std::string bytes = ReadBytes(dir.File("d.diagram"));
    // rfind from position 0 returns 0 only when the file begins with this text. The title's '&' is
    // written escaped, and num counts all 4 objects: 2 nodes and 2 links.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" standalone=\"yes\" ?>\n<diagram>\n"
                          "    <title>Round &amp; trip</title>\n"
                          "    <DiagramType>Test Diagram</DiagramType>\n"
                          "    <Version>3.2</Version>\n"
                          "    <elements num=\"4\">\n",
                          0),
              0u)
        << bytes;

    testDiagram loaded;
    // Taken before the load, so every number at or above it shows that the objects were renumbered
    // while being read.
    const int before = gNextObjId;
    ASSERT_TRUE(loaded.Load(dir.File("d.diagram").c_str()));
    EXPECT_EQ(loaded.GetTitle(), "Round & trip");
    EXPECT_EQ(loaded.GetFileName(), dir.File("d.diagram"));
    EXPECT_FALSE(loaded.IsModified());
    ASSERT_EQ(Nodes(loaded).size(), 2u);
    ASSERT_EQ(Links(loaded).size(), 2u);
    ExpectConsistent(loaded);
    myLoNode* la = Nodes(loaded)[0];
    myLoNode* lb = Nodes(loaded)[1];
    EXPECT_EQ(la->GetTopLeft(), wxPoint(10, 10));
    EXPECT_EQ(lb->GetBottomRight(), wxPoint(300, 60));
    EXPECT_EQ(la->GetBackgroundColour()->b, 3);
    // Links keep their list order and their direction, including the loop from b to b.
    EXPECT_EQ(Links(loaded)[0]->GetStart(), la);
    EXPECT_EQ(Links(loaded)[0]->GetEnd(), lb);
    EXPECT_EQ(Links(loaded)[1]->GetStart(), lb);
    EXPECT_EQ(Links(loaded)[1]->GetEnd(), lb);
    std::set<int> ids;
    for (myDrawable* object : loaded.GetObjects()) {
        const int id = dynamic_cast<myLoBase*>(object)->GetObjId();
        EXPECT_GE(id, before) << "renumbered after reading";
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 4u);

    // Saving what was read gives the same file, numbers aside.
    ASSERT_TRUE(loaded.SaveAs(dir.File("again.diagram").c_str()));
    // Dropping every digit also drops coordinates and colours, so this compares only the text and
    // structure of the two files, not their numbers.
    const auto withoutNumbers = [](std::string text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                out += text[i];
        return out;
    };
    EXPECT_EQ(withoutNumbers(ReadBytes(dir.File("again.diagram"))), withoutNumbers(bytes));
}

TEST(myDrawableContainer, ReadsXmlWithAnyLineEnds) {
    TempDir dir;
    testDiagram doc;
    doc.SetTitle("Line ends");
    testNode* a = AddNode(doc, 10, 10, 110, 60);
    AddLink(doc, a, AddNode(doc, 200, 10, 300, 60));
    ASSERT_TRUE(doc.SaveAs(dir.File("lf.diagram").c_str()));
    const std::string lf = ReadBytes(dir.File("lf.diagram"));
    // The LF file is rewritten with CRLF and then with CR alone, each time with three bytes placed
    // before it, and each form must read the same.
    for (const char* lineEnd : {"\r\n", "\r"}) {
        std::string bytes = "\xEF\xBB\xBF";
        for (char c : lf)
            bytes += c == '\n' ? std::string(lineEnd) : std::string(1, c);
        testDiagram loaded;
        ASSERT_TRUE(loaded.Load(dir.Write("other.diagram", bytes).c_str())) << lineEnd[1];
        EXPECT_EQ(loaded.GetTitle(), "Line ends");
        EXPECT_EQ(Nodes(loaded).size(), 2u);
        ASSERT_EQ(Links(loaded).size(), 1u);
        // The link's end is the second node, whose box begins at (200, 10).
        EXPECT_EQ(Links(loaded)[0]->GetEnd()->GetTopLeft(), wxPoint(200, 10));
    }
}

TEST(myDrawableContainer, SavesOnlyWhatChangedAndReportsFailedWrites) {
    TempDir dir;
    testDiagram doc;
    // An empty or null name fails, and so does Save when a document has no file name, even if it
    // is modified.
    EXPECT_FALSE(doc.SaveAs(""));
    EXPECT_FALSE(doc.SaveAs(nullptr));
    doc.SetModified(true);
    EXPECT_FALSE(doc.Save()) << "modified but no file name";

    ASSERT_TRUE(doc.SaveAs(dir.File("new.diagram").c_str()));
    EXPECT_EQ(ReadBytes(dir.File("new.diagram")),
              "<?xml version=\"1.0\" standalone=\"yes\" ?>\n<diagram>\n"
              "    <title>Untitled</title>\n"
              "    <DiagramType>Test Diagram</DiagramType>\n"
              "    <Version>3.2</Version>\n"
              "    <elements num=\"0\" />\n</diagram>\n");
    // Overwriting the file behind the document's back shows that Save of an unmodified document
    // succeeds without writing anything.
    dir.Write("new.diagram", "left alone");
    EXPECT_TRUE(doc.Save()) << "nothing changed, nothing written";
    EXPECT_EQ(ReadBytes(dir.File("new.diagram")), "left alone");

    AddNode(doc, 0, 0, 10, 10);
    // A folder that does not exist makes Save As fail. The document stays modified and keeps its
    // earlier name.
    EXPECT_FALSE(doc.SaveAs(dir.File("missing/folder.diagram").c_str()));
    EXPECT_TRUE(doc.IsModified());
    // A failed Save As keeps the file the document had.
    EXPECT_EQ(doc.GetFileName(), dir.File("new.diagram"));
}

namespace {

// The expected result of loading one fixture: whether Load returns true, how many nodes and links
// remain, whether the file name is kept, and the reason reported. The reason is none unless given.
struct MalformedCase {
    const char* file;
    bool loads;
    std::size_t nodes, links;
    bool keepsName;
    myReadFailure::Reason failure = myReadFailure::none;
};

} // namespace

TEST(myDrawableContainer, ReadsDamagedFilesSafely) {
    // A file can load, that is Load returns true, and still keep no objects and no name, with a
    // reason set, as the other-kind and not-a-diagram rows show.
    const std::vector<MalformedCase> cases = {
        {"two-boxes.diagram", true, 2, 1, true},
        {"truncated.diagram", false, 0, 0, false, myReadFailure::damaged},
        {"bom.diagram", true, 2, 1, true},
        {"dangling-link-end.diagram", true, 2, 1, true},
        {"wrong-kind-refs.diagram", true, 2, 0, true},
        {"missing-children.diagram", true, 2, 0, true},
        {"duplicate-ids.diagram", true, 3, 1, true},
        {"other-kind.diagram", true, 0, 0, false, myReadFailure::otherKind},
        {"not-a-diagram.diagram", true, 0, 0, false, myReadFailure::notDocument},
        {"old-boxes.legacy", true, 2, 1, true},
        {"huge-count.legacy", true, 1, 0, true},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.file);
        testDiagram doc;
        // Starting each load from a modified document with one node proves that the counts below
        // come only from the file.
        AddNode(doc, 0, 0, 5, 5);
        doc.SetModified(true);
        const std::string path = TestData(std::string("framework/") + c.file);
        EXPECT_EQ(doc.Load(path.c_str()), c.loads);
        EXPECT_EQ(Nodes(doc).size(), c.nodes) << "loading starts from an empty document";
        EXPECT_EQ(Links(doc).size(), c.links);
        EXPECT_EQ(doc.GetFileName(), c.keepsName ? path : "");
        EXPECT_EQ(doc.GetLoadFailure().reason, c.failure);
        ExpectConsistent(doc);
        // What was read can be drawn, selected and removed.
        doc.CreateViews();
        doc.SelectAll(true, false);
        doc.DeleteSelected();
        EXPECT_EQ(doc.Count(false), 0);
    }

    TempDir dir;
    const std::string folder = dir.File("folder.diagram");
    // A folder given as the file fails and clears the name. After that, Load with null also fails.
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    testDiagram doc;
    EXPECT_FALSE(doc.Load(folder.c_str()));
    EXPECT_EQ(doc.GetFileName(), "");
    EXPECT_FALSE(doc.Load(nullptr)) << "no name left to load";

    // Nesting deep enough to overflow the parser's stack.
    std::string deep = "<diagram>";
    // 200000 nested elements. The load must return false rather than crash.
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";
    EXPECT_FALSE(doc.Load(dir.Write("deep.diagram", deep).c_str()));
    EXPECT_EQ(doc.GetFileName(), "");
}

// Nothing that is no diagram is read as one, nor blocks the reading: each load says why it
// failed, leaves an empty document and keeps no file name, so that a Save cannot replace the file.
TEST(myDrawableContainer, TellsWhyAFileIsNoDiagram) {
    TempDir dir;
    // MakeBadFiles is given the other-kind fixture as a reference, and each bad file carries the
    // result expected for it.
    for (const BadFile& bad :
         MakeBadFiles(dir, "diagram", TestData("framework/other-kind.diagram"))) {
        SCOPED_TRACE(bad.name);
        testDiagram doc;
        AddNode(doc, 0, 0, 5, 5);
        // Load returns true exactly when the file is well formed, even though nothing is kept and
        // the reason is still reported.
        EXPECT_EQ(doc.Load(bad.path.c_str()), bad.wellFormed);
        const myReadFailure& failure = doc.GetLoadFailure();
        EXPECT_EQ(failure.reason, bad.reason);
        EXPECT_EQ(failure.error, bad.error);
        EXPECT_EQ(failure.fileType, bad.fileType);
        EXPECT_EQ(doc.GetFileName(), "");
        EXPECT_EQ(doc.Count(false), 0);
    }
}

TEST(myDrawableContainer, ResolvesEachReferenceToTheRightObject) {
    testDiagram doc;
    ASSERT_TRUE(doc.Load(TestData("framework/duplicate-ids.diagram").c_str()));
    const std::vector<myLoNode*> nodes = Nodes(doc);
    ASSERT_EQ(nodes.size(), 3u);
    ASSERT_EQ(Links(doc).size(), 1u);
    myLoLink* link = Links(doc)[0];
    EXPECT_EQ(link->GetStart(), nodes[0]) << "the first object with a number wins";
    EXPECT_EQ(link->GetEnd(), nodes[2]);
    // Each end lists the link once, whatever the file repeats.
    EXPECT_EQ(nodes[0]->GetLinks().size(), 1u);
    EXPECT_TRUE(nodes[1]->GetLinks().empty()) << "a node the link does not join";
    EXPECT_EQ(nodes[2]->GetLinks().size(), 1u) << "listed twice in the file";
}

TEST(myDrawableContainer, ReadsLegacyText) {
    TempDir dir;
    std::string text = ReadBytes(TestData("framework/old-boxes.legacy"));
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The same legacy text read with LF and with CRLF line ends must give the same document.
    for (const std::string& bytes : {text, crlf}) {
        testDiagram doc;
        ASSERT_TRUE(doc.Load(dir.Write("old.diagram", bytes).c_str()));
        EXPECT_EQ(doc.GetTitle(), "Old boxes");
        EXPECT_FALSE(doc.IsModified());
        ASSERT_EQ(Nodes(doc).size(), 2u);
        ASSERT_EQ(Links(doc).size(), 1u);
        ExpectConsistent(doc);
        EXPECT_EQ(Nodes(doc)[1]->GetBackgroundColour()->r, 200);
        EXPECT_EQ(Nodes(doc)[1]->GetTopLeft(), wxPoint(200, 10));
        // The link's second point is read as written in the legacy text.
        EXPECT_EQ(wxPoint(*Links(doc)[0]->GetPoint(1)), wxPoint(200, 35));
    }
}

TEST(myDrawableContainer, HitTestsAndOrdersInListOrder) {
    testDiagram doc;
    testNode* a = AddNode(doc, 0, 0, 100, 100);
    testNode* b = AddNode(doc, 50, 50, 150, 150);
    testNode* c = AddNode(doc, 300, 300, 310, 310);
    // (75, 75) lies in both a and b. The one earlier in the list, a, is returned.
    EXPECT_EQ(doc.ObjectAt({75, 75}), a) << "the bottom-most object under the point";
    bool onBorder = true;
    // (120, 120) lies only in b. The pointer gives ObjectAtEx somewhere to write whether the point
    // is on the border.
    EXPECT_EQ(doc.ObjectAtEx({120, 120}, &onBorder), b);
    EXPECT_EQ(doc.ObjectAt({200, 200}), nullptr);

    // The test expects the order c, b, a after this call.
    doc.BringToFront(a);
    EXPECT_EQ(Objects(doc), (std::vector<myDrawable*>{c, b, a}));
    testNode stranger;
    // A node that is not in the document leaves the order unchanged.
    doc.BringToFront(&stranger);
    EXPECT_EQ(Objects(doc), (std::vector<myDrawable*>{c, b, a}));

    int left, right, top, bottom;
    // The extent spans all objects: from a's (0, 0) to c's (310, 310), in the order left, right,
    // top, bottom.
    doc.GetExtent(&left, &right, &top, &bottom, false);
    EXPECT_EQ((std::vector<int>{left, right, top, bottom}), (std::vector<int>{0, 310, 0, 310}));
    a->Select(true);
    c->Select(true);
    doc.GetExtent(&left, &right, &top, &bottom, true);
    // With only a and c selected, the selected extent is the same, since those two lie at the
    // outer corners.
    EXPECT_EQ((std::vector<int>{left, right, top, bottom}), (std::vector<int>{0, 310, 0, 310}));
    doc.SelectAll(false, false);
    doc.GetExtent(&left, &right, &top, &bottom, true);
    // With nothing selected, all four values are -1.
    EXPECT_EQ((std::vector<int>{left, right, top, bottom}), (std::vector<int>{-1, -1, -1, -1}));
    testDiagram empty;
    empty.GetExtent(&left, &right, &top, &bottom, false);
    // An empty document gives 0, -1, 0, -1 instead, unlike a document with no selection.
    EXPECT_EQ((std::vector<int>{left, right, top, bottom}), (std::vector<int>{0, -1, 0, -1}));
}

TEST(myDrawableContainer, SelectsStrictlyInsideARectangle) {
    testDiagram doc;
    testNode* a = AddNode(doc, 10, 10, 20, 20);
    testNode* b = AddNode(doc, 30, 10, 40, 20);
    testNode* edge = AddNode(doc, 50, 10, 60, 20);
    myDrawable* single = edge;
    // The corners may come in any order. The edge node's right side, 60, touches the rectangle's
    // side, so it is not taken. With two objects selected, single is set to null.
    EXPECT_EQ(doc.SelectInRect({60, 25}, {5, 5}, &single, false), 2);
    EXPECT_EQ(single, nullptr);
    EXPECT_TRUE(a->IsSelected() && b->IsSelected());
    EXPECT_FALSE(edge->IsSelected()) << "touching the edge is not inside";

    doc.SelectAll(false, false);
    // When exactly one object is selected, single points to it. When none is, single keeps its
    // earlier value.
    EXPECT_EQ(doc.SelectInRect({25, 5}, {45, 25}, &single, false), 1);
    EXPECT_EQ(single, b);
    EXPECT_EQ(doc.SelectInRect({500, 500}, {600, 600}, &single, false), 0);
    EXPECT_EQ(single, b) << "left alone when nothing was inside";
    EXPECT_FALSE(doc.AllSelected());
}

// The hub starts one link, ends another and has a self-loop. Removing it must take all three and
// only them, leave the other link in place and mark the document modified.
TEST(myDrawableContainer, RemovingANodeTakesItsLinks) {
    testDiagram doc;
    testNode* hub = AddNode(doc, 0, 0, 50, 50);
    testNode* other = AddNode(doc, 100, 0, 150, 50);
    testNode* third = AddNode(doc, 0, 100, 50, 150);
    AddLink(doc, hub, other);
    AddLink(doc, third, hub);
    AddLink(doc, hub, hub);
    testLink* kept = AddLink(doc, other, third);
    doc.SetModified(false);
    doc.Remove(hub);
    EXPECT_EQ(Objects(doc), (std::vector<myDrawable*>{other, third, kept}));
    EXPECT_TRUE(doc.IsModified());
    ExpectConsistent(doc);

    // A selected node and its selected link go once each.
    other->Select(true);
    kept->Select(true);
    doc.DeleteSelected();
    EXPECT_EQ(Objects(doc), (std::vector<myDrawable*>{third}));
    EXPECT_TRUE(third->GetLinks().empty());
}

TEST(myDrawableContainer, DeletingLinksKeepsTheOthersInOrder) {
    // A few links per node, and enough for the nodes' lists to be cleaned in one pass.
    for (int count : {5, 100}) {
        testDiagram doc;
        testNode* hub = AddNode(doc, 0, 0, 50, 50);
        testNode* other = AddNode(doc, 100, 0, 150, 50);
        testNode* third = AddNode(doc, 0, 100, 50, 150);
        std::vector<myLoLink*> left;
        std::vector<myDrawable*> objects = {hub, other};
        for (int i = 0; i < count; ++i) {
            testLink* link = i % 2 ? AddLink(doc, other, hub) : AddLink(doc, hub, other);
            if (i % 3 == 0) {
                link->Select(true);
            } else {
                left.push_back(link);
                objects.push_back(link);
            }
        }
        // The loop on third goes when third is deleted, though the loop itself is not selected.
        testLink* loop = AddLink(doc, third, third);
        third->Select(true);
        doc.DeleteSelected();
        EXPECT_EQ(hub->GetLinks(), left) << count;
        EXPECT_EQ(other->GetLinks(), left) << count;
        EXPECT_EQ(Objects(doc), objects) << count;
        EXPECT_FALSE(doc.GetObjects().contains(loop));
        ExpectConsistent(doc);

        // The node goes with all its links.
        doc.Remove(hub);
        EXPECT_EQ(Objects(doc), std::vector<myDrawable*>{other}) << count;
        EXPECT_TRUE(other->GetLinks().empty()) << count;
    }
}

TEST(myDrawableContainer, CopiesAndPastesBetweenDiagramsOfOneKind) {
    testDiagram source;
    testNode* a = AddNode(source, 40, 60, 90, 100);
    testNode* b = AddNode(source, 200, 60, 250, 100);
    testLink* ab = AddLink(source, a, b);
    testNode* c = AddNode(source, 400, 400, 450, 450);
    AddLink(source, b, c);
    source.SelectAll(false, false);
    a->Select(true);
    b->Select(true);
    ab->Select(true);
    // b's link to c is not selected and c is not selected either, so only a, b and ab are copied.
    ASSERT_EQ(source.Copy(), 3) << "the link to the unselected node stays behind";

    testDiagram target;
    EXPECT_TRUE(target.CanPaste());
    // A testDiagram built with 3 counts as another kind. It cannot paste and pastes nothing.
    testDiagram otherKind(3);
    EXPECT_FALSE(otherKind.CanPaste());
    EXPECT_EQ(otherKind.Paste(nullptr, nullptr), 0);

    testNode* old = AddNode(target, 0, 0, 10, 10);
    old->Select(true);
    myDrawable* single = old;
    const wxPoint at(200, 100);
    // The old selection is cleared. single is nulled because more than one object was pasted.
    ASSERT_EQ(target.Paste(&single, &at), 3);
    EXPECT_EQ(single, nullptr);
    EXPECT_FALSE(old->IsSelected());
    ASSERT_EQ(Nodes(target).size(), 3u);
    ASSERT_EQ(Links(target).size(), 1u);
    ExpectConsistent(target);
    myLoNode* pa = Nodes(target)[1];
    myLoNode* pb = Nodes(target)[2];
    myLoLink* pab = Links(target)[0];
    // The paste point (200, 100) minus the copied top-left (40, 60) gives the offset (160, 40), so
    // b's (200, 60) becomes (360, 100). Link points move by the same offset.
    EXPECT_EQ(pa->GetTopLeft(), wxPoint(200, 100)) << "moved by (160, 40)";
    EXPECT_EQ(pb->GetTopLeft(), wxPoint(360, 100));
    EXPECT_EQ(pab->GetStart(), pa);
    EXPECT_EQ(pab->GetEnd(), pb);
    EXPECT_EQ(wxPoint(*pab->GetPoint(0)), wxPoint(*ab->GetPoint(0)) + wxPoint(160, 40));
    EXPECT_TRUE(pa->IsSelected() && pb->IsSelected() && pab->IsSelected());
    EXPECT_NE(pa->GetObjId(), a->GetObjId());
    EXPECT_EQ(a->GetLinks().size(), 1u) << "the source is untouched";
    // After this paste there is nothing left for a second one.
    EXPECT_EQ(target.Paste(nullptr, nullptr), 0) << "pasted once";

    // A single object, pasted by (10, 10), after its source is gone.
    {
        // Cutting from a document that is then destroyed still leaves the node on the clipboard.
        testDiagram gone;
        testNode* n = AddNode(gone, 5, 5, 15, 15);
        n->Select(true);
        ASSERT_EQ(gone.Cut(), 1);
        EXPECT_EQ(gone.Count(false), 0);
    }
    ASSERT_TRUE(target.CanPaste());
    // With no paste point the copy moves by (10, 10), so (5, 5) becomes (15, 15). single points to
    // it because it is the only object pasted.
    ASSERT_EQ(target.Paste(&single, nullptr), 1);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(dynamic_cast<myLoNode*>(single)->GetTopLeft(), wxPoint(15, 15));

    target.SelectAll(false, false);
    // A copy with nothing selected returns 0.
    EXPECT_EQ(target.Copy(), 0);
    EXPECT_FALSE(target.CanPaste()) << "a Copy of nothing empties the clipboard";
}

// Inputs the fuzzer once flagged, read again.
TEST(myDrawableContainer, ReplaysReaderRegressions) {
    int replayed = 0;
    // Only files whose names start with the prefix are read. The result of Load is ignored; each
    // document must only stay consistent. The count must be above zero, so an empty or misnamed
    // folder cannot pass unnoticed.
    for (const auto& entry : std::filesystem::directory_iterator(TestData("regress"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("diagram-reader-", 0) != 0)
            continue;
        SCOPED_TRACE(name);
        testDiagram doc;
        doc.Load(entry.path().string().c_str());
        ExpectConsistent(doc);
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
