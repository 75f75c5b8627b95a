#ifndef MYOBJIDMAP_H
#define MYOBJIDMAP_H

#include <unordered_map>

class myDrawableInterface;
class myDrawableList;
class myLoBase;
class myLoNode;
class myLoLink;

// Object numbers to the objects carrying them, built once over a document's (or the
// clipboard's) list so that resolving references stays linear. The first object in list order
// with a number wins, as a search from the start of the list would find it.
class myObjIdMap {
public:
    // Objects that are not layout objects are ignored.
    void Add(myDrawableInterface* object);

    myLoBase* Find(int objId) const;
    // Null also when the first object with that number is of the other kind.
    myLoNode* FindNode(int objId) const;
    myLoLink* FindLink(int objId) const;

private:
    std::unordered_map<int, myLoBase*> objects;
};

// Points the references of every layout object in the list at the objects of the list carrying
// the same numbers (the first in list order wins); reader placeholders are deleted when asked.
void myResolveListRefs(myDrawableList& list, bool deletePlaceholders);
// Gives every layout object in the list a fresh number, in list order.
void myRenumber(myDrawableList& list);

#endif
