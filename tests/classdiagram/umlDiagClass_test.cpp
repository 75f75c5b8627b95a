#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "classDiagramTestSupport.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlText.h"
#include "framework/myLinkObjCopied.h"
#include "support/tempFiles.h"
#include "support/testDiagram.h"

namespace {

class umlDiagClassTest : public ::testing::Test {
protected:
    CdCanvas canvas;
    umlDiagClass doc;
};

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
    umlGen* ab = doc.AddGen(Centre(a), Centre(b));
    ASSERT_NE(ab, nullptr);
    const wxPoint onLine((ab->GetPoint(0)->x + ab->GetPoint(ab->GetCount() - 1)->x) / 2,
                         ab->GetPoint(0)->y);
    const wxPoint nowhere(900, 900);

    enum Kind { Gen, Dep, Ass, Agg, NoteLink };
    struct Case {
        const char* what;
        Kind kind;
        wxPoint from;
        wxPoint to;
        myLoNode* start; // null when refused
        myLoNode* end;
    };
    // In order, on one diagram: the refused cycles need the generalizations drawn before them.
    const Case cases[] = {
        {"gen B to A closes a cycle", Gen, Centre(b), Centre(a), nullptr, nullptr},
        {"gen B to C", Gen, Centre(b), Centre(c), b, c},
        {"gen C to A closes a longer cycle", Gen, Centre(c), Centre(a), nullptr, nullptr},
        {"gen A to itself", Gen, Centre(a), Centre(a), nullptr, nullptr},
        {"gen class to package", Gen, Centre(a), Centre(p), nullptr, nullptr},
        {"gen P to Q", Gen, Centre(p), Centre(q), p, q},
        {"gen Q to P: packages are not tested for cycles", Gen, Centre(q), Centre(p), q, p},
        {"gen from nowhere", Gen, nowhere, Centre(a), nullptr, nullptr},
        {"dep class to itself", Dep, Centre(a), Centre(a), a, a},
        {"dep class to package", Dep, Centre(a), Centre(p), a, p},
        {"dep class to note", Dep, Centre(a), Centre(n), nullptr, nullptr},
        {"ass class to itself", Ass, Centre(a), Centre(a), a, a},
        {"ass class to package", Ass, Centre(a), Centre(p), nullptr, nullptr},
        {"ass from a link", Ass, onLine, Centre(b), nullptr, nullptr},
        {"agg whole C, part A", Agg, Centre(c), Centre(a), c, a},
        {"agg package to class", Agg, Centre(p), Centre(a), nullptr, nullptr},
        {"note link note to class", NoteLink, Centre(n), Centre(a), n, a},
        {"note link class to note", NoteLink, Centre(b), Centre(n), b, n},
        {"note link between notes", NoteLink, Centre(n), Centre(n2), n, n2},
        {"note link note to itself", NoteLink, Centre(n), Centre(n), nullptr, nullptr},
        {"note link between classes", NoteLink, Centre(a), Centre(b), nullptr, nullptr},
        {"note link to a link", NoteLink, Centre(n), onLine, nullptr, nullptr},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        const int before = doc.Count(false);
        myLoLink* link = nullptr;
        switch (t.kind) {
        case Gen:
            link = doc.AddGen(t.from, t.to);
            break;
        case Dep:
            link = doc.AddDep(t.from, t.to);
            break;
        case Ass:
            link = doc.AddAss(t.from, t.to);
            break;
        case Agg:
            link = doc.AddAgg(t.from, t.to);
            break;
        case NoteLink:
            link = doc.AddNoteLink(t.from, t.to);
            break;
        }
        if (!t.start) {
            EXPECT_EQ(link, nullptr);
            EXPECT_EQ(doc.Count(false), before);
            continue;
        }
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetStart(), t.start);
        EXPECT_EQ(link->GetEnd(), t.end);
        EXPECT_NE(link->GetView(), nullptr);
        EXPECT_EQ(doc.Count(false), before + 1);
    }
}

// A diagram with every element kind and every field set away from its default.
void BuildFullDiagram(umlDiagClass& doc) {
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
    umlAgg* agg = doc.AddAgg(Centre(employee), Centre(employee));
    ASSERT_NE(agg, nullptr);
    agg->composition = true;
    agg->roleB = "part";
    ASSERT_NE(doc.AddNoteLink(Centre(note), Centre(package)), nullptr);
}

TEST_F(umlDiagClassTest, SavedDiagramLoadsBackEqual) {
    BuildFullDiagram(doc);
    const std::string built = Describe(doc);
    TempDir dir;
    const std::string path = dir.File("full.kcd");
    ASSERT_TRUE(doc.SaveAs(path.c_str()));
    const std::string file = ReadBytes(path);
    EXPECT_NE(file.find("<title>Everything</title>\n    <DiagramType>Class Diagram</DiagramType>\n"
                        "    <Version>3.2</Version>\n"
                        "    <valuesFileName>types.kvl</valuesFileName>\n    <elements"),
              std::string::npos);

    gCdFileVersion.clear();
    umlDiagClass loaded;
    ASSERT_TRUE(loaded.Load(path.c_str()));
    EXPECT_EQ(Describe(loaded), built);
    EXPECT_EQ(loaded.GetTitle(), "Everything");
    EXPECT_EQ(loaded.valuesFileName, "types.kvl");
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

TEST_F(umlDiagClassTest, AnEmptyValuesFileNameIsWrittenAsAnEmptyElement) {
    TiXmlElement diagram("diagram");
    doc.SaveXmlHeader(&diagram);
    TiXmlPrinter printer;
    diagram.Accept(&printer);
    EXPECT_EQ(printer.Str(), "<diagram>\n    <DiagramType>Class Diagram</DiagramType>\n"
                             "    <Version>3.2</Version>\n    <valuesFileName />\n</diagram>\n");
}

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
    gClipboard->Clear();
}

} // namespace
