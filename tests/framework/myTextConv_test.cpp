/*
 * Tests for converting between stored bytes and GUI text. myToGui reads valid UTF-8 as UTF-8 and
 * anything else as Windows-1252, and myFromGui writes UTF-8. myShownText and myShownLines cut text
 * to kMaxShownChars characters per line and kMaxShownLines lines. The cut counts characters, not
 * bytes, and the encoding is chosen from the whole text or line before cutting.
 */
#include <gtest/gtest.h>

#include "framework/myTextConv.h"

TEST(myTextConv, BytesToGuiText) {
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* gui;
    } cases[] = {
        {"empty", "", L""},
        {"ASCII", "Order", L"Order"},
        {"UTF-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         L"Gr\u00F6\u00DFe"},
        {"UTF-8 beyond the BMP", "\xF0\x9F\x98\x80", L"\U0001F600"},
        {"Windows-1252",
         "Gr\xF6\xDF"
         "e \x80",
         L"Gr\u00F6\u00DFe \u20AC"},
        {"truncated UTF-8 falls back", "caf\xC3", L"caf\u00C3"},
        {"overlong UTF-8 falls back", "\xC0\xAF", L"\u00C0\u00AF"},
    };
    // Truncated and overlong sequences fail UTF-8, so the whole text falls back to one character
    // per byte.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(myToGui(c.bytes), wxString(c.gui));
    }
}

TEST(myTextConv, GuiTextIsWrittenAsUtf8AndReadBackUnchanged) {
    const wxString texts[] = {wxString(), "plain", wxString(L"Gr\u00F6\u00DFe \u20AC")};
    for (const wxString& text : texts)
        EXPECT_EQ(myToGui(myFromGui(text)), text);
    // A single non-ASCII character is written as its two UTF-8 bytes.
    EXPECT_EQ(myFromGui(wxString(L"\u00F6")), "\xC3\xB6");
}

namespace {

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    // Reserves the final size once, since the shown-text cases build texts many times the bound.
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

wxString RepeatedGui(const wxString& piece, size_t times) {
    wxString text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(myTextConv, ShownTextIsWhatCanShowDecodedAsTheWholeText) {
    const size_t chars = kMaxShownChars, lines = kMaxShownLines;
    const wxString manyLines = RepeatedGui("x\n", lines - 1) + "x";
    struct Case {
        const char* what;
        std::string bytes;
        wxString shown;
    } cases[] = {
        {"a text within both bounds, whole", Repeated("x\n", lines - 1) + Repeated("a", chars),
         RepeatedGui("x\n", lines - 1) + RepeatedGui("a", chars)},
        {"a long line, its first characters", Repeated("abc", chars),
         RepeatedGui("abc", chars).Left(chars)},
        {"two-byte UTF-8, cut between characters", Repeated("\xC3\xA9", chars + 1),
         RepeatedGui(wxString(L"\u00E9"), chars)},
        {"four-byte UTF-8, cut between characters", "a" + Repeated("\xF0\x9F\x98\x80", chars),
         "a" + RepeatedGui(wxString(L"\U0001F600"), chars - 1)},
        {"Windows-1252 whose first characters alone would read as UTF-8",
         Repeated("\xC3\xA9", chars) + "\xE9", RepeatedGui(wxString(L"\u00C3\u00A9"), chars / 2)},
        {"Windows-1252 with a byte it has no character for, past the cut",
         Repeated("a", chars) + "\x81", wxString()},
        {"very many lines, the first ones", Repeated("x\n", 100 * lines), manyLines},
        {"a long line among short ones, cut alone", "B\n" + Repeated("a", 2 * chars) + "\nC",
         "B\n" + RepeatedGui("a", chars) + "\nC"},
    };
    // The Windows-1252 case ends with a lone 0xE9, so the whole text fails UTF-8 and every byte
    // becomes one character; the cut keeps chars / 2 two-character pairs. With a 0x81 past the
    // cut, which Windows-1252 does not map, the whole text shows nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(myShownText(c.bytes) == c.shown);
    }
}

TEST(myTextConv, ShownLinesAreTheFirstLinesEachDecodedAsItsWholeLine) {
    const size_t chars = kMaxShownChars;
    const std::string longUtf8 = Repeated("\xE2\x82\xAC", chars + 1); // euro signs
    const std::string long1252 = Repeated("\xC3\xA9", chars) + "\x80";
    const std::string text = "\xE9t\xE9\n" + longUtf8 + "\n" + long1252 + "\n";
    const std::vector<std::string> lines = myShownLines(text);
    ASSERT_EQ(lines.size(), 4u);
    // The first line is Windows-1252 while the next is UTF-8, because each line chooses its
    // encoding alone.
    EXPECT_TRUE(myToGui(lines[0]) == wxString(L"\u00E9t\u00E9")); // each line decides alone
    EXPECT_TRUE(myToGui(lines[1]) == RepeatedGui(wxString(L"\u20AC"), chars));
    EXPECT_TRUE(myToGui(lines[2]) == RepeatedGui(wxString(L"\u00C3\u00A9"), chars / 2));
    // The trailing newline leaves a fourth, empty line, which myLineCount also counts.
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(myLineCount(text), 4u);

    const std::string many = Repeated("x\n", 100 * kMaxShownLines);
    EXPECT_EQ(myShownLines(many), std::vector<std::string>(kMaxShownLines, "x"));
    // myShownLines stops at kMaxShownLines, while myLineCount counts every line, including the
    // empty one after the last newline.
    EXPECT_EQ(myLineCount(many), 100 * kMaxShownLines + 1);
}
