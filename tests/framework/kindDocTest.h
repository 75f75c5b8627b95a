#ifndef TESTS_KINDDOCTEST_H
#define TESTS_KINDDOCTEST_H

// What the tests of every further diagram kind's document share: a document as text, saved
// bytes, and the pixels of a picture.

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <wx/image.h>

#include "framework/UmlDiagram.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
#include "support/tempFiles.h"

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
