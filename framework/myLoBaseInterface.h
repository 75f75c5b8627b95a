#ifndef MYLOBASEINTERFACE_H
#define MYLOBASEINTERFACE_H

#include "framework/myDrawableInterface.h"

class myLoBase;
class myObjIdMap;

// A layout object: a node or a link, with the object number that ties them together in files
// and on the clipboard.
class myLoBaseInterface : public virtual myDrawableInterface {
public:
    virtual myLoBase* GetLoBase() = 0;
    // The pointer under which the object sits in its document's list.
    virtual myDrawable* GetLoDrawable() = 0;
    virtual void SetLinksFollow(bool follow) = 0;
    virtual bool GetLinksFollow() const = 0;
    virtual void NewId() = 0;
    virtual int GetObjId() const = 0;
    virtual void SetObjId(int id) = 0;
    // Replaces references read from a file or copied from another object by the objects that
    // carry the same numbers; placeholders made by the readers are deleted when asked.
    virtual void ResolveRefs(const myObjIdMap& objects, bool deletePlaceholders) = 0;
    virtual int GetLinkKind() const = 0;
    virtual void SetLinkKind(int kind) = 0;
    virtual bool IsNode() const = 0;
    virtual bool IsLink() const = 0;
};

#endif
