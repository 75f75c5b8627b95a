#ifndef UMLADNODES_H
#define UMLADNODES_H

#include <string>

#include <wx/gdicmn.h>

#include "activity/umlAdNodeViews.h"
#include "activity/umlAdObj.h"
#include "classdiagram/umlFlowElements.h"
#include "framework/myLoNode.h"
#include "framework/myLoNodeRect.h"

// Measures of the activity boxes at zoom 1.
const int umlAdActionWidth = 90;
const int umlAdActionHeight = 30;
const int umlAdActionMargin = 5;
const int umlAdForkJoinWidth = 70;
const int umlAdForkJoinHeight = 5;
const int umlAdObjectWidth = 60;
const int umlAdObjectHeight = 40;
const int umlAdObjectMargin = 4;
const int umlAdBranchWidth = 50;
const int umlAdBranchHeight = 25;

using umlAdNode = umlKindElement<umlAdObj, myLoNode>;

// The start point: a filled circle.
class umlAdStart
    : public umlFlowPoint<umlAdStart, umlAdObj, umlAdStartView, adStart, umlStartPointSize> {};

// The end point: a circle around a filled one.
class umlAdEnd : public umlFlowPoint<umlAdEnd, umlAdObj, umlAdEndView, adEnd, umlEndPointSize> {};

// An action: a rounded box holding the lines of its activities.
class umlAdAction : public umlAdNode {
public:
    umlAdAction();
    umlAdAction(const umlAdAction& other) = default;

    void CreateView() override;
    // After the node part: the activities as a counted block.
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Fits the activities with a margin, at least the default box.
    void RecalcSize() override;

    void PlaceAt(const wxPoint& p);

    std::string activities; // lines separated by "\n"
};

// A swim lane: a vertical line down the whole canvas at its x; it is hit within 2 pixels of the
// line at any height and never resized.
class umlAdSwimLane : public umlAdNode {
public:
    umlAdSwimLane();
    umlAdSwimLane(const umlAdSwimLane& other) = default;

    bool Contains(const wxPoint& p) override;
    void CreateView() override;
    myDrawable* Clone() const override;
    bool IsEditable() const override;

    // A box of no size at p.
    void PlaceAt(const wxPoint& p);
};

// A fork or join bar: a filled bar whose two ends are its grab handles; it changes its width
// only.
class umlAdForkJoin : public umlKindElement<umlAdObj, myLoNodeRect> {
public:
    umlAdForkJoin();
    umlAdForkJoin(const umlAdForkJoin& other) = default;

    bool HitTest(const wxPoint& p, bool* onBorder) override;
    void CreateView() override;
    void BeginResize(const wxPoint& p, unsigned char dirFlags) override;
    bool IsEditable() const override;
    myDrawable* Clone() const override;

    void PlaceAt(const wxPoint& p);
};

// An object: a box with its underlined name and ":" and its class name below.
class umlAdObject : public umlAdNode {
public:
    umlAdObject();
    umlAdObject(const umlAdObject& other) = default;

    void CreateView() override;
    // After the node part: the object's name and its class name, a line each.
    void LoadText(std::istream& in) override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Fits both lines with a margin, at least the default box.
    void RecalcSize() override;
    // Rebuilds the view's second line from the class name.
    void UpdateText() override;

    void PlaceAt(const wxPoint& p);

    std::string objectName = "aObject";
    std::string className = "aClass";
};

// A branch: a diamond, hit on the cross of its middle thirds; link ends stay where they were
// put.
class umlAdBranch : public umlAdNode {
public:
    umlAdBranch();
    umlAdBranch(const umlAdBranch& other) = default;

    bool Contains(const wxPoint& p) override;
    void CreateView() override;
    myDrawable* Clone() const override;
    // Back to the default size.
    void RecalcSize() override;
    bool IsEditable() const override;

    void PlaceAt(const wxPoint& p);
};

#endif
