#ifndef UMLCDTYPES_H
#define UMLCDTYPES_H

// Element type codes of class diagrams; 0 stands for no element.
enum umlCdType {
    cdClass = 1,
    cdGen = 2,
    cdDep = 3,
    cdAss = 4,
    cdAgg = 5,
    cdNote = 6,
    cdNoteLink = 7,
    cdText = 8,
    cdPackage = 9,
    cdRect = 10
};

// Visibility of a class member.
enum umlVisibility { visUnspec = 0, visPublic = 1, visPrivate = 2, visProtected = 3 };

// The tag stored in files for a type code; null outside 1 to 10.
const char* umlCdTypeToTag(int code);
// The type code of a tag (exact, case-sensitive), 0 when it names no element.
int umlCdTagToType(const char* tag);

// "Unspec", "Public", "Private" or "Protected" for 0 to 3; null otherwise.
const char* umlVisibilityToName(int visibility);
// 1 to 3 for "Public", "Private", "Protected"; 0 for anything else.
int umlNameToVisibility(const char* name);

#endif
