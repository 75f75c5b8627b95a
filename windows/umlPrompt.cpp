/*
 * Each prompt first checks its member of gPromptHooks and, when that hook is set, returns the
 * hook's answer without showing anything. Only an empty hook falls through to the wxWidgets file
 * selector, colour picker, font dialog or printer. The hooks are read on every call, so setting or
 * clearing one takes effect from the next prompt.
 */
#include "windows/umlPrompt.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/print.h>

umlPromptHooks gPromptHooks;

wxString umlAskFile(const umlFileQuestion& q) {
    if (gPromptHooks.askFile)
        return gPromptHooks.askFile(q);
    return wxFileSelector(q.message, q.defaultDir, q.defaultName, q.extension, q.wildcard, q.flags,
                          q.parent);
}

bool umlAskColour(wxWindow* parent, const wxColour& initial, const wxString& caption,
                  wxColour* chosen) {
    if (gPromptHooks.askColour)
        return gPromptHooks.askColour(parent, initial, caption, chosen);
    const wxColour answer = wxGetColourFromUser(parent, initial, caption);
    // wxGetColourFromUser returns an invalid colour on cancel, so *chosen is left untouched then.
    if (!answer.IsOk())
        return false;
    *chosen = answer;
    return true;
}

bool umlAskFont(wxWindow* parent, const wxFont& initial, wxFont* chosen) {
    if (gPromptHooks.askFont)
        return gPromptHooks.askFont(parent, initial, chosen);
    wxFontData data;
    data.SetInitialFont(initial);
    data.SetAllowSymbols(false);
    data.EnableEffects(false);
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    *chosen = dialog.GetFontData().GetChosenFont();
    // A dialog that ended with OK but gave no valid font still reports false.
    return chosen->IsOk();
}

bool umlRunPrinter(wxWindow* parent, wxPrintout* printout, const wxPrintDialogData& data) {
    if (gPromptHooks.runPrinter)
        return gPromptHooks.runPrinter(parent, printout, data);
    // wxPrinter takes a non-const pointer, so it is given a local copy rather than the caller's
    // const data.
    wxPrintDialogData dialogData(data);
    wxPrinter printer(&dialogData);
    return printer.Print(parent, printout, true);
}
