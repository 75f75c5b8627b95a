/*
 * A class element of a class diagram. UpdateText turns its attributes and operations into display
 * lines stored in its class view, and RecalcSize rebuilds those lines and then measures them to
 * size the box. Both return unchanged while the class has no class view, which is why CreateView
 * calls UpdateText after setting the view. The superclass, inherited-operation and derivation
 * queries walk generalization links, whose start is the subclass and whose end is the superclass.
 */
#include "classdiagram/umlClass.h"

#include <algorithm>
#include <set>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClassView.h"
#include "classdiagram/umlShapeDrawing.h"

namespace {

// Smallest box, and the box PlaceAt centres on a click.
const int kDefaultWidth = 90;
const int kDefaultHeight = 25;
// Constraints longer than this many characters may move to a line of their own, indented by
// kWrapIndent.
const size_t kWrapThreshold = 20;
const char kWrapIndent[] = "    ";

// The class that a link end or a list entry stands for, or null for any other element.
umlClass* AsClass(myLoBase* obj) {
    // The type code is checked before the dynamic_cast, so links and other elements give null.
    umlObj* element = umlToCdObj(obj);
    return element && element->type == cdClass ? dynamic_cast<umlClass*>(element) : nullptr;
}

bool IsGeneralization(myLoLink* link) {
    umlObj* element = umlToCdObj(link);
    return element && element->type == cdGen;
}

// For example, stereotype "id" with private visibility gives "<<id>> - ", while an unspecified or
// unknown visibility gets two spaces in place of the sign.
std::string MemberPrefix(const std::string& stereotype, int visibility) {
    std::string text;
    if (!stereotype.empty())
        text = "<<" + stereotype + ">> ";
    switch (visibility) {
    case visPublic:
        return text + "+ ";
    case visPrivate:
        return text + "- ";
    case visProtected:
        return text + "# ";
    default:
        return text + "  ";
    }
}

// For example, a derived private attribute x of type int with default 0 reads "- /x: int=0".
std::string AttributeText(const umlAttribute& a) {
    std::string text = MemberPrefix(a.stereotype, a.visibility);
    if (a.derived)
        text += '/';
    text += a.name;
    if (!a.type.empty())
        text += ": " + a.type;
    if (!a.defValue.empty())
        text += '=' + a.defValue;
    return text;
}

std::string OperationText(const umlOperation& op) {
    std::string text = MemberPrefix(op.stereotype, op.visibility) + op.name + '(';
    // When parameters exist but showP is off, they collapse to "..."; showPT adds each parameter's
    // type and default, so f(a:int, b) returning void with both flags on reads "
    // f(a:int,b):void".
    if (!op.params.empty() && !op.showP)
        text += "...";
    else {
        for (size_t i = 0; i < op.params.size(); ++i) {
            const umlParameter& p = op.params[i];
            if (i > 0)
                text += ',';
            text += p.name;
            if (op.showPT && !p.type.empty())
                text += ':' + p.type;
            if (op.showPT && !p.defValue.empty())
                text += '=' + p.defValue;
        }
    }
    text += ')';
    if (!op.type.empty())
        text += ':' + op.type;
    return text;
}

// A long constraint of the widest line so far goes on a line of its own.
umlClassLine MakeLine(const umlClassView& view, const std::string& text,
                      const std::string& constraint, bool italic) {
    umlClassLine line;
    line.text = text;
    line.italic = italic;
    if (!constraint.empty()) {
        line.constraintText = " {" + constraint + "}";
        // Wraps only when both hold: "a constraint far longer than twenty" has 35 characters, but
        // stays on its member's line unless the view reports that line as the widest.
        if (umlCharCount(constraint) > kWrapThreshold &&
            view.IsWidestLine(line.text + line.constraintText)) {
            line.constraintText = kWrapIndent + line.constraintText;
            line.wrapped = true;
        }
    }
    return line;
}

// Widens and heightens the box by one member line.
void FitLine(umlObjNodeView& view, const umlClassLine& line, int lh, int& width, int& height) {
    const int textWidth = view.GetTextWidth(line.text, true, false, line.italic);
    const int constraintWidth = view.GetTextWidth(line.constraintText, true, false, false);
    // A wrapped line takes two line heights and the wider of its two parts; an unwrapped one takes
    // one height and the sum of both widths.
    if (line.wrapped) {
        width = std::max(width, std::max(textWidth, constraintWidth));
        height += 2 * lh;
    } else {
        width = std::max(width, textWidth + constraintWidth);
        height += lh;
    }
}

} // namespace

umlClass::umlClass() : showAttributes(true), showMethods(true) {
    type = cdClass;
    name = "NewClass";
    SetBackgroundColour(myColor(128, 255, 128));
}

umlClass::umlClass(const umlClass& other) = default;

umlClass::~umlClass() = default;

umlClassView* umlClass::ClassView() {
    return dynamic_cast<umlClassView*>(GetView());
}

void umlClass::CreateView() {
    SetView(new umlClassView(this));
    UpdateText();
}

myDrawable* umlClass::Clone() const {
    return new umlClass(*this);
}

void umlClass::PlaceAt(const wxPoint& p) {
    PlaceCentred(p, kDefaultWidth, kDefaultHeight);
}

void umlClass::UpdateText() {
    umlClassView* view = ClassView();
    if (!view)
        return;
    umlModelNode::UpdateText();
    // Cleared first so that repeated calls do not pile up duplicate lines.
    view->attributeLines.clear();
    view->operationLines.clear();
    // Hidden compartments contribute no lines, so RecalcSize leaves them out of the box.
    if (showAttributes) {
        for (const umlAttribute& a : attributes)
            view->attributeLines.push_back(MakeLine(*view, AttributeText(a), a.constraint, false));
    }
    if (showMethods) {
        for (const umlOperation& op : operations)
            view->operationLines.push_back(
                MakeLine(*view, OperationText(op), op.constraint, op.abstract));
    }
}

void umlClass::RecalcSize() {
    UpdateText();
    umlClassView* view = ClassView();
    if (!view)
        return;
    // Measurements run between BeginDraw and EndDraw, with the line height taken at the default
    // zoom.
    view->BeginDraw();
    const int lh = umlLineHeight(true, false);
    int width = 0, height = 0;
    view->FitHeader(name, !stereotype.empty(), !constraint.empty(), &width, &height);
    for (const umlClassLine& line : view->attributeLines)
        FitLine(*view, line, lh, width, height);
    for (const umlClassLine& line : view->operationLines)
        FitLine(*view, line, lh, width, height);
    // Two margins around the content, two more when there are operations and one more when there
    // are only attributes; with neither, the height is the header plus 2 margins.
    width += 2 * umlBoxMargin;
    height += 2 * umlBoxMargin;
    if (!view->operationLines.empty())
        height += 2 * umlBoxMargin;
    else if (!view->attributeLines.empty())
        height += umlBoxMargin;
    // Never smaller than 90 x 25.
    width = std::max(width, kDefaultWidth);
    height = std::max(height, kDefaultHeight);
    // The top-left corner stays fixed; only the bottom-right corner moves.
    SetRect(topLeft, wxPoint(topLeft.x + width, topLeft.y + height));
    view->EndDraw();
}

void umlClass::GetSuperclasses(std::vector<umlClass*>& out, bool recursive) {
    std::vector<const umlClass*> path;
    CollectSuperclasses(out, recursive, path);
}

// The path guard keeps a generalization cycle read from a file from recursing for ever; on an
// acyclic diagram it never triggers, so classes reached along two paths stay listed twice.
void umlClass::CollectSuperclasses(std::vector<umlClass*>& out, bool recursive,
                                   std::vector<const umlClass*>& path) {
    // The path holds the current chain of classes and is popped on return, so a class reached
    // along another branch is walked again.
    path.push_back(this);
    for (myLoLink* link : GetLinks()) {
        // Only generalizations starting at this class count, and their end is the superclass.
        if (!IsGeneralization(link) || AsClass(link->GetStart()) != this)
            continue;
        umlClass* super = AsClass(link->GetEnd());
        if (!super)
            continue;
        out.push_back(super);
        // A superclass already on the path is still listed but not descended into, which ends a
        // cycle after one repeat.
        if (recursive && std::find(path.begin(), path.end(), super) == path.end())
            super->CollectSuperclasses(out, true, path);
    }
    path.pop_back();
}

// Appends to both vectors in step, so signatures[i] belongs to ops[i]; an operation already
// present, including one from the caller's earlier contents, is skipped by pointer.
void umlClass::GetInheritedOperations(std::vector<umlOperation*>& ops,
                                      std::vector<std::string>& signatures, bool withPrivate) {
    std::vector<umlClass*> supers;
    GetSuperclasses(supers, true);
    for (umlClass* super : supers) {
        for (umlOperation& op : super->operations) {
            if (!withPrivate && op.visibility == visPrivate)
                continue;
            if (std::find(ops.begin(), ops.end(), &op) != ops.end())
                continue;
            ops.push_back(&op);
            std::string signature;
            op.GetSignature(signature);
            signatures.push_back(signature);
        }
    }
}

namespace {

// Walks down from b through the generalizations that end on it. A class already searched
// holds no path to a, so the walk visits each class once and ends on cycles.
bool DerivedFrom(umlClass* a, umlClass* b, std::set<const umlClass*>& searched) {
    if (!searched.insert(b).second)
        return false;
    for (myLoLink* link : b->GetLinks()) {
        // Follows generalizations that end on b; their start is a direct subclass.
        if (!IsGeneralization(link) || AsClass(link->GetEnd()) != b)
            continue;
        umlClass* sub = AsClass(link->GetStart());
        if (sub && (sub == a || DerivedFrom(a, sub, searched)))
            return true;
    }
    return false;
}

} // namespace

// True when a reaches b through one or more generalizations; a class is derived from itself only
// through a cycle.
bool umlCdIsDerivedFrom(umlClass* a, umlClass* b) {
    std::set<const umlClass*> searched;
    return DerivedFrom(a, b, searched);
}
