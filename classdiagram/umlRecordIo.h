#ifndef UMLRECORDIO_H
#define UMLRECORDIO_H

#include <istream>
#include <string>

class TiXmlElement;

// Appends an empty child element named `name` and returns it. Children are built in place: a
// copied subtree would be cloned again at every level.
TiXmlElement* umlXmlAddChild(TiXmlElement* element, const char* name);
// Appends a child element named `name`, holding `value` as text when it is not empty.
void umlXmlWriteText(TiXmlElement* element, const char* name, const std::string& value);
// Assigns the text of the first child named `name` to `field` when that child exists and holds
// text; otherwise `field` keeps its value.
void umlXmlReadText(const TiXmlElement* element, const char* name, std::string& field);
// Appends an empty child element named `name` when `flag` is set.
void umlXmlWriteFlag(TiXmlElement* element, const char* name, bool flag);
// Whether a child element named `name` exists.
bool umlXmlReadFlag(const TiXmlElement* element, const char* name);

// Legacy text records; the labels before the values are skipped with mySkipLegacy.
// The rest of the line, at most 255 characters; the newline stays in the stream. The stream's
// error state is cleared so that an empty line reads as "" and reading goes on.
void umlTextReadLine(std::istream& in, std::string& field);
// A description block: a length after a 16-character label, then after a 13-character label
// that many characters, newlines included. Ends early at a NUL (left in the stream) or at the
// end of input; the length comes from the file, so nothing is reserved for it.
void umlTextReadBlock(std::istream& in, std::string& text);
// A decimal number after optional blanks, any value but 0 meaning true; a missing or malformed
// number leaves the flag unchanged.
void umlTextReadFlag(std::istream& in, bool& flag);

#endif
