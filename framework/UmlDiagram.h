#ifndef UMLDIAGRAM_H
#define UMLDIAGRAM_H

#include "framework/myLoContainer.h"

// The base of every diagram kind's document: 1 class, 2 sequence, 3 state, 4 activity,
// 5 use case diagram.
class UmlDiagram : public myLoContainer {
public:
    // Creates the clipboard when none exists yet.
    explicit UmlDiagram(int type);

    int GetDiagramType() const override { return diagramType; }
    // The clipboard holds clones copied from a diagram of this one's kind.
    bool CanPaste() const override;

private:
    int diagramType;
};

#endif
