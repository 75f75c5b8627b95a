#include "framework/myDrawableContainer.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include <tinyxml.h>

#include "framework/myDrawable.h"
#include "framework/myLinkObjCopied.h"
#include "framework/myRecordIo.h"
#include "framework/mySafeFile.h"
#include "framework/myXmlDepth.h"
#include "framework/myXmlStream.h"

namespace {

const char* const kUntitled = "Untitled";

// The start of the old text form's title line.
constexpr std::string_view kLegacySignature = "Title:";

// Far beyond what any diagram needs; deeper input is damaged or hostile.
const int kMaxXmlDepth = 256;

// The bytes with each CR LF and each lone CR turned into LF, as TinyXML's file reading does.
std::string WithLineFeeds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r')
            text += bytes[i];
        else if (i + 1 == bytes.size() || bytes[i + 1] != '\n')
            text += '\n';
    }
    return text;
}

} // namespace

myDrawableContainer::myDrawableContainer() : title(kUntitled) {}

myDrawableContainer::~myDrawableContainer() = default;

void myDrawableContainer::New() {
    objects.clear();
    modified = false;
    fileName.clear();
    title = kUntitled;
}

bool myDrawableContainer::SaveAs(const char* path) {
    if (!path || !*path)
        return false;
    // A failed write leaves the document with the file it had, never the one it could not write.
    std::string previous = path;
    fileName.swap(previous);
    modified = true;
    if (Save())
        return true;
    const int error = errno;
    fileName.swap(previous);
    errno = error;
    return false;
}

bool myDrawableContainer::Save() {
    return WriteFile();
}

bool myDrawableContainer::Load(const char* path) {
    loadFailure = {};
    if (path && *path)
        fileName = path;
    else if (fileName.empty()) {
        loadFailure = {myReadFailure::cannotRead, ENOENT};
        return false;
    }
    objects.clear();
    const std::string name = fileName;
    myFileBytes bytes;
    bool read = bytes.Read(name);
    if (read && ReadText(bytes.View(), XmlReading::byRecord, &bytes))
        return true;
    // The records were read in a way the scan of the text did not foresee, after their bytes
    // were given back: read it all again as one tree.
    if (read && bytes.Released()) {
        fileName = name;
        read = bytes.Read(name);
        if (read && ReadText(bytes.View(), XmlReading::whole))
            return true;
    }
    if (!read)
        loadFailure = bytes.Failure();
    fileName.clear();
    return false;
}

bool myDrawableContainer::ReadContent(const std::string& bytes, XmlReading reading) {
    return ReadText(bytes, reading);
}

bool myDrawableContainer::ReadText(std::string_view bytes, XmlReading reading, myFileBytes* file) {
    objects.clear();
    loadFailure = {};
    if (!myLooksLikeXml(bytes)) {
        // Every file of the old text form begins with its title line; other bytes are no
        // diagram, and reading them as one would let a Save replace them.
        if (bytes.compare(0, kLegacySignature.size(), kLegacySignature) == 0)
            return ReadLegacyText(bytes);
        loadFailure.reason = bytes.empty() ? myReadFailure::empty : myReadFailure::notDocument;
        return false;
    }
    // Whatever fails from here is XML that does not read as a diagram file.
    loadFailure.reason = myReadFailure::damaged;
    // LoadFile would turn CR LF and lone CR into LF before parsing; do the same. Files written
    // here have none, so they are parsed in place.
    const char* text = bytes.data() + myXmlContentStart(bytes);
    std::string_view view(text, bytes.size() - (text - bytes.data()));
    std::string withLineFeeds;
    if (view.find('\r') != std::string_view::npos) {
        withLineFeeds = WithLineFeeds(view);
        text = withLineFeeds.c_str();
        view = withLineFeeds;
    }
    const myXmlSplit split =
        reading == XmlReading::byRecord ? myXmlSplitElementList(view, kMaxXmlDepth) : myXmlSplit();
    if (split.verdict == myXmlSplit::tooDeep)
        return false;
    if (split.verdict == myXmlSplit::understood) {
        // The file's bytes are read once, in order, so the memory of each record read can go
        // before the next; not when they were copied without CRs (the copy is read then).
        const bool givesBack = file && withLineFeeds.empty();
        std::function<void(std::size_t)> passed;
        if (givesBack)
            passed = [file, skip = text - bytes.data()](std::size_t offset) {
                file->Release(skip + offset);
            };
        myXmlStreamRecords records(view, split, std::move(passed));
        TiXmlDocument shell;
        if (!records.ParseShell(&shell))
            return false;
        const std::string oldTitle = title;
        if (ReadXml(&shell, &records) && !records.Failed())
            return true;
        // A record that did not read as the scan foresaw: what was read may not be the file's.
        objects.clear();
        title = oldTitle;
        loadFailure.reason = myReadFailure::damaged;
        if (givesBack && file->Released())
            return false;
    }
    if (myXmlNestsDeeperThan(view, kMaxXmlDepth))
        return false;
    TiXmlDocument document;
    document.Parse(text, nullptr, TIXML_ENCODING_LEGACY);
    return !document.Error() && ReadXml(&document);
}

bool myDrawableContainer::ReadLegacyText(std::string_view bytes) {
    // Line ends as the text-mode reading of the system that wrote old files saw them.
    std::istringstream in(myLegacyLines(bytes));
    in.ignore(7);
    char line[256] = "";
    in.getline(line, sizeof line);
    title = line;
    in.clear();
    LoadTextObjects(in);
    modified = false;
    return true;
}

bool myDrawableContainer::ReadXml(TiXmlDocument* document, myXmlRecordSource* records) {
    TiXmlElement* diagram = document->FirstChildElement("diagram");
    contentTaken = false;
    if (diagram) {
        TiXmlElement* titleElement = diagram->FirstChildElement("title");
        if (titleElement && titleElement->GetText())
            title = titleElement->GetText();
        myXmlTreeRecords own(diagram);
        LoadXmlObjects(diagram, records ? *records : own);
    }
    // What it held was never shown, so a Save must not overwrite it.
    loadFailure = {};
    if (!contentTaken) {
        fileName.clear();
        loadFailure.reason = diagram ? myReadFailure::otherKind : myReadFailure::notDocument;
    }
    modified = false;
    return true;
}

bool myDrawableContainer::WriteFile() {
    if (!modified)
        return true;
    if (fileName.empty())
        return false;
    // The header as a tree; the records are made, printed and freed one at a time.
    TiXmlDocument document;
    TiXmlElement* diagram = myXmlStartFile(&document, "diagram");
    myXmlWriteText(diagram, "title", title, true);
    SaveXmlHeader(diagram);
    TiXmlElement* elements = myXmlAddChild(diagram, "elements");
    elements->SetAttribute("num", static_cast<int>(objects.size()));
    auto object = objects.begin();
    const auto fill = [&](TiXmlElement* record) { (*object++)->SaveXml(record); };
    if (!mySaveFileSafely(fileName, [&](FILE* file) {
            return myXmlPrintStreamed(file, document, elements, "element", objects.size(), fill);
        }))
        return false;
    modified = false;
    return true;
}

void myDrawableContainer::Add(myDrawable* object) {
    object->GetOwnerRef() = this;
    objects.push_back(object);
    modified = true;
}

void myDrawableContainer::Remove(myDrawable* object) {
    auto position = objects.find(object);
    if (position != objects.end())
        objects.erase(position);
    modified = true;
}

void myDrawableContainer::DeleteSelected() {
    // Removing one object may take others with it (a node its links): collect first, and
    // remove only what is still there.
    std::vector<myDrawable*> selected;
    for (myDrawable* object : objects)
        if (object->IsSelected())
            selected.push_back(object);
    for (myDrawable* object : selected)
        if (objects.contains(object))
            Remove(object);
}

void myDrawableContainer::DrawAll(bool onlySelected) {
    for (myDrawable* object : objects)
        if (!onlySelected || object->IsSelected())
            object->Redraw(true);
}

void myDrawableContainer::Paint(bool onlySelected) {
    for (myDrawable* object : objects)
        if (!onlySelected || object->IsSelected())
            object->DrawForPaint();
}

void myDrawableContainer::DrawForExport(bool onlySelected) {
    for (myDrawable* object : objects)
        if (!onlySelected || object->IsSelected())
            object->DrawForExport();
}

void myDrawableContainer::DrawPlain(bool onlySelected) {
    for (myDrawable* object : objects)
        if (!onlySelected || object->IsSelected())
            object->DrawPlain();
}

void myDrawableContainer::EraseSelected() {
    for (myDrawable* object : objects)
        if (object->IsSelected())
            object->Erase();
}

void myDrawableContainer::DrawSelectedOutlines() {
    for (myDrawable* object : objects)
        if (object->IsSelected())
            object->DrawOutline();
}

myDrawable* myDrawableContainer::ObjectAt(const wxPoint& p) {
    for (myDrawable* object : objects)
        if (object->Contains(p))
            return object;
    return nullptr;
}

myDrawable* myDrawableContainer::ObjectAtEx(const wxPoint& p, bool* onBorder) {
    for (myDrawable* object : objects)
        if (object->HitTest(p, onBorder))
            return object;
    return nullptr;
}

int myDrawableContainer::Count(bool onlySelected) {
    if (!onlySelected)
        return static_cast<int>(objects.size());
    return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                          [](myDrawable* o) { return o->IsSelected(); }));
}

void myDrawableContainer::CreateViews() {
    for (myDrawable* object : objects)
        object->CreateView();
}

void myDrawableContainer::DeleteViews() {
    for (myDrawable* object : objects)
        object->DeleteView();
}

void myDrawableContainer::MoveBy(int dx, int dy, bool onlySelected) {
    for (myDrawable* object : objects)
        if (!onlySelected || object->IsSelected())
            object->MoveBy(dx, dy);
}

void myDrawableContainer::MoveSelection(const wxPoint& from, const wxPoint& to) {
    MoveBy(to.x - from.x, to.y - from.y, true);
}

void myDrawableContainer::SelectAll(bool select, bool redraw) {
    for (myDrawable* object : objects) {
        if (object->IsSelected() == select)
            continue;
        object->Select(select);
        if (redraw)
            object->Draw();
    }
}

int myDrawableContainer::SelectInRect(const wxPoint& p1, const wxPoint& p2, myDrawable** single,
                                      bool redraw) {
    const int x0 = std::min(p1.x, p2.x), x1 = std::max(p1.x, p2.x);
    const int y0 = std::min(p1.y, p2.y), y1 = std::max(p1.y, p2.y);
    int count = 0;
    for (myDrawable* object : objects) {
        int left, right, top, bottom;
        object->GetBounds(&left, &right, &top, &bottom);
        if (!(x0 < left && right < x1 && y0 < top && bottom < y1))
            continue;
        object->Select(true);
        if (redraw)
            object->Draw();
        if (single)
            *single = object;
        ++count;
    }
    if (count > 1 && single)
        *single = nullptr;
    return count;
}

int myDrawableContainer::GetSelection(std::list<myDrawable*>& selection) {
    int count = 0;
    for (myDrawable* object : objects)
        if (object->IsSelected()) {
            selection.push_back(object);
            ++count;
        }
    return count;
}

int myDrawableContainer::Copy() {
    if (!gClipboard)
        return 0;
    gClipboard->Clear();
    int count = 0;
    for (myDrawable* object : objects)
        if (object->IsSelected() && object->CanCopy() && gClipboard->AddClone(object))
            ++count;
    if (count > 0)
        gClipboard->SetSourceType(GetDiagramType());
    return count;
}

int myDrawableContainer::Paste(myDrawable** single, const wxPoint* at) {
    // Clones of another kind of diagram are not objects this document can hold.
    if (!CanPaste())
        return 0;
    SelectAll(false, false);
    int dx = 10, dy = 10;
    if (at) {
        int left, right, top, bottom;
        gClipboard->GetExtent(&left, &right, &top, &bottom);
        dx = at->x - left;
        dy = at->y - top;
    }
    myDrawableList& clones = gClipboard->GetClones();
    const int count = static_cast<int>(clones.size());
    if (single)
        *single = count == 1 ? clones.front() : nullptr;
    for (myDrawable* clone : clones) {
        clone->CreateView();
        // The plain select: each pasted link is selected in its own turn.
        clone->myDrawable::Select(true);
        clone->MoveBy(dx, dy);
        Add(clone);
    }
    gClipboard->Release();
    return count;
}

int myDrawableContainer::Cut() {
    const int count = Copy();
    DeleteSelected();
    return count;
}

bool myDrawableContainer::CanPaste() const {
    return gClipboard && !gClipboard->GetClones().empty();
}

void myDrawableContainer::GetExtent(int* left, int* right, int* top, int* bottom,
                                    bool onlySelected) {
    objects.GetExtent(left, right, top, bottom, onlySelected);
    // The extent of a whole diagram always starts at the origin.
    if (!onlySelected)
        *left = *top = 0;
}

void myDrawableContainer::SetModified(bool m) {
    modified = m;
}

bool myDrawableContainer::IsModified() {
    return modified;
}

bool myDrawableContainer::AllSelected() const {
    return std::all_of(objects.begin(), objects.end(),
                       [](myDrawable* o) { return o->IsSelected(); });
}

void myDrawableContainer::RecalcSizes() {
    for (myDrawable* object : objects)
        object->RecalcSize();
    modified = true;
}

void myDrawableContainer::BringToFront(myDrawable* object) {
    auto position = objects.find(object);
    if (position != objects.end())
        objects.swap_entries(position, std::prev(objects.end()));
}

void myDrawableContainer::SetReadOnly(bool r) {
    readOnly = r;
}

bool myDrawableContainer::IsReadOnly() {
    return readOnly;
}

int myDrawableContainer::GetDiagramType() const {
    return 0;
}
