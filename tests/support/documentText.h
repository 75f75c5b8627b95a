#ifndef TESTS_DOCUMENTTEXT_H
#define TESTS_DOCUMENTTEXT_H

// What the documents' tests of every diagram kind share to describe and handle their elements.

#include <functional>
#include <map>

#include "framework/myDrawableContainer.h"
#include "framework/myLoNode.h"

inline wxPoint Centre(const myLoNode* node) {
    return wxPoint((node->GetTopLeft().x + node->GetBottomRight().x) / 2,
                   (node->GetTopLeft().y + node->GetBottomRight().y) / 2);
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

#endif
