#ifndef UMLRELATIONS_H
#define UMLRELATIONS_H

#include <istream>
#include <string>

#include "classdiagram/umlModelObj.h"
#include "classdiagram/umlObj.h"

class TiXmlElement;

// What the four relationships share: a link with a stereotype and a constraint. The legacy
// record holds the model part before the link part; XML holds the link part first.
class umlModelLink : public umlObjLink, public umlModelObj {
public:
    umlModelLink(const umlModelLink& other) = default;

    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    void UpdateText() override;

protected:
    umlModelLink() = default;

    // A role child: the role name as text, the multiplicity as the attribute "mult".
    static TiXmlElement* WriteRole(TiXmlElement* element, const char* tag, const std::string& role,
                                   const std::string& mult);
    // Reads a role child back; null when there is none.
    static const TiXmlElement* ReadRole(const TiXmlElement* element, const char* tag,
                                        std::string& role, std::string& mult);
};

// Generalization, from the subclass (start) to the superclass (end).
class umlGen : public umlModelLink {
public:
    umlGen();
    umlGen(const umlGen& other) = default;

    void CreateView() override;
    myDrawable* Clone() const override;
};

// Dependency with one label.
class umlDep : public umlModelLink {
public:
    umlDep();
    umlDep(const umlDep& other) = default;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;

    std::string label; // stored as "roleA"
};

// Association: A is the start end, B the end end.
class umlAss : public umlModelLink {
public:
    umlAss();
    umlAss(const umlAss& other) = default;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;

    std::string roleA;
    std::string roleB;
    bool navigableA;
    bool navigableB;
    std::string multA;
    std::string multB;
    bool derivedA;
    bool derivedB;
};

// Aggregation; the start is the whole.
class umlAgg : public umlModelLink {
public:
    umlAgg();
    umlAgg(const umlAgg& other) = default;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;

    bool composition;
    std::string roleA;
    std::string roleB;
    std::string multA;
    std::string multB;
};

#endif
