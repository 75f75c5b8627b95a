#ifndef UMLMODELOBJ_H
#define UMLMODELOBJ_H

#include <istream>
#include <string>

#include "framework/myDrawableInterface.h"

class TiXmlElement;

// Stereotype and constraint of the named model elements (class, package, relationships).
class umlModelObj : public virtual myDrawableInterface {
public:
    umlModelObj() = default;
    umlModelObj(const umlModelObj& other) = default;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    // Refreshes the "<<stereotype>>" and "{constraint}" strings the view shows.
    void UpdateText() override;

    ~umlModelObj() override = default;

    std::string stereotype;
    std::string constraint;
};

#endif
