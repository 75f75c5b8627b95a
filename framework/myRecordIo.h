#ifndef MYRECORDIO_H
#define MYRECORDIO_H

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

// The primitives every element record of the diagram files is made of, in XML and in the old
// fixed-width text form.

// Starts a file of the program's own: the declaration (version 1.0, standalone) and the root
// element, which it returns.
TiXmlElement* myXmlStartFile(TiXmlDocument* document, const char* root);
// Appends an empty child element named `name` and returns it. Children are built in place: a
// copied subtree would be cloned again at every level.
TiXmlElement* myXmlAddChild(TiXmlElement* element, const char* name);
// Appends a child element named `name`, holding `value` as text when it is not empty (or always,
// when asked: `<name></name>` rather than `<name />`), and returns it.
TiXmlElement* myXmlWriteText(TiXmlElement* element, const char* name, const std::string& value,
                             bool textWhenEmpty = false);
// Assigns the text of the first child named `name` to `field` when that child exists and holds
// text; otherwise `field` keeps its value. Returns the child, null when there is none.
const TiXmlElement* myXmlReadText(const TiXmlElement* element, const char* name,
                                  std::string& field);
// The number of child elements named `name` (none under a null element), for reserving room
// before reading them.
std::size_t myXmlCountChildren(const TiXmlElement* element, const char* name);
// Appends an empty child element named `name` when `flag` is set.
void myXmlWriteFlag(TiXmlElement* element, const char* name, bool flag);
// Whether a child element named `name` exists.
bool myXmlReadFlag(const TiXmlElement* element, const char* name);

// The old text form as its readers take it: each CR LF read as LF, because the files were
// written on Windows in text mode. A lone CR stays.
std::string myLegacyLines(std::string_view bytes);
// Skips the label characters before a value, line ends included.
void mySkipLegacy(std::istream& in, int count);
// After `skip` characters, the rest of the line, at most maxLength characters; the line end
// stays in the stream and the stream's error state is cleared, so that an empty line reads as
// "" and reading goes on. False when the data ended before the value.
bool myReadLegacyLine(std::istream& in, int skip, std::string& field, std::size_t maxLength = 255);
// After `skip` characters, a decimal number; any value but 0 means true. A missing or malformed
// number leaves the flag and lets reading go on.
void myReadLegacyFlag(std::istream& in, int skip, bool& flag);
// After `skip` characters, a decimal number; a missing or malformed one leaves the value and lets
// reading go on.
void myReadLegacyInt(std::istream& in, int skip, int& value);
// A text block: a length after a 16-character label, then after a 13-character label that many
// characters, line ends included. Ends early at a NUL (left in the stream) or at the end of the
// data; the length comes from the file, so nothing is reserved for it.
void myReadLegacyBlock(std::istream& in, std::string& text);

#endif
