#ifndef UMLTEXT_H
#define UMLTEXT_H

#include "classdiagram/umlObj.h"

// A line of free text (the description) without a frame; shared by every diagram kind.
class umlText : public umlObjNode {
public:
    umlText();
    umlText(const umlText& other) = default;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    myDrawable* Clone() const override;
    void RecalcSize() override;
};

#endif
