/*
 * Checks the element contract on each row. A case makes a document with newDocument and an element
 * with make, then checks the type code, cloning, the XML round trip, reading the old text form,
 * moving and drawing. Every case runs on the fixture's canvas. Elements are compared by their
 * printed XML records, so two elements match when everything they save matches. Reader gives a
 * document that has read the kind's header, so LoadXmlElement meets a record as it would within a
 * file.
 */
#include "elementContract.h"

#include <sstream>

#include "framework/myDrawableView.h"
#include "framework/myRecordIo.h"
#include "support/tempFiles.h"
#include <tinyxml.h>

namespace {

// A document that has read the kind's file header, as a reader meets the records of a file.
std::unique_ptr<UmlDiagram> Reader(const ElementContractRow& row) {
    // The writer exists only to save the kind's header, which the reader then takes in through
    // BeginXmlObjects before any record is loaded.
    std::unique_ptr<UmlDiagram> writer(row.newDocument());
    TiXmlElement diagram("diagram");
    writer->SaveXmlHeader(&diagram);
    std::unique_ptr<UmlDiagram> reader(row.newDocument());
    EXPECT_TRUE(reader->BeginXmlObjects(&diagram));
    return reader;
}

// Printing the whole record to a string makes equality cover every attribute and child the element
// saves.
std::string Record(myDrawable& element) {
    TiXmlElement record("element");
    element.SaveXml(&record);
    TiXmlPrinter printer;
    record.Accept(&printer);
    return printer.Str();
}

// The view test reads out[0..1] and out[2..3] as ordered pairs.
void Bounds(myDrawable& element, int out[4]) {
    element.GetBounds(&out[0], &out[1], &out[2], &out[3]);
}

} // namespace

TEST_P(ElementContract, TheTableMakesItAndItKeepsItsCode) {
    const ElementContractRow& row = GetParam();
    std::unique_ptr<UmlDiagram> doc(row.newDocument());
    // The made element stays with the document and is not deleted here. The one from NewElement
    // stands alone and is owned by the unique_ptr.
    myDrawable* element = row.make(*doc);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(row.typeOf(element), row.code);
    std::unique_ptr<myDrawable> fresh(doc->NewElement(row.code, false));
    ASSERT_NE(fresh, nullptr);
    // The same dynamic type shows that the code and the table's factory make the same class.
    EXPECT_EQ(typeid(*fresh), typeid(*element));
    EXPECT_EQ(row.typeOf(fresh.get()), row.code);
}

TEST_P(ElementContract, ACloneKeepsCodeTextsAndGeometryButHasNoView) {
    const ElementContractRow& row = GetParam();
    std::unique_ptr<UmlDiagram> doc(row.newDocument());
    myDrawable* element = row.make(*doc);
    std::unique_ptr<myDrawable> clone(element->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(typeid(*clone), typeid(*element));
    EXPECT_EQ(row.typeOf(clone.get()), row.code);
    EXPECT_EQ(clone->GetView(), nullptr);
    // Equal records mean the clone kept every saved text and coordinate.
    EXPECT_EQ(Record(*clone), Record(*element));
}

TEST_P(ElementContract, ItsXmlRecordReadsBackAsTheSameElement) {
    const ElementContractRow& row = GetParam();
    std::unique_ptr<UmlDiagram> doc(row.newDocument());
    myDrawable* element = row.make(*doc);
    TiXmlElement record("element");
    element->SaveXml(&record);

    std::unique_ptr<UmlDiagram> reader = Reader(row);
    reader->LoadXmlElement(&record);
    // An empty object list means the reader did not know the record's tag.
    ASSERT_EQ(reader->GetObjects().size(), 1u) << "the kind's tag table does not know it";
    myDrawable* loaded = *reader->GetObjects().begin();
    EXPECT_EQ(typeid(*loaded), typeid(*element));
    EXPECT_EQ(Record(*loaded), Record(*element));
}

TEST_P(ElementLegacyContract, ItsRecordIsReadToItsEnd) {
    const ElementContractRow& row = GetParam();
    std::unique_ptr<UmlDiagram> doc(row.newDocument());
    std::unique_ptr<myDrawable> element(doc->NewElement(row.code, true));
    ASSERT_NE(element, nullptr);
    // The "NEXT" sentinel after the record shows whether LoadText stopped exactly at the record's
    // end, neither short of it nor past it.
    std::istringstream in(myLegacyLines(ReadBytes(TestData(row.legacyFixture)) + "\nNEXT\n"));
    mySkipLegacy(in, 6); // "Type: "
    int code = 0;
    ASSERT_TRUE(in >> code);
    EXPECT_EQ(code, row.code);
    element->LoadText(in);
    std::string next;
    EXPECT_TRUE(in >> next);
    EXPECT_EQ(next, "NEXT") << "the record was not read to its end";
    // What was read is an element of its own that its XML keeps.
    std::unique_ptr<UmlDiagram> reader = Reader(row);
    TiXmlElement record("element");
    element->SaveXml(&record);
    reader->LoadXmlElement(&record);
    ASSERT_EQ(reader->GetObjects().size(), 1u);
    EXPECT_EQ(Record(**reader->GetObjects().begin()), Record(*element));
}

TEST_P(ElementContract, AMoveAndItsInverseLeaveTheBounds) {
    const ElementContractRow& row = GetParam();
    std::unique_ptr<UmlDiagram> doc(row.newDocument());
    myDrawable* element = row.make(*doc);
    int before[4], after[4];
    Bounds(*element, before);
    // Non-zero offsets of both signs on both axes, so a move that drops or doubles an axis shows
    // up.
    element->MoveBy(37, -21);
    element->MoveBy(-37, 21);
    Bounds(*element, after);
    EXPECT_EQ(std::vector<int>(after, after + 4), std::vector<int>(before, before + 4));
}

TEST_P(ElementContract, AViewCanBeMadeSizedAndDrawn) {
    const ElementContractRow& row = GetParam();
    std::unique_ptr<UmlDiagram> doc(row.newDocument());
    myDrawable* element = row.make(*doc);
    // Starts from a fresh view, which must point back at its element.
    element->DeleteView();
    element->CreateView();
    ASSERT_NE(element->GetView(), nullptr);
    EXPECT_EQ(element->GetView()->GetModel(), element);
    element->RecalcSize();
    int bounds[4];
    Bounds(*element, bounds);
    EXPECT_LE(bounds[0], bounds[1]);
    EXPECT_LE(bounds[2], bounds[3]);
    // Only requires that these calls complete on the canvas; nothing drawn is checked.
    element->DrawForExport();
    element->Select(true);
    element->Draw();
    element->DrawOutline();
    element->DrawOutline();
}
