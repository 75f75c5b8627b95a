#ifndef UMLNOTE_H
#define UMLNOTE_H

#include "classdiagram/umlObj.h"

// A box with a folded corner holding lines of text (the description). Every diagram kind
// builds its note on this class, so the note keeps its class-diagram type code and tag.
class umlNote : public umlObjNode {
public:
    umlNote();
    umlNote(const umlNote& other) = default;

    void CreateView() override;
    void LoadText(std::istream& in) override;
    myDrawable* Clone() const override;
    void RecalcSize() override;

    // Gives the note its default size centred on p.
    void PlaceAt(const wxPoint& p);
};

#endif
