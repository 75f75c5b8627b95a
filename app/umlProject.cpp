#include "app/umlProject.h"

#include <cerrno>

#include <tinyxml.h>

#include "app/umlFileKind.h"
#include "framework/myDrawableContainer.h"
#include "framework/myRecordIo.h"
#include "framework/mySafeFile.h"
#include "framework/myXmlDepth.h"
#include "framework/umlPathUtil.h"

namespace {

// Far deeper than a project file ever nests; deeper input is not a project.
constexpr int kMaxProjectDepth = 64;

} // namespace

umlProject::umlProject(const std::string& projectTitle) : title(projectTitle) {}

bool umlProject::Contains(const myDrawableContainer* document) const {
    for (const std::string& member : diagrams)
        if (member == document->GetFileName())
            return true;
    return false;
}

void umlProject::Add(const myDrawableContainer* document) {
    if (document->GetFileName().empty() || Contains(document))
        return;
    diagrams.push_back(document->GetFileName());
    modified = true;
}

void umlProject::Remove(const myDrawableContainer* document) {
    diagrams.remove(document->GetFileName());
    modified = true;
}

bool umlProject::Save() {
    if (!modified)
        return true;
    if (fileName.empty())
        return false;
    TiXmlDocument document;
    TiXmlElement* project = myXmlStartFile(&document, "project");
    myXmlWriteText(project, "title", title, true);
    TiXmlElement* list = myXmlAddChild(project, "diagrams");
    const std::string folder = umlFileDir(fileName);
    for (const std::string& member : diagrams)
        myXmlWriteText(list, "diagram", umlFileDir(member) == folder ? umlFileName(member) : member,
                       true);
    if (!mySaveFileSafely(fileName, [&](FILE* file) { return document.SaveFile(file); }))
        return false;
    modified = false;
    return true;
}

bool umlProject::SaveAs(const char* path) {
    if (!path || !*path)
        return false;
    const std::string oldName = fileName;
    const bool wasModified = modified;
    fileName = path;
    modified = true;
    if (Save())
        return true;
    // The project still belongs to the file it came from; errno keeps the write's reason.
    const int error = errno;
    fileName = oldName;
    modified = wasModified;
    errno = error;
    return false;
}

bool umlProject::Load(const char* path) {
    if (!path || !*path)
        return false;
    fileName = path;
    title.clear();
    diagrams.clear();
    const std::string folder = umlFileDir(fileName);
    std::string bytes;
    if (!myReadFileBytes(fileName, &bytes) || myXmlNestsDeeperThan(bytes, kMaxProjectDepth))
        return false;
    TiXmlDocument document;
    document.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document.Error())
        return false;
    const TiXmlElement* project = document.FirstChildElement("project");
    // Another program's XML reads as an empty project that must never be saved over it.
    if (!project)
        fileName.clear();
    const TiXmlElement* titleElement = project ? project->FirstChildElement("title") : nullptr;
    if (titleElement && titleElement->GetText())
        title = titleElement->GetText();
    const TiXmlElement* list = project ? project->FirstChildElement("diagrams") : nullptr;
    for (const TiXmlElement* entry = list ? list->FirstChildElement("diagram") : nullptr; entry;
         entry = entry->NextSiblingElement("diagram")) {
        if (!entry->GetText())
            continue;
        std::string member = entry->GetText();
        if (umlFileDir(member).empty())
            member = folder + member;
        if (umlKindOfPath(member) != 0)
            diagrams.push_back(member);
    }
    modified = false;
    return true;
}
