#ifndef MYLONODE_H
#define MYLONODE_H

#include <unordered_set>
#include <vector>

#include "framework/myLoBase.h"

class myLoLink;

// A layout node: a rectangle and the links attached to it, which it keeps in step when it
// moves, is resized, selected or drawn.
class myLoNode : public myLoBase {
public:
    explicit myLoNode(bool resizable);
    // Also copies the link list, which still names the source's links until ResolveRefs.
    myLoNode(const myLoNode& other);
    myLoNode& operator=(const myLoNode&) = delete;
    // Detaches the links still attached; they belong to the document.
    ~myLoNode() override;

    virtual void AddLink(myLoLink* link);
    virtual void RemoveLink(myLoLink* link);
    // Removes every entry naming one of the links in one pass; the rest keep their order.
    void DropLinks(const std::unordered_set<const myLoLink*>& gone);
    // Lets every attached link see the old and the new rectangle, then takes the new one.
    virtual void SetRect(const wxPoint& p1, const wxPoint& p2);
    // Gives a node that has no links yet a box of the given size centred on p (halves rounded
    // toward zero), as the factories place new elements.
    void PlaceCentred(const wxPoint& p, int width, int height);
    // Moves a link end onto the outline; rectangles need nothing.
    virtual void SnapToBorder(wxPoint* p);
    // Whether moving the rectangle alone by (dx, dy) would leave a link end on or outside it.
    virtual bool WouldCutLinks(int dx, int dy) const;
    bool IsNode() const override;
    bool IsLink() const override;

    void GetBounds(int* left, int* right, int* top, int* bottom) const override;
    void MoveBy(int dx, int dy) override;
    void Draw() override;
    void DrawOutline() override;
    void Erase() override;
    void Select(bool s) override;
    void ResolveRefs(const myObjIdMap& objects, bool deletePlaceholders) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    void LoadText(std::istream& in) override;
    myDrawable* Clone() const override;

    const wxPoint& GetTopLeft() const { return topLeft; }
    const wxPoint& GetBottomRight() const { return bottomRight; }
    const std::vector<myLoLink*>& GetLinks() const { return links; }
    bool GetSlideEnds() const { return slideEnds; }

protected:
    wxPoint topLeft;
    wxPoint bottomRight;
    std::vector<myLoLink*> links; // not owned, in attachment order; a self link is listed once
    bool slideEnds = true;

private:
    void AddPlaceholderLink(int id);

    // Set while the list holds placeholders made by a reader, which this node then owns.
    bool holdsPlaceholders = false;
};

#endif
