/*
 * Maps activity type codes to the tags stored in files, and back, through one shared table.
 */
#include "activity/umlAdTypes.h"

#include "framework/myTagTable.h"

namespace {

// One tag per code, in umlAdType order from adStart to adRect. Reordering either list changes
// which tag a code gets.
const char* const kTags[] = {"UMLADSTART",    "UMLADEND",      "UMLADACTION", "UMLADTRANS",
                             "UMLADSWIMLANE", "UMLADFORKJOIN", "UMLADOBJ",    "UMLADOBJLINK",
                             "UMLNOTE",       "UMLNOTELINK",   "UMLADBRANCH", "UMLTEXT",
                             "UMLRECT"};

} // namespace

const char* umlAdTypeToTag(int type) {
    return myCodeToTag(kTags, type);
}

int umlAdTagToType(const char* tag) {
    return myTagToCode(kTags, tag);
}
