#ifndef UMLTELLNOTOPENED_H
#define UMLTELLNOTOPENED_H

#include <vector>

#include <wx/string.h>

#include "framework/mySafeFile.h"

class wxWindow;

// Why a file could not be opened, in plain words, for a file that should have been `what`
// ("class diagram", "project").
wxString umlWhyNotOpened(const myReadFailure& failure, const wxString& what);

// A file that could not be opened, and why.
struct umlNotOpened {
    wxString path;
    wxString why;
};

// Tells the user that a file could not be opened, and why.
void umlTellNotOpened(const umlNotOpened& file, wxWindow* parent);

// Tells the user in one message about several files that could not be opened: the heading, then
// each file and why, as many as a message can show.
void umlTellNotOpened(const wxString& heading, const std::vector<umlNotOpened>& files,
                      wxWindow* parent);

#endif
