#ifndef MYTAGTABLE_H
#define MYTAGTABLE_H

#include <cstddef>
#include <cstring>

// A table of the tags that files store for the codes 1, 2, ... of a diagram kind.

// The tag of a code; null for a code outside the table.
template <std::size_t N> const char* myCodeToTag(const char* const (&tags)[N], int code) {
    return code >= 1 && static_cast<std::size_t>(code) <= N ? tags[code - 1] : nullptr;
}

// The code of a tag, compared whole and case-sensitive; 0 for null and for a tag not in the table.
template <std::size_t N> int myTagToCode(const char* const (&tags)[N], const char* tag) {
    if (!tag)
        return 0;
    for (std::size_t i = 0; i < N; ++i)
        if (std::strcmp(tag, tags[i]) == 0)
            return static_cast<int>(i) + 1;
    return 0;
}

#endif
