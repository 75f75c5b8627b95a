#ifndef MYLOBASE_H
#define MYLOBASE_H

#include "framework/myDrawable.h"
#include "framework/myLoBaseInterface.h"

// The next object number to hand out; only ever grows.
extern int gNextObjId;

class myLoBase : public myDrawable, public virtual myLoBaseInterface {
public:
    // Takes a fresh object number.
    explicit myLoBase(bool resizable);
    myLoBase(const myLoBase& other) = default;
    myLoBase& operator=(const myLoBase&) = delete;

    myLoBase* GetLoBase() override;
    myDrawable* GetLoDrawable() override;
    void SetLinksFollow(bool follow) override;
    bool GetLinksFollow() const override;
    void NewId() override;
    int GetObjId() const override;
    void SetObjId(int id) override;
    void ResolveRefs(const myObjIdMap& objects, bool deletePlaceholders) override;
    int GetLinkKind() const override;
    void SetLinkKind(int kind) override;

    // The object number only; nodes and links add the colours before it.
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    void LoadText(std::istream& in) override;

protected:
    int objId = 0;
    bool linksFollow = true;
    int linkKind = 0;
};

#endif
