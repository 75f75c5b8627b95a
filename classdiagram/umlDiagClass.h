#ifndef UMLDIAGCLASS_H
#define UMLDIAGCLASS_H

#include <istream>
#include <ostream>
#include <string>

#include <wx/gdicmn.h>

#include "framework/UmlDiagram.h"

class umlAgg;
class umlAss;
class umlClass;
class umlDep;
class umlGen;
class umlNote;
class umlNoteLink;
class umlObj;
class umlPackage;
class umlRect;
class umlText;

// The document of a class diagram: its elements, the values file it names, the factories the
// window's tools call, the rules for which links may join which elements, and its file header.
class umlDiagClass : public UmlDiagram {
public:
    umlDiagClass();

    // Box elements, placed at a point in diagram coordinates, with a view, sized.
    umlClass* AddClass(const wxPoint& p);
    umlPackage* AddPackage(const wxPoint& p);
    umlNote* AddNote(const wxPoint& p);
    umlText* AddText(const wxPoint& p);
    umlRect* AddRect(const wxPoint& p);

    // Links from the element under p1 to the element under p2; null when the pair is not
    // allowed, and then nothing changes.
    umlGen* AddGen(const wxPoint& p1, const wxPoint& p2);
    umlDep* AddDep(const wxPoint& p1, const wxPoint& p2);
    umlAss* AddAss(const wxPoint& p1, const wxPoint& p2);
    umlAgg* AddAgg(const wxPoint& p1, const wxPoint& p2);
    umlNoteLink* AddNoteLink(const wxPoint& p1, const wxPoint& p2);

    // The HTML documentation page: the picture, then a section per class (only the selected
    // ones when anything is selected), sorted by name. Writes nothing for an empty diagram.
    void ExportHtml(std::ostream& out, const std::string& image, int width, int height);

    std::string valuesFileName;

protected:
    void SaveXmlHeaderFields(TiXmlElement* diagram) override;
    void LoadXmlHeaderFields(const TiXmlElement* diagram) override;
    void LoadTextHeader(std::istream& in) override;

private:
    umlObj* ObjAt(const wxPoint& p);
    // A link whose two ends both pass the test, in any combination, the same element included.
    template <class Link>
    Link* AddLinkBetween(const wxPoint& p1, const wxPoint& p2, bool (*endAllowed)(const umlObj*));
};

#endif
