#include "framework/myXmlDepth.h"

namespace {

// Position just after the terminator, or npos.
std::size_t After(const std::string& text, std::size_t from, const char* terminator) {
    const std::size_t found = text.find(terminator, from);
    return found == std::string::npos ? found : found + std::char_traits<char>::length(terminator);
}

// Position just after the '>' closing the tag that starts at from, skipping quoted values;
// sets selfClosing when the tag ends with "/>".
std::size_t AfterTag(const std::string& text, std::size_t from, bool* selfClosing) {
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            *selfClosing = text[i - 1] == '/';
            return i + 1;
        }
    }
    return std::string::npos;
}

} // namespace

bool myXmlNestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        if (text.compare(i, 4, "<!--") == 0) {
            i = After(text, i + 4, "-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            i = After(text, i + 9, "]]>");
        } else if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            i = After(text, i + 2, ">");
        } else if (text.compare(i, 2, "</") == 0) {
            --depth;
            i = After(text, i + 2, ">");
        } else {
            bool selfClosing = false;
            i = AfterTag(text, i + 1, &selfClosing);
            if (!selfClosing && ++depth > limit)
                return true;
        }
        if (i == std::string::npos)
            return false;
    }
    return false;
}
