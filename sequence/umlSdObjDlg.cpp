/*
 * Builds the object dialog on the shared object editor, giving it its name and the " : "
 * separator.
 */
#include "sequence/umlSdObjDlg.h"

wxBEGIN_EVENT_TABLE(umlSdObjDlg, WxgUmlSdObjDlg)
wxEND_EVENT_TABLE()

umlSdObjDlg::umlSdObjDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlObjectDlg(parent, resizeable, resetSize, "umlSdObjDlg", " : ") {}
