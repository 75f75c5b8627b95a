#include "framework/myLinkObjCopied.h"

#include "framework/myDrawable.h"
#include "framework/myObjIdMap.h"

myLinkObjCopied* gClipboard = nullptr;

bool myGraphObjCopied::AddClone(const myDrawable* object) {
    myDrawable* clone = object->Clone();
    if (!clone)
        return false;
    clones.push_back(clone);
    return true;
}

void myGraphObjCopied::SetSourceType(int type) {
    hasSource = true;
    sourceType = type;
}

void myLinkObjCopied::FixCopiedRefs() {
    // The clones still carry their sources' numbers, so they find each other by them; the
    // pointers they replace are the sources', which are not deleted.
    myResolveListRefs(clones, false);
    myRenumber(clones);
}
