#ifndef TESTS_KINDDOCTEST_H
#define TESTS_KINDDOCTEST_H

// What the tests of every diagram kind's document share: a document as text, saved bytes, the
// pixels of a picture, and the checks every kind passes (its tag table, its document's link rules,
// a save, load and save again, paste between kinds, the table of files that load what they can).

#include <cctype>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <wx/image.h>

#include "classdiagram/cdCanvas.h"
#include "classdiagram/umlDiagClass.h"
#include "framework/UmlDiagram.h"
#include "framework/myDrawStyle.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
#include "support/documentText.h"
#include "support/tempFiles.h"

// A white canvas with the class diagrams' and a kind's tools and fonts set, as the kind's window
// sets them (its annotations begin their drawing with the class diagrams' style).
class KindStyleCanvas : public CdCanvas {
public:
    explicit KindStyleCanvas(myDrawStyle& kindStyle) : style(kindStyle) {
        style.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
        style.SetNoteFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
        style.InitDrawTools();
    }
    ~KindStyleCanvas() { style.FreeFonts(); }

private:
    myDrawStyle& style;
};

// Adds a node with a 90 x 40 box centred on at.
template <class Node> Node* PlacedNode(UmlDiagram& doc, Node* node, wxPoint at) {
    node->PlaceCentred(at, 90, 40);
    doc.Add(node);
    return node;
}

// Two nodes of the classes and the link between them, with a bend, its fields set by fill.
template <class Link, class From, class To>
myDrawable* JoinedLink(UmlDiagram& doc, void (*fill)(Link&)) {
    myLoNode* a = PlacedNode(doc, new From, {60, 60});
    myLoNode* b = PlacedNode(doc, new To, {300, 200});
    auto* link = new Link;
    link->SetForegroundColour(myColor(0, 0, 200));
    fill(*link);
    link->Connect(a, b, wxPoint(60, 60), wxPoint(300, 200));
    link->AddPoint(wxPoint(300, 60));
    doc.Add(link);
    return link;
}

// One line per element, in list order: what details says of it, then its box, or its ends (by
// list position, -1 for none) and points. Two documents compare whatever numbers their objects
// carry.
inline std::string DescribeDocument(const UmlDiagram& document,
                                    const std::function<std::string(myDrawable*)>& details) {
    const auto position = ListPositions(document);
    std::ostringstream out;
    for (myDrawable* object : document.GetObjects()) {
        out << details(object);
        const myColor& bg = *object->GetBackgroundColour();
        out << " bg " << bg.r << ',' << bg.g << ',' << bg.b << BoxText(object)
            << LinkText(object, position) << '\n';
    }
    return out.str();
}

// The bytes a document saves as.
inline std::string SavedBytes(UmlDiagram& document, const TempDir& dir, const char* name) {
    const std::string path = dir.File(name);
    document.SetModified(true);
    if (!document.SaveAs(path.c_str()))
        return "";
    return ReadBytes(path);
}

// The kind's header of a document, printed as a file holds it.
inline std::string HeaderXml(UmlDiagram& document) {
    TiXmlElement diagram("diagram");
    document.SaveXmlHeader(&diagram);
    TiXmlPrinter printer;
    diagram.Accept(&printer);
    return printer.Str();
}

// The text of a saved document with its object numbers counted from the first one, which is 0:
// every load renumbers the objects, in list order, from a counter that only grows.
inline std::string WithRelativeIds(const std::string& text) {
    static const std::regex number(R"((<objId>|id=")(\d+))");
    std::string out;
    long base = -1;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), number), none; it != none; ++it) {
        const long id = std::stol((*it)[2].str());
        if (base < 0)
            base = id;
        out.append(from, (*it)[0].first);
        out += (*it)[1].str() + std::to_string(id - base);
        from = (*it)[0].second;
    }
    out.append(from, text.cend());
    return out;
}

// Whether any pixel of the rectangle is of a colour near (r, g, b).
inline bool HasColourIn(const wxImage& image, const wxRect& area, int r, int g, int b) {
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (std::abs(image.GetRed(x, y) - r) < 60 && std::abs(image.GetGreen(x, y) - g) < 60 &&
                std::abs(image.GetBlue(x, y) - b) < 60)
                return true;
    return false;
}

// Both directions of a tag table: every code from first to last to its tag (tags, in code order)
// and back; no tag for the codes around them; and what names no code: null, "", a class-diagram
// tag, each tag in lower case or with a blank after it, and the foreign tags.
template <class ToTag, class ToCode>
void ExpectTagTable(ToTag toTag, ToCode toCode, int first, int last, int none,
                    std::initializer_list<const char*> tags,
                    std::initializer_list<const char*> foreign = {}) {
    int code = first;
    for (const char* tag : tags) {
        SCOPED_TRACE(tag);
        ASSERT_NE(toTag(code), nullptr);
        EXPECT_STREQ(toTag(code), tag);
        EXPECT_EQ(toCode(tag), code);
        std::string lower(tag);
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(toCode(lower.c_str()), none);
        EXPECT_EQ(toCode((std::string(tag) + " ").c_str()), none);
        ++code;
    }
    EXPECT_EQ(code, last + 1);
    EXPECT_EQ(toTag(first - 1), nullptr);
    EXPECT_EQ(toTag(last + 1), nullptr);
    EXPECT_EQ(toCode(nullptr), none);
    EXPECT_EQ(toCode(""), none);
    EXPECT_EQ(toCode("UMLCLASS"), none);
    for (const char* tag : foreign)
        EXPECT_EQ(toCode(tag), none) << tag;
}

// A link tool's factory on a document, as a row of a table of link rules calls it.
using LinkFactory = std::function<myDrawable*(wxPoint, wxPoint)>;

template <class Doc, class Owner, class Link>
LinkFactory LinkMaker(Doc& doc, Link* (Owner::*add)(const wxPoint&, const wxPoint&)) {
    return [&doc, add](wxPoint from, wxPoint to) -> myDrawable* { return (doc.*add)(from, to); };
}

// A drag with a link tool from one point to another, and whether it makes a link.
struct LinkRule {
    std::string name;
    LinkFactory factory;
    wxPoint from;
    wxPoint to;
    bool made;
};

// Runs the drags in order on one document, which keeps the links they make. A refused drag
// changes nothing, not even the modified flag; a link made joins the element under the press to
// the one under the release, in the drag's direction, has a view and marks the document
// modified.
inline void ExpectLinkRules(UmlDiagram& doc, const std::vector<LinkRule>& rules) {
    for (const LinkRule& rule : rules) {
        SCOPED_TRACE(rule.name);
        const size_t before = doc.GetObjects().size();
        myDrawable* const pressed = doc.ObjectAt(rule.from);
        myDrawable* const released = doc.ObjectAt(rule.to);
        doc.SetModified(false);
        myDrawable* made = rule.factory(rule.from, rule.to);
        EXPECT_EQ(made != nullptr, rule.made);
        EXPECT_EQ(doc.GetObjects().size(), before + (made ? 1 : 0));
        EXPECT_EQ(doc.IsModified(), made != nullptr);
        if (!made)
            continue;
        auto* link = dynamic_cast<myLoLink*>(made);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetStart()->GetLoDrawable(), pressed) << "the drag's direction";
        EXPECT_EQ(link->GetEnd()->GetLoDrawable(), released);
        EXPECT_NE(made->GetView(), nullptr);
    }
}

// Saves the document (its title set): the file opens with the kind's header and holds a record
// of each of the tags. Loaded into a new document and saved again, it gives the same bytes but
// for the object numbers, and both documents read alike. Returns the first file's bytes.
template <class Doc>
std::string ExpectSavesLoadsAndSavesAlike(Doc& doc, const std::string& diagramType,
                                          const std::vector<std::string>& tags,
                                          std::string (*describe)(const Doc&)) {
    TempDir dir;
    const std::string first = SavedBytes(doc, dir, "first");
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first.find("<title>" + doc.GetTitle() + "</title>\n    <DiagramType>" + diagramType +
                         "</DiagramType>\n    <Version>3.2</Version>\n    <elements"),
              std::string::npos);
    for (const std::string& tag : tags)
        EXPECT_NE(first.find("<type>" + tag + "</type>"), std::string::npos) << tag;
    Doc loaded;
    EXPECT_TRUE(loaded.Load(dir.File("first").c_str()));
    EXPECT_EQ(WithRelativeIds(SavedBytes(loaded, dir, "second")), WithRelativeIds(first));
    EXPECT_EQ(describe(loaded), describe(doc));
    return first;
}

// Copies the whole document and pastes it into target, a new document of the kind: the copies
// read as the originals moved by the paste's offset. A class diagram takes none of them, and the
// kind takes nothing a class diagram copied.
template <class Doc>
void ExpectPasteTakesOnlyItsKind(Doc& doc, Doc& target, std::string (*describe)(const Doc&)) {
    doc.SelectAll(true, false);
    const int copied = doc.Copy();
    ASSERT_EQ(copied, static_cast<int>(doc.GetObjects().size()));
    umlDiagClass classes;
    EXPECT_TRUE(target.CanPaste());
    EXPECT_FALSE(classes.CanPaste());
    ASSERT_EQ(target.Paste(nullptr, nullptr), copied);
    doc.MoveBy(10, 10, false); // where a paste puts its copies
    EXPECT_EQ(describe(target), describe(doc));

    classes.AddNote(wxPoint(50, 50));
    classes.SelectAll(true, false);
    ASSERT_EQ(classes.Copy(), 1);
    EXPECT_FALSE(target.CanPaste());
}

// A fixture file of a kind and what loading it gives.
struct LoadedFile {
    const char* file; // under the kind's folder of tests/data
    bool loads;
    bool keepsName;              // whether the document keeps the file's name
    std::string elements;        // the document as its kind describes it
    const char* title = nullptr; // checked when set and the file loads
};

template <class Doc>
void ExpectFilesLoad(const std::string& folder, const std::vector<LoadedFile>& files,
                     std::string (*describe)(const Doc&)) {
    for (const LoadedFile& f : files) {
        SCOPED_TRACE(f.file);
        Doc doc;
        const std::string path = TestData(folder + "/" + f.file);
        EXPECT_EQ(doc.Load(path.c_str()), f.loads);
        if (f.title && f.loads) {
            EXPECT_EQ(doc.GetTitle(), f.title);
        }
        EXPECT_EQ(doc.GetFileName(), f.keepsName ? path : "");
        EXPECT_EQ(describe(doc), f.elements);
    }
}

#endif
