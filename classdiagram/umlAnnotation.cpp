#include "classdiagram/umlAnnotation.h"

#include "framework/myRecordIo.h"

std::vector<std::string> umlSplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void umlSkipModelLines(std::istream& in) {
    std::string unused;
    for (int i = 0; i < 2; ++i) {
        myReadLegacyLine(in, 13, unused);
    }
}
