/*
 * Reads two legacy record lines with myReadLegacyLine and discards what they hold.
 */
#include "classdiagram/umlAnnotation.h"

#include <string>

#include "framework/myRecordIo.h"

void umlSkipModelLines(std::istream& in) {
    std::string unused;
    for (int i = 0; i < 2; ++i) {
        myReadLegacyLine(in, 13, unused);
    }
}
