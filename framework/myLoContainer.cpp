#include "framework/myLoContainer.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/myLinkObjCopied.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
#include "framework/myObjIdMap.h"

namespace {

myLoNode* AsNode(myDrawable* object) {
    auto* layout = dynamic_cast<myLoBaseInterface*>(object);
    return layout && layout->GetLinkKind() == 0 ? dynamic_cast<myLoNode*>(object) : nullptr;
}

myLoLink* AsLink(myDrawable* object) {
    auto* layout = dynamic_cast<myLoBaseInterface*>(object);
    return layout && layout->IsLink() ? dynamic_cast<myLoLink*>(object) : nullptr;
}

struct PairHash {
    std::size_t operator()(const std::pair<const myLoNode*, const myLoLink*>& p) const {
        return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
    }
};

bool Joins(const myLoLink* link, const myLoNode* node) {
    return link->GetStart() == node || link->GetEnd() == node;
}

// Keeps, in order, each link listed once that ends at the node and is not about to go.
void KeepOwnLinks(myLoNode* node, const std::unordered_set<const myLoLink*>& doomed) {
    const std::vector<myLoLink*> listed = node->GetLinks();
    std::vector<myLoLink*> kept;
    std::unordered_set<const myLoLink*> seen;
    for (myLoLink* link : listed)
        if (!doomed.count(link) && Joins(link, node) && seen.insert(link).second)
            kept.push_back(link);
    if (kept.size() == listed.size())
        return;
    // Resolving the link part against an empty map drops every entry in one pass; a kind's own
    // references (a lifeline's boxes) stay.
    node->myLoNode::ResolveRefs(myObjIdMap(), false);
    for (myLoLink* link : kept)
        node->AddLink(link);
}

// Beyond this many links a node's list is cleaned in one pass rather than link by link.
const std::size_t kManyLinks = 32;

// Adds the node's links that the list holds.
void CollectLinks(const myLoNode* node, const myDrawableList& objects,
                  std::vector<myLoLink*>& going) {
    // Looked up by pointer, so an entry whose link is already gone is never touched.
    for (myLoLink* link : node->GetLinks())
        if (objects.contains(link))
            going.push_back(link);
}

} // namespace

void myLoContainer::Remove(myDrawable* object) {
    if (myLoNode* node = AsNode(object)) {
        std::vector<myLoLink*> going;
        CollectLinks(node, objects, going);
        DeleteLinks(going);
    }
    myDrawableContainer::Remove(object);
}

void myLoContainer::DeleteSelected() {
    std::vector<myDrawable*> selected;
    std::vector<myLoLink*> going;
    for (myDrawable* object : objects) {
        if (!object->IsSelected())
            continue;
        selected.push_back(object);
        if (myLoLink* link = AsLink(object))
            going.push_back(link);
        else if (myLoNode* node = AsNode(object))
            CollectLinks(node, objects, going);
    }
    DeleteLinks(going);
    for (myDrawable* object : selected)
        if (objects.contains(object))
            myDrawableContainer::Remove(object);
}

void myLoContainer::DeleteLinks(const std::vector<myLoLink*>& going) {
    // A deleted link takes itself off its nodes' lists, one vector erase each: fine for a few
    // links per node, quadratic for a node with thousands. Those lists lose them in one pass.
    std::vector<myLoNode*> crowded;
    for (myLoLink* link : going)
        for (myLoNode* node : {link->GetStart(), link->GetEnd()})
            if (node && node->GetLinks().size() > kManyLinks)
                crowded.push_back(node);
    if (!crowded.empty()) {
        std::sort(crowded.begin(), crowded.end());
        crowded.erase(std::unique(crowded.begin(), crowded.end()), crowded.end());
        const std::unordered_set<const myLoLink*> gone(going.begin(), going.end());
        for (myLoNode* node : crowded)
            node->DropLinks(gone);
        for (myLoLink* link : going)
            for (myLoNode* node : {link->GetStart(), link->GetEnd()})
                if (std::binary_search(crowded.begin(), crowded.end(), node))
                    link->DetachNode(node);
    }
    for (myLoLink* link : going) {
        auto position = objects.find(link);
        if (position != objects.end())
            objects.erase(position);
    }
}

int myLoContainer::Copy() {
    const int count = myDrawableContainer::Copy();
    if (gClipboard)
        gClipboard->FixCopiedRefs();
    return count;
}

void myLoContainer::SpareHook() {}

void myLoContainer::SaveXmlHeader(TiXmlElement*) {}

void myLoContainer::LoadTextObjects(std::istream&) {
    FixLoadedRefs();
}

void myLoContainer::FixLoadedRefs() {
    myResolveListRefs(objects, true);

    std::unordered_set<const myLoLink*> doomed;
    for (myDrawable* object : objects)
        if (myLoLink* link = AsLink(object))
            if (!link->GetStart() || !link->GetEnd() || link->GetCount() < 2)
                doomed.insert(link);

    // Node lists and link ends must tell the same story, or deleting one leaves the other
    // pointing at freed memory.
    std::unordered_set<std::pair<const myLoNode*, const myLoLink*>, PairHash> listed;
    for (myDrawable* object : objects)
        if (myLoNode* node = AsNode(object)) {
            KeepOwnLinks(node, doomed);
            for (myLoLink* link : node->GetLinks())
                listed.emplace(node, link);
        }
    for (myDrawable* object : objects) {
        myLoLink* link = AsLink(object);
        if (!link || doomed.count(link))
            continue;
        for (myLoNode* node : {link->GetStart(), link->GetEnd()})
            if (listed.emplace(node, link).second)
                node->AddLink(link);
    }
    for (const myLoLink* link : doomed)
        objects.erase(objects.find(link));

    myRenumber(objects);
    ContentTaken();
}
