#ifndef UMLSDOBJ_H
#define UMLSDOBJ_H

#include <istream>

#include "framework/myLoBaseInterface.h"

class myDrawable;

// Element type codes of sequence diagrams; 0 stands for no element.
enum umlSdType { sdObject = 1, sdActBox = 2, sdMessage = 3, sdNote = 4, sdText = 5 };

// The sequence layer of every sequence element: its type code. Each element combines it with
// the framework or annotation class that gives it geometry and records.
class umlSdObj : public virtual myLoBaseInterface {
public:
    void LoadText(std::istream& in) override;
    // Appends the type child with the element's tag.
    void SaveXml(TiXmlElement* element) override;
    // The document reads the type to choose the class; nothing else is read here.
    void LoadXml(TiXmlElement* element) override;

    ~umlSdObj() override = default;
    // Whether the element has a dialog: every sequence element has one.
    virtual bool IsEditable() const;

    int type = 0; // umlSdType, set by each concrete element
};

// The tag stored in files for a type code; null outside 1 to 5.
const char* umlSdTypeToTag(int code);
// The type code of a tag (exact, case-sensitive); 0 for any other text and for null.
int umlSdTagToType(const char* tag);

// The sequence part of an element of the kind; null for null and for any other element.
umlSdObj* umlToSdObj(myDrawable* element);

#endif
