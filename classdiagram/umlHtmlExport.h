#ifndef UMLHTMLEXPORT_H
#define UMLHTMLEXPORT_H

#include <string>

// dst := src as page text: line breaks become <BR>, the second and later blanks of a run
// &nbsp;, and the characters that HTML gives a meaning (< > & ") their entities.
void umlHtmlEscape(const std::string& src, std::string& dst);

#endif
