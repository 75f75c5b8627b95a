#ifndef UMLUDNODES_H
#define UMLUDNODES_H

#include <string>

#include <wx/gdicmn.h>

#include "framework/myLoNode.h"
#include "usecase/umlUdObj.h"

// Measures of the use case boxes at zoom 100 percent.
const int umlUdTextGap = 2;
const int umlUdUseCaseWidth = 80;
const int umlUdUseCaseHeight = 40;
const int umlUdActorSysWidth = 60;
const int umlUdActorSysHeight = 40;
const int umlUdActorSysMargin = 5;
const int umlUdLegSpread = 20;
const int umlUdLegHeight = 18;
const int umlUdBodyHeight = 18;
const int umlUdHeadSize = 16;
// The stick figure's box: as wide as the head, head, body and legs high.
const int umlUdActorHeight = umlUdHeadSize + umlUdBodyHeight + umlUdLegHeight;

// An actor, drawn as a stick figure with its name below; its box is the figure's.
class umlUdActor : public umlKindElement<umlUdObj, myLoNode> {
public:
    umlUdActor();
    umlUdActor(const umlUdActor& other) = default;

    void CreateView() override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Makes room for the name below the figure; the width stays.
    void RecalcSize() override;

    // The figure's box centred on p.
    void PlaceAt(const wxPoint& p);

    std::string name = "Actor";
    std::string descr;
};

// An actor drawn as a box with its name (a system boundary); it keeps the actor's data and
// records and differs in its type, look and size.
class umlUdActorSys : public umlUdActor {
public:
    umlUdActorSys();
    umlUdActorSys(const umlUdActorSys& other) = default;

    void CreateView() override;
    myDrawable* Clone() const override;
    // Fits the bold name with a margin, at least the default box.
    void RecalcSize() override;

    // The default box centred on p.
    void PlaceAt(const wxPoint& p);
};

// A use case: an ellipse with its name and, below, the lines of its activities.
class umlUdUseCase : public umlKindElement<umlUdObj, myLoNode> {
public:
    umlUdUseCase();
    umlUdUseCase(const umlUdUseCase& other) = default;

    void CreateView() override;
    void SaveXml(TiXmlElement* element) override;
    void LoadXml(TiXmlElement* element) override;
    myDrawable* Clone() const override;
    // Fits the texts, then half as much again each way so that they fit inside the ellipse.
    void RecalcSize() override;

    // The default box centred on p.
    void PlaceAt(const wxPoint& p);

    std::string name = "Use Case";
    std::string activities; // lines separated by "\n"
};

#endif
