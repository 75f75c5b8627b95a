#ifndef UMLSDOBJECT_H
#define UMLSDOBJECT_H

#include <istream>
#include <string>
#include <vector>

#include "framework/myLoNode.h"
#include "framework/myLoNodeRect.h"
#include "sequence/umlSdObj.h"

class umlSdActBox;

// The head box of a lifeline: an object name and its class. It lists the activation boxes on
// its lifeline, which the document owns, and draws, selects and erases them with itself.
class umlSdObject : public umlKindElement<umlSdObj, myLoNode> {
public:
    umlSdObject();
    // The copy lists the same boxes until ResolveRefs among the clones replaces them.
    umlSdObject(const umlSdObject& other);
    // Leaves its boxes without an owner; it deletes none of them.
    ~umlSdObject() override;

    void DrawForPaint() override;
    void Draw() override;
    void Redraw(bool full) override;
    void Erase() override;
    void Select(bool s) override;
    void CreateView() override;
    // Under time synchronisation a head that messages end at moves only sideways.
    void Drag(const wxPoint& from, const wxPoint& to) override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Fits the head box to its two text lines, keeping its top-left corner; the boxes of a
    // selected object move with the new centre.
    void RecalcSize() override;
    void UpdateText() override;
    // The links, then the boxes by their numbers. A box that another object (or this one)
    // already claimed is skipped, so no box is listed twice.
    void ResolveRefs(const myObjIdMap& objects, bool deletePlaceholders) override;

    // Sixty pixels wide centred on p's x, its top at p's y.
    void PlaceAt(const wxPoint& p);
    // A new box on the lifeline, placed at p (see umlSdActBox::PlaceAt) and added to this
    // object's document; p.y becomes the box's top. The caller gives it its view.
    umlSdActBox* AddActBox(wxPoint& p);
    // Takes the box off the list; it keeps its owner and is not deleted.
    void RemoveActBox(umlSdActBox* box);

    std::string objectName = "aObject";
    std::string className = "aClass";
    std::vector<umlSdActBox*> actBoxes; // not owned, in the order they were added

private:
    void AddPlaceholderBox(int id);

    // Set while the list holds placeholders made by a reader, which this object then owns.
    bool holdsPlaceholders = false;
};

// An activation box on the lifeline of its object: a narrow box where messages start and end.
class umlSdActBox : public umlKindElement<umlSdObj, myLoNodeRect> {
public:
    umlSdActBox();
    // The copy belongs to no object until the copied object claims it in ResolveRefs, so a box
    // never names an object that does not list it.
    umlSdActBox(const umlSdActBox& other);
    // Leaves its object's list.
    ~umlSdActBox() override;

    void DrawForPaint() override;
    void Draw() override;
    // A box stays selected while its object is.
    void Select(bool s) override;
    void CreateView() override;
    // Vertical only, and not while its object is selected; under time synchronisation a box
    // that messages are attached to stays where it is.
    void Drag(const wxPoint& from, const wxPoint& to) override;
    // Sideways only together with its selected object.
    void MoveBy(int dx, int dy) override;
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    // Only together with its object.
    bool CanCopy() const override;
    myDrawable* Clone() const override;
    // Always vertical: at the top or at the bottom edge.
    void BeginResize(const wxPoint& p, unsigned char dirFlags) override;
    // Under time synchronisation a step that would leave a message end that lies inside the box
    // on or beyond its new top or bottom is ignored.
    void ResizeDrag(const wxPoint& p) override;

    void SetOwner(umlSdObject* object);
    umlSdObject* GetOwner() const { return owner; }
    // Centred under the owner's head, its top at p.y, or 20 below the head when p.y lies above
    // the head's bottom; 15 wide and 30 high. Needs the owner.
    void PlaceAt(const wxPoint& p);

    // The object's life ends at the bottom of this box.
    bool endLife = false;

private:
    bool OwnerSelected() const;

    umlSdObject* owner = nullptr; // not owned
};

// The head box with its underlined name and class, and the dotted lifeline below it.
class umlSdObjectView : public umlKindNodeView<umlSdObjView> {
public:
    using umlKindNodeView::umlKindNodeView;

    void DrawShape() override;
    // The head and the whole lifeline.
    wxRect GetReach() override;

    // ":" and the class name, or empty without a class name.
    std::string label;
};

// The box, with the end-of-life cross at its bottom-left corner.
class umlSdActBoxView : public umlKindNodeView<umlSdObjView> {
public:
    using umlKindNodeView::umlKindNodeView;

    void DrawShape() override;
    void DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) override;
};

#endif
