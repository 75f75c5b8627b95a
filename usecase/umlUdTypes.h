#ifndef UMLUDTYPES_H
#define UMLUDTYPES_H

// Element type codes of use case diagrams; 0 stands for no element.
enum umlUdType {
    udActor = 1,
    udActorSys = 2,
    udGen = 3,
    udUseCase = 4,
    udUseCaseLink = 5,
    udUseCaseRel = 6,
    udNote = 7,
    udNoteLink = 8,
    udText = 9,
    udRect = 10
};

// The kinds of a relation between two use cases.
enum umlUdRelType { udInclude = 0, udExtend = 1 };

// The tag stored in files for a type code; null outside 1 to 10.
const char* umlUdTypeToTag(int type);
// The type code of a tag (exact, case-sensitive), 0 for null and for a tag that names no element.
int umlUdTagToType(const char* tag);

// "RINC" or "REXT"; null for any other relation type.
const char* umlUdRelTypeToTag(int relType);
// 1 for "REXT"; 0 (include) for "RINC", anything else and null.
int umlUdTagToRelType(const char* text);

#endif
