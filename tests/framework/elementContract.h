#ifndef TESTS_ELEMENTCONTRACT_H
#define TESTS_ELEMENTCONTRACT_H

// What every element kind of every diagram kind keeps to, checked over one table: each kind
// appends its rows with ELEMENT_CONTRACT_ROWS(Kind, rows).

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "classdiagram/umlCdDrawTools.h"
#include "framework/UmlDiagram.h"
#include "framework/myDrawStyle.h"
#include "framework/umlGlobals.h"

struct ElementContractRow {
    const char* name;
    std::function<UmlDiagram*()> newDocument;
    // An element with every field away from its default, added to the document (a link joined
    // to two nodes of the document).
    std::function<myDrawable*(UmlDiagram&)> make;
    int code;
    // The kind's type code of an element of the kind.
    std::function<int(myDrawable*)> typeOf;
    // The kind's drawing style, which its views draw and measure with.
    myDrawStyle* style;
    // A test data file holding a record of the element in the old text form ("Type: ", its code,
    // the record); null for elements that form has no record of, or whose record depends on
    // the file's version.
    const char* legacyFixture = nullptr;
};

inline void PrintTo(const ElementContractRow& row, std::ostream* out) {
    *out << row.name;
}

inline std::string RowName(const ::testing::TestParamInfo<ElementContractRow>& info) {
    return info.param.name;
}

// A white memory DC with the kind's and the class diagrams' tools and fonts set, as the windows
// set them (every kind's annotations begin their drawing with the class diagrams' style).
class KindCanvas {
public:
    explicit KindCanvas(myDrawStyle& style) : style(style), bitmap(400, 300, 24) {
        dc.SelectObject(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        gCurrentDC = &dc;
        for (myDrawStyle* s : {&gCdStyle, &style}) {
            s->SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
            s->SetNoteFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
            s->InitDrawTools();
        }
    }
    ~KindCanvas() {
        gCurrentDC = nullptr;
        gCdStyle.FreeFonts();
        style.FreeFonts();
    }
    KindCanvas(const KindCanvas&) = delete;
    KindCanvas& operator=(const KindCanvas&) = delete;

private:
    myDrawStyle& style;
    wxBitmap bitmap;
    wxMemoryDC dc;
};

// Every case runs on a canvas, since the factories size what they make.
class ElementContract : public ::testing::TestWithParam<ElementContractRow> {
protected:
    ElementContract() : canvas(*GetParam().style) {}

    KindCanvas canvas;
};

// The old text form's record of an element, read by the rows that have a fixture of it.
class ElementLegacyContract : public ElementContract {};

template <std::size_t N>
std::vector<ElementContractRow> LegacyRows(const ElementContractRow (&rows)[N]) {
    std::vector<ElementContractRow> withRecord;
    for (const ElementContractRow& row : rows)
        if (row.legacyFixture)
            withRecord.push_back(row);
    return withRecord;
}

// The kinds number their element types from 1 up, far below this.
constexpr int kHighestTypeCode = 1000;

// Fails for every element type the kind's document makes that no row checks.
template <std::size_t N> void ExpectARowPerElementType(const ElementContractRow (&rows)[N]) {
    const std::unique_ptr<UmlDiagram> document(rows[0].newDocument());
    for (int code = 0; code <= kHighestTypeCode; ++code) {
        const std::unique_ptr<myDrawable> element(document->NewElement(code, false));
        if (!element)
            continue;
        const bool hasRow =
            std::any_of(std::begin(rows), std::end(rows),
                        [&](const ElementContractRow& row) { return row.code == code; });
        EXPECT_TRUE(hasRow) << "the element type " << code << " (" << typeid(*element).name()
                            << ") has no row in the contract";
    }
}

// A kind's rows: the contract over each of them, the old text form's record over those that
// have a fixture of it, and a case that fails when an element type of the kind has no row.
#define ELEMENT_CONTRACT_ROWS(Kind, rows)                                                          \
    INSTANTIATE_TEST_SUITE_P(Kind, ElementContract, ::testing::ValuesIn(rows), RowName);           \
    INSTANTIATE_TEST_SUITE_P(Kind, ElementLegacyContract, ::testing::ValuesIn(LegacyRows(rows)),   \
                             RowName);                                                             \
    TEST(ElementContractRows, Kind) {                                                              \
        ExpectARowPerElementType(rows);                                                            \
    }

#endif
