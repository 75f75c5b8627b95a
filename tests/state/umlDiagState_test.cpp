/*
 * Tests the state diagram document. They check that each factory places and sizes its element,
 * that the two link tools join only the allowed pairs, that paste takes only what a state diagram
 * copied, and that the header names the kind. They also check that XML, legacy and malformed files
 * load as far as they can. The link tests share a fixture with one element of each kind and turn
 * named drags into rules for `ExpectLinkRules`. The file tests compare `Describe` output with
 * `kDoor`, and compare saved bytes only after `Renumbered` has evened out the object numbers a
 * load hands out.
 */
#include <map>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "framework/kindDocTest.h"
#include "framework/myLinkObjCopied.h"
#include "stateTestSupport.h"
#include "support/tempFiles.h"

namespace {

// Members are built in declaration order, so the canvas sets the state fonts and draw tools before
// `doc` exists, and frees them only after `doc` is destroyed.
class umlDiagStateTest : public ::testing::Test {
protected:
    SsCanvas canvas;
    umlDiagState doc;
};

TEST_F(umlDiagStateTest, FactoriesPlaceSizeAndAddTheirElements) {
    const wxPoint at(200, 100);
    umlSsStart* start = doc.AddStart(at);
    umlSsEnd* end = doc.AddEnd(at);
    umlSsState* state = doc.AddState(at);
    umlSsNote* note = doc.AddNote(at);
    umlSsRect* rect = doc.AddRect(at);
    umlSsText* text = doc.AddText(at);
    // Start and end are centred on the press (20 and 30 pixels square, judging by their corners),
    // state and note start from a default box around it, and rect and text take it as their
    // top-left corner.
    const struct {
        const char* name;
        myLoNode* node;
        wxPoint topLeft;
    } rows[] = {
        {"start", start, {190, 90}}, {"end", end, {185, 85}},    {"state", state, {155, 85}},
        {"note", note, {175, 88}},   {"rect", rect, {200, 100}}, {"text", text, {200, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.node->GetTopLeft(), row.topLeft);
        EXPECT_NE(row.node->GetView(), nullptr);
    }
    EXPECT_EQ(start->GetBottomRight(), wxPoint(210, 110));
    EXPECT_EQ(end->GetBottomRight(), wxPoint(215, 115));
    EXPECT_EQ(rect->GetBottomRight(), wxPoint(400, 200));
    EXPECT_EQ(text->description, "Text");
    EXPECT_GT(text->GetBottomRight().x, 200);
    // State and note are sized to their texts from the default box's corner.
    EXPECT_EQ(state->GetBottomRight().x - 155,
              std::max(90, umlSsTextWidth("State Name", true, false)) + 10);
    // A note is at least 50 wide past its corner, whatever its text measures.
    EXPECT_GE(note->GetBottomRight().x - 175, 50);
    EXPECT_EQ(doc.Count(false), 6);
    // Every factory marks the document changed, so a fresh document is modified after them.
    EXPECT_TRUE(doc.IsModified());
}

// One element of every kind, apart, and an existing transition between the two states.
class umlDiagStateLinksTest : public umlDiagStateTest {
protected:
    // The elements lie far enough apart that each press point below hits only its own element.
    umlDiagStateLinksTest() {
        start = doc.AddStart(wxPoint(40, 40));
        end = doc.AddEnd(wxPoint(40, 240));
        a = doc.AddState(wxPoint(200, 40));
        b = doc.AddState(wxPoint(200, 240));
        note = doc.AddNote(wxPoint(340, 40));
        otherNote = doc.AddNote(wxPoint(340, 140));
        text = doc.AddText(wxPoint(300, 250));
        rect = doc.AddRect(wxPoint(420, 20)); // hit on its border only
        existing = doc.AddTransition(Centre(a), Centre(b));
    }

    // Maps a name to a press point: box centres for most, three pixels into the text, and 50
    // pixels along the rect's top edge, since its inside does not hit.
    wxPoint On(const char* what) {
        const std::string name = what;
        if (name == "start")
            return Centre(start);
        if (name == "end")
            return Centre(end);
        if (name == "a")
            return Centre(a);
        if (name == "b")
            return Centre(b);
        if (name == "note")
            return Centre(note);
        if (name == "otherNote")
            return Centre(otherNote);
        if (name == "text")
            return text->GetTopLeft() + wxPoint(3, 3);
        if (name == "rect")
            return rect->GetTopLeft() + wxPoint(50, 0);
        // `a` and `b` share an x and a default size, so their centres share an x too, and 100
        // below `a`'s centre lies on the straight transition between them.
        if (name == "transition")
            return Centre(a) + wxPoint(0, 100); // on the line
        // Any unknown name, such as "nothing", gives this point on empty canvas.
        return wxPoint(600, 290);               // empty canvas
    }

    // Drags with one tool between named places.
    struct Drag {
        const char* from;
        const char* to;
        bool made;
    };
    // Builds one rule per drag, named like "a -> end", holding the tool, both press points and
    // whether a link must appear.
    std::vector<LinkRule> Drags(const LinkFactory& tool, const std::vector<Drag>& drags) {
        std::vector<LinkRule> rules;
        for (const Drag& drag : drags)
            rules.push_back({std::string(drag.from) + " -> " + drag.to, tool, On(drag.from),
                             On(drag.to), drag.made});
        return rules;
    }

    umlSsStart* start;
    umlSsEnd* end;
    umlSsState* a;
    umlSsState* b;
    umlSsNote* note;
    umlSsNote* otherNote;
    umlSsText* text;
    umlSsRect* rect;
    umlSsTransition* existing;
};

TEST_F(umlDiagStateLinksTest, TransitionsJoinOnlyTheAllowedPairs) {
    ASSERT_NE(existing, nullptr);
    // These hit checks make sure a refused drag below comes from the link rules and not from a
    // missed press.
    ASSERT_EQ(doc.ObjectAt(On("transition")), existing);
    ASSERT_EQ(doc.ObjectAt(On("rect")), rect);
    // A start may only begin a transition and an end may only finish one, a state may loop on
    // itself, and notes, text, frames, transitions and empty ground never take part.
    const std::vector<Drag> drags = {
        {"start", "a", true},    {"a", "end", true},         {"a", "b", true},
        {"a", "a", true},        {"start", "end", false},    {"a", "start", false},
        {"end", "a", false},     {"start", "start", false},  {"end", "end", false},
        {"note", "a", false},    {"a", "note", false},       {"text", "a", false},
        {"a", "rect", false},    {"transition", "b", false}, {"a", "transition", false},
        {"nothing", "a", false}, {"a", "nothing", false},
    };
    ExpectLinkRules(doc, Drags(LinkMaker(doc, &umlDiagState::AddTransition), drags));
}

TEST_F(umlDiagStateLinksTest, NoteLinksJoinANoteToAnyOtherNode) {
    // A note link needs a note at one end and any node at the other, another note included, but
    // not the same note twice, a transition or empty ground.
    const std::vector<Drag> drags = {
        {"note", "a", true},           {"a", "note", true},     {"note", "otherNote", true},
        {"note", "start", true},       {"end", "note", true},   {"note", "text", true},
        {"rect", "note", true},        {"note", "note", false}, {"note", "transition", false},
        {"transition", "note", false}, {"a", "b", false},       {"note", "nothing", false},
        {"nothing", "note", false},
    };
    ExpectLinkRules(doc, Drags(LinkMaker(doc, &umlDiagState::AddNoteLink), drags));
}

TEST_F(umlDiagStateLinksTest, PasteTakesOnlyWhatAStateDiagramCopied) {
    umlDiagState target;
    // `Describe` is the measure of what the paste reproduced.
    ExpectPasteTakesOnlyItsKind(doc, target, Describe);
    // The copy keeps its transition between its own copies of the states.
    int transitions = 0;
    for (myDrawable* object : target.GetObjects())
        if (auto* t = dynamic_cast<umlSsTransition*>(object)) {
            ++transitions;
            // The pasted transition starts at a copy of the state, not at the source's own `a`.
            EXPECT_NE(t->GetStart(), a);
            EXPECT_EQ(t->GetFromState()->stateName, "State Name");
        }
    EXPECT_EQ(transitions, 1);
    // Once the shared clipboard is emptied, nothing can be pasted.
    gClipboard->Clear();
    EXPECT_FALSE(target.CanPaste()) << "an empty clipboard";
}

TEST_F(umlDiagStateTest, TheHeaderNamesTheKind) {
    EXPECT_EQ(HeaderXml(doc), "<diagram>\n    <DiagramType>State Diagram</DiagramType>\n"
                              "    <Version>3.2</Version>\n</diagram>\n");
}

// Link ends are list positions: the note link reads "from 8 to 1" because the note is the ninth
// object and "Idle" the second.
const char* const kDoor =
    "UMLSSSTART bg 255,255,255 fg 0,0,0 rect 90,30 110,50 links 1\n"
    "UMLSSSTATE bg 128,255,128 fg 0,0,0 rect 55,105 155,135 links 3 'Idle' ''\n"
    "UMLSSSTATE bg 128,255,128 fg 0,0,0 rect 255,105 355,164 links 3 'Busy' "
    "'entry / open\ndo / work'\n"
    "UMLSSEND bg 255,255,255 fg 0,0,0 rect 285,225 315,255 links 1\n"
    "UMLSSTRANS bg 255,255,255 fg 0,0,0 from 0 to 1 via 100,50 105,105 '' '' ''\n"
    "UMLSSTRANS bg 255,255,255 fg 0,0,0 from 1 to 2 via 155,120 255,134 'go' 'ready' 'log()'\n"
    "UMLSSTRANS bg 255,255,255 fg 0,0,0 from 2 to 3 via 305,164 300,225 'done' '' ''\n"
    "UMLSSTRANS bg 255,255,255 fg 0,0,0 from 2 to 2 via 355,115 395,115 395,150 355,150 "
    "'tick' '' ''\n"
    "UMLNOTE bg 255,255,128 fg 0,0,0 rect 75,188 133,213 links 1 'initial'\n"
    "UMLNOTELINK bg 255,255,255 fg 0,0,0 from 8 to 1 via 100,188 100,135 ''\n";

// The file with its object numbers replaced by their order of first appearance: a load hands
// out new numbers.
std::string Renumbered(const std::string& file) {
    // Matches the digits after `<objId>` or `id="`; group 2 is the number alone.
    static const std::regex number("(<objId>|id=\")([0-9]+)");
    std::map<std::string, int> order;
    std::string out;
    auto from = file.cbegin();
    for (std::sregex_iterator it(file.begin(), file.end(), number), end; it != end; ++it) {
        out.append(from, (*it)[2].first);
        // `emplace` keeps the first number given to an id: for ids 17, 4, 17 the output reads 1,
        // 2, 1, since `order.size()+1` only matters when the id is new.
        out += std::to_string(order.emplace((*it)[2].str(), order.size() + 1).first->second);
        // The next copy of unchanged text starts after the replaced digits.
        from = (*it)[2].second;
    }
    // The text after the last number is kept as it is.
    return out.append(from, file.cend());
}

TEST(umlDiagStateLoad, AnXmlFileLoadsAndSavesBackTheSame) {
    umlDiagState doc;
    const std::string path = TestData("state/example.kss");
    ASSERT_TRUE(doc.Load(path.c_str()));
    EXPECT_EQ(doc.GetTitle(), "Door");
    EXPECT_EQ(Describe(doc), kDoor);
    // A load leaves the document unmodified.
    EXPECT_FALSE(doc.IsModified());

    TempDir dir;
    const std::string copy = dir.File("door.kss");
    ASSERT_TRUE(doc.SaveAs(copy.c_str()));
    // Raw ids differ after a save, so both files are renumbered before comparing.
    EXPECT_EQ(Renumbered(ReadBytes(copy)), Renumbered(ReadBytes(path)));
    umlDiagState again;
    ASSERT_TRUE(again.Load(copy.c_str()));
    // Reloading the saved copy must give the same description again.
    EXPECT_EQ(Describe(again), kDoor);
}

TEST(umlDiagStateLoad, ALegacyFileLoadsEveryEntryItKnows) {
    // The legacy file has everything in the XML example plus a title text and an empty rect.
    const std::string expected = std::string(kDoor) +
                                 "UMLTEXT bg 255,255,255 fg 0,0,0 rect 10,10 60,25 links 0 'Door'\n"
                                 "UMLRECT bg 255,255,255 fg 0,0,0 rect 0,0 0,0 links 0 ''\n";
    const std::string bytes = ReadBytes(TestData("state/legacy-diagram.kss"));
    ASSERT_FALSE(bytes.empty());
    std::string crlf;
    for (char c : bytes)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    TempDir dir;
    for (const std::string& text : {bytes, crlf}) {
        // The byte count tells the two variants apart in a failure message.
        SCOPED_TRACE(text.size());
        umlDiagState doc;
        const std::string path = dir.Write("door.kss", text);
        ASSERT_TRUE(doc.Load(path.c_str()));
        EXPECT_EQ(doc.GetTitle(), "Door");
        EXPECT_EQ(Describe(doc), expected);
    }
}

TEST(umlDiagStateLoad, MalformedFilesLoadWhatTheyCan) {
    struct Case {
        const char* file;
        bool loads;
        bool keepsName;
        int elements;
    };
    // `keepsName` says whether the document keeps the path as its file name; a file of another
    // kind loads but leaves the name empty and no elements.
    const Case cases[] = {
        {"other-kind.kss", true, false, 0},
        {"kind-in-lower-case.kss", true, false, 0},
        {"blank-diagram-type.kss", true, false, 0},
        {"no-diagram-type.kss", true, true, 1},
        {"other-version.kss", true, true, 1},
        {"missing-elements.kss", true, true, 0},
        {"foreign-element.kss", true, true, 2},
        {"type-without-text.kss", true, true, 1},
        {"truncated.kss", false, false, 0},
        {"huge-count.legacy", true, true, 1},
        {"huge-activities-length.legacy", true, true, 1},
        {"truncated.legacy", true, true, 2},
        {"unknown-code.legacy", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        umlDiagState doc;
        const std::string path = TestData(std::string("state/") + c.file);
        // Makes sure the test file exists, so that an empty result means the loader read nothing.
        ASSERT_FALSE(ReadBytes(path).empty());
        EXPECT_EQ(doc.Load(path.c_str()), c.loads);
        EXPECT_EQ(doc.GetFileName(), c.keepsName ? path : "");
        // `Describe` is printed on failure, to show what was loaded.
        EXPECT_EQ(doc.Count(false), c.elements) << Describe(doc);
    }
    TempDir dir;
    umlDiagState doc;
    // A directory path makes `Load` return false.
    EXPECT_FALSE(doc.Load(dir.Path().c_str())) << "a directory";
}

} // namespace
