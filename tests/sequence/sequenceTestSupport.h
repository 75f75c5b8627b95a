#ifndef TESTS_SEQUENCETESTSUPPORT_H
#define TESTS_SEQUENCETESTSUPPORT_H

#include <map>
#include <sstream>
#include <string>

#include "framework/elementContract.h"
#include "sequence/umlDiagSequence.h"
#include "sequence/umlSdAnnotations.h"
#include "sequence/umlSdMessage.h"
#include "sequence/umlSdObject.h"

// A white memory DC with the sequence and class-diagram tools and fonts, as the window sets them.
class SdCanvas : public KindCanvas {
public:
    SdCanvas() : KindCanvas(gSdStyle) {}
};

inline std::string Rect(const myLoNode* node) {
    std::ostringstream out;
    out << node->GetTopLeft().x << ',' << node->GetTopLeft().y << ' ' << node->GetBottomRight().x
        << ',' << node->GetBottomRight().y;
    return out.str();
}

inline std::string Points(myLoLink* link) {
    std::ostringstream out;
    for (int i = 0; i < link->GetCount(); ++i)
        out << (i ? " " : "") << link->GetPoint(i)->x << ',' << link->GetPoint(i)->y;
    return out.str();
}

// An object whose head box is set directly (no font metrics), with a view, added.
inline umlSdObject* PlaceObject(umlDiagSequence& doc, const char* name, wxPoint topLeft,
                                wxPoint bottomRight) {
    auto* object = new umlSdObject;
    object->objectName = name;
    object->SetRect(topLeft, bottomRight);
    object->CreateView();
    doc.Add(object);
    return object;
}

// A box on the object's lifeline with its top at y, with a view, added.
inline umlSdActBox* PlaceBox(umlSdObject* object, int top) {
    wxPoint at(0, top);
    umlSdActBox* box = object->AddActBox(at);
    box->CreateView();
    return box;
}

// Everything a diagram file keeps of a sequence document, one line per element, with
// references named by list position so that two documents compare whatever their numbers.
inline std::string Describe(const umlDiagSequence& document) {
    std::map<const myDrawable*, int> positions;
    for (myDrawable* object : document.GetObjects())
        positions.emplace(object, static_cast<int>(positions.size()));
    const auto position = [&](myDrawable* element) {
        const auto it = positions.find(element);
        return it == positions.end() ? -1 : it->second;
    };
    std::ostringstream out;
    for (myDrawable* element : document.GetObjects()) {
        umlSdObj* sd = umlToSdObj(element);
        if (!sd) {
            out << "not an element\n";
            continue;
        }
        const myColor& bg = *element->GetBackgroundColour();
        const myColor& fg = *element->GetForegroundColour();
        out << umlSdTypeToTag(sd->type) << " bg " << bg.r << ',' << bg.g << ',' << bg.b << " fg "
            << fg.r << ',' << fg.g << ',' << fg.b;
        if (auto* node = dynamic_cast<myLoNode*>(element))
            out << " rect " << Rect(node);
        if (auto* object = dynamic_cast<umlSdObject*>(element)) {
            out << " '" << object->objectName << "' '" << object->className << "' boxes";
            for (umlSdActBox* box : object->actBoxes)
                out << ' ' << position(box);
        }
        if (auto* box = dynamic_cast<umlSdActBox*>(element))
            out << " owner " << position(box->GetOwner()) << " endLife " << box->endLife;
        if (auto* message = dynamic_cast<umlSdMessage*>(element))
            out << " '" << message->message << "' [" << message->guardCond << "] kind "
                << message->messType << " from " << position(message->GetStart()) << " to "
                << position(message->GetEnd()) << " via " << Points(message);
        if (auto* note = dynamic_cast<umlObj*>(element))
            out << " '" << note->description << "'";
        out << '\n';
    }
    return out.str();
}

#endif
