#ifndef UMLOBJ_H
#define UMLOBJ_H

#include <istream>
#include <string>

#include "framework/myLoLink.h"
#include "framework/myLoNode.h"

class TiXmlElement;

// The UML layer of every class-diagram element: its type code and free description. Each
// element combines it with the framework object that gives it geometry.
class umlObj : public virtual myLoBaseInterface {
public:
    umlObj();
    umlObj(const umlObj& other) = default;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;

    ~umlObj() override = default;
    // Whether the element has a dialog.
    virtual bool IsEditable() const;

    int type; // umlCdType, set by each concrete element
    std::string description;
};

// Base of the box elements.
class umlObjNode : public umlObj, public myLoNode {
public:
    umlObjNode();
    umlObjNode(const umlObjNode& other) = default;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;

    std::string name;
};

// Base of the link elements.
class umlObjLink : public umlObj, public myLoLink {
public:
    umlObjLink();
    // The copy keeps the source's end nodes but is not entered in their link lists.
    umlObjLink(const umlObjLink& other) = default;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
};

// The element whose layout part this is: a node's element for a node, a link's for a link.
umlObj* umlToCdObj(myLoBase* base);

#endif
