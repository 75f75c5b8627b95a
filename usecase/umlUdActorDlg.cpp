/*
 * Builds the actor dialog from the generic name and description dialog, passing "Actor" and
 * "umlUdActorDlg".
 */
#include "usecase/umlUdActorDlg.h"

wxBEGIN_EVENT_TABLE(umlUdActorDlg, WxgUmlUdActorDlg)
wxEND_EVENT_TABLE()

umlUdActorDlg::umlUdActorDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlNameTextDlg(parent, resizeable, resetSize, "Actor", "umlUdActorDlg") {}
