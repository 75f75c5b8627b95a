/*
 * All editing comes from umlNameTextDlg, bound to the use case's name and activities members.
 */
#include "usecase/umlUdUseCaseDlg.h"

wxBEGIN_EVENT_TABLE(umlUdUseCaseDlg, WxgUmlUdUseCaseDlg)
wxEND_EVENT_TABLE()

umlUdUseCaseDlg::umlUdUseCaseDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlNameTextDlg(parent, resizeable, resetSize, "Use Case", "umlUdUseCaseDlg") {}
