/*
 * Maps object numbers to layout objects and resolves references in two passes. Every object is
 * added before any object resolves, so a reference may name an object that comes later in the
 * list.
 */
#include "framework/myObjIdMap.h"

#include "framework/myDrawableList.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"

void myObjIdMap::Add(myDrawableInterface* object) {
    if (auto* lo = dynamic_cast<myLoBaseInterface*>(object))
        objects.emplace(lo->GetObjId(), lo->GetLoBase());
}

myLoBase* myObjIdMap::Find(int objId) const {
    const auto it = objects.find(objId);
    return it == objects.end() ? nullptr : it->second;
}

myLoNode* myObjIdMap::FindNode(int objId) const {
    return dynamic_cast<myLoNode*>(Find(objId));
}

myLoLink* myObjIdMap::FindLink(int objId) const {
    return dynamic_cast<myLoLink*>(Find(objId));
}

void myResolveListRefs(myDrawableList& list, bool deletePlaceholders) {
    myObjIdMap byId;
    for (myDrawable* object : list)
        byId.Add(object);
    // This pass runs only once the map holds the whole list.
    for (myDrawable* object : list)
        if (auto* layout = dynamic_cast<myLoBaseInterface*>(object))
            layout->ResolveRefs(byId, deletePlaceholders);
}

void myRenumber(myDrawableList& list) {
    for (myDrawable* object : list)
        if (auto* layout = dynamic_cast<myLoBaseInterface*>(object))
            layout->NewId();
}
