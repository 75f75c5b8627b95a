/*
 * Scans XML bytes for element nesting without parsing them, and tells whether bytes begin as XML.
 * myXmlNestsDeeperThan jumps from one '<' to the end of its construct through the helpers below.
 * Each helper returns null when its terminator is missing, and that null ends the scan.
 */
#include "framework/myXmlDepth.h"

#include <cstring>

namespace {

bool StartsWith(const char* p, const char* end, std::string_view prefix) {
    return static_cast<std::size_t>(end - p) >= prefix.size() &&
           std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

// Just after the first '>' at or after from, or null.
const char* AfterGreater(const char* from, const char* end) {
    // memchr is bounded by end, so the text needs no terminating NUL.
    const void* found = std::memchr(from, '>', end - from);
    return found ? static_cast<const char*>(found) + 1 : nullptr;
}

// Just after the first terminator at or after from, or null.
const char* After(const char* from, const char* end, std::string_view terminator) {
    const std::size_t found = std::string_view(from, end - from).find(terminator);
    return found == std::string_view::npos ? nullptr : from + found + terminator.size();
}

// Just after the '>' closing a tag whose name starts at from, skipping quoted values, or null;
// sets selfClosing when the tag ends with "/>".
const char* AfterTag(const char* from, const char* end, bool* selfClosing) {
    // Holds the opening quote while inside a value, so the '>' in a="x>y" does not end the tag.
    char quote = 0;
    for (const char* p = from; p < end; ++p) {
        const char c = *p;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            *selfClosing = p[-1] == '/';
            return p + 1;
        }
    }
    return nullptr;
}

} // namespace

bool myXmlNestsDeeperThan(std::string_view text, int limit) {
    const char* p = text.data();
    const char* const end = p + text.size();
    int depth = 0;
    // The loop stops when no '<' is left or a helper returned null.
    while (p && (p = static_cast<const char*>(std::memchr(p, '<', end - p)))) {
        // A lone '<' as the last byte reads as NUL and goes to the tag branch, where AfterTag
        // finds no '>'.
        const char next = end - p > 1 ? p[1] : '\0';
        if (next == '!') {
            if (StartsWith(p, end, "<!--"))
                p = After(p + 4, end, "-->");
            else if (StartsWith(p, end, "<![CDATA["))
                p = After(p + 9, end, "]]>");
            else
                p = AfterGreater(p + 2, end);
        } else if (next == '?') {
            p = AfterGreater(p + 2, end);
        } else if (next == '/') {
            // End tags lower the depth without being matched by name.
            --depth;
            p = AfterGreater(p + 2, end);
        } else {
            bool selfClosing = false;
            p = AfterTag(p + 1, end, &selfClosing);
            // With limit 2, "<a><b><c>" reaches depth 3 at c and returns true.
            if (p && !selfClosing && ++depth > limit)
                return true;
        }
    }
    return false;
}

std::size_t myXmlContentStart(std::string_view bytes) {
    // On input shorter than 3 bytes the compare is unequal, so the result is 0.
    return bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

bool myLooksLikeXml(std::string_view bytes) {
    // For the mark followed by "  <x", the search starts at 3 and finds '<' at 5.
    const std::size_t first = bytes.find_first_not_of(" \t\r\n", myXmlContentStart(bytes));
    return first != std::string_view::npos && bytes[first] == '<';
}
