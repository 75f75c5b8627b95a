#ifndef UMLUDLINKS_H
#define UMLUDLINKS_H

#include <string>

#include "framework/myLoLink.h"
#include "usecase/umlUdObj.h"

// What the three use case links share: both ends at the centre of the side facing the other.
class umlUdLink : public umlKindElement<umlUdObj, myLoLink> {
public:
    umlUdLink(const umlUdLink& other) = default;

protected:
    umlUdLink();

    // The use case element at an end, when it is one of the two types.
    umlUdObj* EndOfType(myLoNode* node, int type1, int type2) const;
};

// Joins an actor (or actor box) and a use case; its action is drawn as a label.
class umlUdUseCaseLink : public umlUdLink {
public:
    umlUdUseCaseLink();
    umlUdUseCaseLink(const umlUdUseCaseLink& other) = default;

    void CreateView() override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;

    // The start when it is an actor or actor box; the end when it is a use case.
    umlUdObj* GetActor() const;
    umlUdObj* GetUseCase() const;

    std::string action;
};

// An include or extend relation from one use case to another.
class umlUdUseCaseRel : public umlUdLink {
public:
    umlUdUseCaseRel();
    umlUdUseCaseRel(const umlUdUseCaseRel& other) = default;

    void CreateView() override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;

    // The start or the end when it is a use case.
    umlUdObj* GetFromUseCase() const;
    umlUdObj* GetToUseCase() const;

    int relType = udInclude; // umlUdRelType
    std::string descr;
};

// A generalization between two elements of one type, from the special to the general one.
class umlUdGen : public umlUdLink {
public:
    umlUdGen();
    umlUdGen(const umlUdGen& other) = default;

    void CreateView() override;
    myDrawable* Clone() const override;

    umlUdObj* GetFromObj() const;
    umlUdObj* GetToObj() const;
};

#endif
