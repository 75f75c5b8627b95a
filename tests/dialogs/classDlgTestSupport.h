/*
 * Dump turns one umlClass into text with one line for the class itself, one per attribute, and one
 * per operation, each operation followed by indented lines for its parameters. Tests can then
 * compare a class before and after a dialog with a single string check, and a failure shows which
 * field differs.
 */
#ifndef TESTS_CLASSDLGTESTSUPPORT_H
#define TESTS_CLASSDLGTESTSUPPORT_H

#include <sstream>
#include <string>

#include "classdiagram/umlClass.h"

// Every field the class dialog can change, as one text, so two states of a class compare whole.
inline std::string Dump(const umlClass& c) {
    std::ostringstream out;
    // Fields are separated by "|" and led by short tags. Booleans print as 0 or 1, since no
    // boolalpha is set.
    out << "name=" << c.name << "|st=" << c.stereotype << "|co=" << c.constraint
        << "|de=" << c.description << "|sa=" << c.showAttributes << "|sm=" << c.showMethods << "\n";
    for (const umlAttribute& a : c.attributes)
        out << "A " << a.name << "|" << a.type << "|" << a.defValue << "|" << a.classScope << "|"
            << a.visibility << "|" << a.stereotype << "|" << a.constraint << "|" << a.description
            << "|" << a.derived << "\n";
    for (const umlOperation& o : c.operations) {
        out << "O " << o.name << "|" << o.type << "|" << o.classScope << "|" << o.abstract << "|"
            << o.visibility << "|" << o.stereotype << "|" << o.constraint << "|" << o.description
            << "|" << o.showP << "|" << o.showPT << "\n";
        // Parameters are listed under their own operation, so moving a parameter from one
        // operation to another changes the text.
        for (const umlParameter& p : o.params)
            out << "  P " << p.name << "|" << p.type << "|" << p.defValue << "\n";
    }
    return out.str();
}

#endif
