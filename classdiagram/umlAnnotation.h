#ifndef UMLANNOTATION_H
#define UMLANNOTATION_H

#include <istream>

// What the annotation elements and their views share.

// The note's folded corner is this square; its first text line starts this far below the top.
const int umlNoteFoldSize = 8;
// Note text lines start this far right of the left edge (and keep it from the right edge).
const int umlNoteTextIndent = 4;

// Legacy records of elements without stereotype and constraint still hold both lines.
void umlSkipModelLines(std::istream& in);

#endif
