#ifndef UMLASKFILETOWRITE_H
#define UMLASKFILETOWRITE_H

#include "windows/umlPrompt.h"

// Asks for a file to write, as umlAskFile does, then adds "." and the question's extension when
// the chosen path holds it nowhere. The file chooser asked about replacing the name the user
// typed; when the added extension names another file that exists, this asks about that one.
// Empty when the user cancelled either question.
wxString umlAskFileToWrite(const umlFileQuestion& question);

// Tells the user that path could not be written, with the system's reason for error (an errno
// value). Every failed save or export says it the same way.
void umlTellNotSaved(const wxString& path, int error, wxWindow* parent);

// A file-chooser filter holding the title as its description: '|' would split the filter, so
// it is replaced.
wxString umlFilterFor(const wxString& title, const wxString& extension);

#endif
