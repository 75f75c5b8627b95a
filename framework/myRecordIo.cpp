/*
 * Writes and reads the diagram record fields as TinyXML elements and in the old text form. The XML
 * readers leave the target unchanged when the element or its text is missing. The legacy readers
 * skip fixed label widths and clear the stream's error state after a failed read, so that later
 * fields are still read.
 */
#include "framework/myRecordIo.h"

#include <tinyxml.h>

TiXmlElement* myXmlStartFile(TiXmlDocument* document, const char* root) {
    // LinkEndChild hands the new node to the document, which then frees it.
    document->LinkEndChild(new TiXmlDeclaration("1.0", "", "yes"));
    auto* element = new TiXmlElement(root);
    document->LinkEndChild(element);
    return element;
}

TiXmlElement* myXmlAddChild(TiXmlElement* element, const char* name) {
    auto* child = new TiXmlElement(name);
    element->LinkEndChild(child);
    return child;
}

TiXmlElement* myXmlWriteText(TiXmlElement* element, const char* name, const std::string& value,
                             bool textWhenEmpty) {
    TiXmlElement* child = myXmlAddChild(element, name);
    // Without a text node, an empty value is written as an empty element.
    if (textWhenEmpty || !value.empty())
        child->LinkEndChild(new TiXmlText(value));
    return child;
}

const TiXmlElement* myXmlReadText(const TiXmlElement* element, const char* name,
                                  std::string& field) {
    const TiXmlElement* child = element->FirstChildElement(name);
    if (!child)
        return nullptr;
    const TiXmlNode* first = child->FirstChild();
    // An empty child, or one whose first node is an element, leaves the field unchanged.
    if (first && first->ToText())
        field = first->Value();
    return child;
}

std::size_t myXmlCountChildren(const TiXmlElement* element, const char* name) {
    std::size_t count = 0;
    for (const TiXmlElement* child = element ? element->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name))
        ++count;
    return count;
}

void myXmlWriteFlag(TiXmlElement* element, const char* name, bool flag) {
    if (flag)
        myXmlAddChild(element, name);
}

bool myXmlReadFlag(const TiXmlElement* element, const char* name) {
    return element->FirstChildElement(name) != nullptr;
}

std::string myLegacyLines(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != '\r' || i + 1 == bytes.size() || bytes[i + 1] != '\n')
            text += bytes[i];
    return text;
}

void mySkipLegacy(std::istream& in, int count) {
    for (int i = 0; i < count; ++i)
        if (in.get() == std::char_traits<char>::eof())
            return;
}

bool myReadLegacyLine(std::istream& in, int skip, std::string& field, std::size_t maxLength) {
    mySkipLegacy(in, skip);
    field.clear();
    // Checked before the read, so the result is false only when nothing at all was left; an empty
    // line still counts as a value.
    const bool ended = in.peek() == std::char_traits<char>::eof();
    while (field.size() < maxLength) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof() || c == '\n')
            break;
        field.push_back(static_cast<char>(in.get()));
    }
    in.clear();
    return !ended;
}

void myReadLegacyFlag(std::istream& in, int skip, bool& flag) {
    mySkipLegacy(in, skip);
    long value;
    // Read as long; any value other than 0 sets the flag.
    if (in >> value)
        flag = value != 0;
    else
        in.clear();
}

void myReadLegacyInt(std::istream& in, int skip, int& value) {
    mySkipLegacy(in, skip);
    int read;
    if (in >> read)
        value = read;
    else
        in.clear();
}

void myReadLegacyBlock(std::istream& in, std::string& text) {
    mySkipLegacy(in, 16);
    long length = 0;
    // A missing length reads as 0, and a negative length reads no characters either.
    if (!(in >> length))
        length = 0;
    in.clear();
    mySkipLegacy(in, 13);
    text.clear();
    for (long i = 0; i < length; ++i) {
        const int c = in.peek();
        // The NUL is only peeked, so it stays in the stream.
        if (c == std::char_traits<char>::eof() || c == '\0')
            break;
        text.push_back(static_cast<char>(in.get()));
    }
    in.clear();
}
