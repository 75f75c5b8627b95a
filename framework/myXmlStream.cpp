#include "framework/myXmlStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <tinyxml.h>

namespace {

const char* const kDiagramTag = "diagram";
const char* const kListTag = "elements";
const char* const kRecordTag = "element";

// The white space of TinyXML's IsWhiteSpace for the bytes it means in every locale; any other byte
// where white space could stand is not understood.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// TinyXML reads "&#" up to the next ';' anywhere in the rest of the text, so such a reference reads
// the same wherever its text is cut only when it is whole: "&#" digits ';' or "&#x" hex digits ';'.
// Every other '&' is read from the few bytes after it.
bool ReferencesStayLocal(const char* from, const char* to) {
    for (const char* amp = from; (amp = static_cast<const char*>(std::memchr(amp, '&', to - amp)));
         ++amp) {
        if (to - amp < 2 || amp[1] != '#')
            continue;
        const char* p = amp + 2;
        const bool hex = p < to && *p == 'x';
        if (hex)
            ++p;
        const char* digits = p;
        while (p < to && (hex ? IsHexDigit(*p) : IsDigit(*p)))
            ++p;
        if (p == digits || p == to || *p != ';')
            return false;
    }
    return true;
}

// The scan, a descent through the grammar it understands. Each step returns false at anything
// else, or at nesting deeper than the limit (which sets tooDeep).
class Splitter {
public:
    Splitter(std::string_view text, int depthLimit)
        : begin(text.data()), p(text.data()), end(text.data() + text.size()), limit(depthLimit) {}

    myXmlSplit Run() {
        if (std::memchr(begin, '\0', end - begin) == nullptr && Document())
            split.verdict = myXmlSplit::understood;
        else
            return Refused();
        return split;
    }

private:
    myXmlSplit Refused() const {
        myXmlSplit refused;
        refused.verdict = tooDeep ? myXmlSplit::tooDeep : myXmlSplit::notUnderstood;
        return refused;
    }

    bool Document() {
        SkipSpace();
        if (Ahead("<?xml") && !Declaration())
            return false;
        SkipSpace();
        if (!Element(1, false) || !listSeen)
            return false;
        SkipSpace();
        return p == end;
    }

    // TinyXML reads a declaration leniently but not always to its first '>': understood are only
    // attributes with values free of white space, '&', '<' and '>', then "?>".
    bool Declaration() {
        p += 5;
        for (;;) {
            const char* before = p;
            SkipSpace();
            if (Ahead("?>")) {
                p += 2;
                return true;
            }
            std::string_view name;
            if (p == before || !Name(&name))
                return false;
            SkipSpace();
            if (p == end || *p != '=')
                return false;
            ++p;
            SkipSpace();
            const char* value = p;
            if (!QuotedValue())
                return false;
            for (const char* c = value + 1; c < p - 1; ++c)
                if (IsSpace(*c) || *c == '&' || *c == '<' || *c == '>')
                    return false;
        }
    }

    // An element from its start tag to its end tag, at depth: the root must be `diagram`, and its
    // first `elements` child, the list, must have content.
    bool Element(int depth, bool inList) {
        const char* start = p;
        std::string_view name;
        bool empty = false;
        if (!StartTag(&name, &empty) || (depth == 1 && name != kDiagramTag))
            return false;
        const bool list = depth == 2 && !listSeen && name == kListTag;
        if (list && empty)
            return false;
        listSeen = listSeen || list;
        if (!empty && !(Enter(depth) && Content(name, depth, list)))
            return false;
        if (inList && name == kRecordTag)
            split.records.push_back(
                {static_cast<std::size_t>(start - begin), static_cast<std::size_t>(p - begin)});
        return true;
    }

    // Text and child elements up to the end tag of `name`; in the list, white space between
    // the records only.
    bool Content(std::string_view name, int depth, bool list) {
        if (list)
            split.listBegin = p - begin;
        for (;;) {
            const char* text = p;
            if (!Text() || (list && !std::all_of(text, p, IsSpace)))
                return false;
            if (Ahead("</")) {
                if (list)
                    split.listEnd = p - begin;
                return EndTag(name);
            }
            if (!Element(depth + 1, list))
                return false;
        }
    }

    // Text up to the next '<'.
    bool Text() {
        const auto* lt = static_cast<const char*>(std::memchr(p, '<', end - p));
        if (!lt || !ReferencesStayLocal(p, lt))
            return false;
        p = lt;
        return true;
    }

    // "</name" white space '>'.
    bool EndTag(std::string_view name) {
        p += 2;
        std::string_view closing;
        if (!Name(&closing) || closing != name)
            return false;
        SkipSpace();
        if (p == end || *p != '>')
            return false;
        ++p;
        return true;
    }

    // A start tag "<name attributes>" or "<name attributes/>", the name right after '<' as
    // TinyXML needs to see an element; attribute names are unique, as TinyXML requires.
    bool StartTag(std::string_view* name, bool* empty) {
        if (p == end || *p != '<')
            return false;
        ++p;
        if (!Name(name))
            return false;
        const std::size_t first = attributes.size();
        for (;;) {
            SkipSpace();
            if (p == end)
                return false;
            if (*p == '/') {
                ++p;
                if (p == end || *p != '>')
                    return false;
                ++p;
                *empty = true;
                break;
            }
            if (*p == '>') {
                ++p;
                *empty = false;
                break;
            }
            std::string_view attribute;
            if (!Name(&attribute))
                return false;
            SkipSpace();
            if (p == end || *p != '=')
                return false;
            ++p;
            SkipSpace();
            const char* value = p;
            if (!QuotedValue() || !ReferencesStayLocal(value + 1, p - 1))
                return false;
            if (std::find(attributes.begin() + first, attributes.end(), attribute) !=
                attributes.end())
                return false;
            attributes.push_back(attribute);
        }
        attributes.resize(first);
        return true;
    }

    bool QuotedValue() {
        if (p == end || (*p != '"' && *p != '\''))
            return false;
        const char quote = *p++;
        const auto* close = static_cast<const char*>(std::memchr(p, quote, end - p));
        if (!close)
            return false;
        p = close + 1;
        return true;
    }

    bool Name(std::string_view* name) {
        if (p == end || !IsNameStart(*p))
            return false;
        const char* start = p++;
        while (p < end && IsNameChar(*p))
            ++p;
        *name = std::string_view(start, p - start);
        return true;
    }

    // An element that has content, at depth; false (with tooDeep) beyond the limit.
    bool Enter(int depth) {
        if (depth > limit)
            tooDeep = true;
        return !tooDeep;
    }

    void SkipSpace() {
        while (p < end && IsSpace(*p))
            ++p;
    }

    bool Ahead(std::string_view what) const {
        return static_cast<std::size_t>(end - p) >= what.size() &&
               std::memcmp(p, what.data(), what.size()) == 0;
    }

    const char* const begin;
    const char* p;
    const char* const end;
    const int limit;
    myXmlSplit split;
    bool listSeen = false;
    bool tooDeep = false;
    std::vector<std::string_view> attributes;
};

} // namespace

myXmlSplit myXmlSplitElementList(std::string_view text, int depthLimit) {
    return Splitter(text, depthLimit).Run();
}

myXmlTreeRecords::myXmlTreeRecords(TiXmlElement* diagram) {
    if (TiXmlElement* list = diagram->FirstChildElement(kListTag))
        next = list->FirstChildElement(kRecordTag);
}

TiXmlElement* myXmlTreeRecords::NextRecord() {
    TiXmlElement* record = next;
    if (record)
        next = record->NextSiblingElement(kRecordTag);
    return record;
}

namespace {

// The record at the range, parsed where it lies, so that TinyXML does exactly what it does there
// when it parses the whole document; null unless it reads all of the range and no more.
std::unique_ptr<TiXmlElement> ParseRecord(const char* text, const myXmlSplit::Range& range) {
    auto record = std::make_unique<TiXmlElement>("");
    if (record->Parse(text + range.begin, nullptr, TIXML_ENCODING_LEGACY) != text + range.end)
        return nullptr;
    return record;
}

} // namespace

myXmlStreamRecords::myXmlStreamRecords(std::string_view t, const myXmlSplit& s,
                                       std::function<void(std::size_t)> p)
    : text(t), split(s), passed(std::move(p)) {}

myXmlStreamRecords::~myXmlStreamRecords() = default;

bool myXmlStreamRecords::ParseShell(TiXmlDocument* shell) const {
    std::string bytes(text.substr(0, split.listBegin));
    bytes += text.substr(split.listEnd);
    shell->Parse(bytes.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return !shell->Error();
}

TiXmlElement* myXmlStreamRecords::NextRecord() {
    current.reset();
    if (failed || next == split.records.size())
        return nullptr;
    if (passed)
        passed(split.records[next].begin);
    current = ParseRecord(text.data(), split.records[next++]);
    failed = !current;
    return current.get();
}

namespace {

void Indent(FILE* file, int depth) {
    for (int i = 0; i < depth; ++i)
        std::fputs("    ", file);
}

bool Holds(const TiXmlNode* node, const TiXmlNode* inner) {
    for (; inner; inner = inner->Parent())
        if (inner == node)
            return true;
    return false;
}

struct Streamed {
    const TiXmlElement* list;
    const char* tag;
    std::size_t count;
    const std::function<void(TiXmlElement*)>& fill;
};

// TiXmlElement::Print's layout for an element with element children, the list's records made one
// at a time; every other node is printed by TinyXML itself.
void Print(FILE* file, const TiXmlNode* node, int depth, const Streamed& job) {
    const TiXmlElement* element = node->ToElement();
    if (!element || !Holds(element, job.list) || (element == job.list && job.count == 0)) {
        node->Print(file, depth);
        return;
    }
    Indent(file, depth);
    std::fprintf(file, "<%s", element->Value());
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        std::fputs(" ", file);
        a->Print(file, depth);
    }
    std::fputs(">", file);
    if (element == job.list) {
        for (std::size_t i = 0; i < job.count; ++i) {
            TiXmlElement record(job.tag);
            job.fill(&record);
            std::fputs("\n", file);
            record.Print(file, depth + 1);
        }
    } else {
        for (const TiXmlNode* child = element->FirstChild(); child; child = child->NextSibling()) {
            if (!child->ToText())
                std::fputs("\n", file);
            Print(file, child, depth + 1, job);
        }
    }
    std::fputs("\n", file);
    Indent(file, depth);
    std::fprintf(file, "</%s>", element->Value());
}

} // namespace

bool myXmlPrintStreamed(FILE* file, const TiXmlDocument& document, const TiXmlElement* list,
                        const char* tag, std::size_t count,
                        const std::function<void(TiXmlElement*)>& fill) {
    const Streamed job{list, tag, count, fill};
    for (const TiXmlNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        Print(file, node, 0, job);
        std::fputs("\n", file);
    }
    return std::ferror(file) == 0;
}
