#ifndef UMLUDWINDOW_H
#define UMLUDWINDOW_H

#include "windows/umlBaseWindow.h"

class umlNoteDlg;
class umlUdActorDlg;
class umlUdUcLinkDlg;
class umlUdUcRelDlg;
class umlUdUseCaseDlg;

// The use case diagram's palette, in tool bar order.
enum {
    ID_UD_TOOL_ACTOR = 6063,
    ID_UD_TOOL_ACTOR_SYS = 6064,
    ID_UD_TOOL_USE_CASE = 6065,
    ID_UD_TOOL_USE_CASE_LINK = 6066,
    ID_UD_TOOL_USE_CASE_REL = 6067,
    ID_UD_TOOL_GEN = 6068,
    ID_UD_TOOL_NOTE = 6069,
    ID_UD_TOOL_NOTELINK = 6070,
    ID_UD_TOOL_TEXT = 6071,
    ID_UD_TOOL_RECT = 6072,
};

// The window of use case diagrams: the palette of the ten element tools, the element dialogs
// and the editing of free texts.
class umlUDWindow : public umlBaseWindow {
public:
    explicit umlUDWindow(wxWindow* parent);

    bool CreateLink(myDrawable** created) override;
    bool CreateNode(myDrawable** created) override;
    bool IsLinkTool() override;
    void CreateDialogs(bool resetSize) override;
    void DestroyDialogs() override;
    bool EditObject(myLoBase* element) override;
    UmlDiagram* NewDocument() override;
    bool HasEditor(myLoBase* element) override;

private:
    // The element dialogs, made once by CreateDialogs and reused for every edit; the actor
    // dialog also edits actor boxes.
    umlUdActorDlg* actorDlg = nullptr;
    umlUdUseCaseDlg* useCaseDlg = nullptr;
    umlUdUcRelDlg* relDlg = nullptr;
    umlUdUcLinkDlg* linkDlg = nullptr;
    umlNoteDlg* noteDlg = nullptr;
};

#endif
