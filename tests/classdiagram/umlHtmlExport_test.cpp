/*
 * Tests the HTML page that umlDiagClass::ExportHtml writes, and umlHtmlEscape, which turns model
 * text into page text. A page has a fixed head with the title and image, one section per class,
 * and a fixed foot. Each section gives the class's superclasses, stereotype, constraint,
 * description, attributes and operations. Page exports with a 300 by 200 picture; kHead and kFoot
 * hold the expected start and end for the title "Example" and the image "diagram.jpg".
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "classDiagramTestSupport.h"
#include "classdiagram/umlHtmlExport.h"

namespace {

// The escape replaces its output instead of appending to it. In a run of blanks the first stays a
// space and each later one becomes &nbsp;, and a newline becomes <BR>. An ampersand is escaped
// too, so text that already holds an entity is escaped once more.
TEST(umlHtmlEscape, MakesTextSafeForThePage) {
    const struct {
        const char* src;
        const char* html;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"two  blanks", "two &nbsp;blanks"},
        {"   ", " &nbsp;&nbsp;"},
        {"first\nsecond", "first<BR>second"},
        {"a < b > c", "a &lt; b &gt; c"},
        {"R&D \"quoted\"", "R&amp;D &quot;quoted&quot;"},
        {"&lt;", "&amp;lt;"},
    };
    for (const auto& c : cases) {
        std::string html = "left over";
        umlHtmlEscape(c.src, html);
        EXPECT_EQ(html, c.html) << c.src;
    }
}

class umlHtmlExportTest : public ::testing::Test {
protected:
    // The default image name is the one kHead expects.
    std::string Page(const std::string& image = "diagram.jpg") {
        std::ostringstream out;
        doc.ExportHtml(out, image, 300, 200);
        return out.str();
    }

    umlClass* AddClass(const char* name, int x) {
        umlClass* c = doc.AddClass(wxPoint(x, 100));
        c->name = name;
        return c;
    }

    CdCanvas canvas;
    umlDiagClass doc;
};

const char* const kHead = "<HTML>\n<FONT FACE=\"Arial, sans-serif\" SIZE=-1><CENTER><H1>Example"
                          "</H1></CENTER>\n<BR>\n<img border=\"0\" src=\"diagram.jpg\" "
                          "width=\"300\" height=\"200\">\n<BR><BR><BR>\n";
const char* const kFoot = "</FONT></P>\n</HTML>\n";

// The note and package get no section; only classes are documented, each under an H2 with its
// name.
TEST_F(umlHtmlExportTest, DocumentsEachClassWithItsMembers) {
    doc.SetTitle("Example");
    umlClass* person = AddClass("Person", 100);
    umlClass* employee = AddClass("Employee", 300);
    doc.AddNote(wxPoint(500, 100));
    doc.AddPackage(wxPoint(700, 100));
    ASSERT_NE(doc.AddGen(Centre(employee), Centre(person)), nullptr);

    umlAttribute age("age");
    age.type = "int";
    age.defValue = "42";
    age.visibility = visPrivate;
    umlAttribute count("count");
    count.classScope = true;
    count.derived = true;
    count.stereotype = "id";
    count.constraint = "frozen";
    count.description = "how  many\nso far";
    count.visibility = 7;
    person->SetAttributes({age, count});

    umlOperation setAge("setAge");
    setAge.type = "void";
    setAge.visibility = visPublic;
    umlParameter value("value");
    value.type = "int";
    value.defValue = "0";
    setAge.params = {value, umlParameter("unit")};
    umlOperation reset("reset");
    reset.classScope = true;
    reset.abstract = true;
    reset.visibility = visProtected;
    umlOperation draw("draw");
    draw.abstract = true;
    person->SetOperations({setAge, reset, draw});
    person->stereotype = "entity";
    person->constraint = "persistent";
    person->description = "Someone";

    // Class-scope members are underlined and abstract operations italic. Visibility shows as " -
    // ", " + " or " # ", with three blanks for others such as 7. Attribute defaults are left out,
    // a derived attribute ends in "{ derived }", and parameters read "name: type" with no default.
    EXPECT_EQ(Page(), std::string(kHead) +
                          "<P>\n<H2>Employee</H2>\n<B>Derived from: Person</B>\n"
                          "<BLOCKQUOTE>\n</BLOCKQUOTE>\n</P><BR>\n"
                          "<P>\n<H2>Person</H2>\n<BLOCKQUOTE>\n"
                          "<B>Stereotype: </B>entity<BR>\n<B>Constraint: </B>persistent<BR>\n"
                          "<FONT SIZE=+1> <B>Description:</B> <FONT SIZE=-1><BR>\nSomeone\n"
                          "<H3>Attributes:</H3><BLOCKQUOTE>\n"
                          " - <B>age</B>: int<BR>\n<BR>\n"
                          "<U>&lt;&lt;id>>   <B>count</B> {frozen}</U> { derived }"
                          "<BR>how &nbsp;many<BR>so far\n<BR>\n</BLOCKQUOTE>\n"
                          "<H3>Operations:</H3><BLOCKQUOTE>\n"
                          " + <B>setAge</B>(value: int, unit): void<BR>\n<BR>\n"
                          "<U> # <B>reset</B>()</U><BR>\n<BR>\n"
                          "<I>   <B>draw</B>()</I><BR>\n</BLOCKQUOTE>\n"
                          "</BLOCKQUOTE>\n</P><BR>\n" +
                          kFoot);
}

TEST_F(umlHtmlExportTest, WhatIsListedAndInWhichOrder) {
    doc.SetTitle("Example");
    // A document with no elements gives an empty page.
    EXPECT_EQ(Page(), "");

    doc.AddNote(wxPoint(100, 300));
    // Non-class elements alone still give the head and foot.
    EXPECT_EQ(Page(), std::string(kHead) + kFoot);

    AddClass("beta", 100);
    umlClass* upper = AddClass("Alpha", 300);
    AddClass("alpha", 500);
    AddClass("Alph", 700);
    umlClass* twin = AddClass("beta", 900);
    twin->stereotype = "later";
    // Sections follow the order of the name bytes, so "Alph" comes before "Alpha" and capitals
    // before lower case.
    const std::string all = Page();
    const std::size_t alph = all.find("<H2>Alph</H2>");
    const std::size_t alpha = all.find("<H2>Alpha</H2>");
    const std::size_t lower = all.find("<H2>alpha</H2>");
    const std::size_t beta = all.find("<H2>beta</H2>");
    ASSERT_NE(beta, std::string::npos);
    EXPECT_LT(alph, alpha);
    EXPECT_LT(alpha, lower);
    EXPECT_LT(lower, beta);
    // Two classes of one name share one section: the later one's.
    EXPECT_EQ(all.find("<H2>beta</H2>", beta + 1), std::string::npos);
    EXPECT_NE(all.find("Stereotype: </B>later", beta), std::string::npos);

    // Once a class is selected, only selected classes are documented.
    upper->Select(true);
    EXPECT_EQ(Page(), std::string(kHead) +
                          "<P>\n<H2>Alpha</H2>\n<BLOCKQUOTE>\n</BLOCKQUOTE>\n</P><BR>\n" + kFoot);
}

// The title, the image file name inside the src attribute, and each model string are escaped, so
// none of them can open a tag.
TEST_F(umlHtmlExportTest, TextFromTheModelCannotAddMarkup) {
    doc.SetTitle("<script>alert(1)</script>");
    umlClass* c = AddClass("List<T>", 100);
    c->stereotype = "\"quoted\"";
    umlAttribute a("a&b");
    a.type = "map<int, int>";
    c->SetAttributes({a});
    const std::string page = Page("pic \"1\".jpg");
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<H1>&lt;script&gt;alert(1)&lt;/script&gt;</H1>"), std::string::npos);
    EXPECT_NE(page.find("src=\"pic &quot;1&quot;.jpg\""), std::string::npos);
    EXPECT_NE(page.find("<H2>List&lt;T&gt;</H2>"), std::string::npos);
    EXPECT_NE(page.find("Stereotype: </B>&quot;quoted&quot;<BR>"), std::string::npos);
    EXPECT_NE(page.find("<B>a&amp;b</B>: map&lt;int, int&gt;<BR>"), std::string::npos);
}

} // namespace
