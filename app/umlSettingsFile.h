#ifndef UMLSETTINGSFILE_H
#define UMLSETTINGSFILE_H

#include <wx/fileconf.h>

class wxWindow;

// The program's settings, kept in one file, which only the program saves (through Flush): the
// library would save changed settings when it deletes the configuration at its clean-up, after
// the application object is gone, where the error box it builds for a failure crashes the
// program. Flush writes the whole text as the library does, but safely: onto a hidden temporary
// file beside the file that is renamed over it, and removed when anything fails (the library's
// own temporary file stays behind when its rename fails). It reports nothing itself.
class umlSettingsFile : public wxFileConfig {
public:
    explicit umlSettingsFile(const wxString& filePath);

    bool Flush(bool currentOnly = false) override;

    const wxString& GetFilePath() const { return path; }
    // Why the last Flush failed, as an errno value.
    int GetError() const { return error; }

private:
    wxString path;
    int error = 0;
};

// Saves the program's settings (the current configuration, when it is a settings file) and,
// when that fails, tells the user which file could not be written and why, in a message box on
// parent.
void umlSaveSettings(wxWindow* parent);

#endif
