#ifndef MYTEXTCONV_H
#define MYTEXTCONV_H

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

#include "framework/umlGlobals.h"

// Model texts are bytes as they stand in the files; GUI texts are wxString. Every crossing goes
// through these two, because wx's implicit conversions follow the C locale and silently turn
// non-ASCII text into "".

// Bytes to GUI text: UTF-8 when the bytes are valid UTF-8, else Windows-1252 (older files).
wxString myToGui(const std::string& text);

// GUI text to bytes, always UTF-8.
std::string myFromGui(const wxString& text);

// How much of a text the views measure and draw. The toolkit lays out every character it is
// given, each in time and memory of its own, however far past the drawing it lies. A picture is
// at most kMaxPictureSide pixels wide and high, and no character the views draw is narrower than
// 2 pixels nor a line lower than 10 (a 6-point font), so no more of a text than this can show.
const size_t kMaxShownChars = kMaxPictureSide / 2; // of a line
const size_t kMaxShownLines = kMaxPictureSide / 10;

// The GUI text of what can show of a model text: its first kMaxShownLines lines, each cut after
// kMaxShownChars characters, decoded as myToGui decodes the whole text. A text within those
// bounds comes back whole, as myToGui gives it.
wxString myShownText(const std::string& text);

// The lines of a model text (the pieces between newlines; a trailing newline gives a last, empty
// piece) that can show: the first kMaxShownLines, each as bytes that myToGui decodes as
// myShownText decodes the whole line.
std::vector<std::string> myShownLines(const std::string& text);

// How many lines a text has, counted as myShownLines counts them but without its bound.
size_t myLineCount(const std::string& text);

#endif
