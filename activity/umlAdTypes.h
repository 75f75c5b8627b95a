#ifndef UMLADTYPES_H
#define UMLADTYPES_H

// Element type codes of activity diagrams; 0 stands for no element.
enum umlAdType {
    adStart = 1,
    adEnd = 2,
    adAction = 3,
    adTransition = 4,
    adSwimLane = 5,
    adForkJoin = 6,
    adObject = 7,
    adObjLink = 8,
    adNote = 9,
    adNoteLink = 10,
    adBranch = 11,
    adText = 12,
    adRect = 13
};

// The tag stored in files for a type code; null outside 1 to 13.
const char* umlAdTypeToTag(int type);
// The type code of a tag (exact, case-sensitive), 0 for null and for a tag that names no element.
int umlAdTagToType(const char* tag);

#endif
