/*
 * Gives the class-diagram tests a fully filled sample class and a text dump of a document, for
 * comparing what a diagram file keeps before and after saving or loading. The dump casts each
 * object to every element kind it may be and appends that kind's fields. Links name their ends by
 * list position, so the dump does not depend on object numbers.
 */
#ifndef TESTS_CLASSDIAGRAMTESTSUPPORT_H
#define TESTS_CLASSDIAGRAMTESTSUPPORT_H

#include <sstream>
#include <string>

#include "cdCanvas.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlRelations.h"
#include "support/documentText.h"

// A class with one member of each kind and every field set.
inline umlClass SampleClass() {
    umlClass c;
    // Every field holds a non-empty value, so any field a save or load drops shows up in the dump.
    c.name = "Order";
    c.stereotype = "entity";
    c.constraint = "persistent";
    umlAttribute a("total");
    a.type = "double";
    a.defValue = "0.0";
    a.classScope = true;
    a.visibility = visPrivate;
    a.stereotype = "id";
    a.constraint = "positive";
    // The embedded newline checks that descriptions of several lines survive.
    a.description = "Sum of\nall lines";
    a.derived = true;
    umlOperation op("add");
    op.type = "bool";
    op.classScope = true;
    op.abstract = true;
    op.visibility = visProtected;
    op.stereotype = "command";
    op.constraint = "atomic";
    op.description = "Adds a line";
    op.showP = false;
    op.showPT = false;
    umlParameter p("line");
    p.type = "Line";
    p.defValue = "none";
    // The second parameter has only a name, so the defaults a parameter gets from its constructor
    // are kept too.
    op.params = {p, umlParameter("count")};
    // An attribute with an empty name covers the empty case next to the filled one.
    c.attributes = {a, umlAttribute("")};
    c.operations = {op};
    return c;
}

// Everything a diagram file keeps of a document, one line per element, with link ends named by
// list position so that two documents compare whatever numbers their objects carry.
inline std::string Describe(const umlDiagClass& document) {
    // Positions are computed once for the whole list, and LinkText uses them to name the ends of
    // each link.
    const auto position = ListPositions(document);
    std::ostringstream out;
    for (myDrawable* object : document.GetObjects()) {
        // Objects that are not myLoBase, or that umlToCdObj does not map, still get a line, so
        // dumps with different object counts differ.
        umlObj* element = umlToCdObj(dynamic_cast<myLoBase*>(object));
        if (!element) {
            out << "not an element\n";
            continue;
        }
        const myColor& bg = *object->GetBackgroundColour();
        const myColor& fg = *object->GetForegroundColour();
        // Without std::boolalpha the bool flags further down print as 1 or 0.
        out << umlCdTypeToTag(element->type) << " '" << element->description << "' bg " << bg.r
            << ',' << bg.g << ',' << bg.b << " fg " << fg.r << ',' << fg.g << ',' << fg.b;
        // Only nodes have a rectangle; the ends of links come from LinkText instead.
        if (auto* node = dynamic_cast<myLoNode*>(object))
            out << " rect " << node->GetTopLeft().x << ',' << node->GetTopLeft().y << ' '
                << node->GetBottomRight().x << ',' << node->GetBottomRight().y;
        if (auto* named = dynamic_cast<umlObjNode*>(element))
            out << " name '" << named->name << "'";
        if (auto* model = dynamic_cast<umlModelObj*>(element))
            out << " <<" << model->stereotype << ">> {" << model->constraint << '}';
        out << LinkText(object, position);
        if (auto* c = dynamic_cast<umlClass*>(element)) {
            // The two flags print side by side, e.g. " show 10" for attributes shown and methods
            // hidden.
            out << " show " << c->showAttributes << c->showMethods;
            // Each member goes on its own indented line, so a mismatch points at that member.
            for (const umlAttribute& a : c->attributes)
                out << "\n  attribute " << a.name << ':' << a.type << '=' << a.defValue << " vis "
                    << a.visibility << " scope " << a.classScope << " derived " << a.derived
                    << " <<" << a.stereotype << ">> {" << a.constraint << "} '" << a.description
                    << "'";
            for (const umlOperation& o : c->operations) {
                out << "\n  operation " << o.name << ':' << o.type << " vis " << o.visibility
                    << " scope " << o.classScope << " abstract " << o.abstract << " show "
                    << o.showP << o.showPT << " <<" << o.stereotype << ">> {" << o.constraint
                    << "} '" << o.description << "'";
                for (const umlParameter& p : o.params)
                    out << " (" << p.name << ':' << p.type << '=' << p.defValue << ')';
            }
        }
        // The casts are separate ifs, so an element that matches several kinds gets the fields of
        // each.
        if (auto* d = dynamic_cast<umlDep*>(element))
            out << " label '" << d->label << "'";
        if (auto* a = dynamic_cast<umlAss*>(element))
            out << " roles '" << a->roleA << "' '" << a->roleB << "' mult '" << a->multA << "' '"
                << a->multB << "' nav " << a->navigableA << a->navigableB << " derived "
                << a->derivedA << a->derivedB;
        if (auto* g = dynamic_cast<umlAgg*>(element))
            out << " roles '" << g->roleA << "' '" << g->roleB << "' mult '" << g->multA << "' '"
                << g->multB << "' composition " << g->composition;
        // Each element ends with a newline, including one with no kind-specific fields.
        out << '\n';
    }
    return out.str();
}

#endif
