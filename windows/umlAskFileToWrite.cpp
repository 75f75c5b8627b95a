/*
 * Helpers shared by every save and export. umlAskFileToWrite adds the extension the chooser left
 * off and asks again about replacing a file under that final name. umlTellNotSaved reports a
 * failed write with the system's text. umlFilterFor builds a chooser filter.
 */
#include "windows/umlAskFileToWrite.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

wxString umlAskFileToWrite(const umlFileQuestion& question) {
    const wxString chosen = umlAskFile(question);
    // The chosen path is returned as it is when the user cancelled, when no extension is wanted,
    // or when "." plus the extension appears anywhere in it. So "a.ext.old" stays unchanged, and
    // "diagram" becomes "diagram.ext".
    if (chosen.empty() || question.extension.empty() || chosen.Contains("." + question.extension))
        return chosen;
    const wxString path = chosen + "." + question.extension;
    // The user is asked only when the extended path exists. Any answer other than Yes returns
    // empty, as a cancel does.
    if (wxFileExists(path) &&
        wxMessageBox(wxString::Format("%s already exists.\nDo you want to replace it?", path),
                     wxTheApp->GetAppName(), wxYES_NO | wxICON_QUESTION, question.parent) != wxYES)
        return wxString();
    return path;
}

void umlTellNotSaved(const wxString& path, int error, wxWindow* parent) {
    wxMessageBox(wxString::Format("%s could not be saved:\n%s", path, wxSysErrorMsgStr(error)),
                 wxTheApp->GetAppName(), wxOK | wxICON_ERROR, parent);
}

wxString umlFilterFor(const wxString& title, const wxString& extension) {
    wxString description = title;
    // For example, the title "A|B" with extension "x" gives "A/B (*.x)|*.x".
    description.Replace("|", "/");
    return description + " (*." + extension + ")|*." + extension;
}
