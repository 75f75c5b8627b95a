#ifndef UMLWINDOWHOST_H
#define UMLWINDOWHOST_H

#include <string>

class UmlDiagram;
class wxFrame;

// What the diagram windows ask of the main frame: its frame (title, status bar, menu bar, the
// parent of the windows' questions) and the document tree. The main frame implements it and
// makes itself gWindowHost as soon as it exists, before any diagram window is built.
class umlWindowHost {
public:
    virtual ~umlWindowHost() = default;

    virtual wxFrame* GetHostFrame() = 0;
    // Lists or relabels the document in the tree and makes it the current item; with null, no
    // item is current.
    virtual void ListDocument(UmlDiagram* document) = 0;
    virtual void RemoveCurrentItem() = 0;
    // The document of the tree's current item; null when there is none.
    virtual UmlDiagram* GetCurrentDocument() = 0;
    // The open project's title; empty without a project.
    virtual std::string GetProjectName() = 0;
};

extern umlWindowHost* gWindowHost;

// The host's frame: the parent of the windows' dialogs and questions; null before the frame exists.
inline wxFrame* umlHostFrame() {
    return gWindowHost ? gWindowHost->GetHostFrame() : nullptr;
}

#endif
