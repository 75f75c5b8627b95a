/*
 * Builds the use case dialog from the shared name-and-text layout, its text captioned Activities
 * and Description, at 350 by 260.
 */
#include "usecase/layout/WxgUmlUdUseCaseDlg.h"

WxgUmlUdUseCaseDlg::WxgUmlUdUseCaseDlg(wxWindow* parent, int id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
    : WxgNameTextDlg(parent, id, title, pos, size, style, "Activities and Description", "usecase",
                     wxSize(350, 260)) {}
