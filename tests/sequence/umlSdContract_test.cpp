/*
 * Builds one row per sequence element kind for the shared element contract tests, which
 * ELEMENT_CONTRACT_ROWS turns into tests. Each row names the element and makes an empty
 * umlDiagSequence. It also builds the element in that diagram with fields set away from their
 * defaults, and gives the element's type code, a reader for that code, the sequence style and a
 * legacy data file. The diagram is reached through Sequence, and heads are placed by Lifeline, so
 * every row builds on the same kind of object.
 */
#include "sequenceTestSupport.h"

namespace {

// Returns the sequence type code of the element, or 0 when umlToSdObj gives null for it.
int SdType(myDrawable* element) {
    umlSdObj* sd = umlToSdObj(element);
    return sd ? sd->type : 0;
}

// A dynamic_cast to a reference throws std::bad_cast when the document is not a sequence diagram,
// so a wrong factory fails loudly here.
umlDiagSequence& Sequence(UmlDiagram& doc) {
    return dynamic_cast<umlDiagSequence&>(doc);
}

// Places an 80-wide head from y 50 to 84 at the given left edge, and sets a class name and
// background colour so that neither is at its default.
umlSdObject* Lifeline(UmlDiagram& doc, const char* name, int left) {
    umlSdObject* object = PlaceObject(Sequence(doc), name, {left, 50}, {left + 80, 84});
    object->className = "Order";
    object->SetBackgroundColour(myColor(200, 255, 128));
    return object;
}

ElementContractRow Row(const char* name, int code, std::function<myDrawable*(UmlDiagram&)> make,
                       const char* legacy) {
    return {name,  [] { return new umlDiagSequence; }, std::move(make), code, SdType, &gSdStyle,
            legacy};
}

const ElementContractRow kSequenceRows[] = {
    Row(
        "Object", sdObject,
        [](UmlDiagram& doc) -> myDrawable* {
            umlSdObject* object = Lifeline(doc, "anOrder", 170);
            PlaceBox(object, 95);
            PlaceBox(object, 150);
            return object;
        },
        "sequence/object.legacy"),
    Row(
        "ActBox", sdActBox,
        [](UmlDiagram& doc) -> myDrawable* {
            // The box is made on a fresh lifeline, and endLife and the foreground colour are set
            // so both differ from a new box.
            umlSdActBox* box = PlaceBox(Lifeline(doc, "anOrder", 170), 95);
            box->endLife = true;
            box->SetForegroundColour(myColor(0, 0, 90));
            return box;
        },
        "sequence/act-box.legacy"),
    Row(
        "Message", sdMessage,
        [](UmlDiagram& doc) -> myDrawable* {
            Lifeline(doc, "anOrder", 170);
            Lifeline(doc, "aLine", 370);
            // The flag is cleared before AddMessage because the two ends lie at different heights,
            // y 100 and y 140.
            Sequence(doc).forceTimeSync = false;
            umlSdMessage* message = Sequence(doc).AddMessage({210, 100}, {410, 140});
            message->message = "total()";
            message->guardCond = "open";
            message->messType = sdMessReturn;
            // A third point, so the message carries more than its two end points.
            message->AddPoint(wxPoint(500, 300));
            return message;
        },
        "sequence/message.legacy"),
    Row(
        "Note", sdNote,
        [](UmlDiagram& doc) -> myDrawable* {
            umlSdNote* note = Sequence(doc).AddNote({100, 100});
            note->description = "two\nremarks";
            note->name = "kept";
            return note;
        },
        "sequence/note.legacy"),
    Row(
        "Text", sdText,
        [](UmlDiagram& doc) -> myDrawable* {
            umlSdText* text = Sequence(doc).AddText({10, 10});
            text->description = "Caption & more";
            text->SetForegroundColour(myColor(10, 20, 30));
            return text;
        },
        "sequence/text.legacy"),
};

} // namespace

ELEMENT_CONTRACT_ROWS(SequenceDiagram, kSequenceRows)
