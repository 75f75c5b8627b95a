#ifndef UMLPROMPT_H
#define UMLPROMPT_H

#include <functional>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

class wxPrintDialogData;
class wxPrintout;
class wxWindow;

// The program's questions that GTK answers in its own native choosers, which no modal-dialog
// hook can fill in. Everything that asks for a file, a colour or a font, and every print run,
// goes through here; a test replaces the answers by setting the hooks.

struct umlFileQuestion {
    wxString message;
    wxString defaultDir;
    wxString defaultName;
    wxString extension;
    wxString wildcard;
    int flags = 0;
    wxWindow* parent = nullptr;
};

// The chosen path; empty when the user cancelled.
wxString umlAskFile(const umlFileQuestion& question);

// True with *chosen set when the user confirmed a colour; false when cancelled.
bool umlAskColour(wxWindow* parent, const wxColour& initial, const wxString& caption,
                  wxColour* chosen);

// The system font dialog without symbol fonts and without the effects section. True with
// *chosen set when it ended with OK.
bool umlAskFont(wxWindow* parent, const wxFont& initial, wxFont* chosen);

// Shows the print dialog and prints the printout; false when cancelled or failed. The print
// system answers only on screen, so tests put their own printer here.
bool umlRunPrinter(wxWindow* parent, wxPrintout* printout, const wxPrintDialogData& data);

// Set to answer in place of the native choosers; empty hooks ask the user.
struct umlPromptHooks {
    std::function<wxString(const umlFileQuestion&)> askFile;
    std::function<bool(wxWindow*, const wxColour&, const wxString&, wxColour*)> askColour;
    std::function<bool(wxWindow*, const wxFont&, wxFont*)> askFont;
    std::function<bool(wxWindow*, wxPrintout*, const wxPrintDialogData&)> runPrinter;
};

extern umlPromptHooks gPromptHooks;

#endif
