#ifndef TESTS_DOCUMENTTEXT_H
#define TESTS_DOCUMENTTEXT_H

// What the documents' tests of every diagram kind share to describe and handle their elements.

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "framework/myDrawableContainer.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"

// The middle of an element's bounds: where a press hits a box.
inline wxPoint Centre(const myDrawable* element) {
    int left, right, top, bottom;
    element->GetBounds(&left, &right, &top, &bottom);
    return wxPoint((left + right) / 2, (top + bottom) / 2);
}

// The middle of a link's first segment: where a press hits the link.
inline wxPoint OnFirstSegment(myDrawable* link) {
    auto* line = dynamic_cast<myLoLink*>(link);
    const myPoint* a = line->GetPoint(0);
    const myPoint* b = line->GetPoint(1);
    return wxPoint((a->x + b->x) / 2, (a->y + b->y) / 2);
}

// The list position of a link's end in the document, -1 for none: names ends so that two
// documents compare whatever numbers their objects carry.
inline std::function<int(myLoNode*)> ListPositions(const myDrawableContainer& document) {
    std::map<const myDrawable*, int> positions;
    for (myDrawable* object : document.GetObjects())
        positions.emplace(object, static_cast<int>(positions.size()));
    return [positions](myLoNode* node) {
        const auto it = positions.find(node ? node->GetLoDrawable() : nullptr);
        return it == positions.end() ? -1 : it->second;
    };
}

// A box's corners and how many links it lists.
inline std::string BoxText(myDrawable* object) {
    auto* node = dynamic_cast<myLoNode*>(object);
    if (!node)
        return "";
    std::ostringstream out;
    out << " rect " << node->GetTopLeft().x << ',' << node->GetTopLeft().y << ' '
        << node->GetBottomRight().x << ',' << node->GetBottomRight().y << " links "
        << node->GetLinks().size();
    return out.str();
}

// A link's ends, by their list positions, and its points.
inline std::string LinkText(myDrawable* object, const std::function<int(myLoNode*)>& position) {
    auto* link = dynamic_cast<myLoLink*>(object);
    if (!link)
        return "";
    std::ostringstream out;
    out << " from " << position(link->GetStart()) << " to " << position(link->GetEnd()) << " via";
    for (int i = 0; i < link->GetCount(); ++i)
        out << ' ' << link->GetPoint(i)->x << ',' << link->GetPoint(i)->y;
    return out.str();
}

#endif
