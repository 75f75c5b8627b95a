#ifndef UMLBASEWINDOWPRINTOUT_H
#define UMLBASEWINDOWPRINTOUT_H

#include <wx/print.h>

class umlBaseWindow;

// The printout of one diagram window: one page, drawn by the window.
class umlBaseWindowPrintout : public wxPrintout {
public:
    explicit umlBaseWindowPrintout(umlBaseWindow* window);

    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

private:
    umlBaseWindow* window;
};

#endif
