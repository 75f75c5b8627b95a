#include "framework/myLoContainer.h"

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
    // Resolving against an empty map drops every entry in one pass.
    node->ResolveRefs(myObjIdMap(), false);
    for (myLoLink* link : kept)
        node->AddLink(link);
}

} // namespace

void myResolveListRefs(myDrawableList& list, bool deletePlaceholders) {
    myObjIdMap byId;
    for (myDrawable* object : list)
        byId.Add(object);
    for (myDrawable* object : list)
        if (auto* layout = dynamic_cast<myLoBaseInterface*>(object))
            layout->ResolveRefs(byId, deletePlaceholders);
}

void myRenumber(myDrawableList& list) {
    for (myDrawable* object : list)
        if (auto* layout = dynamic_cast<myLoBaseInterface*>(object))
            layout->NewId();
}

void myLoContainer::Remove(myDrawable* object) {
    if (myLoNode* node = AsNode(object)) {
        // Looked up by pointer, so an entry whose link is already gone is never touched.
        const std::vector<myLoLink*> attached = node->GetLinks();
        for (myLoLink* link : attached) {
            auto position = objects.find(link);
            if (position != objects.end())
                objects.erase(position);
        }
    }
    myDrawableContainer::Remove(object);
}

int myLoContainer::Copy() {
    const int count = myDrawableContainer::Copy();
    if (gClipboard)
        gClipboard->FixCopiedRefs();
    return count;
}

void myLoContainer::SpareHook() {}

void myLoContainer::SaveXmlHeader(TiXmlElement*) {}

void myLoContainer::LoadXmlObjects(TiXmlElement*) {
    FixLoadedRefs();
}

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
