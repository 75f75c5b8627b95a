#ifndef UMLVALUESFILE_H
#define UMLVALUESFILE_H

#include <iosfwd>
#include <string>

// The current values file; empty when there is none.
extern std::string gValuesFileName;

// Writes every list to the current file when a list changed; true when nothing needed writing.
// A failed write keeps the lists modified and forgets the file name.
bool umlSaveValuesFile();

// Makes path the current file and writes every list to it.
bool umlSaveValuesFileAs(const char* path);

// Makes path the current file and reads every list from it. A file that cannot be read, or
// that does not hold all nine records, changes no list and forgets the file name.
bool umlLoadValuesFile(const char* path);

// Reads the nine records from a stream into the lists; on a malformed stream the lists stay as
// they were and the answer is false.
bool umlReadValuesLists(std::istream& in);

#endif
