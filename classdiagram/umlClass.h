#ifndef UMLCLASS_H
#define UMLCLASS_H

#include <iosfwd>
#include <string>
#include <vector>

#include "classdiagram/umlClassMembers.h"
#include "classdiagram/umlModelNode.h"

class umlClassView;

// The version text of the class-diagram file being read; the class records read some fields
// only from files of at least a given version.
extern std::string gCdFileVersion;

// A class box: name, stereotype, constraint and the ordered attributes and operations.
class umlClass : public umlModelNode {
public:
    umlClass();
    umlClass(const umlClass& other);
    ~umlClass() override;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    void RecalcSize() override;
    void UpdateText() override;

    // Gives the box its default size centred on p.
    void PlaceAt(const wxPoint& p);

    umlAttributeList& GetAttributes() { return attributes; }
    umlOperationList& GetOperations() { return operations; }
    // Replace the members; the display lines and the size follow the next UpdateText.
    void SetAttributes(const umlAttributeList& list) { attributes = list; }
    void SetOperations(const umlOperationList& list) { operations = list; }

    // Appends the superclasses, depth first in link order; with recursive set a class reached
    // along two paths is listed twice.
    void GetSuperclasses(std::vector<umlClass*>& out, bool recursive);
    // Appends the operations inherited from all superclasses, each record once, and their
    // signatures in parallel.
    void GetInheritedOperations(std::vector<umlOperation*>& ops,
                                std::vector<std::string>& signatures, bool withPrivate);

    // The class's section of the HTML documentation page.
    void WriteHtml(std::ostream& out);

    bool showAttributes;
    bool showMethods;
    umlAttributeList attributes;
    umlOperationList operations;

private:
    umlClassView* ClassView();
    void CollectSuperclasses(std::vector<umlClass*>& out, bool recursive,
                             std::vector<const umlClass*>& path);
};

// Whether a derives from b, directly or through other classes.
bool umlCdIsDerivedFrom(umlClass* a, umlClass* b);

#endif
