#include "sequence/umlDiagSequence.h"

#include <iomanip>
#include <iterator>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "classdiagram/umlAnnotationPlacing.h"
#include "framework/myLinkObjCopied.h"
#include "framework/myRecordIo.h"
#include "sequence/umlSdAnnotations.h"
#include "sequence/umlSdMessage.h"
#include "sequence/umlSdObject.h"

namespace {

const umlElementType kElementTypes[] = {
    {sdObject, umlMakeElement<umlSdObject>, true},   {sdActBox, umlMakeElement<umlSdActBox>, true},
    {sdMessage, umlMakeElement<umlSdMessage>, true}, {sdNote, umlMakeElement<umlSdNote>, true},
    {sdText, umlMakeElement<umlSdText>, true},
};

const umlDiagramFormat kFormat = {umlSequenceDiagram, "Sequence Diagram", umlSdTagToType,
                                  kElementTypes, std::size(kElementTypes)};

// A message leaves a new activation box this far below the box's top.
const int kBelowBoxTop = 5;
// A self message on a new box runs down this far.
const int kSelfMessageHeight = 20;
// A box placed above the head's bottom starts this far below it.
const int kGapUnderHead = 20;

// Whether y lies strictly between the node's top and bottom, where a message end can slide.
bool StrictlyInside(const myLoNode* node, int y) {
    return node->GetTopLeft().y < y && y < node->GetBottomRight().y;
}

myLoNode* AsNode(umlSdObj* element) {
    return dynamic_cast<myLoNode*>(element);
}

} // namespace

umlDiagSequence::umlDiagSequence() : UmlDiagram(kFormat) {}

umlSdObject* umlDiagSequence::AddObject(const wxPoint& p) {
    auto* element = new umlSdObject;
    element->PlaceAt(p);
    return AddBox(element);
}

umlSdNote* umlDiagSequence::AddNote(const wxPoint& p) {
    return AddBox(umlPlaceNote<umlSdNote>(p));
}

umlSdText* umlDiagSequence::AddText(const wxPoint& p) {
    return AddBox(umlPlaceText<umlSdText>(p));
}

umlSdObj* umlDiagSequence::SdAt(const wxPoint& p) {
    return umlToSdObj(ObjectAt(p));
}

umlSdObject* umlDiagSequence::FindObjectAt(const wxPoint& p) {
    for (myDrawable* element : objects) {
        auto* object = dynamic_cast<umlSdObject*>(element);
        if (object && object->GetTopLeft().x < p.x && p.x < object->GetBottomRight().x &&
            object->GetTopLeft().y < p.y)
            return object;
    }
    return nullptr;
}

// Under time synchronisation every message made here is horizontal with both ends strictly
// inside their boxes (or the head it ends at), where it can slide: a press just under a head,
// whose new box is pushed below the head, makes the message at the pushed box's height, and a
// drag whose ends cannot all lie inside their boxes at one height makes none.
umlSdMessage* umlDiagSequence::AddMessage(const wxPoint& press, const wxPoint& release) {
    wxPoint p = press, r = release;
    const bool sync = forceTimeSync;
    if (sync) {
        if (!SdAt(p))
            if (umlSdObject* column = FindObjectAt(p)) {
                const int headBottom = column->GetBottomRight().y;
                if (p.y - kBelowBoxTop < headBottom)
                    p.y = headBottom + kGapUnderHead + kBelowBoxTop;
            }
        r.y = p.y;
    }
    umlSdObj* start = SdAt(p);
    umlSdObj* end = SdAt(r);
    if (start && start->type != sdActBox)
        return nullptr;
    if (end && end->type != sdObject && end->type != sdActBox)
        return nullptr;
    umlSdObject* startObject = start ? nullptr : FindObjectAt(p);
    if (!start && !startObject)
        return nullptr;

    if (sync) {
        if (start && !StrictlyInside(AsNode(start), p.y))
            return nullptr;
        if (end && end != start && !StrictlyInside(AsNode(end), r.y))
            return nullptr;
        if (!end)
            if (umlSdObject* endObject = FindObjectAt(r))
                if (endObject != startObject && r.y - kBelowBoxTop < endObject->GetBottomRight().y)
                    return nullptr;
    }

    umlSdActBox* newBox = nullptr;
    if (!start) {
        wxPoint at(p.x, p.y - kBelowBoxTop);
        newBox = startObject->AddActBox(at);
        newBox->CreateView();
        p.y = at.y + kBelowBoxTop;
        start = newBox;
        p.x = p.x < r.x ? newBox->GetBottomRight().x : newBox->GetTopLeft().x;
    }

    if (!end) {
        umlSdObject* endObject = FindObjectAt(r);
        if (!endObject) {
            if (newBox) {
                startObject->RemoveActBox(newBox);
                Remove(newBox);
            }
            return nullptr;
        }
        if (endObject == startObject) {
            end = start;
            p.x = r.x = newBox->GetBottomRight().x;
            r.y = p.y + kSelfMessageHeight;
        } else {
            wxPoint at(r.x, r.y - kBelowBoxTop);
            umlSdActBox* endBox = endObject->AddActBox(at);
            endBox->CreateView();
            r.y = at.y + kBelowBoxTop;
            end = endBox;
            r.x = p.x < r.x ? endBox->GetTopLeft().x : endBox->GetBottomRight().x;
        }
    } else if (startObject && AsNode(end) == startObject) {
        end = start;
        r.x = p.x;
        r.y = p.y + kSelfMessageHeight;
    } else if (sync && start == end) {
        r.y = release.y;
        if (!StrictlyInside(AsNode(start), r.y))
            return nullptr;
    }

    auto* message = new umlSdMessage;
    message->CreateView();
    message->Connect(AsNode(start), AsNode(end), p, r);
    Add(message);
    return message;
}

void umlDiagSequence::RemoveBoxesOf(umlSdObject* object) {
    // Taken off the list first, so that no box looks for itself in it when it goes.
    std::vector<umlSdActBox*> boxes;
    boxes.swap(object->actBoxes);
    for (umlSdActBox* box : boxes) {
        box->SetOwner(nullptr);
        if (objects.contains(box))
            myLoContainer::Remove(box);
    }
}

void umlDiagSequence::Remove(myDrawable* object) {
    if (auto* lifeline = dynamic_cast<umlSdObject*>(object))
        RemoveBoxesOf(lifeline);
    myLoContainer::Remove(object);
}

void umlDiagSequence::DeleteSelected() {
    std::vector<umlSdObject*> going;
    for (myDrawable* element : objects)
        if (auto* lifeline = dynamic_cast<umlSdObject*>(element))
            if (lifeline->IsSelected())
                going.push_back(lifeline);
    for (umlSdObject* lifeline : going)
        RemoveBoxesOf(lifeline);
    myLoContainer::DeleteSelected();
}

void umlDiagSequence::MoveSelection(const wxPoint& from, const wxPoint& to) {
    bool onlyMessages = true;
    for (myDrawable* element : objects) {
        umlSdObj* sd = umlToSdObj(element);
        if (element->IsSelected() && (!sd || sd->type != sdMessage)) {
            onlyMessages = false;
            break;
        }
    }
    if (onlyMessages) {
        for (myDrawable* element : objects)
            if (element->IsSelected())
                if (auto* message = dynamic_cast<myLoLink*>(element))
                    message->MoveLinkBy(from, to);
        return;
    }
    const int dx = to.x - from.x;
    const int dy = forceTimeSync && !AllSelected() ? 0 : to.y - from.y;
    MoveBy(dx, dy, true);
}

bool umlDiagSequence::AllSelected() const {
    const auto selected = [](const myLoNode* node) { return node && node->IsSelected(); };
    for (myDrawable* element : objects) {
        umlSdObj* sd = umlToSdObj(element);
        auto* message = dynamic_cast<myLoLink*>(element);
        if (!sd || sd->type != sdMessage || !message)
            continue;
        const bool ends = selected(message->GetStart()) && selected(message->GetEnd());
        const bool either = selected(message->GetStart()) || selected(message->GetEnd());
        if (message->IsSelected() ? !ends : either)
            return false;
    }
    return true;
}

int umlDiagSequence::Paste(myDrawable** single, const wxPoint* at) {
    // A box moves sideways only with its selected object, and an object is selected once it has
    // a view: the objects get theirs before any box is moved.
    if (CanPaste())
        for (myDrawable* clone : gClipboard->GetClones())
            if (dynamic_cast<umlSdObject*>(clone)) {
                clone->CreateView();
                clone->myDrawable::Select(true);
            }
    return UmlDiagram::Paste(single, at);
}

void umlDiagSequence::SaveXmlHeaderFields(TiXmlElement* diagram) {
    myXmlWriteFlag(diagram, "forceTimeSync", forceTimeSync);
}

void umlDiagSequence::LoadXmlHeaderFields(const TiXmlElement* diagram) {
    forceTimeSync = myXmlReadFlag(diagram, "forceTimeSync");
}

// The version word is not used. A flag that cannot be read ends the reading and keeps the
// flag.
void umlDiagSequence::LoadTextHeader(std::istream& in) {
    std::string version;
    mySkipLegacy(in, 10);
    in >> std::setw(31) >> version;
    mySkipLegacy(in, 16);
    int flag = 0;
    if (in >> flag)
        forceTimeSync = flag != 0;
}

bool umlSdForceTimeSync(myDrawable& element) {
    auto* document = dynamic_cast<umlDiagSequence*>(element.GetOwnerRef());
    return document && document->forceTimeSync;
}
