#ifndef MYXMLDEPTH_H
#define MYXMLDEPTH_H

#include <string_view>

// TinyXML parses (and frees) nested elements recursively, so a file of a few hundred kilobytes
// of nested tags overflows the stack. Readers check the nesting before parsing: this tells
// whether elements in the text nest deeper than the limit (comments, declarations, CDATA and
// quoted attribute values are skipped; an unterminated one ends the scan).
bool myXmlNestsDeeperThan(std::string_view text, int limit);

// Where a file's text starts after an optional UTF-8 byte order mark.
std::size_t myXmlContentStart(std::string_view bytes);

// Whether a file is read as XML: its first non-blank byte after an optional UTF-8 byte order mark
// is '<'.
bool myLooksLikeXml(std::string_view bytes);

#endif
