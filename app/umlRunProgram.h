#ifndef UMLRUNPROGRAM_H
#define UMLRUNPROGRAM_H

#include <string>
#include <vector>

// Runs a program found on the PATH with these arguments, without a shell (no argument is ever
// read as a command), and waits for it. Its output and errors go to the file named by output,
// which is created or replaced ("/dev/null" drops them). Returns the program's exit status, or
// -1 when it could not be started (not installed, for one) or did not exit normally.
int umlRunProgram(const std::vector<std::string>& args, const std::string& output);

#endif
