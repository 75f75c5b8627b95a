#include "app/umlProject.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

// Whether the text reads back as written from plain XML text. The parser folds raw blanks (a
// leading or trailing one, a run of two), while the printer writes every other byte below 32 as a
// character reference, which it reads back unchanged.
bool SurvivesPlainText(const std::string& text) {
    return text.empty() ||
           (text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos);
}

// Writes a path or a title so that it reads back byte for byte: as plain text where that holds,
// else as CDATA, which the parser keeps verbatim; a "]]>" inside is split across two sections.
void WriteExactText(TiXmlElement* parent, const char* name, const std::string& text) {
    if (SurvivesPlainText(text)) {
        myXmlWriteText(parent, name, text, true);
        return;
    }
    TiXmlElement* element = myXmlAddChild(parent, name);
    size_t start = 0;
    for (size_t end = text.find("]]>"); end != std::string::npos; end = text.find("]]>", end + 1)) {
        auto* section = new TiXmlText(text.substr(start, end + 2 - start));
        section->SetCDATA(true);
        element->LinkEndChild(section);
        start = end + 2;
    }
    auto* section = new TiXmlText(text.substr(start));
    section->SetCDATA(true);
    element->LinkEndChild(section);
}

// The element's text as WriteExactText wrote it: its leading run of text and CDATA children
// joined; false when it starts with no text.
bool ReadExactText(const TiXmlElement* element, std::string* text) {
    const TiXmlNode* child = element ? element->FirstChild() : nullptr;
    if (!child || !child->ToText())
        return false;
    text->clear();
    for (; child && child->ToText(); child = child->NextSibling())
        *text += child->Value();
    return true;
}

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

void umlProject::Build(TiXmlDocument* document) const {
    TiXmlElement* project = myXmlStartFile(document, "project");
    WriteExactText(project, "title", title);
    TiXmlElement* list = myXmlAddChild(project, "diagrams");
    const std::string folder = umlFileDir(fileName);
    // A member is written by its bare name only where the reader completes that name to the very
    // same bytes: a folder spelled otherwise ("//", "./") keeps its spelling.
    for (const std::string& member : diagrams) {
        const std::string name = umlFileName(member);
        WriteExactText(list, "diagram", folder + name == member ? name : member);
    }
}

std::string umlProject::Content() const {
    TiXmlDocument document;
    Build(&document);
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (!memory)
        return std::string();
    const bool printed = document.SaveFile(memory);
    std::fclose(memory);
    std::string bytes = printed ? std::string(buffer, size) : std::string();
    std::free(buffer);
    return bytes;
}

bool umlProject::Save() {
    if (!modified)
        return true;
    if (fileName.empty())
        return false;
    TiXmlDocument document;
    Build(&document);
    if (!mySaveFileSafely(fileName, [&document](FILE* file) { return document.SaveFile(file); }))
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
    std::string bytes;
    myReadFailure failure;
    if (!myReadFileBytes(path, &bytes, &failure)) {
        ReadContent(path, std::string());
        loadFailure = failure;
        return false;
    }
    return ReadContent(path, bytes);
}

bool umlProject::ReadContent(const std::string& path, const std::string& bytes) {
    fileName = path;
    title.clear();
    diagrams.clear();
    modified = false;
    loadFailure = {};
    if (!myLooksLikeXml(bytes)) {
        loadFailure.reason = bytes.empty() ? myReadFailure::empty : myReadFailure::notDocument;
        return false;
    }
    loadFailure.reason = myReadFailure::damaged;
    if (myXmlNestsDeeperThan(bytes, kMaxProjectDepth))
        return false;
    TiXmlDocument document;
    document.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document.Error())
        return false;
    loadFailure = {};
    const TiXmlElement* project = document.FirstChildElement("project");
    // Another program's XML reads as an empty project that must never be saved over it.
    if (!project) {
        fileName.clear();
        loadFailure.reason = myReadFailure::notDocument;
    }
    if (project)
        ReadExactText(project->FirstChildElement("title"), &title);
    const std::string folder = umlFileDir(fileName);
    const TiXmlElement* list = project ? project->FirstChildElement("diagrams") : nullptr;
    for (const TiXmlElement* entry = list ? list->FirstChildElement("diagram") : nullptr; entry;
         entry = entry->NextSiblingElement("diagram")) {
        std::string member;
        if (!ReadExactText(entry, &member))
            continue;
        if (umlFileDir(member).empty())
            member = folder + member;
        if (umlKindOfPath(member) != 0)
            diagrams.push_back(member);
    }
    return true;
}
