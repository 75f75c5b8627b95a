/*
 * Writes a class diagram as an HTML page: the title, the diagram image, then one section for each
 * class. ExportHtml picks the classes and orders them by name through a map, and each one writes
 * itself through umlClass::WriteHtml. WriteHtml writes the class header, then passes each
 * attribute and operation to writers that share the member start, type, constraint, description
 * and end pieces. Every text goes through umlHtmlEscape except the image name, which only has its
 * markup characters replaced, so its blanks and line breaks stay as they are.
 */
#include "classdiagram/umlHtmlExport.h"

#include <map>
#include <ostream>
#include <vector>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"

namespace {

// The entity for a character that would otherwise be read as markup; null for any other.
const char* MarkupEntity(char c) {
    switch (c) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '"':
        return "&quot;";
    default:
        return nullptr;
    }
}

// Returns a new string, since umlHtmlEscape clears its output before it writes to it.
std::string Escaped(const std::string& text) {
    std::string html;
    umlHtmlEscape(text, html);
    return html;
}

// An attribute value keeps its blanks and line breaks: it names a file.
std::string EscapedAttribute(const std::string& text) {
    std::string html;
    for (char c : text) {
        const char* entity = MarkupEntity(c);
        html += entity ? entity : std::string(1, c);
    }
    return html;
}

// Each marker is three characters wide, blank on both sides. An unknown visibility gives three
// blanks, so every name starts at the same offset.
const char* VisibilityMarker(int visibility) {
    switch (visibility) {
    case visPublic:
        return " + ";
    case visPrivate:
        return " - ";
    case visProtected:
        return " # ";
    default:
        return "   ";
    }
}

// What attributes and operations share before their name, and after their type.
void WriteMemberStart(std::ostream& out, const std::string& stereotype, int visibility,
                      const std::string& name) {
    // An empty stereotype writes nothing, so the visibility marker opens the line.
    if (!stereotype.empty())
        out << "&lt;&lt;" << Escaped(stereotype) << ">>";
    out << VisibilityMarker(visibility) << "<B>" << Escaped(name) << "</B>";
}

void WriteType(std::ostream& out, const std::string& type) {
    if (!type.empty())
        out << ": " << Escaped(type);
}

void WriteConstraint(std::ostream& out, const std::string& constraint) {
    if (!constraint.empty())
        out << " {" << Escaped(constraint) << "}";
}

// The escaped description turns its line breaks into <BR>, so a multi-line description keeps its
// lines on the page.
void WriteDescription(std::ostream& out, const std::string& description) {
    const std::string html = Escaped(description);
    if (!html.empty())
        out << "<BR>" << html << '\n';
}

// The last member closes the Attributes or Operations blockquote that WriteHtml opened, and every
// other member ends with a blank line instead. For example, with three attributes the first two
// end with "<BR>\n<BR>\n" and the third ends with "<BR>\n</BLOCKQUOTE>\n".
void WriteMemberEnd(std::ostream& out, bool last) {
    out << "<BR>\n" << (last ? "</BLOCKQUOTE>\n" : "<BR>\n");
}

// A class-scope attribute is underlined over its name, type and constraint; "{ derived }" stays
// outside the underline.
void WriteAttribute(std::ostream& out, const umlAttribute& a, bool last) {
    if (a.classScope)
        out << "<U>";
    WriteMemberStart(out, a.stereotype, a.visibility, a.name);
    WriteType(out, a.type);
    WriteConstraint(out, a.constraint);
    if (a.classScope)
        out << "</U>";
    if (a.derived)
        out << " { derived }";
    WriteDescription(out, a.description);
    WriteMemberEnd(out, last);
}

void WriteOperation(std::ostream& out, const umlOperation& op, bool last) {
    // Class scope wins over abstract: underlined, not italic.
    const char* style = op.classScope ? "U" : op.abstract ? "I" : nullptr;
    if (style)
        out << '<' << style << '>';
    WriteMemberStart(out, op.stereotype, op.visibility, op.name);
    out << '(';
    // The separator is written only before the second and later parameters, and each type is
    // optional. For example, a(int) and b with no type give "(a: int, b)".
    for (std::size_t i = 0; i < op.params.size(); ++i) {
        out << (i ? ", " : "") << Escaped(op.params[i].name);
        WriteType(out, op.params[i].type);
    }
    out << ')';
    WriteType(out, op.type);
    WriteConstraint(out, op.constraint);
    if (style)
        out << "</" << style << '>';
    WriteDescription(out, op.description);
    WriteMemberEnd(out, last);
}

} // namespace

// A blank stays literal when it opens a run, and each later blank in the run becomes &nbsp;, so
// the page does not merge the run into one. For example, three blanks give " &nbsp;&nbsp;", and a
// blank at the very start is written as it is.
void umlHtmlEscape(const std::string& src, std::string& dst) {
    dst.clear();
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n')
            dst += "<BR>";
        else if (c == ' ' && i > 0 && src[i - 1] == ' ')
            dst += "&nbsp;";
        else if (const char* entity = MarkupEntity(c))
            dst += entity;
        else
            dst += c;
    }
}

// The outer blockquote holds the stereotype, constraint, description and member lists. Each member
// list closes its own inner blockquote through its last member, and the outer one is closed at the
// end.
void umlClass::WriteHtml(std::ostream& out) {
    out << "<P>\n<H2>" << Escaped(name) << "</H2>\n";
    std::vector<umlClass*> superclasses;
    // The superclass names follow, comma separated, in the order GetSuperclasses returns them;
    // with none, the "Derived from" line is left out.
    GetSuperclasses(superclasses, false);
    if (!superclasses.empty()) {
        out << "<B>Derived from: ";
        for (std::size_t i = 0; i < superclasses.size(); ++i)
            out << (i ? ", " : "") << Escaped(superclasses[i]->name);
        out << "</B>\n";
    }
    out << "<BLOCKQUOTE>\n";
    if (!stereotype.empty())
        out << "<B>Stereotype: </B>" << Escaped(stereotype) << "<BR>\n";
    if (!constraint.empty())
        out << "<B>Constraint: </B>" << Escaped(constraint) << "<BR>\n";
    const std::string html = Escaped(description);
    if (!html.empty())
        out << "<FONT SIZE=+1> <B>Description:</B> <FONT SIZE=-1><BR>\n" << html << '\n';
    if (!attributes.empty()) {
        out << "<H3>Attributes:</H3><BLOCKQUOTE>\n";
        for (std::size_t i = 0; i < attributes.size(); ++i)
            WriteAttribute(out, attributes[i], i + 1 == attributes.size());
    }
    if (!operations.empty()) {
        out << "<H3>Operations:</H3><BLOCKQUOTE>\n";
        for (std::size_t i = 0; i < operations.size(); ++i)
            WriteOperation(out, operations[i], i + 1 == operations.size());
    }
    out << "</BLOCKQUOTE>\n</P><BR>\n";
}

void umlDiagClass::ExportHtml(std::ostream& out, const std::string& image, int width, int height) {
    // An empty diagram writes nothing at all, not even the page frame.
    if (objects.empty())
        return;
    // A non-zero Count(true) limits the export to selected classes; otherwise every class is
    // written.
    const bool onlySelected = Count(true) > 0;
    out << "<HTML>\n<FONT FACE=\"Arial, sans-serif\" SIZE=-1><CENTER><H1>" << Escaped(title)
        << "</H1></CENTER>\n<BR>\n<img border=\"0\" src=\"" << EscapedAttribute(image)
        << "\" width=\"" << width << "\" height=\"" << height << "\">\n<BR><BR><BR>\n";
    // std::string orders by unsigned bytes, a prefix first; a later class of the same name
    // takes the earlier one's place.
    std::map<std::string, umlClass*> classes;
    for (myDrawable* object : objects) {
        // Objects that are not class-diagram classes give null from the casts, or have a type
        // other than cdClass, and are skipped.
        auto* element = dynamic_cast<umlClass*>(umlToCdObj(dynamic_cast<myLoBase*>(object)));
        if (element && element->type == cdClass && (!onlySelected || object->IsSelected()))
            classes[element->name] = element;
    }
    // The map yields the classes sorted by name, one section each.
    for (const auto& entry : classes)
        entry.second->WriteHtml(out);
    out << "</FONT></P>\n</HTML>\n";
}
