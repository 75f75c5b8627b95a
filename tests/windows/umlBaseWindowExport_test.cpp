// Pictures of a diagram window: the diagram picture, the snapshot, rotation and the files.
#include <cstring>

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>

#include "classdiagram/umlRect.h"
#include "classdiagram/umlText.h"
#include "support/modalScript.h"
#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

class umlBaseWindowExportTest : public umlBaseWindowTest {
public:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        // Every test starts with one rectangle whose right edge is at x 150 and whose bottom is at
        // y 60, so it spans 151 pixels across and 61 down from the diagram's origin. Nothing else
        // is in the diagram.
        frame = window->Diagram()->AddRect(wxPoint(50, 20));
        frame->SetRect(wxPoint(50, 20), wxPoint(150, 60));
        // Stands in for the file chooser. It records each question and returns whatever `answer`
        // holds at that moment, so a test can change the reply between commands.
        gPromptHooks.askFile = [this](const umlFileQuestion& q) {
            asked.push_back(q);
            return answer;
        };
    }
    umlRect* frame = nullptr;
    std::vector<umlFileQuestion> asked;
    wxString answer;
};

} // namespace

TEST_F(umlBaseWindowExportTest, TheSelectionIsPicturedWithAMarginOfOneLine) {
    // Nothing selected: the picture starts at the diagram's origin.
    const wxBitmap whole = window->RenderDiagram();
    // With nothing selected, the picture runs from the origin to x 150 inclusive, with one margin
    // on each side. For example, a width of 171 gives a margin of 10. The margin is derived rather
    // than assumed.
    const int margin = (whole.GetWidth() - 151) / 2;
    EXPECT_GT(margin, 5);
    // The height obeys the same rule: rows 0 to 60 are 61 rows, plus two margins.
    EXPECT_EQ(whole.GetHeight(), 61 + 2 * margin);

    frame->Select(true);
    const wxBitmap picture = window->RenderDiagram();
    // Once selected, only the selection is pictured: x 50..150 gives 101 pixels and y 20..60 gives
    // 41 rows. The frame's top-left corner therefore lands at (margin, margin).
    EXPECT_EQ(picture.GetWidth(), 101 + 2 * margin);
    EXPECT_EQ(picture.GetHeight(), 41 + 2 * margin);
    const wxImage image = picture.ConvertToImage();
    // Row margin + 20 is halfway down the frame's left edge, in picture coordinates.
    EXPECT_LT(image.GetRed(margin, margin + 20), 100) << "the left edge lands at the margin";
    EXPECT_EQ(image.GetRed(margin - 2, margin + 20), 255);
    // Equal red and green means the edge is drawn in grey or black rather than in a selection
    // colour.
    EXPECT_EQ(image.GetGreen(margin, margin + 20), image.GetRed(margin, margin + 20))
        << "no selection colour in a picture";
}

TEST_F(umlBaseWindowExportTest, RotatedExportsTurnTheRightEdgeToTheTop) {
    TempDir dir;
    // The answer has no extension, so the rotated bitmap is written to turned.bmp.
    answer = wxString::FromUTF8(dir.File("turned"));
    const wxBitmap plain = window->RenderDiagram();
    Command(ID_EXPORT_BMP_ROTATED);
    wxImage turned;
    ASSERT_TRUE(turned.LoadFile(wxString::FromUTF8(dir.File("turned.bmp")), wxBITMAP_TYPE_BMP));
    // A quarter turn swaps the sides, so the file's width is the plain picture's height.
    EXPECT_EQ(turned.GetWidth(), plain.GetHeight());
    EXPECT_EQ(turned.GetHeight(), plain.GetWidth());
    // The flags hold only while the command runs.
    EXPECT_EQ(window->RenderDiagram().GetWidth(), plain.GetWidth());

    // The snapshot command receives the same answer and writes turned.jpg next to the bitmap.
    Command(ID_SNAPSHOT_JPEG);
    wxImage snapshot;
    ASSERT_TRUE(snapshot.LoadFile(wxString::FromUTF8(dir.File("turned.jpg")), wxBITMAP_TYPE_JPEG));
    // A snapshot holds the panel's visible client area, not the diagram picture.
    EXPECT_EQ(snapshot.GetSize(), window->GetPanel()->GetClientSize());
    // One question per command, each carrying that command's title and file filter.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].message, "Export Diagram Image");
    EXPECT_EQ(asked[0].wildcard, "Windows Bitmap (*.bmp)|*.bmp");
    EXPECT_EQ(asked[1].message, "Export Window Snapshot");
    EXPECT_EQ(asked[1].wildcard, "JPEG Image (*.jpg)|*.jpg");
}

TEST_F(umlBaseWindowExportTest, TheExtensionIsAddedWhereTheNameLacksIt) {
    TempDir dir;
    struct Row {
        std::string typed, written;
    } rows[] = {{"pic", "pic.bmp"}, {"pic.BMP", "pic.BMP.bmp"}, {"pic.bmp", "pic.bmp"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        answer = wxString::FromUTF8(dir.File(row.typed));
        Command(ID_EXPORT_BMP);
        EXPECT_FALSE(ReadBytes(dir.File(row.written)).empty());
    }
    answer.clear();
    Command(ID_EXPORT_JPEG);
    // The default name is read from the question that the last command recorded.
    EXPECT_EQ(asked.back().defaultName, "") << "a document never saved offers no name";

    const std::string saved = dir.File("plan.final.xyz");
    ASSERT_TRUE(window->GetDocument()->SaveAs(saved.c_str()));
    Command(ID_EXPORT_JPEG);
    // Only the last extension of the saved document is dropped: "plan.final.xyz" is offered as
    // "plan.final", in the same folder.
    EXPECT_EQ(asked.back().defaultName, wxString::FromUTF8(dir.File("plan.final")));
}

TEST_F(umlBaseWindowExportTest, TheWrittenFileHoldsThePicturesPixels) {
    TempDir dir;
    // A class's fill tells the colour channels apart; a large one, since a JPEG blurs colours
    // near lines and text.
    umlClass* filled = AddClass(60, 80);
    // The class is large enough that a probe 30 pixels in from its edges lies well inside the
    // fill.
    filled->SetRect(wxPoint(20, 80), wxPoint(180, 200));
    const wxRect r = Bounds(filled);
    // A text of several lines goes to the toolkit whole, which spaces each line by its own
    // glyphs (the second has one of another font).
    umlText* text = window->Diagram()->AddText(wxPoint(90, 100));
    // The second line mixes in a multi-byte UTF-8 character. RecalcSize has to run after the text
    // changes, so that the element's size matches the new lines.
    text->description = "two\n\xe4\xb8\xad lines";
    text->RecalcSize();
    struct Row {
        int command;
        const char* extension;
        bool rotated;
    } rows[] = {{ID_EXPORT_BMP, "bmp", false},
                {ID_EXPORT_BMP_ROTATED, "bmp", true},
                {ID_EXPORT_JPEG, "jpg", false}};
    // Four widths in a row: a bitmap pads its rows for some of them.
    for (int extra = 0; extra < 4; ++extra) {
        // The frame stays the rightmost element, so each pass widens the picture by exactly one
        // pixel. If r.GetRight() were 180, the frame's right edge would run from 220 to 223.
        frame->SetRect(wxPoint(50, 20), wxPoint(r.GetRight() + 40 + extra, 60));
        const wxImage plain = window->RenderDiagram().ConvertToImage();
        // The margin is derived as in the first test: the unselected picture spans x 0 to the
        // frame's right edge inclusive, plus two margins.
        const int margin = (plain.GetWidth() - (r.GetRight() + 41 + extra)) / 2;
        // The probe is 30 pixels inside the class's left and bottom edges, shifted by the margin
        // because the picture's origin sits a margin before the diagram's origin.
        const wxPoint inside(r.x + 30 + margin, r.GetBottom() - 30 + margin);
        ASSERT_NE(plain.GetBlue(inside.x, inside.y), 255) << "the probe lies in the fill";
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << row.command << " width " << plain.GetWidth());
            // Each width and command gets its own file name, so no export ever meets an existing
            // file and raises the replace question.
            const std::string name =
                "p" + std::to_string(extra) + "-" + std::to_string(row.command);
            answer = wxString::FromUTF8(dir.File(name));
            Command(row.command);
            wxImage written;
            // No type is given here, so the image format is detected from the file.
            ASSERT_TRUE(written.LoadFile(wxString::FromUTF8(dir.File(name + "." + row.extension))));
            // Rotate90(false) turns counter-clockwise, which brings the right edge to the top, as
            // the rotated export does.
            const wxImage expected = row.rotated ? plain.Rotate90(false) : plain;
            ASSERT_EQ(written.GetSize(), expected.GetSize());
            // JPEG is lossy, so only the fill at the probe is compared, within 12 per channel.
            if (row.command == ID_EXPORT_JPEG) {
                EXPECT_NEAR(written.GetRed(inside.x, inside.y), plain.GetRed(inside.x, inside.y),
                            12);
                EXPECT_NEAR(written.GetGreen(inside.x, inside.y),
                            plain.GetGreen(inside.x, inside.y), 12);
                EXPECT_NEAR(written.GetBlue(inside.x, inside.y), plain.GetBlue(inside.x, inside.y),
                            12);
            } else {
                // Bitmaps must match byte for byte over all 3 bytes of RGB per pixel. This holds
                // for every width only if the row padding in the file is dropped on reading.
                EXPECT_EQ(0, std::memcmp(written.GetData(), expected.GetData(),
                                         3 * size_t(expected.GetWidth()) * expected.GetHeight()));
            }
        }
    }
}

TEST_F(umlBaseWindowExportTest, EveryPictureCommandRefusesATooLargeDiagramWithAMessage) {
    struct Row {
        const char* name;
        wxPoint from, to;
    } rows[] = {{"too wide", {50, 20}, {20050, 60}},
                {"too tall", {50, 20}, {150, 17000}},
                {"too many pixels", {0, 0}, {9000, 9000}}};
    bool printed = false;
    gPromptHooks.runPrinter = [&](wxWindow*, wxPrintout*, const wxPrintDialogData&) {
        return printed = true;
    };
    TempDir dir;
    answer = wxString::FromUTF8(dir.File("pic"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        frame->SetRect(row.from, row.to);
        // A diagram too large for a picture renders as an invalid bitmap instead of a huge one.
        EXPECT_FALSE(window->RenderDiagram().IsOk());
        for (int command : {int(ID_EXPORT_JPEG), int(ID_EXPORT_BMP_ROTATED),
                            int(ID_COPY_TO_CLIPBOARD), int(wxID_PRINT)}) {
            // The copy command is given a selection first. Selecting all picks up the oversized
            // frame, so the selected picture is just as large.
            if (command == ID_COPY_TO_CLIPBOARD)
                Command(wxID_SELECTALL);
            wxString message;
            ModalScript script;
            // Answers the next message box with OK and keeps its text in `message`.
            script.AnswerMessage(&message, wxID_OK);
            Command(command);
            EXPECT_TRUE(message.StartsWith("The diagram is too large for a picture")) << command;
            // Deselecting again makes the next command picture the whole diagram, as before the
            // copy.
            frame->Select(false);
            window->UpdateSelectionState(false);
        }
    }
    // Every refusal happens before the file chooser is asked anything.
    EXPECT_TRUE(asked.empty()) << "refused before a file is asked for";
    EXPECT_FALSE(printed);

    // As the message says, zooming out makes the picture small enough.
    frame->SetRect(wxPoint(50, 20), wxPoint(20050, 60));
    // Zooms out until the picture renders, giving up after ten steps.
    for (int step = 0; step < 10 && !window->RenderDiagram().IsOk(); ++step)
        Command(ID_ZOOM_OUT);
    const wxBitmap zoomedOut = window->RenderDiagram();
    ASSERT_TRUE(zoomedOut.IsOk());
    EXPECT_LE(zoomedOut.GetWidth(), 16000);
    // The step that made the picture fit left it wider than 10000 pixels but no wider than 16000.
    EXPECT_GT(zoomedOut.GetWidth(), 10000);
    EXPECT_FALSE(wxFileExists(answer + ".jpg"));
    EXPECT_FALSE(wxFileExists(answer + ".bmp"));
}

TEST_F(umlBaseWindowExportTest, ADiagramLeftOfAndAboveTheOriginStillGivesAPicture) {
    // The frame lies wholly at negative coordinates.
    frame->SetRect(wxPoint(-400, -300), wxPoint(-300, -260));
    // The whole diagram is pictured from the origin on: nothing of it, but a real bitmap.
    const wxBitmap whole = window->RenderDiagram();
    ASSERT_TRUE(whole.IsOk());
    EXPECT_GT(whole.GetWidth(), 0);
    EXPECT_GT(whole.GetHeight(), 0);
    // Selected, it is pictured whole.
    frame->Select(true);
    const wxBitmap picture = window->RenderDiagram();
    ASSERT_TRUE(picture.IsOk());
    // The frame is 101 pixels wide, as in the first test, so the margin is derived the same way.
    // The picture's origin follows the frame's top-left corner even though it is negative.
    const int margin = (picture.GetWidth() - 101) / 2;
    EXPECT_GT(margin, 5);
    EXPECT_EQ(picture.GetHeight(), 41 + 2 * margin);
    EXPECT_LT(picture.ConvertToImage().GetRed(margin, margin + 20), 100);
}

TEST_F(umlBaseWindowExportTest, APictureThatCannotBeWrittenSaysWhy) {
    TempDir dir;
    // A folder of that name cannot be replaced by the picture.
    const std::string blocked = dir.File("dir.jpg");
    // A directory named like the target file, so writing the picture to that path fails.
    ASSERT_TRUE(wxMkdir(wxString::FromUTF8(blocked)));
    // Two failures: a parent folder that does not exist, and a path that is a directory. Both
    // names already end in .jpg, so no extension is added.
    for (const std::string& path : {dir.File("missing/pic.jpg"), blocked}) {
        SCOPED_TRACE(path);
        answer = wxString::FromUTF8(path);
        wxString message;
        ModalScript script;
        script.AnswerMessage(&message, wxID_OK);
        Command(ID_EXPORT_JPEG);
        EXPECT_TRUE(message.StartsWith(answer + " could not be saved:\n")) << message;
        // The prefix " could not be saved:\n" is 21 characters long. A length above answer + 22
        // therefore leaves at least two characters of reason after it.
        EXPECT_GT(message.length(), answer.length() + 22) << "the reason is given";
    }
    // The failed export leaves the blocking directory in place.
    EXPECT_TRUE(wxDirExists(wxString::FromUTF8(blocked)));
}

TEST_F(umlBaseWindowExportTest, AnExportAsksBeforeItsAddedExtensionReplacesAFile) {
    TempDir dir;
    const std::string old = dir.Write("pic.bmp", "kept");
    // The chooser asked about "pic", which does not exist; the picture would go to "pic.bmp".
    answer = wxString::FromUTF8(dir.File("pic"));
    // Answers No first, then Yes. Both times the question must name the path with the added
    // extension.
    for (int reply : {wxID_NO, wxID_YES}) {
        wxString question;
        ModalScript script;
        script.AnswerMessage(&question, reply);
        Command(ID_EXPORT_BMP);
        EXPECT_TRUE(question.StartsWith(wxString::FromUTF8(old) + " already exists")) << question;
        if (reply == wxID_NO) {
            EXPECT_EQ(ReadBytes(old), "kept");
        }
    }
    wxImage replaced;
    // After Yes, the old text file has been replaced by a bitmap that loads.
    EXPECT_TRUE(replaced.LoadFile(wxString::FromUTF8(old), wxBITMAP_TYPE_BMP));
}
