#ifndef UMLDIAGRAM_H
#define UMLDIAGRAM_H

#include <cstddef>
#include <istream>

#include <wx/gdicmn.h>

#include "framework/myLoContainer.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"

// The diagram kinds' type codes, as files, the clipboard and the windows know them.
enum umlDiagramKind {
    umlClassDiagram = 1,
    umlSequenceDiagram = 2,
    umlStateDiagram = 3,
    umlActivityDiagram = 4,
    umlUseCaseDiagram = 5,
};

// One element kind of a diagram: its type code and how a new one is made.
struct umlElementType {
    int code;
    myDrawable* (*make)();
    // Whether the old text form has records of it.
    bool inLegacyText;
};

template <class Element> myDrawable* umlMakeElement() {
    return new Element;
}

// What the files of a diagram kind hold: its type code, the DiagramType text, how an element's
// tag is read, and its element types.
struct umlDiagramFormat {
    int diagramType;
    const char* typeName;
    // The type code of a tag, 0 for a tag that names no element of the kind.
    int (*tagToType)(const char* tag);
    const umlElementType* types;
    std::size_t typeCount;
};

// The base of every diagram kind's document: it reads and writes the kind's file header and
// element list as the kind's format says.
class UmlDiagram : public myLoContainer {
public:
    // Creates the clipboard when none exists yet.
    explicit UmlDiagram(const umlDiagramFormat& format);

    int GetDiagramType() const override { return format.diagramType; }
    // The clipboard holds clones copied from a diagram of this one's kind.
    bool CanPaste() const override;

    // DiagramType and Version, then the kind's own fields.
    void SaveXmlHeader(TiXmlElement* diagram) override;
    // Begins, reads every record the source yields in file order, ends.
    void LoadXmlObjects(TiXmlElement* diagram, myXmlRecordSource& records) override;
    // The kind's header, then after 12 characters the element count and per element 7
    // characters, its type code and its record. An unreadable count or code ends the list.
    void LoadTextObjects(std::istream& in) override;

    // The steps of reading an XML element list, for readers that meet the records one at a
    // time. Begin is false for a file of another kind (or one whose kind is left blank): then
    // nothing is read and no fix-up runs. A record whose tag names no element is skipped.
    bool BeginXmlObjects(const TiXmlElement* diagram);
    void LoadXmlElement(TiXmlElement* record);
    void EndXmlObjects(TiXmlElement* diagram);

    // A new element of a type code; null for a code the kind has no element for, or (from
    // legacy text) one the old text form has no record of.
    myDrawable* NewElement(int code, bool fromLegacyText) const;

protected:
    // The kind's own header fields.
    virtual void SaveXmlHeaderFields(TiXmlElement*) {}
    virtual void LoadXmlHeaderFields(const TiXmlElement*) {}
    // The legacy header after the title line, up to the element count's label.
    virtual void LoadTextHeader(std::istream&) {}

    // The layout object under p, null on empty canvas.
    myLoBase* ElementAt(const wxPoint& p) { return dynamic_cast<myLoBase*>(ObjectAt(p)); }
    // Gives a newly placed node its view, adds it and fits its size.
    template <class Node> Node* AddBox(Node* node) {
        node->CreateView();
        Add(node);
        node->RecalcSize();
        return node;
    }
    // A new link of the class from start (pressed at p1) to end (released at p2), with its view.
    template <class Link>
    Link* AddLink(myLoNode* start, myLoNode* end, const wxPoint& p1, const wxPoint& p2) {
        auto* link = new Link;
        link->CreateView();
        link->Connect(start, end, p1, p2);
        Add(link);
        return link;
    }
    // A new link from the element under p1 to another one under p2 when allowed(start, end)
    // holds for the two (myLoBase pointers); null, and nothing changes, otherwise.
    template <class Link, class Allowed>
    Link* AddLinkWhere(const wxPoint& p1, const wxPoint& p2, Allowed allowed) {
        myLoBase* start = ElementAt(p1);
        myLoBase* end = ElementAt(p2);
        if (!start || !end || start == end || !allowed(start, end))
            return nullptr;
        auto* startNode = dynamic_cast<myLoNode*>(start);
        auto* endNode = dynamic_cast<myLoNode*>(end);
        return startNode && endNode ? AddLink<Link>(startNode, endNode, p1, p2) : nullptr;
    }

private:
    const umlDiagramFormat format;
};

#endif
