#ifndef MYLEGACYTEXT_H
#define MYLEGACYTEXT_H

#include <istream>

// Skips the label characters before a value of the old text format. A CR LF line end counts
// as one character, as the LF alone does, because the files were written on Windows.
void mySkipLegacy(std::istream& in, int count);

#endif
