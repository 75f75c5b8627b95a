/*
 * Stores, loads and draws sequence messages. A message keeps its kind as a plain int that files
 * and dialogs may leave out of range, so KnownKind turns it into generic before it indexes kLooks
 * or is written. Tags map kind k to table code k+1, because code 0 means no tag. The model fills
 * its view's guard label on CreateView and RecalcSize. The view picks the arrow head and line
 * style in BeginDraw, before the labels and arrow are drawn.
 */
#include "sequence/umlSdMessage.h"

#include <iterator>

#include <tinyxml.h>
#include <wx/dc.h>

#include "classdiagram/umlShapeDrawing.h"
#include "framework/myRecordIo.h"
#include "framework/myTagTable.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "sequence/umlDiagSequence.h"
#include "sequence/umlSdObject.h"

namespace {

// The index is the kind, while the tag table's codes start at 1, hence the +1 and -1 below.
const char* const kTags[] = {"MGEN", "MSYN", "MASYN", "MRET"};
const int kKindCount = static_cast<int>(std::size(kTags));

// How each kind is drawn: the arrow style of its head and the style of its line.
struct MessLook {
    int arrowStyle;
    wxPenStyle line;
};

// Ordered by kind: the return kind has the generic head but a dashed line.
const MessLook kLooks[] = {
    {2, wxPENSTYLE_SOLID},
    {1, wxPENSTYLE_SOLID},
    {5, wxPENSTYLE_SOLID},
    {2, wxPENSTYLE_SHORT_DASH},
};

// Files may hold any number; what is not a kind is generic.
int KnownKind(int messType) {
    // A stored kind of 7 or -1 becomes 0, generic, so kLooks is only read within its four entries.
    return messType >= 0 && messType < kKindCount ? messType : sdMessGeneric;
}

} // namespace

const char* umlSdMessTypeToTag(int messType) {
    // Kind 3 becomes code 4, the fourth tag "MRET"; kind -1 becomes code 0 and gets no tag.
    return myCodeToTag(kTags, messType + 1);
}

int umlSdMessTagToType(const char* text) {
    const int code = myTagToCode(kTags, text);
    // An unknown or null tag gives code 0, which maps to generic rather than to -1.
    return code == 0 ? sdMessGeneric : code - 1;
}

umlSdMessage::umlSdMessage() : umlKindElement(true) {
    type = sdMessage;
    grabRadius = 5;
    loopDistance = 40;
}

void umlSdMessage::CreateView() {
    // The label can only be filled once the view exists, since UpdateText does nothing without a
    // message view.
    SetView(new umlSdMessageView(this));
    UpdateText();
}

void umlSdMessage::Drag(const wxPoint& from, const wxPoint& to) {
    if (umlSdForceTimeSync(*this) && !IsSelfMessage())
        MoveLinkBy(from, to);
    else
        myLoLink::Drag(from, to);
}

void umlSdMessage::LoadText(std::istream& in) {
    myLoLink::LoadText(in);
    // Old text records hold the kind, text and guard under their legacy field numbers, and the
    // kind is clamped as soon as it is read.
    myReadLegacyInt(in, 11, messType);
    messType = KnownKind(messType);
    myReadLegacyLine(in, 10, message);
    myReadLegacyLine(in, 12, guardCond);
}

void umlSdMessage::SaveXml(TiXmlElement* element) {
    // The kind is written as an attribute of the message text element, clamped so its tag is never
    // null.
    umlKindElement::SaveXml(element);
    myXmlWriteText(element, "message", message)
        ->SetAttribute("messType", umlSdMessTypeToTag(KnownKind(messType)));
    myXmlWriteText(element, "guardCond", guardCond);
}

void umlSdMessage::LoadXml(TiXmlElement* element) {
    myLoLink::LoadXml(element);
    // The kind is read only when a message text child exists; otherwise messType keeps its current
    // value.
    if (const TiXmlElement* child = myXmlReadText(element, "message", message))
        messType = umlSdMessTagToType(child->Attribute("messType"));
    myXmlReadText(element, "guardCond", guardCond);
}

myDrawable* umlSdMessage::Clone() const {
    return new umlSdMessage(*this);
}

void umlSdMessage::RecalcSize() {
    UpdateText();
}

void umlSdMessage::UpdateText() {
    auto* messageView = dynamic_cast<umlSdMessageView*>(view);
    if (!messageView)
        return;
    // Cleared first so that an emptied guard leaves no old brackets; for example, guard x>0 gives
    // [x>0].
    messageView->label.clear();
    if (!guardCond.empty())
        messageView->label = "[" + guardCond + "]";
}

void umlSdMessage::OnNodeResize(myLoNode*, const wxPoint&, const wxPoint&) {}

umlSdObject* umlSdMessage::GetFromObject() const {
    auto* box = dynamic_cast<umlSdActBox*>(start);
    return box ? box->GetOwner() : nullptr;
}

umlSdObject* umlSdMessage::GetToObject() const {
    // An end on an object head is checked first, because such a message ends on the object itself.
    if (auto* object = dynamic_cast<umlSdObject*>(end))
        return object;
    auto* box = dynamic_cast<umlSdActBox*>(end);
    return box ? box->GetOwner() : nullptr;
}

umlSdMessageView::umlSdMessageView(umlSdMessage* message) : umlKindLinkView(message) {
    SetArrows(arrowStyle, false, true, 12, 5);
}

void umlSdMessageView::BeginDraw() {
    umlKindLinkView::BeginDraw();
    wxDC* dc = gCurrentDC;
    // Other modes return early, leaving the pen, brush and arrow style as the base view set them.
    switch (GetMode()) {
    case myModeDraw:
    case myModePaint:
        // On screen the head's brush is red while the message is selected and black otherwise.
        dc->SetBrush(IsSelected() ? *gSdStyle.redBrush : *gSdStyle.blackBrush);
        break;
    case myModeExport:
    case myModePlain:
        // Exported and printed messages are black whatever their colours.
        dc->SetPen(*gSdStyle.blackPen);
        dc->SetBrush(*gSdStyle.blackBrush);
        break;
    default:
        return;
    }
    // Clamped again here, since a file or the dialog may leave any int in messType.
    const MessLook& look = kLooks[KnownKind(dynamic_cast<umlSdMessage*>(GetModel())->messType)];
    arrowStyle = look.arrowStyle;
    // The line is dashed only for a return message, and DrawArrow switches the pen back to solid
    // for its head.
    umlSelectPenStyle(look.line);
}

void umlSdMessageView::PlaceLabels() {
    // The message text takes the first label slot and the guard label the second.
    PlaceMessageLabel(dynamic_cast<umlSdMessage*>(GetModel())->message, false);
    PlaceMessageLabel(label, true);
}

void umlSdMessageView::PlaceMessageLabel(const std::string& text, bool second) {
    // A self message places both texts at the middle of its loop, even when they are empty.
    if (dynamic_cast<umlSdMessage*>(GetModel())->IsSelfMessage()) {
        PlaceMiddleLabel(text, second);
        return;
    }
    if (text.empty())
        return;
    // Measured in the regular font at the current zoom, then put near the start end of the line.
    const int height = umlSdLineHeight(false, false);
    const int width = umlSdTextWidth(text, false, false);
    PutLabel(text, GetStartLabelPos(height, width, true, second, 2, 5), width, height);
}

void umlSdMessageView::DrawArrow(const wxPoint& from, const wxPoint& tip) {
    if (dynamic_cast<umlSdMessage*>(GetModel())->messType == sdMessReturn)
        umlSelectPenStyle(wxPENSTYLE_SOLID);
    myLoLinkView::DrawArrow(from, tip);
}
