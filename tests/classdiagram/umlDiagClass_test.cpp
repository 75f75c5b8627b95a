/*
 * Tests umlDiagClass as an editor document: boxes placed where the user clicks, which links it
 * accepts between which elements, and a full diagram saved and loaded back. They also check the
 * file header, pasting from other kinds of diagram, and a name too long to draw. The fixture keeps
 * a CdCanvas beside the document so boxes can be measured and drawn. Support helpers such as
 * Centre, LinkMaker, ExpectLinkRules and Describe build points, run rows of link rules and compare
 * whole documents as text.
 */
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "classDiagramTestSupport.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlText.h"
#include "framework/kindDocTest.h"
#include "framework/myLinkObjCopied.h"
#include "framework/myTextConv.h"
#include "support/tempFiles.h"
#include "support/testDiagram.h"

namespace {

class umlDiagClassTest : public ::testing::Test {
protected:
    CdCanvas canvas;
    umlDiagClass doc;
};

// A class, note or package is centred on the click, while text and a rectangle put their top-left
// there. The default rectangle is 200 by 100, from (10, 20) to (210, 120).
TEST_F(umlDiagClassTest, BoxesArePlacedAtTheClick) {
    umlClass* c = doc.AddClass(wxPoint(200, 150));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Contains(wxPoint(200, 150)));
    EXPECT_EQ(c->name, "NewClass");

    umlText* text = doc.AddText(wxPoint(40, 60));
    EXPECT_EQ(text->GetTopLeft(), wxPoint(40, 60));
    EXPECT_EQ(text->description, "Text");
    EXPECT_GT(text->GetBottomRight().x, 40);

    umlRect* frame = doc.AddRect(wxPoint(10, 20));
    EXPECT_EQ(frame->GetTopLeft(), wxPoint(10, 20));
    EXPECT_EQ(frame->GetBottomRight(), wxPoint(210, 120));

    umlNote* note = doc.AddNote(wxPoint(400, 300));
    umlPackage* package = doc.AddPackage(wxPoint(600, 300));
    EXPECT_TRUE(note->Contains(wxPoint(400, 300)));
    EXPECT_TRUE(package->Contains(wxPoint(600, 300)));
    EXPECT_EQ(doc.Count(false), 5);
    // Every element added through the document already has a view.
    for (myDrawable* object : doc.GetObjects())
        EXPECT_NE(object->GetView(), nullptr);
}

TEST_F(umlDiagClassTest, LinksAreDrawnOnlyBetweenAllowedElements) {
    umlClass* a = doc.AddClass(wxPoint(100, 100));
    umlClass* b = doc.AddClass(wxPoint(300, 100));
    umlClass* c = doc.AddClass(wxPoint(500, 100));
    umlPackage* p = doc.AddPackage(wxPoint(100, 300));
    umlPackage* q = doc.AddPackage(wxPoint(300, 300));
    umlNote* n = doc.AddNote(wxPoint(500, 300));
    umlNote* n2 = doc.AddNote(wxPoint(700, 300));
    // The link is drawn before the rules, and onLine is a point on its first segment, used by the
    // rows that start or end on a link.
    umlGen* ab = doc.AddGen(Centre(a), Centre(b));
    ASSERT_NE(ab, nullptr);
    const wxPoint onLine = OnFirstSegment(ab);
    ASSERT_EQ(doc.ObjectAt(onLine), ab);
    const wxPoint nowhere(900, 900);

    // Each rule row gives a name, a factory, the start and end points, and whether a link is
    // expected.
    const LinkFactory gen = LinkMaker(doc, &umlDiagClass::AddGen);
    const LinkFactory dep = LinkMaker(doc, &umlDiagClass::AddDep);
    const LinkFactory ass = LinkMaker(doc, &umlDiagClass::AddAss);
    const LinkFactory agg = LinkMaker(doc, &umlDiagClass::AddAgg);
    const LinkFactory noteLink = LinkMaker(doc, &umlDiagClass::AddNoteLink);
    // In order, on one diagram: the refused cycles need the generalizations drawn before them.
    const std::vector<LinkRule> rules = {
        {"gen B to A closes a cycle", gen, Centre(b), Centre(a), false},
        {"gen B to C", gen, Centre(b), Centre(c), true},
        {"gen C to A closes a longer cycle", gen, Centre(c), Centre(a), false},
        {"gen A to itself", gen, Centre(a), Centre(a), false},
        {"gen class to package", gen, Centre(a), Centre(p), false},
        {"gen P to Q", gen, Centre(p), Centre(q), true},
        {"gen Q to P: packages are not tested for cycles", gen, Centre(q), Centre(p), true},
        {"gen from nowhere", gen, nowhere, Centre(a), false},
        {"dep class to itself", dep, Centre(a), Centre(a), true},
        {"dep class to package", dep, Centre(a), Centre(p), true},
        {"dep class to note", dep, Centre(a), Centre(n), false},
        {"ass class to itself", ass, Centre(a), Centre(a), true},
        {"ass class to package", ass, Centre(a), Centre(p), false},
        {"ass from a link", ass, onLine, Centre(b), false},
        {"agg whole C, part A", agg, Centre(c), Centre(a), true},
        {"agg package to class", agg, Centre(p), Centre(a), false},
        {"note link note to class", noteLink, Centre(n), Centre(a), true},
        {"note link class to note", noteLink, Centre(b), Centre(n), true},
        {"note link between notes", noteLink, Centre(n), Centre(n2), true},
        {"note link note to itself", noteLink, Centre(n), Centre(n), false},
        {"note link between classes", noteLink, Centre(a), Centre(b), false},
        {"note link to a link", noteLink, Centre(n), onLine, false},
    };
    // Rows run in order on this one document, so each accepted link stays and later rows see it.
    ExpectLinkRules(doc, rules);
}

// A diagram with every element kind and every field set away from its default.
void BuildFullDiagram(umlDiagClass& doc) {
    // Setting each field away from its default makes the round trip below show any field that is
    // not written or not read back.
    doc.SetTitle("Everything");
    doc.valuesFileName = "types.kvl";
    umlClass* person = doc.AddClass(wxPoint(100, 100));
    const umlClass sample = SampleClass();
    person->name = sample.name;
    person->stereotype = sample.stereotype;
    person->constraint = sample.constraint;
    person->description = "two\nlines";
    person->showMethods = false;
    person->SetAttributes(sample.attributes);
    person->SetOperations(sample.operations);
    // The lines and box size are rebuilt after the members change, so Describe sees a class that
    // matches its members.
    person->UpdateText();
    person->RecalcSize();
    person->SetBackgroundColour(myColor(10, 20, 30));

    umlClass* employee = doc.AddClass(wxPoint(100, 300));
    employee->name = "Employee";
    umlPackage* package = doc.AddPackage(wxPoint(400, 100));
    package->name = "Staff";
    package->stereotype = "system";
    umlNote* note = doc.AddNote(wxPoint(400, 300));
    note->description = "A note";
    note->SetForegroundColour(myColor(200, 0, 0));
    doc.AddText(wxPoint(600, 50))->description = "Caption";
    doc.AddRect(wxPoint(20, 500));

    umlGen* gen = doc.AddGen(Centre(employee), Centre(person));
    ASSERT_NE(gen, nullptr);
    gen->constraint = "complete";
    umlDep* dep = doc.AddDep(Centre(person), Centre(package));
    ASSERT_NE(dep, nullptr);
    dep->label = "uses";
    umlAss* ass = doc.AddAss(wxPoint(Centre(person).x + 20, Centre(person).y),
                             wxPoint(Centre(employee).x + 20, Centre(employee).y));
    ASSERT_NE(ass, nullptr);
    ass->roleA = "manager";
    ass->roleB = "staff";
    ass->multA = "1";
    ass->multB = "0..*";
    ass->navigableA = false;
    ass->navigableB = true;
    ass->derivedB = true;
    // The aggregation starts and ends on the same class.
    umlAgg* agg = doc.AddAgg(Centre(employee), Centre(employee));
    ASSERT_NE(agg, nullptr);
    agg->composition = true;
    agg->roleB = "part";
    ASSERT_NE(doc.AddNoteLink(Centre(note), Centre(package)), nullptr);
}

TEST_F(umlDiagClassTest, SavedDiagramLoadsBackEqual) {
    BuildFullDiagram(doc);
    // The description is taken before saving, so any field lost by SaveAs or Load shows as a
    // difference.
    const std::string built = Describe(doc);
    TempDir dir;
    const std::string path = dir.File("full.kcd");
    ASSERT_TRUE(doc.SaveAs(path.c_str()));
    const std::string file = ReadBytes(path);
    EXPECT_NE(file.find("<title>Everything</title>\n    <DiagramType>Class Diagram</DiagramType>\n"
                        "    <Version>3.2</Version>\n"
                        "    <valuesFileName>types.kvl</valuesFileName>\n    <elements"),
              std::string::npos);

    // Clearing the global first proves that Load sets it from the file's Version element.
    gCdFileVersion.clear();
    umlDiagClass loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()));
    EXPECT_EQ(Describe(loaded), built);
    EXPECT_EQ(loaded.GetTitle(), "Everything");
    EXPECT_EQ(loaded.valuesFileName, "types.kvl");
    // After loading, the document's file name is the path it was read from.
    EXPECT_EQ(loaded.GetFileName(), path);
    EXPECT_EQ(gCdFileVersion, "3.2");
}

// The diagram the README pictures is meant to show every kind of element.
TEST_F(umlDiagClassTest, TheExampleDiagramHoldsEveryKindOfElement) {
    ASSERT_TRUE(doc.Load(TestData("../../docs/shop.kcd").c_str()));
    EXPECT_EQ(doc.GetTitle(), "Shop");
    std::set<int> kinds;
    for (myDrawable* element : doc.GetObjects())
        if (umlObj* obj = umlToCdObj(dynamic_cast<myLoBase*>(element)))
            kinds.insert(obj->type);
    EXPECT_EQ(kinds, (std::set<int>{cdClass, cdGen, cdDep, cdAss, cdAgg, cdNote, cdNoteLink, cdText,
                                    cdPackage, cdRect}));
}

// A document with no title writes no title element, and an empty values file name becomes a
// self-closing element.
TEST_F(umlDiagClassTest, AnEmptyValuesFileNameIsWrittenAsAnEmptyElement) {
    EXPECT_EQ(HeaderXml(doc), "<diagram>\n    <DiagramType>Class Diagram</DiagramType>\n"
                              "    <Version>3.2</Version>\n    <valuesFileName />\n</diagram>\n");
}

// CanPaste needs clipboard content copied from a class diagram. A note copied from a state diagram
// is refused, even though notes exist in both kinds.
TEST_F(umlDiagClassTest, PasteNeedsClonesFromAClassDiagram) {
    umlDiagClass source;
    source.AddClass(wxPoint(50, 50));
    source.SelectAll(true, false);
    ASSERT_EQ(source.Copy(), 1);
    EXPECT_TRUE(doc.CanPaste());

    testDiagram stateDiagram(umlStateDiagram);
    auto* note = new umlNote;
    note->CreateView();
    stateDiagram.Add(note);
    stateDiagram.SelectAll(true, false);
    ASSERT_EQ(stateDiagram.Copy(), 1);
    EXPECT_FALSE(doc.CanPaste());
    // Emptying the global clipboard keeps these clones from reaching later tests.
    gClipboard->Clear();
}

// A name far wider than any picture is measured and drawn as its first characters, which are all
// that can show (cut between two characters, and still read as UTF-8), while the model and the
// file keep every byte of it.
TEST_F(umlDiagClassTest, AHugeNameShowsItsFirstCharactersAndIsKeptWhole) {
    std::string huge;
    // The pattern mixes one-byte characters with multibyte UTF-8 sequences, so the character limit
    // falls in a spot where bytes and characters differ.
    while (huge.size() < 2000000)
        huge += "Gr\xC3\xB6\xC3\x9F"
                "e \xE2\x82\xAC 42;";
    // Stops on the start byte of character number kMaxShownChars, counted from zero. Since chars++
    // compares before it counts, the prefix up to shownEnd holds exactly kMaxShownChars whole
    // characters.
    size_t shownEnd = 0; // past the first kMaxShownChars characters
    for (size_t chars = 0; shownEnd < huge.size(); ++shownEnd) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence; any other byte begins a character.
        const bool startsCharacter = (static_cast<unsigned char>(huge[shownEnd]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == kMaxShownChars)
            break;
    }
    // Resets the box to one fixed rectangle before measuring, and clears the canvas before
    // drawing. Both names then start alike and give bounds and pixels that can be compared.
    const auto measuredAndDrawn = [this](umlClass& c, const std::string& name) {
        c.name = name;
        c.SetRect(wxPoint(20, 20), wxPoint(120, 120));
        c.RecalcSize();
        int left, right, top, bottom;
        c.GetBounds(&left, &right, &top, &bottom);
        canvas.Dc().Clear();
        c.DrawForExport();
        return std::make_pair(wxRect(wxPoint(left, top), wxPoint(right, bottom)), canvas.Image());
    };
    umlClass* named = doc.AddClass(wxPoint(60, 60));
    ASSERT_NE(named, nullptr);
    const auto all = measuredAndDrawn(*named, huge);
    // A separate class holding only the shown prefix gives the reference; matching bounds and
    // pixels show the rest of the name is neither measured nor drawn.
    umlClass cut;
    cut.CreateView();
    const auto shown = measuredAndDrawn(cut, huge.substr(0, shownEnd));
    EXPECT_EQ(all.first, shown.first);
    EXPECT_GE(all.first.GetWidth(), kMaxPictureSide);
    EXPECT_TRUE(SamePixels(all.second, shown.second));
    // Comparing with == inside EXPECT_TRUE means a failure prints no multi-megabyte strings.
    EXPECT_TRUE(named->name == huge);

    TempDir dir;
    const std::string path = dir.File("huge.kcd");
    ASSERT_TRUE(doc.SaveAs(path.c_str()));
    // The file holds every byte of the name between the element's tags.
    EXPECT_NE(ReadBytes(path).find(">" + huge + "<"), std::string::npos);
    umlDiagClass loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()));
    EXPECT_TRUE(Describe(loaded) == Describe(doc));
}

} // namespace
