#include "app/umlBaseWindow.h"

// Operations still to be filled in; each does nothing yet.
void umlBaseWindow::BuildToolBar() {}
void umlBaseWindow::BuildObjectMenu() {}
void umlBaseWindow::BuildCanvasMenu() {}
void umlBaseWindow::ResetMode() {}
void umlBaseWindow::ShowObjectMenu(int, int) {}
void umlBaseWindow::ShowCanvasMenu(int, int) {}
void umlBaseWindow::OnMouseDown(int, int, int, bool) {}
void umlBaseWindow::OnMouseDClick(int, int, bool) {}
void umlBaseWindow::OnMouseUp(int, int, int) {}
void umlBaseWindow::OnMouseDrag(int, int, int, bool) {}
void umlBaseWindow::OnChar(wxKeyEvent&) {}
void umlBaseWindow::OnKeyDown(wxKeyEvent& event) { event.Skip(); }
void umlBaseWindow::OnMouseEnter(wxMouseEvent&) {}
void umlBaseWindow::OnMouseLeave(wxMouseEvent&) {}
void umlBaseWindow::OnMouseWheel(wxMouseEvent&) {}
bool umlBaseWindow::PrintPage(int) { return false; }
void umlBaseWindow::GetPageInfo(int* a, int* b, int* c, int* d) { *a = *b = *c = *d = 1; }
void umlBaseWindow::UpdateSaveState() {}
void umlBaseWindow::UpdateSelectionState(bool) {}
void umlBaseWindow::UpdatePasteState() {}
void umlBaseWindow::OnNew(wxCommandEvent&) {}
void umlBaseWindow::OnOpen(wxCommandEvent&) {}
void umlBaseWindow::OnClose(wxCommandEvent&) {}
void umlBaseWindow::OnPrint(wxCommandEvent&) {}
void umlBaseWindow::OnSave(wxCommandEvent&) {}
void umlBaseWindow::OnSaveAs(wxCommandEvent&) {}
void umlBaseWindow::OnCut(wxCommandEvent&) {}
void umlBaseWindow::OnCopy(wxCommandEvent&) {}
void umlBaseWindow::OnPaste(wxCommandEvent&) {}
void umlBaseWindow::OnDelete(wxCommandEvent&) {}
void umlBaseWindow::OnSelectAll(wxCommandEvent&) {}
void umlBaseWindow::OnStandardFont(wxCommandEvent&) {}
void umlBaseWindow::OnNotesFont(wxCommandEvent&) {}
void umlBaseWindow::OnExportJpeg(wxCommandEvent&) {}
void umlBaseWindow::OnSnapshotJpeg(wxCommandEvent&) {}
void umlBaseWindow::OnExportJpegRotated(wxCommandEvent&) {}
void umlBaseWindow::OnSnapshotJpegRotated(wxCommandEvent&) {}
void umlBaseWindow::OnExportBmp(wxCommandEvent&) {}
void umlBaseWindow::OnSnapshotBmp(wxCommandEvent&) {}
void umlBaseWindow::OnExportBmpRotated(wxCommandEvent&) {}
void umlBaseWindow::OnSnapshotBmpRotated(wxCommandEvent&) {}
void umlBaseWindow::OnEditObject(wxCommandEvent&) {}
void umlBaseWindow::OnBackgroundColour(wxCommandEvent&) {}
void umlBaseWindow::OnForegroundColour(wxCommandEvent&) {}
void umlBaseWindow::OnReadOnly(wxCommandEvent&) {}
