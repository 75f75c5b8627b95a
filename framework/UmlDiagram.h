#ifndef UMLDIAGRAM_H
#define UMLDIAGRAM_H

#include "framework/myLoContainer.h"

// The diagram kinds' type codes, as files, the clipboard and the windows know them.
enum umlDiagramKind {
    umlClassDiagram = 1,
    umlSequenceDiagram = 2,
    umlStateDiagram = 3,
    umlActivityDiagram = 4,
    umlUseCaseDiagram = 5,
};

// The base of every diagram kind's document.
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
