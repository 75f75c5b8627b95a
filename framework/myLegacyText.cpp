/*
 * Consumes count characters, with CR LF counting as one, and stops early at end of input.
 */
#include "framework/myLegacyText.h"

void mySkipLegacy(std::istream& in, int count) {
    for (int i = 0; i < count; ++i) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            return;
        if (c == '\r' && in.peek() == '\n')
            in.get();
    }
}
