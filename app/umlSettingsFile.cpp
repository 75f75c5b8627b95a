/*
 * Flush renders the settings into memory, then writes those bytes through mySaveFileSafely,
 * keeping an errno value on failure; umlSaveSettings flushes the current configuration and shows
 * that error's text when it fails.
 */
#include "app/umlSettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>

#include "framework/mySafeFile.h"

umlSettingsFile::umlSettingsFile(const wxString& filePath)
    : wxFileConfig("Plotra", "", filePath, "", wxCONFIG_USE_LOCAL_FILE), path(filePath) {
    DisableAutoSave();
}

bool umlSettingsFile::Flush(bool) {
    // The whole text as the library's own saving writes it; into memory, this fails only for
    // want of memory.
    wxMemoryOutputStream text;
    if (!Save(text)) {
        error = ENOMEM;
        return false;
    }
    // The bytes are copied out so that the writer can write them in one call, which succeeds only
    // when every byte is written.
    std::string bytes(text.GetLength(), '\0');
    text.CopyTo(bytes.data(), bytes.size());
    if (mySaveFileSafely(std::string(path.fn_str()), [&](FILE* file) {
            return fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        }))
        return true;
    error = errno;
    return false;
}

void umlSaveSettings(wxWindow* parent) {
    // With false, Get creates no configuration when none is set; any configuration of another kind
    // is left unsaved.
    auto* settings = dynamic_cast<umlSettingsFile*>(wxConfigBase::Get(false));
    if (!settings || settings->Flush())
        return;
    wxMessageBox(wxString::Format("The settings could not be saved to %s:\n%s",
                                  settings->GetFilePath(), wxSysErrorMsgStr(settings->GetError())),
                 wxTheApp->GetAppName(), wxOK | wxICON_ERROR, parent);
}
