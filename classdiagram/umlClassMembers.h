#ifndef UMLCLASSMEMBERS_H
#define UMLCLASSMEMBERS_H

#include <string>
#include <vector>

// Value records of a class's members. The class-element dialog edits copies of them and hands
// them back whole, so construction and copying are plain and deep.

// A new operation takes its two display flags from these; the dialog's options set them.
extern bool gShowParamsDefault;
extern bool gShowParamTypesDefault;

class umlParameter {
public:
    explicit umlParameter(const char* name = nullptr);

    std::string name;
    std::string type;
    std::string defValue;
};

class umlAttribute {
public:
    explicit umlAttribute(const char* name = nullptr);

    std::string name;
    std::string type;
    std::string defValue;
    bool classScope;
    int visibility; // umlVisibility, stored as read (legacy files may hold any number)
    std::string stereotype;
    std::string constraint;
    std::string description;
    bool derived;
};

class umlOperation {
public:
    explicit umlOperation(const char* name = nullptr);

    // Appends "name(a:int, b): ret" to out; default values and flags never enter it.
    void GetSignature(std::string& out) const;

    std::string name;
    std::string type;
    bool classScope;
    bool abstract;
    int visibility;
    std::string stereotype;
    std::string constraint;
    std::string description;
    std::vector<umlParameter> params;
    bool showP;
    bool showPT;
};

typedef std::vector<umlAttribute> umlAttributeList;
typedef std::vector<umlOperation> umlOperationList;

#endif
