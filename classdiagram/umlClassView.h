#ifndef UMLCLASSVIEW_H
#define UMLCLASSVIEW_H

#include <string>
#include <vector>

#include "classdiagram/umlObjView.h"

// One member as the class box shows it; built by umlClass::UpdateText.
struct umlClassLine {
    std::string text;           // the member without its constraint
    std::string constraintText; // " {constraint}", four blanks more in front when wrapped
    bool wrapped = false;       // the constraint stands on a line of its own below the text
    bool italic = false;        // measured in italics (abstract operations)
};

// Draws a class as a box with header, attribute and operation compartments.
class umlClassView : public umlObjNodeView {
public:
    explicit umlClassView(umlObjNode* cls);

    void DrawShape() override;

    // Whether the candidate is longer, in characters, than every line already held.
    bool IsWidestLine(const std::string& candidate) const;

    // Line i belongs to member i of the class; empty while that list is hidden.
    std::vector<umlClassLine> attributeLines;
    std::vector<umlClassLine> operationLines;
};

// The length of a text as shown: UTF-8 continuation bytes do not count.
size_t umlCharCount(const std::string& text);

#endif
