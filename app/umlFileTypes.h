#ifndef UMLFILETYPES_H
#define UMLFILETYPES_H

#include <wx/string.h>

// The program's six file types (project and the five diagram kinds), registered with the desktop
// so that opening such a file there starts the program with it.

// Whether the four keys of the extension exist and may be changed; their values are not
// compared, so a registration that points elsewhere counts as present. Only the extension is
// used; the other arguments are those of umlRegisterFileType. Logs nothing.
bool umlIsFileTypeRegistered(const wxString& ext, const wxString& typeName, const wxString& exePath,
                             const wxString& iconIndex);

// Writes the four keys of the extension: the extension names the file type "Plotra.<ext>",
// which carries the type name, the executable's icon and the command that opens a file with the
// executable. A key or value that cannot be written is logged as an error.
void umlRegisterFileType(const wxString& ext, const wxString& typeName, const wxString& exePath,
                         const wxString& iconIndex);

// Writes all six file types for the running executable, then tells the desktop once.
void umlRegisterFileTypes();

// At start-up: tests the six file types in order and, at the first one missing, writes all six
// again with umlRegisterFileTypes.
void umlCheckFileTypes();

#endif
