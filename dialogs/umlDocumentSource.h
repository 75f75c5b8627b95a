#pragma once

class UmlDiagram;

// Where the element dialogs learn which document is shown: the main frame registers itself
// here, tests register a fake. The dialogs sit below the frame and cannot ask it directly.
class umlDocumentSource {
public:
    virtual ~umlDocumentSource() = default;

    // The document of the tree's current item, or null when there is none.
    virtual UmlDiagram* GetCurrentDocument() const = 0;
};

// The registered source; null (the start) means no document is shown.
void umlSetDocumentSource(umlDocumentSource* source);
umlDocumentSource* umlGetDocumentSource();

// True when a source is registered, it shows a document and that document is read-only.
bool umlCurrentDocumentIsReadOnly();
