/*
 * Tests how umlClass saves to XML and loads back, and how it reads the old text format. Loading
 * depends on the global gCdFileVersion, which FileVersion sets for the length of a scope and then
 * restores. Field and Block build old-format records character by character. LegacyClass builds a
 * whole class record whose optional fields depend on the version, and ReadLegacy loads one under
 * that version. The XML round trip prints and re-parses the element, so it goes through the same
 * path as a real save and load.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sstream>

#include "classDiagramTestSupport.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"

namespace {

// The version the document would have read from the file header.
class FileVersion {
public:
    // The previous version is kept and put back by the destructor, so a version set for one load
    // does not carry over to later tests.
    explicit FileVersion(const char* version) : kept(gCdFileVersion) { gCdFileVersion = version; }
    ~FileVersion() { gCdFileVersion = kept; }

private:
    std::string kept;
};

std::string ChildNames(const TiXmlElement* e) {
    std::string names;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        names += std::string(names.empty() ? "" : ",") + c->Value();
    return names;
}

// Returns "" when the child is missing or has no text, so EXPECT_STREQ never gets a null pointer.
const char* TextOf(const TiXmlElement* e, const char* child) {
    const TiXmlElement* c = e->FirstChildElement(child);
    return c && c->GetText() ? c->GetText() : "";
}

void ExpectSameMembers(const umlClass& got, const umlClass& want) {
    // Sizes are checked with ASSERT first, so the loop never indexes past the end of the shorter
    // list.
    ASSERT_EQ(got.attributes.size(), want.attributes.size());
    for (size_t i = 0; i < want.attributes.size(); ++i) {
        const umlAttribute &g = got.attributes[i], &w = want.attributes[i];
        EXPECT_EQ(std::tie(g.name, g.type, g.defValue, g.classScope, g.visibility, g.stereotype,
                           g.constraint, g.description, g.derived),
                  std::tie(w.name, w.type, w.defValue, w.classScope, w.visibility, w.stereotype,
                           w.constraint, w.description, w.derived));
    }
    ASSERT_EQ(got.operations.size(), want.operations.size());
    for (size_t i = 0; i < want.operations.size(); ++i) {
        const umlOperation &g = got.operations[i], &w = want.operations[i];
        EXPECT_EQ(std::tie(g.name, g.type, g.classScope, g.abstract, g.visibility, g.stereotype,
                           g.constraint, g.description, g.showP, g.showPT),
                  std::tie(w.name, w.type, w.classScope, w.abstract, w.visibility, w.stereotype,
                           w.constraint, w.description, w.showP, w.showPT));
        ASSERT_EQ(g.params.size(), w.params.size());
        for (size_t k = 0; k < w.params.size(); ++k)
            EXPECT_EQ(std::tie(g.params[k].name, g.params[k].type, g.params[k].defValue),
                      std::tie(w.params[k].name, w.params[k].type, w.params[k].defValue));
    }
}

// Saved, printed as a file prints it, parsed and read back: what a save and a load do.
umlClass RoundTrip(umlClass& c, const char* version) {
    TiXmlElement element("element");
    c.SaveXml(&element);
    TiXmlPrinter printer;
    element.Accept(&printer);
    // Parsing the printed text, instead of reusing the element, checks what survives as file text,
    // such as an empty name text node.
    TiXmlDocument doc;
    doc.Parse(printer.CStr());
    // The version is set only around LoadXml and restored when RoundTrip returns.
    FileVersion fileVersion(version);
    umlClass back;
    back.LoadXml(doc.RootElement());
    return back;
}

} // namespace

TEST(umlClassXml, WritesChildrenInFileOrder) {
    umlClass c = SampleClass();
    TiXmlElement element("element");
    c.SaveXml(&element);
    EXPECT_EQ(ChildNames(&element), "type,description,bgrColor,fgrColor,objId,ptul,ptdr,links,"
                                    "name,stereotype,constraint,showAttributes,showMethods,"
                                    "attributes,operations");
    const TiXmlElement* attributes = element.FirstChildElement("attributes");
    EXPECT_STREQ(attributes->Attribute("num"), "2");
    const TiXmlElement* a = attributes->FirstChildElement("attribute");
    EXPECT_EQ(ChildNames(a), "name,stereotype,constraint,type,defValue,classScope,vis,derived,"
                             "description");
    EXPECT_STREQ(TextOf(a, "vis"), "Private");
    const TiXmlElement* op = element.FirstChildElement("operations")->FirstChildElement();
    EXPECT_EQ(ChildNames(op), "name,stereotype,constraint,type,classScope,vis,abstract,"
                              "description,params");
    const TiXmlElement* params = op->FirstChildElement("params");
    EXPECT_STREQ(params->Attribute("num"), "2");
    EXPECT_EQ(ChildNames(params->FirstChildElement()), "name,type,defValue");

    // An empty member name still gets a text; other empty values get none.
    const TiXmlElement* unnamed = a->NextSiblingElement();
    ASSERT_NE(unnamed->FirstChildElement("name")->FirstChild(), nullptr);
    EXPECT_STREQ(unnamed->FirstChildElement("name")->FirstChild()->Value(), "");
    EXPECT_EQ(unnamed->FirstChildElement("type")->FirstChild(), nullptr);
    EXPECT_STREQ(TextOf(unnamed, "vis"), "Unspec");
}

TEST(umlClassXml, EmptyClassWritesEmptyMemberLists) {
    umlClass c;
    c.showAttributes = c.showMethods = false;
    TiXmlElement element("element");
    c.SaveXml(&element);
    // With both show flags false, the showAttributes and showMethods children are left out, but
    // both member lists are still written, with num 0 and no children.
    EXPECT_EQ(ChildNames(&element), "type,description,bgrColor,fgrColor,objId,ptul,ptdr,links,"
                                    "name,stereotype,constraint,attributes,operations");
    for (const char* list : {"attributes", "operations"}) {
        EXPECT_STREQ(element.FirstChildElement(list)->Attribute("num"), "0");
        EXPECT_EQ(element.FirstChildElement(list)->FirstChild(), nullptr);
    }
}

TEST(umlClassXml, RoundTripsAcrossTheVersionGates) {
    umlClass c = SampleClass();
    // Both flags are set false so that the older versions, which read them as true, show a
    // difference.
    c.showAttributes = false;
    c.showMethods = false;
    ExpectSameMembers(RoundTrip(c, "3.2"), c);
    umlClass current = RoundTrip(c, "3.2");
    EXPECT_EQ(current.name, "Order");
    EXPECT_EQ(current.stereotype, "entity");
    EXPECT_EQ(current.constraint, "persistent");
    EXPECT_FALSE(current.showAttributes || current.showMethods);

    // Before 2.0 the show flags were not stored; before 1.3 neither was showPT.
    umlClass old = RoundTrip(c, "1.11");
    EXPECT_TRUE(old.showAttributes && old.showMethods);
    EXPECT_FALSE(old.operations[0].showPT);
    // In 1.2 showPT is not read from the record but taken from gShowParamTypesDefault. The second
    // 1.2 load runs while the flag is false, and the flag is set back to true before the checks.
    gShowParamTypesDefault = true;
    EXPECT_TRUE(RoundTrip(c, "1.2").operations[0].showPT);
    gShowParamTypesDefault = false;
    umlClass older = RoundTrip(c, "1.2");
    gShowParamTypesDefault = true;
    EXPECT_FALSE(older.operations[0].showPT);
    EXPECT_FALSE(older.operations[0].showP); // showP is read in every version
    // An empty version string still reads both attributes.
    EXPECT_EQ(RoundTrip(c, "").attributes.size(), 2u);
}

TEST(umlClassXml, MissingListsAndUnknownVisibilityReadAsDefaults) {
    TiXmlDocument doc;
    doc.Parse("<element><name>Bare</name><attributes><attribute><name>a</name>"
              "<vis>public</vis></attribute></attributes>"
              "<operations><operation><name>f</name></operation></operations></element>");
    // At 3.2 the missing showAttributes child reads as false. The lowercase "public" reads as
    // visUnspec, and an operation without params gets an empty list.
    FileVersion version("3.2");
    umlClass c;
    c.LoadXml(doc.RootElement());
    ASSERT_EQ(c.attributes.size(), 1u);
    EXPECT_EQ(c.attributes[0].visibility, visUnspec);
    ASSERT_EQ(c.operations.size(), 1u);
    EXPECT_TRUE(c.operations[0].params.empty());
    EXPECT_FALSE(c.operations[0].showP);
    EXPECT_FALSE(c.showAttributes);
}

namespace {

// One value of the old text format: the newline that ends the previous value, the rest of a
// label of `skip` characters, then the value.
std::string Field(int skip, const std::string& value) {
    // The leading newline ends the previous value, so only skip - 1 dots follow it. For example,
    // Field(13, "entity") is a newline, 12 dots and "entity".
    return "\n" + std::string(skip - 1, '.') + value;
}

std::string Block(const std::string& text) {
    // The length comes first and counts every character, including newlines: "A class\nof orders"
    // gives 17. An empty text gives "0" followed by an empty value.
    return Field(16, std::to_string(text.size())) + Field(13, text);
}

// A class record as the old program wrote it for a file of the given version.
std::string LegacyClass(const std::string& version, int visibility = 1,
                        const std::string& attributeCount = "1",
                        const std::string& paramCount = "2") {
    // Versions are compared as strings, character by character, so "1.11" < "2.0" <= "3.0". These
    // three gates match the expectations in the ReadsTheRecordOfEachVersion table.
    const bool showFlags = version >= "2.0";
    const bool abstractFlag = version != "1.3" && version != "1.2";
    const bool showPT = version != "1.2";
    // The class header fields, in order: stereotype, an empty constraint, the description block,
    // two colours, objId, the top-left and bottom-right corners, the link count and the name. The
    // tests check the second colour as the foreground (4, 5, 6) and the top-left corner as (10,
    // 20).
    std::string r = Field(13, "entity") + Field(13, "") + Block("A class\nof orders") +
                    Field(11, "1 2 3") + Field(11, "4 5 6") + Field(8, "17") + Field(7, "10 20") +
                    Field(7, "110 80") + Field(12, "0") + Field(7, "Order");
    // The show flags are written as "0" then "1", which the tests read as showAttributes false and
    // showMethods true.
    if (showFlags)
        r += Field(17, "0") + Field(14, "1");
    // One attribute: count, name, type, default, classScope 1, visibility, stereotype, constraint,
    // description block, and 1 for derived.
    r += Field(12, attributeCount) + Field(7, "total") + Field(7, "double") + Field(11, "0.0") +
         Field(13, "1") + Field(6, std::to_string(visibility)) + Field(13, "id") +
         Field(13, "positive") + Block("Sum") + Field(10, "1");
    // One operation: count, name, type and a class-scope "0". The abstract "1" follows only when
    // the version has it.
    r += Field(12, "1") + Field(7, "add") + Field(7, "bool") + Field(13, "0");
    if (abstractFlag)
        r += Field(11, "1");
    // Visibility 3 reads as visProtected. Then come an empty stereotype, an empty constraint, an
    // empty description block and "0", which the tests read as showP false.
    r += Field(6, "3") + Field(13, "") + Field(13, "") + Block("") + Field(13, "0");
    if (showPT)
        r += Field(17, "0");
    // Each parameter is a name, type and default triple. The second triple is "n", "" and "1". The
    // final newline ends the last value.
    r += Field(13, paramCount) + Field(7, "line") + Field(7, "Line") + Field(11, "") +
         Field(7, "n") + Field(7, "") + Field(11, "1") + "\n";
    return r;
}

umlClass ReadLegacy(const std::string& record, const char* version) {
    // fileVersion lives until the function returns, so LoadText reads under the given version.
    FileVersion fileVersion(version);
    std::istringstream in(record);
    umlClass c;
    c.LoadText(in);
    return c;
}

} // namespace

TEST(umlClassLegacyText, ReadsTheRecordOfEachVersion) {
    struct Case {
        const char* version;
        bool showAttributes;
        bool abstract;
        bool showPT;
    } cases[] = {
        {"3.0", false, true, false}, {"2.0", false, true, false}, {"1.11", true, true, false},
        {"1.3", true, false, false}, {"1.2", true, false, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.version);
        umlClass c = ReadLegacy(LegacyClass(tc.version), tc.version);
        EXPECT_EQ(c.stereotype, "entity");
        EXPECT_EQ(c.description, "A class\nof orders");
        EXPECT_EQ(*c.GetForegroundColour(), myColor(4, 5, 6));
        EXPECT_EQ(c.GetTopLeft(), wxPoint(10, 20));
        EXPECT_EQ(c.name, "Order");
        EXPECT_EQ(c.showAttributes, tc.showAttributes);
        EXPECT_TRUE(c.showMethods);
        ASSERT_EQ(c.attributes.size(), 1u);
        const umlAttribute& a = c.attributes[0];
        EXPECT_EQ(std::tie(a.name, a.type, a.defValue, a.stereotype, a.constraint, a.description),
                  std::make_tuple("total", "double", "0.0", "id", "positive", "Sum"));
        EXPECT_TRUE(a.classScope && a.derived);
        EXPECT_EQ(a.visibility, visPublic);
        ASSERT_EQ(c.operations.size(), 1u);
        const umlOperation& op = c.operations[0];
        EXPECT_EQ(op.name, "add");
        EXPECT_EQ(op.type, "bool");
        EXPECT_EQ(op.abstract, tc.abstract);
        EXPECT_EQ(op.visibility, visProtected);
        EXPECT_FALSE(op.showP);
        EXPECT_EQ(op.showPT, tc.showPT);
        ASSERT_EQ(op.params.size(), 2u);
        EXPECT_EQ(std::tie(op.params[1].name, op.params[1].type, op.params[1].defValue),
                  std::make_tuple("n", "", "1"));
    }
}

TEST(umlClassLegacyText, UnknownVisibilityIsKeptAndSavedAsUnspecified) {
    umlClass c = ReadLegacy(LegacyClass("3.0", 7), "3.0");
    ASSERT_EQ(c.attributes.size(), 1u);
    // The unknown value 7 is kept on load but is written as "Unspec", because it has no name.
    EXPECT_EQ(c.attributes[0].visibility, 7);
    TiXmlElement element("element");
    c.SaveXml(&element);
    EXPECT_STREQ(TextOf(element.FirstChildElement("attributes")->FirstChildElement(), "vis"),
                 "Unspec");
}

TEST(umlClassLegacyText, CountsBeyondTheDataStopAtItsEnd) {
    // The parameter count is INT_MAX, but only two parameter records exist. Reading stops at the
    // end of the data.
    const umlClass manyParams = ReadLegacy(LegacyClass("3.0", 1, "1", "2147483647"), "3.0");
    ASSERT_EQ(manyParams.operations.size(), 1u);
    ASSERT_EQ(manyParams.operations[0].params.size(), 2u); // the final line end is no record
    EXPECT_EQ(manyParams.operations[0].params[1].name, "n");

    // The rest of the record is taken for attributes until the data ends.
    const umlClass manyAttributes = ReadLegacy(LegacyClass("3.0", 1, "2000000000"), "3.0");
    EXPECT_GE(manyAttributes.attributes.size(), 1u);
    EXPECT_LE(manyAttributes.attributes.size(), 3u);
    EXPECT_EQ(manyAttributes.attributes[0].name, "total");

    const std::string full = LegacyClass("3.0");
    // The record is cut at its start, inside the header, in the middle of "total" and just after
    // the "a" of "add". Each truncated read keeps at most one attribute and one operation.
    for (size_t cut : {size_t(0), size_t(40), full.find("total") + 3, full.find("add") + 1}) {
        SCOPED_TRACE(cut);
        const umlClass truncated = ReadLegacy(full.substr(0, cut), "3.0");
        EXPECT_LE(truncated.attributes.size(), 1u);
        EXPECT_LE(truncated.operations.size(), 1u);
    }
    // A negative count reads as no attributes.
    EXPECT_TRUE(ReadLegacy(LegacyClass("3.0", 1, "-5"), "3.0").attributes.empty());
}
