#ifndef TESTS_KINDDOCTEST_H
#define TESTS_KINDDOCTEST_H

// What the tests of every further diagram kind's document share: a document as text, saved
// bytes, and the pixels of a picture.

#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <wx/image.h>

#include "classdiagram/cdCanvas.h"
#include "framework/UmlDiagram.h"
#include "framework/myDrawStyle.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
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
    std::map<const myDrawable*, int> positions;
    for (myDrawable* object : document.GetObjects())
        positions.emplace(object, static_cast<int>(positions.size()));
    const auto position = [&](myLoNode* node) {
        const auto it = positions.find(node ? node->GetLoDrawable() : nullptr);
        return it == positions.end() ? -1 : it->second;
    };
    std::ostringstream out;
    for (myDrawable* object : document.GetObjects()) {
        out << details(object);
        const myColor& bg = *object->GetBackgroundColour();
        out << " bg " << bg.r << ',' << bg.g << ',' << bg.b;
        if (auto* node = dynamic_cast<myLoNode*>(object))
            out << " rect " << node->GetTopLeft().x << ',' << node->GetTopLeft().y << ' '
                << node->GetBottomRight().x << ',' << node->GetBottomRight().y << " links "
                << node->GetLinks().size();
        if (auto* link = dynamic_cast<myLoLink*>(object)) {
            out << " from " << position(link->GetStart()) << " to " << position(link->GetEnd())
                << " via";
            for (int i = 0; i < link->GetCount(); ++i)
                out << ' ' << link->GetPoint(i)->x << ',' << link->GetPoint(i)->y;
        }
        out << '\n';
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

#endif
