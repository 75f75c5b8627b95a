/*
 * Starts the program.
 */
#include "app/umlApp.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include "app/umlFileTypes.h"
#include "app/umlMainWindow.h"
#include "app/umlSettingsFile.h"
#include "resources/umlImages.h"

namespace {

// The settings live where Linux programs keep theirs: $XDG_CONFIG_HOME/plotra/plotra.conf, by
// default under ~/.config.
void UseConfigFile() {
    // With the XDG layout, GetUserConfigDir gives $XDG_CONFIG_HOME, or ~/.config when it is unset.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxString folder = wxStandardPaths::Get().GetUserConfigDir() + "/plotra";
    // The full flag also creates missing parent folders, and an existing folder is left alone.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxFileName file(folder, "plotra.conf");
    // Set returns the configuration it replaces, which is deleted here so only the settings file
    // remains installed.
    delete wxConfigBase::Set(new umlSettingsFile(file.GetFullPath()));
}

} // namespace

bool umlApp::OnInit() {
    // Image handlers must be registered before umlLoadImages reads the program's pictures.
    wxInitAllImageHandlers();
    umlLoadImages();
    // Checks and, if needed, writes the file-type registration before any window exists.
    umlCheckFileTypes();
    SetAppName("Plotra");
    // The configuration is installed before the main frame is built, so the frame reads its
    // settings from this file.
    UseConfigFile();

    auto* frame = new umlMainWindow;
    SetTopWindow(frame);
    frame->Show();
    if (frame->AreTipsOn()) {
        // Queued rather than handled now, so the tips dialog opens after the frame is shown and
        // the event loop runs.
        wxCommandEvent showTips(wxEVT_MENU, ID_SHOW_TIPS);
        frame->GetEventHandler()->AddPendingEvent(showTips);
    }
    return true;
}

int umlApp::OnExit() {
    // There is nothing to release here.
    return 0;
}
