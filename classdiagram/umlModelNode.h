#ifndef UMLMODELNODE_H
#define UMLMODELNODE_H

#include <istream>

#include "classdiagram/umlModelObj.h"
#include "classdiagram/umlObj.h"

class TiXmlElement;

// What the named boxes (class, package) share: a box with a stereotype and a constraint. The
// legacy record holds the model part, the box part, then the name; XML holds the box part
// first.
class umlModelNode : public umlObjNode, public umlModelObj {
public:
    umlModelNode(const umlModelNode& other) = default;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    void UpdateText() override;

protected:
    umlModelNode() = default;
};

#endif
