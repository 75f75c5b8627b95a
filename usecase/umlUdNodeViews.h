#ifndef UMLUDNODEVIEWS_H
#define UMLUDNODEVIEWS_H

#include "usecase/umlUdObj.h"

class umlUdActor;
class umlUdUseCase;

using umlUdNodeView = umlKindNodeView<umlUdObjView>;

// Draws an actor as a stick figure with its name centred below on an opaque background.
class umlUdActorView : public umlUdNodeView {
public:
    explicit umlUdActorView(umlUdActor* actor);

    void DrawShape() override;
    void BeginDraw() override;
    void EndDraw() override;
};

// Draws an actor as a box with its name at the top.
class umlUdActorSysView : public umlUdNodeView {
public:
    explicit umlUdActorSysView(umlUdActor* actor);

    void DrawShape() override;
};

// Draws a use case as an ellipse, its name in bold, its activities below.
class umlUdUseCaseView : public umlUdNodeView {
public:
    explicit umlUdUseCaseView(umlUdUseCase* useCase);

    void DrawShape() override;
};

#endif
