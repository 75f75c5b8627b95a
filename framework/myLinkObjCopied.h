#ifndef MYLINKOBJCOPIED_H
#define MYLINKOBJCOPIED_H

#include "framework/myDrawableList.h"

class myDrawable;

// The clipboard's store: it owns its clones from Copy until Paste hands them over. It remembers
// the kind of diagram they came from, not the document, which may be closed meanwhile.
class myGraphObjCopied {
public:
    myGraphObjCopied() = default;
    myGraphObjCopied(const myGraphObjCopied&) = delete;
    myGraphObjCopied& operator=(const myGraphObjCopied&) = delete;
    virtual ~myGraphObjCopied() = default;

    // Appends a clone of the object; false when the object cannot be cloned.
    bool AddClone(const myDrawable* object);
    myDrawableList& GetClones() { return clones; }
    // Over all clones; -1 for all four when empty.
    void GetExtent(int* left, int* right, int* top, int* bottom) const {
        clones.GetExtent(left, right, top, bottom, false);
    }
    // Destroys the clones still held.
    void Clear() { clones.clear(); }
    // Empties the store without destroying: the clones now belong to the caller.
    void Release() { clones.release(); }

    bool HasSource() const { return hasSource; }
    int GetSourceType() const { return sourceType; }
    void SetSourceType(int type);

protected:
    myDrawableList clones{true};
    bool hasSource = false;
    int sourceType = 0;
};

class myLinkObjCopied : public myGraphObjCopied {
public:
    // Points the clones' references at each other instead of at the copied objects, and gives
    // the clones numbers of their own.
    virtual void FixCopiedRefs();
};

// The one clipboard of the program; created by the first diagram document.
extern myLinkObjCopied* gClipboard;

#endif
