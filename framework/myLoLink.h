#ifndef MYLOLINK_H
#define MYLOLINK_H

#include "framework/myLine.h"
#include "framework/myLoBase.h"

class myLoNode;

// A link: a polyline whose first vertex lies on the start node and whose last lies on the end
// node, with bend points between. Between reading and ResolveRefs its ends are placeholders; an
// end that resolves to nothing is null, and every operation copes with that and with fewer
// than two vertices, so that such a link can be queried and deleted safely.
class myLoLink : public myLoBase, public myLine {
public:
    explicit myLoLink(bool resizable);
    // Copies the ends too (still the source's nodes, which do not list the copy).
    myLoLink(const myLoLink& other);
    myLoLink& operator=(const myLoLink&) = delete;
    // Removes itself from the link lists of both ends.
    ~myLoLink() override;

    // Lays the link out between the nodes from the two press points, and attaches it.
    virtual void Connect(myLoNode* startNode, myLoNode* endNode, const wxPoint& pStart,
                         const wxPoint& pEnd);
    virtual void MoveLinkBy(const wxPoint& from, const wxPoint& to);
    // Whether both ends may slide by to - from along their sides.
    virtual bool CanMoveLinkBy(const wxPoint& from, const wxPoint& to);
    virtual void OnNodeMoved(myLoNode* node, int dx, int dy);
    virtual void MergeCollinear();
    virtual myLoNode* GetOtherEnd(myLoNode* node);
    virtual void DetachNode(myLoNode* node);
    // Called while node still has its old rectangle; p1-p2 is the new one.
    virtual void OnNodeResize(myLoNode* node, const wxPoint& p1, const wxPoint& p2);
    virtual void SnapEnds();
    bool IsNode() const override;
    bool IsLink() const override;

    void Draw() override;
    bool Contains(const wxPoint& p) override;
    void GetBounds(int* left, int* right, int* top, int* bottom) const override;
    void Drag(const wxPoint& from, const wxPoint& to) override;
    void MoveBy(int dx, int dy) override;
    bool CanCopy() const override;
    myDrawable* Clone() const override;
    bool HasBackgroundColour() const override;
    void ResolveRefs(const myObjIdMap& objects, bool deletePlaceholders) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    void LoadText(std::istream& in) override;

    myLoNode* GetStart() const { return start; }
    myLoNode* GetEnd() const { return end; }

protected:
    myLoNode* start = nullptr;
    myLoNode* end = nullptr;
    bool centreAtStart = false;
    bool centreAtEnd = false;
    int hitTolerance = 3;
    int grabRadius = 15;
    double collinearity = 0.6;
    int loopDistance = 30;

private:
    void SetPlaceholderEnds(myLoNode* s, myLoNode* e);
    void DeletePlaceholderEnds();
    void SlideEnd(int vertex, int dx, int dy);

    // Set while the ends are placeholders made by a reader, which this link then owns.
    bool holdsPlaceholders = false;
};

#endif
