#ifndef RESIZEMANAGERBASE_H
#define RESIZEMANAGERBASE_H

#include <wx/gdicmn.h>

class myLoNode;

// Carries out one interactive resize of a node, from the press to the release.
class ResizeManagerBase {
public:
    // Direction flags: the drag's x counts only with bits 8 and 4 set, its y only with 2 and 1.
    ResizeManagerBase(myLoNode* node, const wxPoint& start, unsigned char dirFlags);
    virtual ~ResizeManagerBase() = default;
    ResizeManagerBase(const ResizeManagerBase&) = delete;
    ResizeManagerBase& operator=(const ResizeManagerBase&) = delete;

    virtual void DragTo(const wxPoint& p) = 0;

protected:
    myLoNode* node;
    unsigned char dirFlags;
    int corner = 0; // 1 bottom-right, 2 top-left; chosen by the derived class
    wxPoint start;
    wxPoint last;
};

#endif
