/*
 * Sets up the object dialog with its name and the colon its preview uses.
 */
#include "activity/umlAdObjDlg.h"

wxBEGIN_EVENT_TABLE(umlAdObjDlg, WxgUmlAdObjDlg)
wxEND_EVENT_TABLE()

umlAdObjDlg::umlAdObjDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlObjectDlg(parent, resizeable, resetSize, "umlAdObjDlg", ":") {}
