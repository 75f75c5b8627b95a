/*
 * Turns a read failure into a one-sentence reason and shows one or several unopened files in an
 * error box titled with the application's name. umlWhyNotOpened picks the sentence from the
 * failure's reason, and for notRegular from its file type. The two umlTellNotOpened overloads join
 * paths and reasons into one message and hand it to Tell.
 */
#include "windows/umlTellNotOpened.h"

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

// A message lists this many files at most; a longer list would not fit on the screen.
const std::size_t kListedFiles = 10;

// fileType is compared with whole S_IF* type values, so it must already be masked to the file
// type; any other value gets the generic sentence.
wxString WhatItIs(unsigned fileType) {
    switch (fileType) {
    case S_IFDIR:
        return "It is a folder, not a file.";
    case S_IFIFO:
        return "It is a named pipe, not a file.";
    case S_IFCHR:
    case S_IFBLK:
        return "It is a device, not a file.";
    case S_IFSOCK:
        return "It is a socket, not a file.";
    default:
        return "It is not a regular file.";
    }
}

void Tell(const wxString& message, wxWindow* parent) {
    wxMessageBox(message, wxTheApp->GetAppName(), wxOK | wxICON_ERROR, parent);
}

} // namespace

wxString umlWhyNotOpened(const myReadFailure& failure, const wxString& what) {
    switch (failure.reason) {
    case myReadFailure::none:
        break;
    case myReadFailure::cannotRead:
        return "It cannot be read: " + wxSysErrorMsgStr(failure.error) + ".";
    case myReadFailure::notRegular:
        return WhatItIs(failure.fileType);
    case myReadFailure::empty:
        return "It is empty.";
    case myReadFailure::notDocument:
        return "It is not a " + what + " file.";
    case myReadFailure::otherKind:
        return "It holds a diagram of another kind, not a " + what + ".";
    case myReadFailure::damaged:
        return "It is damaged: its contents are broken or cut short.";
    }
    // A none reason gives an empty string.
    return wxString();
}

void umlTellNotOpened(const umlNotOpened& file, wxWindow* parent) {
    Tell(file.path + " could not be opened:\n" + file.why, parent);
}

void umlTellNotOpened(const wxString& heading, const std::vector<umlNotOpened>& files,
                      wxWindow* parent) {
    wxString message = heading;
    // With 12 files, the first 10 are listed and the message ends with "and 2 more."
    for (std::size_t i = 0; i < files.size() && i < kListedFiles; ++i)
        message += "\n\n" + files[i].path + "\n" + files[i].why;
    if (files.size() > kListedFiles)
        message += wxString::Format("\n\nand %zu more.", files.size() - kListedFiles);
    Tell(message, parent);
}
