#ifndef MYTEXTCONV_H
#define MYTEXTCONV_H

#include <string>

#include <wx/string.h>

// Model texts are bytes as they stand in the files; GUI texts are wxString. Every crossing goes
// through these two, because wx's implicit conversions follow the C locale and silently turn
// non-ASCII text into "".

// Bytes to GUI text: UTF-8 when the bytes are valid UTF-8, else Windows-1252 (older files).
wxString myToGui(const std::string& text);

// GUI text to bytes, always UTF-8.
std::string myFromGui(const wxString& text);

#endif
