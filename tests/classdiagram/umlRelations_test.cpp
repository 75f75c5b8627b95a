/*
 * Tests how relation elements and packages are read and written: legacy text records from fixture
 * files, XML elements that must round-trip byte for byte, and the XML written for new elements. It
 * also covers defaults kept when data is short or empty, clones that carry every field but no
 * view, generalizations attaching at side centres, and display strings refreshed by RecalcSize.
 * LoadLegacy and PrintAsFile read and write the same way the program does, so the fixtures compare
 * like for like.
 */
#include "classdiagram/umlRelations.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlObjView.h"
#include "classdiagram/umlPackage.h"
#include "framework/myRecordIo.h"
#include "support/tempFiles.h"

namespace {

// An element printed as the program prints it into a file.
std::string PrintAsFile(const TiXmlElement& element) {
    // The XML goes through a real FILE so the text comes out exactly as SaveFile formats it for a
    // saved document.
    TiXmlDocument doc;
    doc.InsertEndChild(element);
    FILE* file = std::tmpfile();
    doc.SaveFile(file);
    // ftell after writing gives the byte count, and the buffer is sized to match before rewinding
    // to read it back.
    std::string text(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    const size_t got = std::fread(text.data(), 1, text.size(), file);
    std::fclose(file);
    // Shrinks the string to the bytes actually read if fread returned fewer.
    text.resize(got);
    return text;
}

// Reads one legacy element record the way the document does: its type code, then the record.
void LoadLegacy(myDrawable& element, const std::string& fixture) {
    // The fixture bytes go through myLegacyLines before parsing, so Windows and Unix line ends are
    // read alike.
    std::istringstream in(myLegacyLines(ReadBytes(TestData("classdiagram/" + fixture))));
    ASSERT_TRUE(in) << fixture;
    mySkipLegacy(in, 6);
    // The type code is read and dropped; the caller has already chosen the right element type.
    int code = 0;
    in >> code;
    element.LoadText(in);
}

// Maps a type code to a fresh element; unknown codes give nullptr, which the round-trip test
// asserts against.
std::unique_ptr<myDrawable> MakeElement(int code) {
    switch (code) {
    case cdGen:
        return std::make_unique<umlGen>();
    case cdDep:
        return std::make_unique<umlDep>();
    case cdAss:
        return std::make_unique<umlAss>();
    case cdAgg:
        return std::make_unique<umlAgg>();
    case cdPackage:
        return std::make_unique<umlPackage>();
    }
    return nullptr;
}

// The ASSERTs return only from this helper, so a missing end still lets the calling test continue.
void ExpectEnds(const umlObjLink& link, int startId, int endId) {
    ASSERT_NE(link.GetStart(), nullptr);
    ASSERT_NE(link.GetEnd(), nullptr);
    EXPECT_EQ(link.GetStart()->GetObjId(), startId);
    EXPECT_EQ(link.GetEnd()->GetObjId(), endId);
}

} // namespace

TEST(umlRelationRecords, LegacyAssociation) {
    umlAss ass;
    LoadLegacy(ass, "association.legacy");
    EXPECT_EQ(ass.stereotype, "uses");
    EXPECT_EQ(ass.constraint, "");
    EXPECT_EQ(ass.description, "two\nlines");
    EXPECT_EQ(*ass.GetBackgroundColour(), myColor(255, 255, 200));
    EXPECT_EQ(*ass.GetForegroundColour(), myColor(0, 0, 128));
    EXPECT_EQ(ass.GetObjId(), 7);
    // Three stored points; point 2 is the last.
    ASSERT_EQ(ass.GetCount(), 3);
    EXPECT_EQ(ass.GetPoint(2)->x, 30);
    EXPECT_EQ(ass.GetPoint(2)->y, 40);
    ExpectEnds(ass, 3, 5);
    EXPECT_EQ(ass.roleA, "owner");
    EXPECT_EQ(ass.roleB, "");
    EXPECT_FALSE(ass.navigableA);
    EXPECT_TRUE(ass.navigableB);
    EXPECT_EQ(ass.multA, "1");
    EXPECT_EQ(ass.multB, "0..*");
    EXPECT_TRUE(ass.derivedA);
    EXPECT_FALSE(ass.derivedB);
}

TEST(umlRelationRecords, LegacyAggregationWithWindowsLineEnds) {
    umlAgg agg;
    LoadLegacy(agg, "aggregation-crlf.legacy");
    EXPECT_EQ(agg.stereotype, "");
    EXPECT_EQ(agg.constraint, "ordered");
    EXPECT_EQ(agg.GetObjId(), 8);
    ExpectEnds(agg, 3, 5);
    EXPECT_EQ(agg.roleA, "whole");
    EXPECT_EQ(agg.roleB, "part");
    EXPECT_EQ(agg.multA, "1");
    EXPECT_EQ(agg.multB, "*");
    EXPECT_TRUE(agg.composition);
}

TEST(umlRelationRecords, LegacyDependencyAndGeneralization) {
    umlDep dep;
    LoadLegacy(dep, "dependency.legacy");
    EXPECT_EQ(dep.label, "calls");
    ExpectEnds(dep, 3, 5);

    // The description block stops at a NUL, which then is the first character of the next
    // label: the colours and the number after it still read right.
    umlGen gen;
    LoadLegacy(gen, "generalization-nul-in-description.legacy");
    EXPECT_EQ(gen.description, "ab");
    EXPECT_EQ(gen.GetObjId(), 10);
    ExpectEnds(gen, 3, 5);
}

// A cut-off record still clears the label, which was "kept" before loading, so fields are reset
// before reading. An oversized description count yields the text that is there, and the flags
// after it keep a new association's defaults.
TEST(umlRelationRecords, LegacyRecordsCutShortKeepDefaults) {
    umlDep dep;
    dep.label = "kept";
    LoadLegacy(dep, "dependency-truncated.legacy");
    EXPECT_EQ(dep.label, "");

    umlAss ass;
    LoadLegacy(ass, "association-huge-description-count.legacy");
    EXPECT_EQ(ass.description, "short");
    EXPECT_TRUE(ass.navigableA);
    EXPECT_FALSE(ass.navigableB);
    EXPECT_FALSE(ass.derivedA);
}

TEST(umlRelationRecords, LegacyPackage) {
    umlPackage package;
    LoadLegacy(package, "package.legacy");
    EXPECT_EQ(package.stereotype, "layer");
    EXPECT_EQ(package.description, "data");
    // The stored box is 100 x 60, from (75, 88) to (175, 148), and it carries one link, the
    // element with id 12.
    EXPECT_EQ(package.GetTopLeft(), wxPoint(75, 88));
    EXPECT_EQ(package.GetBottomRight(), wxPoint(175, 148));
    ASSERT_EQ(package.GetLinks().size(), 1u);
    EXPECT_EQ(package.GetLinks()[0]->GetObjId(), 12);
    EXPECT_EQ(package.name, "Storage");

    // Unlike XML, the old format keeps an empty name.
    umlPackage unnamed;
    LoadLegacy(unnamed, "package-empty-name.legacy");
    EXPECT_EQ(unnamed.name, "");
}

// Each fixture is one element as the program prints it: read and written back, it comes out
// byte for byte the same.
TEST(umlRelationRecords, XmlFixturesRoundTrip) {
    for (const char* fixture : {"generalization.xml", "dependency.xml", "association.xml",
                                "aggregation.xml", "package.xml"}) {
        SCOPED_TRACE(fixture);
        const std::string text = ReadBytes(TestData(std::string("classdiagram/") + fixture));
        TiXmlDocument doc;
        doc.Parse(text.c_str());
        ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
        TiXmlElement* source = doc.RootElement();
        // The element type comes from the fixture's own <type> text, so each fixture builds the
        // class it describes.
        auto element = MakeElement(umlCdTagToType(source->FirstChildElement("type")->GetText()));
        ASSERT_NE(element, nullptr);
        element->LoadXml(source);
        TiXmlElement written("element");
        element->SaveXml(&written);
        // Compared as whole files, so any change in order, spacing or encoding fails.
        EXPECT_EQ(PrintAsFile(written), text);
    }
}

TEST(umlRelationRecords, XmlAssociationFields) {
    TiXmlDocument doc;
    doc.Parse(ReadBytes(TestData("classdiagram/association.xml")).c_str());
    umlAss ass;
    // Set to true first, to prove LoadXml clears it when roleB carries no <navigable/>.
    ass.navigableB = true;
    ass.LoadXml(doc.RootElement());
    EXPECT_EQ(ass.description, "first\nsecond");
    EXPECT_EQ(ass.stereotype, "uses");
    EXPECT_EQ(ass.constraint, "");
    EXPECT_EQ(ass.roleA, "owner");
    EXPECT_EQ(ass.multA, "1");
    EXPECT_TRUE(ass.navigableA);
    EXPECT_TRUE(ass.derivedA);
    EXPECT_EQ(ass.roleB, "");
    EXPECT_EQ(ass.multB, "0..*");
    EXPECT_FALSE(ass.navigableB); // the role element is there without <navigable/>
    EXPECT_FALSE(ass.derivedB);
    ExpectEnds(ass, 3, 5);
}

// A new association is navigable only at A. Both roles get an empty mult attribute and no text,
// and the type is written as UMLASS.
TEST(umlRelationRecords, XmlWrittenForNewElements) {
    umlAss ass;
    TiXmlElement assXml("element");
    ass.SaveXml(&assXml);
    EXPECT_STREQ(assXml.FirstChildElement("type")->GetText(), "UMLASS");
    const TiXmlElement* roleA = assXml.FirstChildElement("roleA");
    const TiXmlElement* roleB = assXml.FirstChildElement("roleB");
    ASSERT_TRUE(roleA && roleB);
    EXPECT_NE(roleA->FirstChildElement("navigable"), nullptr);
    EXPECT_EQ(roleB->FirstChildElement("navigable"), nullptr);
    for (const TiXmlElement* role : {roleA, roleB}) {
        ASSERT_NE(role->Attribute("mult"), nullptr);
        EXPECT_STREQ(role->Attribute("mult"), "");
        EXPECT_EQ(role->GetText(), nullptr);
    }

    umlAgg agg;
    TiXmlElement aggXml("element");
    agg.SaveXml(&aggXml);
    // composition is written only when true, and reading it back restores the flag.
    EXPECT_EQ(aggXml.FirstChildElement("composition"), nullptr);
    agg.composition = true;
    umlAgg reread;
    TiXmlElement flagged("element");
    agg.SaveXml(&flagged);
    reread.LoadXml(&flagged);
    EXPECT_TRUE(reread.composition);

    umlDep dep;
    TiXmlElement depXml("element");
    dep.SaveXml(&depXml);
    // A dependency still writes roleA, but empty and without a mult attribute.
    ASSERT_NE(depXml.FirstChildElement("roleA"), nullptr);
    EXPECT_EQ(depXml.FirstChildElement("roleA")->FirstChild(), nullptr);
    EXPECT_EQ(depXml.FirstChildElement("roleA")->Attribute("mult"), nullptr);
}

// An empty text element keeps the old value, while a role that is present but lacks <navigable/>
// turns navigability off. A package with an empty name keeps its default NewPackage, unlike the
// legacy format.
TEST(umlRelationRecords, XmlChildrenWithoutTextKeepDefaults) {
    TiXmlDocument doc;
    doc.Parse("<element><type>UMLASS</type><description/><stereotype></stereotype>"
              "<roleA><derived/></roleA><roleB/></element>");
    umlAss ass;
    ass.description = "kept";
    ass.LoadXml(doc.RootElement());
    EXPECT_EQ(ass.description, "kept");
    EXPECT_EQ(ass.roleA, "");
    EXPECT_FALSE(ass.navigableA);
    EXPECT_TRUE(ass.derivedA);
    EXPECT_EQ(ass.multB, "");

    umlPackage package;
    doc.Parse("<element><type>UMLPACKAGE</type><name></name></element>");
    package.LoadXml(doc.RootElement());
    EXPECT_EQ(package.name, "NewPackage");
}

TEST(umlRelations, CopiesCarryEverythingButTheView) {
    umlAss ass;
    ass.description = "d";
    ass.stereotype = "s";
    ass.constraint = "c";
    ass.roleA = "ra";
    ass.roleB = "rb";
    ass.navigableA = false;
    ass.navigableB = true;
    ass.multA = "1";
    ass.multB = "*";
    ass.derivedB = true;
    // Every field, the id and a view are set, so the clone has something to copy and something to
    // leave out.
    ass.SetObjId(42);
    ass.CreateView();
    std::unique_ptr<myDrawable> copy(ass.Clone());
    auto* clone = dynamic_cast<umlAss*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetView(), nullptr);
    EXPECT_EQ(clone->type, cdAss);
    EXPECT_EQ(clone->GetObjId(), 42);
    EXPECT_EQ(std::tie(clone->description, clone->stereotype, clone->constraint, clone->roleA,
                       clone->roleB, clone->multA, clone->multB),
              std::tie(ass.description, ass.stereotype, ass.constraint, ass.roleA, ass.roleB,
                       ass.multA, ass.multB));
    EXPECT_EQ(std::tie(clone->navigableA, clone->navigableB, clone->derivedA, clone->derivedB),
              std::tie(ass.navigableA, ass.navigableB, ass.derivedA, ass.derivedB));
    // umlToCdObj hands back the same pointer for a relation, and null for null.
    EXPECT_EQ(umlToCdObj(clone), clone);
    EXPECT_EQ(umlToCdObj(nullptr), nullptr);
}

// A generalization meets its boxes at the middle of a side wherever the drag began, and so
// does its copy.
TEST(umlRelations, GeneralizationAttachesAtSideCentres) {
    // Sub spans (0, 0)-(40, 100) and super spans (200, 0)-(240, 100). The link ends at the right
    // side's centre (40, 50) and the left side's centre (200, 50), not at the drag points at y 10.
    myLoNode sub(false), super(false);
    sub.SetRect(wxPoint(0, 0), wxPoint(40, 100));
    super.SetRect(wxPoint(200, 0), wxPoint(240, 100));
    umlGen gen;
    std::unique_ptr<myDrawable> copy(gen.Clone());
    // The clone, made before any connection, attaches the same way.
    for (umlGen* link : {&gen, dynamic_cast<umlGen*>(copy.get())}) {
        link->Connect(&sub, &super, wxPoint(20, 10), wxPoint(220, 10));
        ASSERT_EQ(link->GetCount(), 2);
        EXPECT_EQ(*link->GetPoint(0), myPoint(40, 50));
        EXPECT_EQ(*link->GetPoint(1), myPoint(200, 50));
    }
}

TEST(umlRelations, DisplayStringsExistOnceTheViewDoes) {
    umlDep dep;
    dep.stereotype = "uses";
    // Creating the view builds the display strings straight away: <<uses>>, and nothing for an
    // empty constraint.
    dep.CreateView();
    umlObjView* view = umlToCdObjView(dep.GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->stereotypeDisplay, "<<uses>>");
    EXPECT_EQ(view->constraintDisplay, "");
    dep.constraint = "frozen";
    dep.stereotype.clear();
    // RecalcSize rebuilds both strings from the current texts, so a cleared stereotype shows
    // nothing.
    dep.RecalcSize();
    EXPECT_EQ(view->stereotypeDisplay, "");
    EXPECT_EQ(view->constraintDisplay, "{frozen}");
}
