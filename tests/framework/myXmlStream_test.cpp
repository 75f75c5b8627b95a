/*
 * Tests for reading a diagram's element list record by record. myXmlSplitElementList scans the
 * text and either marks where the list and each record lie, or reports that it does not understand
 * the text or that it nests too deep. myXmlStreamRecords then parses one record range at a time.
 * The tests hold reading by record to the same result as reading the whole document, over the
 * shared split cases and every file in the framework test data, and hold streamed saving to
 * TinyXML's print of the whole tree.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "framework/myLoBase.h"
#include "framework/myRecordIo.h"
#include "framework/myXmlDepth.h"
#include "framework/myXmlStream.h"
#include "support/tempFiles.h"
#include "support/testDiagram.h"

namespace {

// kNode puts newlines between its children and kOtherNode quotes with single quotes, so the two
// records differ in layout and quoting.
const char* const kNode = "<element>\n<type>NODE</type>\n<objId>4</objId>\n"
                          "<ptul X=\"10\" Y=\"10\" />\n<ptdr X=\"110\" Y=\"60\" />\n</element>";
const char* const kOtherNode = "<element><type>NODE</type><objId>5</objId>"
                               "<ptul X='200' Y='10'/><ptdr X='300' Y='60'/></element>";

// A file of the test kind: a header as Plotra writes it around the list's content.
std::string
Diagram(const std::string& list, const std::string& title = "Boxes",
        const std::string& declaration = "<?xml version=\"1.0\" standalone=\"yes\" ?>") {
    // The num attribute is always 2 whatever the list holds. The empty-record case has one record
    // and is still understood, so the count is not checked.
    return declaration + "\n<diagram>\n    <title>" + title +
           "</title>\n    <DiagramType>Test Diagram</DiagramType>\n    <elements num=\"2\">" +
           list + "</elements>\n</diagram>\n";
}

struct SplitCase {
    const char* name;
    std::string text;
    myXmlSplit::Verdict verdict;
    std::size_t records;
};

// Cases that are not understood or nest too deep expect no record ranges at all.
std::vector<SplitCase> SplitCases() {
    const std::string two = std::string(kNode) + "\n" + kOtherNode;
    return {
        {"as written", Diagram(two), myXmlSplit::understood, 2},
        {"without a declaration", Diagram(two, "Boxes", ""), myXmlSplit::understood, 2},
        {"declaration in other words",
         Diagram(two, "Boxes", "<?xml version='1.0' encoding=\"UTF-8\"?>"), myXmlSplit::understood,
         2},
        {"declaration value with a space", Diagram(two, "Boxes", "<?xml version=\"1 0\"?>"),
         myXmlSplit::notUnderstood, 0},
        {"declaration with a reference", Diagram(two, "Boxes", "<?xml version=\"&#49;\"?>"),
         myXmlSplit::notUnderstood, 0},
        {"whole references", Diagram(two, "a&#x0A;b&#65;&amp;&lt;&unknown; &"),
         myXmlSplit::understood, 2},
        {"a reference cut short in the header", Diagram(two, "a&#x41 b"), myXmlSplit::notUnderstood,
         0},
        {"a reference cut short in a record",
         Diagram("<element><name>&#12</name></element><element>;</element>"),
         myXmlSplit::notUnderstood, 0},
        {"an upper-case hex reference", Diagram(two, "&#X41;"), myXmlSplit::notUnderstood, 0},
        {"a comment", Diagram(std::string("<element><!-- x --></element>") + kNode),
         myXmlSplit::notUnderstood, 0},
        {"CDATA", Diagram(two, "<![CDATA[x]]>"), myXmlSplit::notUnderstood, 0},
        {"a DOCTYPE", "<!DOCTYPE diagram>" + Diagram(two, "Boxes", ""), myXmlSplit::notUnderstood,
         0},
        {"a processing instruction in a record",
         Diagram(std::string("<element><?pi x?></element>")), myXmlSplit::notUnderstood, 0},
        {"an attribute twice", Diagram("<element><ptul X=\"1\" X=\"2\" /></element>"),
         myXmlSplit::notUnderstood, 0},
        {"an unquoted attribute", Diagram("<element><ptul X=1 /></element>"),
         myXmlSplit::notUnderstood, 0},
        {"attributes without space between", Diagram("<element><ptul X=\"1\"Y='2'/></element>"),
         myXmlSplit::understood, 1},
        {"quoted '<' and '>'", Diagram("<element><a v=\"<b>\" /></element>"),
         myXmlSplit::understood, 1},
        {"a NUL byte", Diagram(two) + std::string(1, '\0'), myXmlSplit::notUnderstood, 0},
        {"an end tag of another name", Diagram("<element><type>NODE</typo></element>"),
         myXmlSplit::notUnderstood, 0},
        {"an end tag with space", Diagram("<element><type>NODE</type\n></element >"),
         myXmlSplit::understood, 1},
        {"a name TinyXML reads further", Diagram("<element><t\xC3\xA9>x</t\xC3\xA9></element>"),
         myXmlSplit::notUnderstood, 0},
        {"text between records", Diagram(std::string(kNode) + " x " + kOtherNode),
         myXmlSplit::notUnderstood, 0},
        {"other children in the list", Diagram(std::string(kNode) + "<note/>" + kOtherNode),
         myXmlSplit::understood, 2},
        {"an empty record", Diagram("<element/>"), myXmlSplit::understood, 1},
        {"something after the document", Diagram(two) + "<more/>", myXmlSplit::notUnderstood, 0},
        {"unfinished", Diagram(two).substr(0, 200), myXmlSplit::notUnderstood, 0},
        {"an empty list", "<diagram><title>T</title><elements num=\"0\" /></diagram>",
         myXmlSplit::notUnderstood, 0},
        {"no list", "<diagram><title>T</title></diagram>", myXmlSplit::notUnderstood, 0},
        {"another root", "<project><elements><element/></elements></project>",
         myXmlSplit::notUnderstood, 0},
        {"nested too deep",
         Diagram("<element><a><b><c><d><e><f>x</f></e></d></c></b></a></element>"),
         myXmlSplit::tooDeep, 0},
    };
}

// What a reading left: its result, the title, the objects and the bytes a save of it writes.
std::string Outcome(const std::string& bytes, myDrawableContainer::XmlReading reading,
                    const TempDir& dir) {
    // Restarting numbering at 1 makes both readings of the same text assign the same object
    // numbers, so their saved bytes can be compared.
    gNextObjId = 1;
    testDiagram doc;
    // A title set beforehand shows in the saved bytes whether a reading replaced it.
    doc.SetTitle("as before");
    const bool ok = doc.ReadContent(bytes, reading);
    const std::string path = dir.File("saved.diagram");
    EXPECT_TRUE(doc.SaveAs(path.c_str()));
    // The result is ok and the count, a newline, then the saved file, so one comparison covers all
    // three.
    return std::to_string(ok) + " " + std::to_string(doc.Count(false)) + "\n" + ReadBytes(path);
}

// The file the whole tree printed by TinyXML makes: the way diagrams were once saved.
std::string SavedWhole(testDiagram& doc) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", "yes"));
    auto* diagram = new TiXmlElement("diagram");
    document.LinkEndChild(diagram);
    myXmlWriteText(diagram, "title", doc.GetTitle(), true);
    doc.SaveXmlHeader(diagram);
    TiXmlElement* elements = myXmlAddChild(diagram, "elements");
    elements->SetAttribute("num", doc.Count(false));
    for (myDrawable* object : doc.GetObjects())
        object->SaveXml(myXmlAddChild(elements, "element"));
    // Prints into a temporary file, then reads back from its start as many bytes as ftell reports.
    FILE* file = std::tmpfile();
    document.SaveFile(file);
    std::string bytes(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    return bytes;
}

} // namespace

TEST(myXmlSplit, UnderstandsOnlyWhatItReadsAsTinyXmlDoes) {
    for (const SplitCase& c : SplitCases()) {
        SCOPED_TRACE(c.name);
        // The same limit of 6 is given to myXmlNestsDeeperThan below, so tooDeep must appear
        // exactly when the text nests deeper than 6.
        const myXmlSplit split = myXmlSplitElementList(c.text, 6);
        EXPECT_EQ(split.verdict, c.verdict);
        ASSERT_EQ(split.records.size(), c.records);
        for (const myXmlSplit::Range& range : split.records) {
            const std::string record = c.text.substr(range.begin, range.end - range.begin);
            // Each range starts at "<element" and ends at a '>', so it covers a whole record.
            EXPECT_EQ(record.rfind("<element", 0), 0u) << record;
            EXPECT_EQ(record.back(), '>') << record;
        }
        if (c.verdict == myXmlSplit::understood) {
            // listEnd points at the list's closing tag, and listBegin lies just past the '>' of
            // its opening tag.
            EXPECT_EQ(c.text.compare(split.listEnd, 11, "</elements>"), 0);
            EXPECT_EQ(c.text[split.listBegin - 1], '>');
        }
        EXPECT_EQ(c.verdict == myXmlSplit::tooDeep, myXmlNestsDeeperThan(c.text, 6));
    }
}

// Whatever the text, reading record by record leaves what reading it whole leaves.
TEST(myXmlStreamRecords, ReadsWhatTheWholeDocumentHolds) {
    TempDir dir;
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const SplitCase& c : SplitCases())
        inputs.emplace_back(c.name, c.text);
    // Test-data files join the split cases, so real saved diagrams are compared too.
    for (const auto& entry : std::filesystem::directory_iterator(TestData("framework")))
        inputs.emplace_back(entry.path().filename().string(), ReadBytes(entry.path().string()));
    for (const auto& [name, text] : inputs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Outcome(text, myDrawableContainer::XmlReading::byRecord, dir),
                  Outcome(text, myDrawableContainer::XmlReading::whole, dir));
    }
}

// A file large enough that its bytes are given back as its records are read loads as the same
// text read whole.
TEST(myXmlStreamRecords, LoadingAFileGivesBackOnlyWhatWasRead) {
    TempDir dir;
    std::string list;
    // Adds records until the list passes 5 << 19 bytes, varying the numbers so the records differ.
    // The title adds references and UTF-8.
    for (int i = 0; list.size() < (std::size_t(5) << 19); ++i)
        list += "\n<element><type>NODE</type><objId>" + std::to_string(i) + "</objId><ptul X='" +
                std::to_string(i % 997) + "' Y='1'/><ptdr X='2000' Y='" + std::to_string(i % 89) +
                "'/><links num='0' /></element>";
    const std::string text = Diagram(list, "&#x41;&amp;\xC3\xA9");
    const std::string path = dir.Write("large.diagram", text);
    gNextObjId = 1;
    testDiagram doc;
    doc.SetTitle("as before");
    // Load reads the file from disk, unlike the ReadContent call inside Outcome.
    const bool ok = doc.Load(path.c_str());
    EXPECT_EQ(doc.GetFileName(), path);
    const std::string saved = dir.File("saved.diagram");
    ASSERT_TRUE(doc.SaveAs(saved.c_str()));
    EXPECT_EQ(std::to_string(ok) + " " + std::to_string(doc.Count(false)) + "\n" + ReadBytes(saved),
              Outcome(text, myDrawableContainer::XmlReading::whole, dir));
}

TEST(myXmlStreamRecords, FailsWhereARecordDoesNotEndWhereTheScanSaid) {
    const std::string text = Diagram(std::string(kNode) + kOtherNode);
    myXmlSplit split = myXmlSplitElementList(text, 256);
    ASSERT_EQ(split.records.size(), 2u);
    myXmlStreamRecords records(text, split);
    TiXmlElement* first = records.NextRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->FirstChildElement("objId")->GetText(), "4");
    EXPECT_FALSE(records.Failed());

    // Ending the second range one byte early leaves its closing '>' out: the first record still
    // parses, the second yields null and Failed turns true.
    --split.records[1].end;
    myXmlStreamRecords shortened(text, split);
    EXPECT_NE(shortened.NextRecord(), nullptr);
    EXPECT_EQ(shortened.NextRecord(), nullptr);
    EXPECT_TRUE(shortened.Failed());
}

TEST(myXmlPrintStreamed, WritesTheBytesOfTheWholeTree) {
    TempDir dir;
    testDiagram empty;
    testDiagram two;
    ASSERT_TRUE(two.ReadContent(ReadBytes(TestData("framework/two-boxes.diagram"))));
    // The title holds quotes, an ampersand, tags and a newline, all of which must come out as
    // TinyXML escapes them.
    two.SetTitle("Quotes \" ' & <tags>\nand a second line");
    testDiagram untitled;
    untitled.SetTitle("");
    // The empty, loaded and untitled diagrams cover the default title, a real list and an empty
    // title.
    for (testDiagram* doc : {&empty, &two, &untitled}) {
        SCOPED_TRACE(doc->GetTitle());
        const std::string path = dir.File("d.diagram");
        ASSERT_TRUE(doc->SaveAs(path.c_str()));
        EXPECT_EQ(ReadBytes(path), SavedWhole(*doc));
    }
}
