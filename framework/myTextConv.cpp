#include "framework/myTextConv.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <wx/strconv.h>

namespace {

// From i on, skips ASCII eight bytes at a time, as most of a long text is: returns where the
// first eight that are not all ASCII start, or where fewer than eight are left.
size_t SkipAscii(std::string_view s, size_t i) {
    const std::uint64_t highBits = 0x8080808080808080ull;
    for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
        std::memcpy(&word, s.data() + i, 8);
        if (word & highBits)
            break;
    }
    return i;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len;
        unsigned int cp;
        if (c < 0x80) {
            i = SkipAscii(s, i + 1);
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Reject overlong forms, surrogates and values past Unicode's range.
        static const unsigned int minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

wxString Decode(std::string_view text, bool utf8) {
    if (text.empty())
        return wxString();
    if (utf8)
        return wxString::FromUTF8(text.data(), text.size());
    static wxCSConv cp1252(wxFONTENCODING_CP1252);
    return wxString(text.data(), cp1252, text.size());
}

// Windows-1252 has no character for a few bytes, and the converter then converts nothing of
// the text. Which bytes those are is asked of the converter, once.
bool ConvertsToNothing(std::string_view text) {
    static const std::array<bool, 256> lacking = [] {
        std::array<bool, 256> table{};
        for (size_t b = 0; b < table.size(); ++b) {
            const char bytes[] = {'a', static_cast<char>(b)};
            table[b] = Decode(std::string_view(bytes, 2), false).empty();
        }
        return table;
    }();
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return lacking[static_cast<unsigned char>(c)]; });
}

// Calls take with each of the first kMaxShownLines lines of text.
template <class Take> void ForShownLines(std::string_view text, Take take) {
    size_t start = 0;
    for (size_t line = 0; line < kMaxShownLines; ++line) {
        const size_t newline = std::min(text.find('\n', start), text.size());
        take(text.substr(start, newline - start));
        if (newline == text.size())
            return;
        start = newline + 1;
    }
}

// The length of the line's first kMaxShownChars characters; the bytes of a UTF-8 sequence
// count as one.
size_t ShownLength(std::string_view line, bool utf8) {
    if (line.size() <= kMaxShownChars)
        return line.size();
    if (!utf8)
        return kMaxShownChars;
    size_t chars = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == kMaxShownChars)
            return i;
    }
    return line.size();
}

// The shown lines of text, each cut, joined again; as long as the text when nothing is cut.
std::string ShownPart(std::string_view text, bool utf8) {
    std::string part;
    bool first = true;
    ForShownLines(text, [&](std::string_view line) {
        if (!first)
            part += '\n';
        first = false;
        part.append(line.substr(0, ShownLength(line, utf8)));
    });
    return part;
}

// Bytes that myToGui decodes as the shown part of text, decoded as the whole text is; false
// when all of the text shows.
bool ShownBytes(std::string_view text, std::string* shown) {
    std::string part = ShownPart(text, false);
    if (part.size() == text.size())
        return false; // within the bounds counted in bytes, so in characters too
    const bool utf8 = IsValidUtf8(text);
    if (utf8)
        part = ShownPart(text, true);
    if (part.size() == text.size())
        return false;
    if (utf8)
        *shown = std::move(part); // cut between characters, so still UTF-8
    else if (ConvertsToNothing(text))
        shown->clear();
    else
        *shown = myFromGui(Decode(part, false)); // UTF-8 of the same characters
    return true;
}

} // namespace

wxString myToGui(const std::string& text) {
    return Decode(text, IsValidUtf8(text));
}

std::string myFromGui(const wxString& text) {
    return text.utf8_string();
}

wxString myShownText(const std::string& text) {
    std::string shown;
    return ShownBytes(text, &shown) ? myToGui(shown) : myToGui(text);
}

std::vector<std::string> myShownLines(const std::string& text) {
    std::vector<std::string> lines;
    ForShownLines(text, [&lines](std::string_view line) {
        std::string shown;
        lines.push_back(ShownBytes(line, &shown) ? std::move(shown) : std::string(line));
    });
    return lines;
}

size_t myLineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n') + 1;
}
