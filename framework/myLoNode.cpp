/*
 * Keeps a node's rectangle and the list of links attached to it, and passes each move, resize,
 * draw, erase and selection on to those links. The readers fill the list with placeholder links
 * that carry only an object number. ResolveRefs must run after reading: it swaps each placeholder
 * for the document's link with that number and deletes the placeholders. Until then the node owns
 * them, and its destructor deletes the entries rather than detaching them. Saving writes both
 * corners and the number of each link, which is the form the readers take back.
 */
#include "framework/myLoNode.h"

#include <algorithm>

#include <tinyxml.h>

#include "framework/myLoLink.h"
#include "framework/myObjIdMap.h"
#include "framework/myRecordIo.h"

namespace {

// Writes a point as a child element with X and Y attributes, the form LoadCorner reads.
void SaveCorner(TiXmlElement* parent, const char* name, const wxPoint& p) {
    auto* child = new TiXmlElement(name);
    child->SetAttribute("X", p.x);
    child->SetAttribute("Y", p.y);
    parent->LinkEndChild(child);
}

// A missing element or attribute keeps the coordinate.
void LoadCorner(TiXmlElement* parent, const char* name, wxPoint& p) {
    if (const TiXmlElement* child = parent->FirstChildElement(name)) {
        child->QueryIntAttribute("X", &p.x);
        child->QueryIntAttribute("Y", &p.y);
    }
}

// True when e lies on or outside the span from low to high shifted by d. The sums are done in long
// long, so a shift near the int limits cannot overflow. Example: low 10, high 50, d 5 gives
// 15..55; e 15 cuts, e 30 does not.
bool Cuts(int e, int low, int high, int d) {
    const long long lo = static_cast<long long>(low) + d;
    const long long hi = static_cast<long long>(high) + d;
    return e <= lo || e >= hi;
}

} // namespace

myLoNode::myLoNode(bool resizable) : myLoBase(resizable) {
    linkKind = 0;
}

myLoNode::myLoNode(const myLoNode& other)
    : myLoBase(other), topLeft(other.topLeft), bottomRight(other.bottomRight), links(other.links),
      slideEnds(other.slideEnds) {}

myLoNode::~myLoNode() {
    for (myLoLink* link : links) {
        // Placeholders belong to this node and are deleted; real links only forget this node.
        if (holdsPlaceholders)
            delete link;
        else
            link->DetachNode(this);
    }
}

void myLoNode::AddLink(myLoLink* link) {
    links.push_back(link);
}

void myLoNode::RemoveLink(myLoLink* link) {
    const auto it = std::find(links.begin(), links.end(), link);
    // Only the first matching entry is erased; a link that is not listed is ignored.
    if (it != links.end())
        links.erase(it);
}

void myLoNode::DropLinks(const std::unordered_set<const myLoLink*>& gone) {
    links.erase(std::remove_if(links.begin(), links.end(),
                               [&](const myLoLink* link) { return gone.count(link) != 0; }),
                links.end());
}

void myLoNode::SetRect(const wxPoint& p1, const wxPoint& p2) {
    // The links still see the old rectangle, because the corners are assigned only after this
    // loop.
    for (myLoLink* link : links)
        link->OnNodeResize(this, p1, p2);
    topLeft = p1;
    bottomRight = p2;
}

void myLoNode::SnapToBorder(wxPoint*) {}

bool myLoNode::WouldCutLinks(int dx, int dy) const {
    for (myLoLink* link : links) {
        const int count = link->GetCount();
        if (count == 0)
            continue;
        // Index 0 is the start end and count - 1 the end end. A self link has both ends on this
        // node, so both are tested; a one-point link tests point 0 twice.
        for (int i : {0, count - 1}) {
            myLoNode* node = i == 0 ? link->GetStart() : link->GetEnd();
            if (node != this)
                continue;
            const myPoint& e = *link->GetPoint(i);
            // Example: the span is 10..50 and dx is -5, so it becomes 5..45, and an end at x 45
            // would sit on the edge.
            if (dx != 0 && Cuts(e.x, topLeft.x, bottomRight.x, dx))
                return true;
            if (dy != 0 && Cuts(e.y, topLeft.y, bottomRight.y, dy))
                return true;
        }
    }
    return false;
}

bool myLoNode::IsNode() const {
    return true;
}

bool myLoNode::IsLink() const {
    return false;
}

void myLoNode::GetBounds(int* left, int* right, int* top, int* bottom) const {
    *left = topLeft.x;
    *right = bottomRight.x;
    *top = topLeft.y;
    *bottom = bottomRight.y;
}

void myLoNode::MoveBy(int dx, int dy) {
    // Saturating addition keeps a large offset from overflowing; the corners stop at the int
    // limits.
    topLeft = wxPoint(myAddClamped(topLeft.x, dx), myAddClamped(topLeft.y, dy));
    bottomRight = wxPoint(myAddClamped(bottomRight.x, dx), myAddClamped(bottomRight.y, dy));
    // With linksFollow clear, the attached links stay where they are.
    if (linksFollow) {
        for (myLoLink* link : links)
            link->OnNodeMoved(this, dx, dy);
    }
}

void myLoNode::Draw() {
    myDrawable::Draw();
    if (linksFollow) {
        for (myLoLink* link : links)
            link->Redraw(true);
    }
}

void myLoNode::DrawOutline() {
    myDrawable::DrawOutline();
    if (linksFollow) {
        for (myLoLink* link : links)
            link->DrawOutline();
    }
}

void myLoNode::Erase() {
    myDrawable::Erase();
    if (linksFollow) {
        for (myLoLink* link : links)
            link->Erase();
    }
}

void myLoNode::Select(bool s) {
    myDrawable::Select(s);
    for (myLoLink* link : links) {
        // Deselecting a node deselects all of its links. Selecting it selects a link only when the
        // link's other end is already selected, so a link is selected together with both of its
        // nodes; a null other end selects nothing.
        if (!s) {
            link->Select(false);
        } else if (linksFollow) {
            myLoNode* other = link->GetOtherEnd(this);
            if (other && other->IsSelected())
                link->Select(true);
        }
    }
}

// Placeholders are deleted whenever this node made them, whatever the caller asks, so that a
// real link is never deleted here and a placeholder never outlives the resolution.
void myLoNode::ResolveRefs(const myObjIdMap& objects, bool) {
    // The swap empties the list, so the found links go into a fresh one in the old order. An entry
    // whose number names no link in the map is dropped.
    std::vector<myLoLink*> old;
    old.swap(links);
    for (myLoLink* entry : old) {
        if (myLoLink* found = objects.FindLink(entry->GetObjId()))
            links.push_back(found);
    }
    // The old entries are deleted only after every lookup, because each lookup reads the entry's
    // number.
    if (holdsPlaceholders) {
        for (myLoLink* entry : old)
            delete entry;
        holdsPlaceholders = false;
    }
}

void myLoNode::PlaceCentred(const wxPoint& p, int width, int height) {
    // The halves truncate toward zero: width 5 at x 10 gives left 8 and right 13.
    topLeft = wxPoint(p.x - width / 2, p.y - height / 2);
    bottomRight = wxPoint(topLeft.x + width, topLeft.y + height);
}

void myLoNode::SaveXml(TiXmlElement* element) {
    myDrawable::SaveXml(element);
    myLoBase::SaveXml(element);
    SaveCorner(element, "ptul", topLeft);
    SaveCorner(element, "ptdr", bottomRight);
    auto* list = new TiXmlElement("links");
    // The num attribute is written, but LoadXml counts the link children instead of reading it.
    list->SetAttribute("num", static_cast<int>(links.size()));
    for (myLoLink* link : links) {
        auto* entry = new TiXmlElement("link");
        entry->SetAttribute("id", link->GetObjId());
        list->LinkEndChild(entry);
    }
    element->LinkEndChild(list);
}

void myLoNode::LoadXml(TiXmlElement* element) {
    myDrawable::LoadXml(element);
    myLoBase::LoadXml(element);
    LoadCorner(element, "ptul", topLeft);
    LoadCorner(element, "ptdr", bottomRight);
    const TiXmlElement* list = element->FirstChildElement("links");
    if (!list)
        return;
    for (const TiXmlElement* entry = list->FirstChildElement("link"); entry;
         entry = entry->NextSiblingElement("link")) {
        int id = 0;
        // An entry with no readable id is skipped.
        if (entry->QueryIntAttribute("id", &id) == TIXML_SUCCESS)
            AddPlaceholderLink(id);
    }
}

void myLoNode::LoadText(std::istream& in) {
    myDrawable::LoadText(in);
    myLoBase::LoadText(in);
    // Each skip passes the fixed-width label that stands before a value.
    mySkipLegacy(in, 7);
    in >> topLeft.x >> topLeft.y;
    mySkipLegacy(in, 7);
    in >> bottomRight.x >> bottomRight.y;
    int count = 0;
    mySkipLegacy(in, 12);
    in >> count;
    for (int i = 0; i < count; ++i) {
        int id = 0;
        mySkipLegacy(in, 13);
        // A failed read ends the list early, so a count larger than the data makes no extra
        // placeholders.
        if (!(in >> id))
            break;
        AddPlaceholderLink(id);
    }
}

myDrawable* myLoNode::Clone() const {
    return new myLoNode(*this);
}

void myLoNode::AddPlaceholderLink(int id) {
    // Made unattached and carrying only the number, to be swapped in ResolveRefs.
    auto* placeholder = new myLoLink(false);
    placeholder->SetObjId(id);
    links.push_back(placeholder);
    holdsPlaceholders = true;
}
