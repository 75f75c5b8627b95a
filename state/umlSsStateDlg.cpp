/*
 * Opens the shared name-and-text editor on a state's name and activities, titled State Definition.
 */
#include "state/umlSsStateDlg.h"

wxBEGIN_EVENT_TABLE(umlSsStateDlg, WxgUmlSsStateDlg)
wxEND_EVENT_TABLE()

umlSsStateDlg::umlSsStateDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlNameTextDlg(parent, resizeable, resetSize, "State Definition", "umlSsStateDlg") {}
