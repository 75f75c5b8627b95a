/*
 * Prints a diagram window on one page. OnPrint points the window's printout at a printout on its
 * stack for as long as umlRunPrinter runs, and clears it afterwards. The printout passes each page
 * request to the window's PrintPage. PrintPage renders the whole diagram to a bitmap, then scales
 * it onto the printer DC and centres it there.
 */
#include "windows/umlBaseWindowPrintout.h"

#include <algorithm>
#include <cmath>

#include <wx/utils.h>

#include "framework/UmlDiagram.h"
#include "framework/umlGlobals.h"
#include "windows/umlBaseWindow.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowIds.h"

namespace {

// Device pixels of the page kept free of the picture.
const int kPageBorder = 30;

} // namespace

umlBaseWindowPrintout::umlBaseWindowPrintout(umlBaseWindow* w)
    : wxPrintout("Printout"), window(w) {}

bool umlBaseWindowPrintout::OnPrintPage(int page) {
    window->PrintPage(page);
    return true;
}

void umlBaseWindowPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    window->GetPageInfo(minPage, maxPage, pageFrom, pageTo);
}

void umlBaseWindow::OnPrint(wxCommandEvent& event) {
    if (!document || document->Count(false) == 0 || !CheckPictureSize())
        return;
    // This flag only matters when colours are on; PrintPage turns gUseColors off for the render
    // and back on after it.
    blackAndWhite = gUseColors && event.GetId() == ID_PRINT_BW;
    wxPrintData printData;
    printData.SetColour(false);
    wxPrintDialogData dialogData(printData);
    umlBaseWindowPrintout page(this);
    printout = &page;
    umlRunPrinter(this, &page, dialogData);
    printout = nullptr;
}

bool umlBaseWindow::PrintPage(int) {
    wxDC* dc = printout ? printout->GetDC() : nullptr;
    if (!dc)
        return false;
    wxBusyCursor busy;
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    printout->GetPPIPrinter(&printerX, &printerY);
    printout->GetPPIScreen(&screenX, &screenY);
    // Printer pixels per screen pixel: 600 over 96 ppi gives 6.25, and an unknown screen ppi gives
    // 1.
    const double ratio = screenX > 0 ? double(printerX) / screenX : 1.0;
    int pageWidth = 0, pageHeight = 0;
    printout->GetPageSizePixels(&pageWidth, &pageHeight);
    // The page, less its border, measured in the picture's screen pixels.
    const int maxWidth = static_cast<int>((pageWidth - kPageBorder) / ratio);
    const int maxHeight = static_cast<int>((pageHeight - kPageBorder) / ratio);

    if (blackAndWhite)
        gUseColors = false;
    const wxBitmap picture = RenderDiagram();
    if (blackAndWhite)
        gUseColors = true;
    if (!picture.IsOk())
        return false;

    const int width = picture.GetWidth(), height = picture.GetHeight();
    double scale = ratio;
    // Only shrinks: a picture 2000 wide with a maxWidth of 1000 gets half the ratio.
    if (width > maxWidth || height > maxHeight)
        scale = ratio * std::min(double(maxWidth) / width, double(maxHeight) / height);
    dc->SetUserScale(scale, scale);
    const wxSize size = dc->GetSize();
    // Centres the scaled picture within the page less its border; one that overhangs by half a
    // border or more starts at the edge instead.
    const auto offset = [](int side, int pictureSide, double s) {
        const int centred = static_cast<int>((side - kPageBorder) - pictureSide * s) / 2;
        return centred <= -kPageBorder / 2 ? 0 : centred;
    };
    dc->SetDeviceOrigin(offset(size.x, width, scale), offset(size.y, height, scale));
    dc->DrawBitmap(picture, 0, 0, false);
    return true;
}

// The printout always has exactly one page.
void umlBaseWindow::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}
