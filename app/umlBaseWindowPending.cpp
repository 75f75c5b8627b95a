#include "app/umlBaseWindow.h"

// Operations still to be filled in; each does nothing yet.
bool umlBaseWindow::PrintPage(int) {
    return false;
}
void umlBaseWindow::GetPageInfo(int* a, int* b, int* c, int* d) {
    *a = *b = *c = *d = 1;
}
void umlBaseWindow::OnPrint(wxCommandEvent&) {}
