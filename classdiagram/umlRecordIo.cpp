/*
 * Reads and writes element fields. The XML side builds or looks up TinyXML child elements: a flag
 * is the presence of an empty child, and a text is a child's text node. The text side reads legacy
 * records field by field. Each text reader clears the stream's error state before it returns, so a
 * missing field does not block the reads after it.
 */
#include "classdiagram/umlRecordIo.h"

#include <tinyxml.h>

#include "framework/myLegacyText.h"

namespace {

// Longest value line of the legacy format.
const std::streamsize kMaxLine = 255;

} // namespace

TiXmlElement* umlXmlAddChild(TiXmlElement* element, const char* name) {
    auto* child = new TiXmlElement(name);
    element->LinkEndChild(child);
    return child;
}

void umlXmlWriteText(TiXmlElement* element, const char* name, const std::string& value) {
    TiXmlElement* child = umlXmlAddChild(element, name);
    // An empty value leaves the child with no text node, and umlXmlReadText then leaves the field
    // unchanged.
    if (!value.empty())
        child->LinkEndChild(new TiXmlText(value));
}

void umlXmlReadText(const TiXmlElement* element, const char* name, std::string& field) {
    const TiXmlElement* child = element->FirstChildElement(name);
    if (!child)
        return;
    const TiXmlNode* first = child->FirstChild();
    if (first && first->ToText())
        field = first->Value();
}

void umlXmlWriteFlag(TiXmlElement* element, const char* name, bool flag) {
    if (flag)
        umlXmlAddChild(element, name);
}

bool umlXmlReadFlag(const TiXmlElement* element, const char* name) {
    return element->FirstChildElement(name) != nullptr;
}

void umlTextReadLine(std::istream& in, std::string& field) {
    field.clear();
    // Reading stops after 255 characters even in the middle of a line, and the rest stays in the
    // stream for the next read.
    for (std::streamsize n = 0; n < kMaxLine; ++n) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof() || c == '\n')
            break;
        field.push_back(static_cast<char>(in.get()));
    }
    // Files written on Windows end their lines with CR LF.
    if (!field.empty() && field.back() == '\r')
        field.pop_back();
    in.clear();
}

void umlTextReadFlag(std::istream& in, bool& flag) {
    long value;
    if (in >> value)
        flag = value != 0;
    else
        in.clear();
}

void umlTextReadBlock(std::istream& in, std::string& text) {
    mySkipLegacy(in, 16);
    long length = 0;
    // A missing or malformed length reads as zero, so the block comes back empty once the second
    // label has been skipped.
    if (!(in >> length))
        length = 0;
    in.clear();
    mySkipLegacy(in, 13);
    text.clear();
    for (long i = 0; i < length; ++i) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof() || c == '\0')
            break;
        text.push_back(static_cast<char>(in.get()));
    }
    in.clear();
}
