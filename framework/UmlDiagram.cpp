#include "framework/UmlDiagram.h"

#include "framework/myLinkObjCopied.h"

UmlDiagram::UmlDiagram(int type) : diagramType(type) {
    if (!gClipboard)
        gClipboard = new myLinkObjCopied;
}

bool UmlDiagram::CanPaste() const {
    return gClipboard && gClipboard->HasSource() && gClipboard->GetSourceType() == diagramType &&
           !gClipboard->GetClones().empty();
}
