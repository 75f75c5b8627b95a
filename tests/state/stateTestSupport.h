#ifndef TESTS_STATETESTSUPPORT_H
#define TESTS_STATETESTSUPPORT_H

#include <sstream>
#include <string>

#include <wx/image.h>

#include "classdiagram/cdCanvas.h"
#include "state/umlDiagState.h"
#include "state/umlSsAnnotations.h"
#include "state/umlSsDrawTools.h"
#include "state/umlSsNodes.h"
#include "state/umlSsTransition.h"
#include "support/documentText.h"

// The class diagrams' canvas with the state diagrams' tools and fonts set too, as the state
// window sets them; the state notes font differs from the class diagrams'.
class SsCanvas : public CdCanvas {
public:
    SsCanvas() {
        umlSsSetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
        umlSsSetNoteFont(wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS)));
        umlSsInitDrawTools();
    }
    ~SsCanvas() {
        gUseColors = true;
        umlSsFreeFonts();
    }

    void Clear() { Dc().Clear(); }
};

inline wxColour Pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Colour classes that survive antialiasing.
inline bool IsWhite(const wxColour& c) {
    return c.Red() == 255 && c.Green() == 255 && c.Blue() == 255;
}
inline bool IsDark(const wxColour& c) {
    return c.Red() < 100 && c.Green() < 100 && c.Blue() < 100;
}
inline bool IsRed(const wxColour& c) {
    return c.Red() > 150 && c.Green() < 100 && c.Blue() < 100;
}
inline bool IsBlue(const wxColour& c) {
    return c.Red() < 100 && c.Green() < 100 && c.Blue() > 150;
}
inline bool IsGreen(const wxColour& c) {
    return c.Red() < 100 && c.Green() > 150 && c.Blue() < 100;
}

// Whether any pixel of the rectangle is of the class.
inline bool AnyPixel(const wxImage& image, const wxRect& area, bool (*is)(const wxColour&)) {
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (is(Pixel(image, x, y)))
                return true;
    return false;
}

// Everything a state diagram file keeps of a document, one line per element, with link ends
// named by list position so that two documents compare whatever numbers their objects carry.
inline std::string Describe(const umlDiagState& document) {
    const auto position = ListPositions(document);
    std::ostringstream out;
    for (myDrawable* object : document.GetObjects()) {
        umlSsObj* element = umlToSsObj(object);
        if (!element) {
            out << "not an element\n";
            continue;
        }
        const myColor& bg = *object->GetBackgroundColour();
        const myColor& fg = *object->GetForegroundColour();
        out << umlSsTypeToTag(element->type) << " bg " << bg.r << ',' << bg.g << ',' << bg.b
            << " fg " << fg.r << ',' << fg.g << ',' << fg.b;
        out << BoxText(object) << LinkText(object, position);
        if (auto* annotation = dynamic_cast<umlObj*>(object))
            out << " '" << annotation->description << "'";
        if (auto* state = dynamic_cast<umlSsState*>(object))
            out << " '" << state->stateName << "' '" << state->activities << "'";
        if (auto* transition = dynamic_cast<umlSsTransition*>(object))
            out << " '" << transition->eventName << "' '" << transition->eventCond << "' '"
                << transition->eventAction << "'";
        out << '\n';
    }
    return out.str();
}

#endif
