#ifndef UMLPROJECT_H
#define UMLPROJECT_H

#include <list>
#include <string>

#include "framework/mySafeFile.h"

class TiXmlDocument;
class myDrawableContainer;

// A group of diagram files opened and closed together: its title, the path of its own file and
// the paths of its member diagrams. Members are matched with documents by their file names,
// byte for byte; the project never holds a document.
class umlProject {
public:
    explicit umlProject(const std::string& projectTitle = std::string());

    bool Contains(const myDrawableContainer* document) const;
    // Appends the document's file name unless it is empty or a member already.
    void Add(const myDrawableContainer* document);
    // Removes every member equal to the document's file name; the project is modified even
    // when none was.
    void Remove(const myDrawableContainer* document);
    // Writes the file when modified; false without a file name or when the write fails (the
    // old file then stays as it was, and the project stays modified).
    bool Save();
    // Saves under a new name; when that fails the project keeps its old name and state.
    bool SaveAs(const char* path);
    // Reads a project file. A member in the project's own folder is stored as its bare name and
    // completed with that folder; entries without a diagram extension are dropped. A well-formed
    // file without a project in it loads as an empty project without a file name.
    // GetLoadFailure tells why a file gave no project of its own.
    bool Load(const char* path);
    // Reads a project file's bytes as Load reads them from the file at path, whose folder
    // completes the bare member names.
    bool ReadContent(const std::string& path, const std::string& bytes);
    // The bytes Save writes: every member and the title read back byte for byte.
    std::string Content() const;

    const myReadFailure& GetLoadFailure() const { return loadFailure; }
    bool IsModified() const { return modified; }
    const std::string& GetTitle() const { return title; }
    const std::string& GetFileName() const { return fileName; }
    const std::list<std::string>& GetDiagrams() const { return diagrams; }

private:
    // The project file's tree, as Save prints it.
    void Build(TiXmlDocument* document) const;

    bool modified = false;
    std::string title;
    std::string fileName;
    std::list<std::string> diagrams;
    myReadFailure loadFailure;
};

#endif
