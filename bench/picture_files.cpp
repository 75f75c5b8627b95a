// Writes the pictures the program makes of diagram files into a folder, to compare one build's
// pictures with another's byte for byte (cmp -s on every file of the two folders). For each file
// named, and for generated class diagrams of several sizes, at 100%, 85% and 75%: the diagram
// exported as JPEG and Windows bitmap, upright and turned, the window snapshot both ways, the
// documentation's picture of a class diagram, the picture the clipboard holds (a hash of its
// pixels) and
// the printed page at 600 dpi (a hash of its pixels). Needs a display (run under xvfb-run) and a
// HOME of its own, as the main window keeps its settings there.
//
// Usage: picture_files OUT_DIR [DIAGRAM_FILE...]
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/print.h>

#include "app/umlMainWindow.h"
#include "bench/benchMainWindow.h"
#include "bench/classDiagramGenerator.h"
#include "dialogs/umlCDWindow.h"
#include "framework/UmlDiagram.h"
#include "framework/umlGlobals.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowIds.h"

namespace {

// Every modal dialog is answered at once, and counted: a file whose commands asked anything has
// pictures that say nothing.
class AnswerEverything : public wxModalDialogHook {
public:
    int Enter(wxDialog*) override {
        ++asked;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
    int asked = 0;
};

void Command(wxWindow* window, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// The clipboard's picture and the printed page are no files of the program: their size and a
// hash of their pixels (64-bit FNV-1a) are written as text.
void WritePixels(const wxImage& image, const std::string& path) {
    if (!image.IsOk())
        return;
    std::uint64_t hash = 14695981039346656037ull;
    const unsigned char* data = image.GetData();
    const size_t bytes = size_t(image.GetWidth()) * image.GetHeight() * 3;
    for (size_t i = 0; i < bytes; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fprintf(file, "%d x %d %016llx\n", image.GetWidth(), image.GetHeight(),
                     static_cast<unsigned long long>(hash));
        std::fclose(file);
    }
}

void WriteClipboard(umlBaseWindow* window, const std::string& path) {
    Command(window, wxID_SELECTALL);
    Command(window, ID_COPY_TO_CLIPBOARD);
    if (wxTheClipboard->Open()) {
        wxBitmapDataObject data;
        if (wxTheClipboard->GetData(data))
            WritePixels(data.GetBitmap().ConvertToImage(), path);
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    window->GetDocument()->SelectAll(false, false);
    window->UpdateSelectionState(false);
}

void WritePrintedPage(umlBaseWindow* window, const std::string& path) {
    const int dpi = 600;
    const wxSize sheet(4961, 7016);
    gPromptHooks.runPrinter = [&](wxWindow*, wxPrintout* printout, const wxPrintDialogData&) {
        wxBitmap page(sheet.x, sheet.y, 24);
        {
            wxMemoryDC dc(page);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            printout->SetDC(&dc);
            printout->SetPPIScreen(96, 96);
            printout->SetPPIPrinter(dpi, dpi);
            printout->SetPageSizePixels(sheet.x, sheet.y);
            printout->OnPrintPage(1);
            printout->SetDC(nullptr);
        }
        WritePixels(page.ConvertToImage(), path);
        return true;
    };
    Command(window, wxID_PRINT);
    gPromptHooks.runPrinter = nullptr;
}

void WritePictures(umlMainWindow* frame, const std::string& name, const std::string& out,
                   AnswerEverything& answers) {
    umlBaseWindow* window = frame->GetCurrentWindow();
    if (!window)
        return;
    const struct {
        int id;
        const char* file;
    } exports[] = {{ID_EXPORT_JPEG, "export.jpg"},
                   {ID_EXPORT_BMP, "export.bmp"},
                   {ID_EXPORT_JPEG_ROTATED, "turned.jpg"},
                   {ID_EXPORT_BMP_ROTATED, "turned.bmp"},
                   {ID_SNAPSHOT_JPEG, "snapshot.jpg"},
                   {ID_SNAPSHOT_BMP, "snapshot.bmp"},
                   {ID_EXPORT_HTML, "page.htm"}};
    for (int zoom = 0; zoom < 3; ++zoom) {
        const std::string prefix = out + "/" + name + "-zoom" + std::to_string(zoom) + "-";
        const int before = answers.asked;
        for (const auto& e : exports) {
            if (e.id == ID_EXPORT_HTML && !dynamic_cast<umlCDWindow*>(window))
                continue;
            const std::string path = prefix + e.file;
            gPromptHooks.askFile = [&path](const umlFileQuestion&) {
                return wxString::FromUTF8(path);
            };
            Command(window, e.id);
        }
        gPromptHooks.askFile = nullptr;
        WritePrintedPage(window, prefix + "printed.txt");
        if (window->GetDocument() && window->GetDocument()->Count(false) > 0)
            WriteClipboard(window, prefix + "clipboard.txt");
        if (answers.asked != before)
            std::printf("%s at zoom step %d: %d questions asked\n", name.c_str(), zoom,
                        answers.asked - before);
        Command(window, ID_ZOOM_OUT);
    }
    Command(window, ID_ZOOM_DEFAULT);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [DIAGRAM_FILE...]\n", argv[0]);
        return 2;
    }
    if (!benchStartWx(argv[0]))
        return 2;
    AnswerEverything answers;
    answers.Register();

    const std::string out = argv[1];
    std::filesystem::create_directories(out);
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        files.emplace_back(path.parent_path().filename().string() + "-" + path.filename().string(),
                           path.string());
    }
    // Generated diagrams: widths of every remainder by four come out of the sizes and zooms.
    const struct {
        int classes;
        benchGrid grid;
    } generated[] = {{1, {}}, {3, {}}, {7, {3, 170}}, {40, {8, 230}}, {130, {13, 205}}};
    for (const auto& g : generated) {
        umlDiagClass doc;
        benchGenerateClassDiagram(doc, g.classes, g.grid);
        const std::string path = out + "/generated-" + std::to_string(g.classes) + ".kcd";
        doc.SaveAs(path.c_str());
        files.emplace_back("generated-" + std::to_string(g.classes), path);
    }

    // Members with constraints: short ones after the member, a long one on a line of its own.
    {
        umlDiagClass doc;
        const char* constraints[] = {"id", "readOnly", "a constraint far longer than twenty"};
        for (int i = 0; i < 3; ++i) {
            auto* c = new umlClass;
            c->name = "Constrained" + std::to_string(i);
            c->SetRect(wxPoint(250 * i, 0), wxPoint(250 * i + 150, 110));
            umlAttributeList attributes;
            for (int m = 0; m <= i; ++m) {
                umlAttribute a(("value" + std::to_string(m)).c_str());
                a.type = "int";
                a.constraint = constraints[m];
                attributes.push_back(a);
            }
            c->SetAttributes(attributes);
            doc.Add(c);
        }
        const std::string path = out + "/generated-constraints.kcd";
        doc.SaveAs(path.c_str());
        files.emplace_back("generated-constraints", path);
    }

    auto* frame = new umlMainWindow;
    frame->SetSize(1000, 800);
    frame->Show();
    benchSettle();
    for (const auto& [name, path] : files) {
        frame->OpenFile(path);
        benchSettle();
        WritePictures(frame, name, out, answers);
    }
    answers.Unregister();
    frame->Destroy();
    benchSettle();
    benchStopWx();
    return 0;
}
