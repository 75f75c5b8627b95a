#ifndef UMLFILEKIND_H
#define UMLFILEKIND_H

#include <string>

// The diagram kind of a path by its last four characters in any letter case: ".kcd" class (1),
// ".ksd" sequence (2), ".kss" state (3), ".kad" activity (4), ".kud" use case (5); 0 for any
// other path, a project file included.
int umlKindOfPath(const std::string& path);

#endif
