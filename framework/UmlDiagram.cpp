/*
 * Reads and writes a diagram as its kind's format table says. The constructor makes sure the
 * shared clipboard exists, and NewElement finds a type code in the kind's element table. The
 * loaders turn XML records or legacy text records into elements and add them to the container. XML
 * loading must run in order: BeginXmlObjects checks the kind and reads the header fields,
 * LoadXmlElement runs once per record, then EndXmlObjects fixes references. Legacy loading reads
 * the kind's header, then the counted element records, then the container's own tail.
 */
#include "framework/UmlDiagram.h"

#include <cstring>

#include <tinyxml.h>

#include "framework/myLinkObjCopied.h"
#include "framework/myRecordIo.h"
#include "framework/myXmlStream.h"

namespace {

const char* const kFileVersion = "3.2";

} // namespace

UmlDiagram::UmlDiagram(const umlDiagramFormat& f) : format(f) {
    if (!gClipboard)
        gClipboard = new myLinkObjCopied;
}

bool UmlDiagram::CanPaste() const {
    return gClipboard && gClipboard->HasSource() &&
           gClipboard->GetSourceType() == format.diagramType && !gClipboard->GetClones().empty();
}

myDrawable* UmlDiagram::NewElement(int code, bool fromLegacyText) const {
    for (std::size_t i = 0; i < format.typeCount; ++i) {
        const umlElementType& type = format.types[i];
        if (type.code == code)
            return fromLegacyText && !type.inLegacyText ? nullptr : type.make();
    }
    return nullptr;
}

void UmlDiagram::SaveXmlHeader(TiXmlElement* diagram) {
    myXmlWriteText(diagram, "DiagramType", format.typeName);
    myXmlWriteText(diagram, "Version", kFileVersion);
    SaveXmlHeaderFields(diagram);
}

bool UmlDiagram::BeginXmlObjects(const TiXmlElement* diagram) {
    const TiXmlElement* kind = diagram->FirstChildElement("DiagramType");
    // With no DiagramType element the file passes, and the kind's header fields are still read.
    if (kind && (!kind->GetText() || std::strcmp(kind->GetText(), format.typeName) != 0))
        return false;
    LoadXmlHeaderFields(diagram);
    return true;
}

void UmlDiagram::LoadXmlElement(TiXmlElement* record) {
    const TiXmlElement* tag = record->FirstChildElement("type");
    const char* text = tag ? tag->GetText() : nullptr;
    // Records with no type tag or no text give no element. Otherwise the tag goes through the
    // kind's tagToType, and its code then goes through the same table lookup as any other code.
    myDrawable* element = text ? NewElement(format.tagToType(text), false) : nullptr;
    if (!element)
        return;
    element->LoadXml(record);
    Add(element);
}

void UmlDiagram::EndXmlObjects(TiXmlElement*) {
    FixLoadedRefs();
}

void UmlDiagram::LoadXmlObjects(TiXmlElement* diagram, myXmlRecordSource& records) {
    if (!BeginXmlObjects(diagram))
        return;
    while (TiXmlElement* record = records.NextRecord())
        LoadXmlElement(record);
    EndXmlObjects(diagram);
}

void UmlDiagram::LoadTextObjects(std::istream& in) {
    LoadTextHeader(in);
    mySkipLegacy(in, 12);
    int count = 0;
    in >> count;
    for (int i = 0; i < count; ++i) {
        mySkipLegacy(in, 7);
        int code = 0;
        // If the code can't be read, the loop ends before count is reached, and the container's
        // tail is read from where the stream stopped.
        if (!(in >> code))
            break;
        myDrawable* element = NewElement(code, true);
        if (!element)
            continue;
        element->LoadText(in);
        Add(element);
    }
    // The container's own trailing data comes after the element list, so this call has to come
    // last.
    myLoContainer::LoadTextObjects(in);
}
