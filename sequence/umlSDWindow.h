#ifndef UMLSDWINDOW_H
#define UMLSDWINDOW_H

#include "windows/umlBaseWindow.h"

class umlDiagSequence;
class umlNoteDlg;
class umlSdActDlg;
class umlSdMsgDlg;
class umlSdObjDlg;

// The sequence diagram's command ids: the canvas popup's time synchronisation and the palette.
enum {
    ID_FORCE_TIME_SYNC = 6063,
    ID_TOOL_SD_OBJECT = 6064,
    ID_TOOL_SD_MESSAGE = 6065,
    ID_TOOL_SD_NOTE = 6066,
    ID_TOOL_SD_TEXT = 6067,
};

// The window of sequence diagrams: objects, notes and texts made by a click, messages by a drag
// from one lifeline to another (the activation boxes they need come with them), an object moved
// together with its boxes, and the diagram's time synchronisation switched from the canvas popup.
class umlSDWindow : public umlBaseWindow {
public:
    explicit umlSDWindow(wxWindow* parent);

    bool CreateLink(myDrawable** created) override;
    bool CreateNode(myDrawable** created) override;
    bool IsLinkTool() override;
    void CreateDialogs(bool resetSize) override;
    void DestroyDialogs() override;
    bool EditObject(myLoBase* element) override;
    UmlDiagram* NewDocument() override;
    bool HasEditor(myLoBase* element) override;
    // Objects and activation boxes move as one group: a press on either, while more than it is
    // selected, never resizes a box.
    bool MovesWithSelection(myLoBase* element) override;
    void BuildCanvasMenu() override;
    void ShowCanvasMenu(int x, int y) override;

private:
    void OnForceTimeSync(wxCommandEvent& event);

    umlDiagSequence* Diagram() const;

    // The element dialogs, made once by CreateDialogs and reused for every edit.
    umlNoteDlg* noteDlg = nullptr;
    umlSdMsgDlg* msgDlg = nullptr;
    umlSdObjDlg* objDlg = nullptr;
    umlSdActDlg* actDlg = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
