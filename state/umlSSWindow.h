#ifndef UMLSSWINDOW_H
#define UMLSSWINDOW_H

#include "windows/umlBaseWindow.h"

class umlNoteDlg;
class umlSsStateDlg;
class umlSsTransDlg;

// The window of state diagrams: the palette of the eight element tools, the state and
// transition dialogs, the shared note dialog and the prompt for free texts.
class umlSSWindow : public umlBaseWindow {
public:
    // The palette's command ids.
    enum {
        ID_TOOL_START = 6063,
        ID_TOOL_END = 6064,
        ID_TOOL_STATE = 6065,
        ID_TOOL_TRANSITION = 6066,
        ID_TOOL_NOTE = 6067,
        ID_TOOL_NOTELINK = 6068,
        ID_TOOL_TEXT = 6069,
        ID_TOOL_RECT = 6070,
    };

    explicit umlSSWindow(wxWindow* parent);

    bool CreateLink(myDrawable** created) override;
    bool CreateNode(myDrawable** created) override;
    bool IsLinkTool() override;
    void CreateDialogs(bool resetSize) override;
    void DestroyDialogs() override;
    bool EditObject(myLoBase* element) override;
    UmlDiagram* NewDocument() override;
    bool HasEditor(myLoBase* element) override;

private:
    // The element dialogs, made once by CreateDialogs and reused for every edit.
    umlSsStateDlg* stateDlg = nullptr;
    umlSsTransDlg* transDlg = nullptr;
    umlNoteDlg* noteDlg = nullptr;
};

#endif
