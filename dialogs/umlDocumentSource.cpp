/*
 * Keeps the registered document source in a file-local pointer and asks it whether the shown
 * document is read-only.
 */
#include "dialogs/umlDocumentSource.h"

#include "framework/UmlDiagram.h"

namespace {
umlDocumentSource* gDocumentSource = nullptr;
}

void umlSetDocumentSource(umlDocumentSource* source) {
    gDocumentSource = source;
}

umlDocumentSource* umlGetDocumentSource() {
    return gDocumentSource;
}

bool umlCurrentDocumentIsReadOnly() {
    // With no registered source, nothing counts as read-only.
    if (!gDocumentSource)
        return false;
    UmlDiagram* doc = gDocumentSource->GetCurrentDocument();
    return doc && doc->IsReadOnly();
}
