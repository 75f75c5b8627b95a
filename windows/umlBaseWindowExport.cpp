// Pictures of a diagram window: export to JPEG and Windows bitmap files, the window snapshot and
// the picture on the system clipboard.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "framework/UmlDiagram.h"
#include "framework/mySafeFile.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "windows/umlAskFileToWrite.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPictureImage.h"
#include "windows/umlPrompt.h"

namespace {

// A diagram's picture of more pixels would take more memory than any diagram warrants: 64
// million pixels are 256 MB as a bitmap, and encoding or rotating takes as much again. Its sides
// stop at kMaxPictureSide.
const double kMaxPicturePixels = 64e6;

double PictureSide(double extent, int margin) {
    return std::max(1.0, std::trunc(extent) + 2.0 * margin);
}

bool PictureFits(double width, double height) {
    return width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

} // namespace

umlBaseWindow::PictureLayout umlBaseWindow::LayOutDiagramPicture() const {
    PictureLayout layout;
    const int margin = clientDC->GetTextExtent("I").y;
    layout.onlySelected = document->Count(true) > 0;
    int left, right, top, bottom;
    document->GetExtent(&left, &right, &top, &bottom, layout.onlySelected);
    layout.width = PictureSide((double(right) - left + 1) * gZoomScale, margin);
    layout.height = PictureSide((double(bottom) - top + 1) * gZoomScale, margin);
    layout.origin = wxPoint(static_cast<int>(-left * gZoomScale + margin),
                            static_cast<int>(-top * gZoomScale + margin));
    return layout;
}

bool umlBaseWindow::CheckPictureSize() {
    if (!document || !clientDC)
        return false;
    const PictureLayout layout = LayOutDiagramPicture();
    if (PictureFits(layout.width, layout.height))
        return true;
    // The picture is drawn at the window's zoom, so zooming out makes it smaller.
    wxMessageBox(wxString::Format("The diagram is too large for a picture (%.0f x %.0f pixels).\n"
                                  "Zoom out to make its picture smaller.",
                                  layout.width, layout.height),
                 wxTheApp->GetAppName(), wxOK | wxICON_ERROR, this);
    return false;
}

bool umlBaseWindow::LayOutPicture(bool ofView, PictureLayout* layout) const {
    if (!document || !clientDC)
        return false;
    if (!ofView) {
        *layout = LayOutDiagramPicture();
        return PictureFits(layout->width, layout->height);
    }
    if (!panel)
        return false;
    const wxSize client = panel->GetClientSize();
    *layout = PictureLayout();
    layout->width = std::max(1, client.x);
    layout->height = std::max(1, client.y);
    return true;
}

wxBitmap umlBaseWindow::RenderDiagram() {
    PictureLayout layout;
    return LayOutPicture(false, &layout) ? RenderPicture(layout) : wxBitmap();
}

wxBitmap umlBaseWindow::RenderSnapshot() {
    PictureLayout layout;
    return LayOutPicture(true, &layout) ? RenderPicture(layout) : wxBitmap();
}

void umlBaseWindow::DrawPicture(wxDC& dc, const PictureLayout& layout) {
    dc.SetDeviceOrigin(layout.origin.x, layout.origin.y);
    double sx, sy;
    clientDC->GetUserScale(&sx, &sy);
    dc.SetUserScale(sx, sy);
    // What runs down to the bottom of the drawing ends at the picture's bottom edge.
    myDrawingScope picturing(&dc, int(layout.height) - layout.origin.y);
    if (resetDCHook)
        resetDCHook();
    document->DrawForExport(layout.onlySelected);
}

wxBitmap umlBaseWindow::RenderPicture(const PictureLayout& layout) {
    wxBitmap picture(int(layout.width), int(layout.height), wxDisplayDepth());
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DrawPicture(dc, layout);
    dc.SelectObject(wxNullBitmap);
    return picture;
}

wxImage umlBaseWindow::RenderImage() {
    PictureLayout layout;
    if (!LayOutPicture(snapshot, &layout))
        return wxImage();
    wxImage image;
    if (wxDisplayDepth() == 32) {
        // A bitmap of the screen's depth 32 has an alpha channel, which its pictures keep.
        image = RenderPicture(layout).ConvertToImage();
    } else {
        umlPictureImage picture(wxSize(int(layout.width), int(layout.height)));
        if (!picture.IsOk())
            return wxImage();
        DrawPicture(picture.DC(), layout);
        image = picture.TakeImage();
    }
    return rotated && image.IsOk() ? image.Rotate90(false) : image;
}

void umlBaseWindow::CopyImageToClipboard() {
    if (!document || document->Count(true) == 0 || !CheckPictureSize())
        return;
    const wxBitmap picture = RenderDiagram();
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxBitmapDataObject(picture));
    wxTheClipboard->Close();
    // GTK gives the picture up when the program ends unless it is handed over now.
    wxTheClipboard->Flush();
}

wxString umlBaseWindow::ExportName() const {
    const std::string& file = document->GetFileName();
    const std::string::size_type dot = file.rfind('.');
    return dot == std::string::npos ? wxString() : myToGui(file.substr(0, dot));
}

void umlBaseWindow::ExportPicture(bool jpeg) {
    if (!document || (!snapshot && !CheckPictureSize()))
        return;
    const wxImage picture = RenderImage();
    const wxString extension = jpeg ? "jpg" : "bmp";
    umlFileQuestion question;
    question.message = snapshot ? "Export Window Snapshot" : "Export Diagram Image";
    question.defaultName = ExportName();
    question.extension = extension;
    question.wildcard = jpeg ? "JPEG Image (*.jpg)|*.jpg" : "Windows Bitmap (*.bmp)|*.bmp";
    question.flags = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    // The overwrite question concerns the final name, with the extension added.
    const wxString path = umlAskFileToWrite(question);
    if (path.empty())
        return;
    // The busy cursor ends before any message.
    bool saved;
    int error = 0;
    {
        wxBusyCursor busy;
        saved = SavePicture(picture, path, jpeg);
        error = errno;
    }
    if (!saved)
        umlTellNotSaved(path, error, this);
}

bool umlBaseWindow::SavePicture(const wxImage& image, const wxString& path, bool jpeg) {
    wxLogNull quiet;
    if (!image.IsOk()) {
        // A picture is missing only for want of memory.
        errno = ENOMEM;
        return false;
    }
    // Encoded straight into the file: a bitmap file is as large as the picture itself.
    return mySaveFileSafely(std::string(path.fn_str()), [&image, jpeg](FILE* file) {
        wxFFile opened(file);
        bool ok;
        {
            wxFFileOutputStream out(opened);
            ok = image.SaveFile(out, jpeg ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_BMP) && out.IsOk();
        }
        // The file belongs to the safe save, which closes it.
        opened.Detach();
        // An encoder that stops without a write error stopped for want of memory.
        if (!ok && !std::ferror(file))
            errno = ENOMEM;
        return ok;
    });
}

void umlBaseWindow::ExportFlagged(bool jpeg, bool isSnapshot, bool isRotated) {
    snapshot = isSnapshot;
    rotated = isRotated;
    ExportPicture(jpeg);
    snapshot = rotated = false;
}

void umlBaseWindow::OnExportJpeg(wxCommandEvent&) {
    ExportPicture(true);
}

void umlBaseWindow::OnExportBmp(wxCommandEvent&) {
    ExportPicture(false);
}

void umlBaseWindow::OnSnapshotJpeg(wxCommandEvent&) {
    ExportFlagged(true, true, false);
}

void umlBaseWindow::OnExportJpegRotated(wxCommandEvent&) {
    ExportFlagged(true, false, true);
}

void umlBaseWindow::OnSnapshotJpegRotated(wxCommandEvent&) {
    ExportFlagged(true, true, true);
}

void umlBaseWindow::OnSnapshotBmp(wxCommandEvent&) {
    ExportFlagged(false, true, false);
}

void umlBaseWindow::OnExportBmpRotated(wxCommandEvent&) {
    ExportFlagged(false, false, true);
}

void umlBaseWindow::OnSnapshotBmpRotated(wxCommandEvent&) {
    ExportFlagged(false, true, true);
}
