#ifndef UMLADWINDOW_H
#define UMLADWINDOW_H

#include "windows/umlBaseWindow.h"

class umlAdActionDlg;
class umlAdObjDlg;
class umlAdTransDlg;
class umlNoteDlg;

// The window of activity diagrams: the palette of the thirteen element tools, the element
// dialogs and the editing of free texts. Swim lanes reach down the canvas the base window sizes.
class umlADWindow : public umlBaseWindow {
public:
    // The palette's command ids; their order is not the tool bar's.
    enum {
        ID_TOOL_START = 6063,
        ID_TOOL_END = 6064,
        ID_TOOL_ACTION = 6065,
        ID_TOOL_TRANSITION = 6066,
        ID_TOOL_FORKJOIN = 6067,
        ID_TOOL_SWIMLANE = 6068,
        ID_TOOL_OBJECT = 6069,
        ID_TOOL_BRANCH = 6070,
        ID_TOOL_OBJLINK = 6071,
        ID_TOOL_NOTE = 6072,
        ID_TOOL_NOTELINK = 6073,
        ID_TOOL_TEXT = 6074,
        ID_TOOL_RECT = 6075,
    };

    explicit umlADWindow(wxWindow* parent);

    bool CreateLink(myDrawable** created) override;
    bool CreateNode(myDrawable** created) override;
    bool IsLinkTool() override;
    void CreateDialogs(bool resetSize) override;
    void DestroyDialogs() override;
    bool EditObject(myLoBase* element) override;
    UmlDiagram* NewDocument() override;
    bool HasEditor(myLoBase* element) override;
    // Nodes but branches.
    bool CanCutOrCopy(myLoBase* element) override;

private:
    // The element dialogs, made once by CreateDialogs and reused for every edit.
    umlAdActionDlg* actionDlg = nullptr;
    umlAdTransDlg* transDlg = nullptr;
    umlAdObjDlg* objDlg = nullptr;
    umlNoteDlg* noteDlg = nullptr;
};

#endif
