/*
 * Builds the state dialog's layout on the shared name-and-text dialog layout, passing it
 * state-specific text and a 350 by 260 size.
 */
#include "state/layout/WxgUmlSsStateDlg.h"

WxgUmlSsStateDlg::WxgUmlSsStateDlg(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : WxgNameTextDlg(parent, id, title, pos, size, style, "Activities and Description", "state",
                     wxSize(350, 260)) {}
