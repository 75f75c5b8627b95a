// What a view draws beyond its element's bounds, painted whatever part of the canvas is repainted:
// lines that run down to the bottom of the drawing, swim lanes and lifelines, as long as whatever
// they are drawn on (canvas, picture, paper); and the labels of links of every kind.
#include <string>

#include <wx/dcmemory.h>
#include <wx/print.h>

#include "activity/umlAdLinks.h"
#include "longLines.h"
#include "sequence/umlSdMessage.h"
#include "state/umlSsNodes.h"
#include "state/umlSsTransition.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"
#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

// A window of the case's kind, painted onto a picture.
template <class Case>
class ReachFixture : public umlBaseWindowTest, public ::testing::WithParamInterface<Case> {
public:
    cdTestWindow* MakeWindow(wxWindow* parent) override {
        return new kindTestWindow(parent, *this->GetParam().kind);
    }
    // The canvas as a paint of the area draws it.
    wxImage Paint(const wxRegion& area) {
        wxBitmap picture(canvas->GetSize().x, canvas->GetSize().y, 24);
        {
            wxMemoryDC dc(picture);
            window->PaintCanvas(dc, area);
        }
        return picture.ConvertToImage();
    }
};

class umlBaseWindowReachTest : public ReachFixture<LongLineCase> {
public:
    void SetUp() override {
        ReachFixture::SetUp();
        line = Place(wxPoint(200, 40));
        window->UpdateScrollArea(false);
    }

    wxPoint Place(const wxPoint& at) { return GetParam().place(*window->GetDocument(), at); }

    wxPoint line;
};

} // namespace

TEST_P(umlBaseWindowReachTest, ARepaintFarBelowTheStartDrawsTheLineThere) {
    const int height = canvas->GetSize().y;
    ASSERT_GT(height, 400);
    const wxRect below(line.x - 200, height - 200, 400, 200);
    const wxImage image = Paint(below);
    EXPECT_TRUE(LineRuns(image, line.x, below.y, below.GetBottom() - 1));
    EXPECT_FALSE(Inked(image, line.x, line.y + 10)) << "the paint was only of the area below";
}

TEST_P(umlBaseWindowReachTest, TheLineFollowsTheCanvasAsItGrowsAndZooms) {
    Place(wxPoint(500, 1500));
    window->UpdateScrollArea(false);
    int height = canvas->GetSize().y;
    ASSERT_GT(height, 1500);
    wxImage image = Paint(wxRect(line.x - 200, height - 200, 400, 200));
    EXPECT_TRUE(LineRuns(image, line.x, height - 200, height - 2));

    Command(ID_ZOOM_OUT);
    Command(ID_ZOOM_OUT);
    height = canvas->GetSize().y;
    const int x = static_cast<int>(line.x * 0.75);
    image = Paint(wxRect(x - 200, height - 200, 400, 200));
    EXPECT_TRUE(LineRuns(image, x, height - 200, height - 2)) << "at zoom 75%";
}

// Moving the element takes its whole line away from where it was and shows it where it went, so
// every repaint the canvas gets covers both columns from top to bottom.
TEST_P(umlBaseWindowReachTest, MovingTheElementRepaintsBothLinesWhole) {
    wxRegion repainted;
    canvas->Bind(wxEVT_PAINT, [this, &repainted](wxPaintEvent& event) {
        repainted.Union(canvas->GetUpdateRegion());
        event.Skip();
    });
    Settle();
    repainted.Clear();
    // A lane is caught anywhere along its line, an object by its head.
    const wxPoint grip =
        GetParam().kind == &kActivityKind ? line + wxPoint(0, 200) : line - wxPoint(0, 5);
    Press(grip.x, grip.y);
    DragTo(grip.x + 50, grip.y);
    DragTo(grip.x + 100, grip.y);
    Release(grip.x + 100, grip.y);
    canvas->Update();
    Settle();
    const int bottom = canvas->GetSize().y - 10;
    for (int x : {line.x, line.x + 100}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(repainted.Contains(wxRect(x, line.y + 20, 1, bottom - line.y - 20)), wxInRegion);
    }
}

// A picture of the diagram is taller than the canvas when elements were added below since it
// was last sized; the line still reaches the picture's bottom, and a snapshot's.
TEST_P(umlBaseWindowReachTest, PicturesShowTheLineToTheirOwnBottom) {
    Place(wxPoint(500, 1500));
    ASSERT_LT(canvas->GetSize().y, 1000);
    const wxImage picture = window->RenderDiagram().ConvertToImage();
    int left, right, top, bottom;
    window->GetDocument()->GetExtent(&left, &right, &top, &bottom, false);
    const int margin = (picture.GetWidth() - (right + 1)) / 2;
    EXPECT_TRUE(LineRuns(picture, margin + line.x, margin + line.y + 10, picture.GetHeight() - 2));

    const wxImage snapshot = window->RenderSnapshot().ConvertToImage();
    EXPECT_TRUE(LineRuns(snapshot, line.x, line.y + 10, snapshot.GetHeight() - 2));
}

TEST_P(umlBaseWindowReachTest, APrintedPageShowsTheLineToThePicturesBottom) {
    Place(wxPoint(500, 1500));
    const wxSize picture = window->RenderDiagram().GetSize();
    wxBitmap page(1000, picture.y + 200, 24);
    wxPoint origin;
    gPromptHooks.runPrinter = [&](wxWindow*, wxPrintout* printout, const wxPrintDialogData&) {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout->SetDC(&dc);
        printout->SetPPIScreen(96, 96);
        printout->SetPPIPrinter(96, 96);
        printout->SetPageSizePixels(page.GetWidth(), page.GetHeight());
        printout->OnPrintPage(1);
        origin = dc.GetDeviceOrigin();
        printout->SetDC(nullptr);
        return true;
    };
    Command(wxID_PRINT);
    int left, right, top, bottom;
    window->GetDocument()->GetExtent(&left, &right, &top, &bottom, false);
    const int margin = (picture.x - (right + 1)) / 2;
    const wxImage image = page.ConvertToImage();
    const wxPoint start = origin + wxPoint(margin, margin) + line;
    EXPECT_TRUE(LineRuns(image, start.x, start.y + 10, origin.y + picture.y - 2));
    EXPECT_FALSE(Inked(image, start.x, origin.y + picture.y + 5)) << "nothing below the picture";
}

INSTANTIATE_TEST_SUITE_P(Kinds, umlBaseWindowReachTest, ::testing::ValuesIn(kLongLineCases),
                         [](const ::testing::TestParamInfo<LongLineCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// A label of a link, given a text far longer than the link's line: the link is placed between
// two nodes, one above the other (side by side for a message between lifelines), and the label
// set; every other label stays empty.
struct LinkLabelCase {
    const char* name;
    const testKind* kind;
    myLoLink* (*place)(UmlDiagram& document);
    void (*label)(myLoLink& link, const std::string& text);
};

const wxPoint kUpper(300, 40), kLower(300, 200);

wxPoint Centre(myDrawable* element) {
    int left, right, top, bottom;
    element->GetBounds(&left, &right, &top, &bottom);
    return wxPoint((left + right) / 2, (top + bottom) / 2);
}

template <class Link> Link& As(myLoLink& link) {
    return dynamic_cast<Link&>(link);
}

// The link AddLink makes from the centre of the node AddUpper places above to that of the node
// AddLower places below it.
template <class Diagram, auto AddUpper, auto AddLower, auto AddLink>
myLoLink* Joined(UmlDiagram& document) {
    auto& diagram = static_cast<Diagram&>(document);
    return (diagram.*AddLink)(Centre((diagram.*AddUpper)(kUpper)),
                              Centre((diagram.*AddLower)(kLower)));
}

template <auto AddLink>
constexpr auto ClassLink =
    Joined<umlDiagClass, &umlDiagClass::AddClass, &umlDiagClass::AddClass, AddLink>;
constexpr auto UseCaseLink = Joined<umlDiagUseCase, &umlDiagUseCase::AddActor,
                                    &umlDiagUseCase::AddUseCase, &umlDiagUseCase::AddUseCaseLink>;
constexpr auto UseCaseRelation =
    Joined<umlDiagUseCase, &umlDiagUseCase::AddUseCase, &umlDiagUseCase::AddUseCase,
           &umlDiagUseCase::AddUseCaseRel>;
constexpr auto ActivityTransition =
    Joined<umlDiagActivity, &umlDiagActivity::AddAction, &umlDiagActivity::AddAction,
           &umlDiagActivity::AddTransition>;
constexpr auto StateTransition = Joined<umlDiagState, &umlDiagState::AddState,
                                        &umlDiagState::AddState, &umlDiagState::AddTransition>;

myLoLink* Message(UmlDiagram& document) {
    auto& diagram = static_cast<umlDiagSequence&>(document);
    const wxPoint from = Centre(diagram.AddObject(kUpper)) + wxPoint(0, 100);
    const wxPoint to = Centre(diagram.AddObject(kUpper + wxPoint(150, 0))) + wxPoint(0, 100);
    return diagram.AddMessage(from, to);
}

myLoLink* SelfMessage(UmlDiagram& document) {
    auto& diagram = static_cast<umlDiagSequence&>(document);
    const wxPoint on = Centre(diagram.AddObject(kUpper)) + wxPoint(0, 100);
    return diagram.AddMessage(on, on + wxPoint(1, 10));
}

using Text = const std::string&;

const LinkLabelCase kLinkLabels[] = {
    {"DependencyStereotype", &kClassKind, ClassLink<&umlDiagClass::AddDep>,
     [](myLoLink& link, Text text) { As<umlDep>(link).stereotype = text; }},
    {"DependencyLabel", &kClassKind, ClassLink<&umlDiagClass::AddDep>,
     [](myLoLink& link, Text text) { As<umlDep>(link).label = text; }},
    {"AssociationFirstRole", &kClassKind, ClassLink<&umlDiagClass::AddAss>,
     [](myLoLink& link, Text text) { As<umlAss>(link).roleA = text; }},
    {"AssociationFirstMultiplicity", &kClassKind, ClassLink<&umlDiagClass::AddAss>,
     [](myLoLink& link, Text text) { As<umlAss>(link).multA = text; }},
    {"AssociationSecondRole", &kClassKind, ClassLink<&umlDiagClass::AddAss>,
     [](myLoLink& link, Text text) { As<umlAss>(link).roleB = text; }},
    {"AssociationSecondMultiplicity", &kClassKind, ClassLink<&umlDiagClass::AddAss>,
     [](myLoLink& link, Text text) { As<umlAss>(link).multB = text; }},
    {"AggregationFirstRole", &kClassKind, ClassLink<&umlDiagClass::AddAgg>,
     [](myLoLink& link, Text text) { As<umlAgg>(link).roleA = text; }},
    {"UseCaseLinkAction", &kUseCaseKind, UseCaseLink,
     [](myLoLink& link, Text text) { As<umlUdUseCaseLink>(link).action = text; }},
    {"UseCaseRelationDescription", &kUseCaseKind, UseCaseRelation,
     [](myLoLink& link, Text text) { As<umlUdUseCaseRel>(link).descr = text; }},
    {"ActivityTransitionCondition", &kActivityKind, ActivityTransition,
     [](myLoLink& link, Text text) { As<umlAdTransition>(link).transCond = text; }},
    {"MessageText", &kSequenceKind, Message,
     [](myLoLink& link, Text text) { As<umlSdMessage>(link).message = text; }},
    {"MessageGuard", &kSequenceKind, Message,
     [](myLoLink& link, Text text) { As<umlSdMessage>(link).guardCond = text; }},
    {"SelfMessageText", &kSequenceKind, SelfMessage,
     [](myLoLink& link, Text text) { As<umlSdMessage>(link).message = text; }},
    {"StateTransitionEvent", &kStateKind, StateTransition,
     [](myLoLink& link, Text text) { As<umlSsTransition>(link).eventName = text; }},
    {"StateTransitionAction", &kStateKind, StateTransition,
     [](myLoLink& link, Text text) { As<umlSsTransition>(link).eventAction = text; }},
};

// Failures name the case.
void PrintTo(const LinkLabelCase& row, std::ostream* out) {
    *out << row.name;
}

class umlBaseWindowLabelReachTest : public ReachFixture<LinkLabelCase> {
public:
    // Places the case's link, labelled with the text.
    myLoLink* Labelled(const std::string& text) {
        myLoLink* link = GetParam().place(*window->GetDocument());
        if (link) {
            GetParam().label(*link, text);
            link->UpdateText();
        }
        window->UpdateScrollArea(false);
        return link;
    }

    // A repaint of the canvas away from the line and from every other element, where only the
    // label's far part lies, draws it as the whole canvas's paint does.
    void ExpectARepaintOfOnlyTheLabelDrawsIt(myLoLink* link) {
        const wxRect all(wxPoint(0, 0), canvas->GetSize());
        wxRegion labelOnly(all);
        // Well beyond the room the window leaves around what it has not painted yet.
        labelOnly.Subtract(Bounds(link).Inflate(60));
        for (myDrawable* element : window->GetDocument()->GetObjects())
            if (element != link)
                labelOnly.Subtract(element->GetView()->GetReach().Inflate(3));

        const wxImage part = Paint(labelOnly);
        window->fullRepaint = true;
        const wxImage whole = Paint(wxRegion(all));
        int inked = 0, missing = 0;
        for (wxRegionIterator rect(labelOnly); rect; ++rect)
            for (int y = rect.GetY(); y < rect.GetY() + rect.GetHeight(); ++y)
                for (int x = rect.GetX(); x < rect.GetX() + rect.GetWidth(); ++x) {
                    if (!Inked(whole, x, y))
                        continue;
                    ++inked;
                    missing += !Inked(part, x, y);
                }
        EXPECT_GT(inked, 100) << "the label runs beyond the line";
        EXPECT_EQ(missing, 0) << "of " << inked << " pixels of the label";
    }
};

const char* const kLongLabel = "a label running on far beyond the line it labels";

} // namespace

// Nothing was painted before, so the window cannot know from an earlier paint where the label
// went.
TEST_P(umlBaseWindowLabelReachTest, ARepaintOfOnlyTheLabelDrawsIt) {
    myLoLink* link = Labelled(kLongLabel);
    ASSERT_NE(link, nullptr);
    ExpectARepaintOfOnlyTheLabelDrawsIt(link);
}

// The labels' reach is measured again when their text changed, as after an edit in the dialog
// (which draws the link again), and when the link moved.
TEST_P(umlBaseWindowLabelReachTest, TheReachFollowsALengthenedLabelAndAMovedLink) {
    myLoLink* link = Labelled("short");
    ASSERT_NE(link, nullptr);
    Paint(wxRegion(wxRect(wxPoint(0, 0), canvas->GetSize())));
    GetParam().label(*link, kLongLabel);
    link->UpdateText();
    link->Draw();
    ExpectARepaintOfOnlyTheLabelDrawsIt(link);

    for (myDrawable* element : window->GetDocument()->GetObjects())
        element->MoveBy(40, 30);
    window->UpdateScrollArea(false);
    ExpectARepaintOfOnlyTheLabelDrawsIt(link);
}

INSTANTIATE_TEST_SUITE_P(Kinds, umlBaseWindowLabelReachTest, ::testing::ValuesIn(kLinkLabels),
                         [](const ::testing::TestParamInfo<LinkLabelCase>& info) {
                             return std::string(info.param.name);
                         });
