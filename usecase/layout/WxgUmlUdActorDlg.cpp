/*
 * Builds the actor dialog from the shared name-and-text layout, with a Description field, at 350
 * by 260.
 */
#include "usecase/layout/WxgUmlUdActorDlg.h"

WxgUmlUdActorDlg::WxgUmlUdActorDlg(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : WxgNameTextDlg(parent, id, title, pos, size, style, "Description", "actor",
                     wxSize(350, 260)) {}
