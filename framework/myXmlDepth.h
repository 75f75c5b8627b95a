#ifndef MYXMLDEPTH_H
#define MYXMLDEPTH_H

#include <string_view>

// TinyXML parses (and frees) nested elements recursively, so a file of a few hundred kilobytes
// of nested tags overflows the stack. Readers check the nesting before parsing: this tells
// whether elements in the text nest deeper than the limit (comments, declarations, CDATA and
// quoted attribute values are skipped; an unterminated one ends the scan).
bool myXmlNestsDeeperThan(std::string_view text, int limit);

#endif
