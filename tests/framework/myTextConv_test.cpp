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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(myToGui(c.bytes), wxString(c.gui));
    }
}

TEST(myTextConv, GuiTextIsWrittenAsUtf8AndReadBackUnchanged) {
    const wxString texts[] = {wxString(), "plain", wxString(L"Gr\u00F6\u00DFe \u20AC")};
    for (const wxString& text : texts)
        EXPECT_EQ(myToGui(myFromGui(text)), text);
    EXPECT_EQ(myFromGui(wxString(L"\u00F6")), "\xC3\xB6");
}
