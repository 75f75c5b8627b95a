#ifndef UMLDIAGSEQUENCE_H
#define UMLDIAGSEQUENCE_H

#include <istream>

#include <wx/gdicmn.h>

#include "framework/UmlDiagram.h"

class umlSdActBox;
class umlSdMessage;
class umlSdNote;
class umlSdObj;
class umlSdObject;
class umlSdText;

// The document of a sequence diagram: objects with their lifelines and activation boxes,
// messages, notes and texts. While time synchronisation is on, a message's height is its time:
// new messages are horizontal, and moves keep them so.
class umlDiagSequence : public UmlDiagram {
public:
    umlDiagSequence();

    // Elements placed at a point in diagram coordinates, with a view, sized.
    umlSdObject* AddObject(const wxPoint& p);
    umlSdNote* AddNote(const wxPoint& p);
    umlSdText* AddText(const wxPoint& p);

    // The first object whose column holds p strictly, on its head or anywhere below its top.
    umlSdObject* FindObjectAt(const wxPoint& p);
    // The message a drag from press to release makes, with the activation boxes it needs on
    // the lifelines it starts or ends on; null when the drag makes none.
    umlSdMessage* AddMessage(const wxPoint& press, const wxPoint& release);

    // An object takes its activation boxes with it, whichever way it is deleted.
    void Remove(myDrawable* object) override;
    void DeleteSelected() override;
    // Only messages selected: each slides along its boxes. Otherwise everything selected moves,
    // under time synchronisation only sideways unless AllSelected.
    void MoveSelection(const wxPoint& from, const wxPoint& to) override;
    // Every message is selected exactly when both its ends are.
    bool AllSelected() const override;
    // Pasted boxes keep their place on their pasted objects' lifelines, also boxes that the
    // list holds ahead of their object.
    int Paste(myDrawable** single, const wxPoint* at) override;

    bool forceTimeSync = true;

protected:
    void SaveXmlHeaderFields(TiXmlElement* diagram) override;
    void LoadXmlHeaderFields(const TiXmlElement* diagram) override;
    void LoadTextHeader(std::istream& in) override;

private:
    umlSdObj* SdAt(const wxPoint& p);
    // Deletes the boxes, and the messages at them, that the object lists.
    void RemoveBoxesOf(umlSdObject* object);
};

// The time-synchronisation flag of the sequence diagram holding the element; off for an
// element that no sequence diagram holds.
bool umlSdForceTimeSync(myDrawable& element);

#endif
