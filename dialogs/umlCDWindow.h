#ifndef UMLCDWINDOW_H
#define UMLCDWINDOW_H

#include "windows/umlBaseWindow.h"

class umlAggDlg;
class umlAssDlg;
class umlClassDlg;
class umlDepDlg;
class umlGenDlg;
class umlNoteDlg;
class umlPackageDlg;

// The class diagram's command ids: the canvas popup's additions and the palette.
enum {
    ID_LOAD_VALUES = 6063,
    ID_SAVE_VALUES = 6064,
    ID_RESET_VALUES = 6065,
    ID_STEREOTYPES_MENU = 6066,
    ID_CLASS_STEREOTYPES = 6067,
    ID_GEN_STEREOTYPES = 6068,
    ID_ASS_STEREOTYPES = 6069,
    ID_DEP_STEREOTYPES = 6070,
    ID_CONSTRAINTS_MENU = 6071,
    ID_CLASS_CONSTRAINTS = 6072,
    ID_GEN_CONSTRAINTS = 6073,
    ID_ASS_CONSTRAINTS = 6074,
    ID_DEP_CONSTRAINTS = 6075,
    ID_GENERIC_TYPES = 6076,
    ID_EXPORT_DOCUMENTATION = 6077,
    ID_EXPORT_HTML = 6078,
    ID_TOOL_CLASS = 6079,
    ID_TOOL_GEN = 6080,
    ID_TOOL_ASS = 6081,
    ID_TOOL_AGG = 6082,
    ID_TOOL_DEP = 6083,
    ID_TOOL_NOTE = 6084,
    ID_TOOL_NOTELINK = 6085,
    ID_TOOL_TEXT = 6086,
    ID_TOOL_PACKAGE = 6087,
    ID_TOOL_RECT = 6088,
};

// The window of class diagrams: the palette of the ten element tools, the element dialogs, the
// editing of free texts, the documentation export and the predefined values, which it reloads
// from the file a diagram names.
class umlCDWindow : public umlBaseWindow {
public:
    explicit umlCDWindow(wxWindow* parent);

    void AttachDocument(UmlDiagram* document) override;
    myReadFailure OpenFile(const wxString& path) override;
    bool CreateLink(myDrawable** created) override;
    bool CreateNode(myDrawable** created) override;
    bool IsLinkTool() override;
    void CreateDialogs(bool resetSize) override;
    void DestroyDialogs() override;
    bool EditObject(myLoBase* element) override;
    UmlDiagram* NewDocument() override;
    bool HasEditor(myLoBase* element) override;
    void BuildCanvasMenu() override;
    void ShowCanvasMenu(int x, int y) override;

private:
    void OnLoadValues(wxCommandEvent& event);
    void OnSaveValues(wxCommandEvent& event);
    void OnResetValues(wxCommandEvent& event);
    void OnEditValues(wxCommandEvent& event);
    void OnExportHtml(wxCommandEvent& event);

    // Asks for a values file to write the lists to; the diagram then names it.
    void SaveValuesAs();
    // Reloads the values file the attached diagram names, forgetting the name when that fails.
    void LoadDiagramValues();
    // The element dialogs, made once by CreateDialogs and reused for every edit.
    umlClassDlg* classDlg = nullptr;
    umlGenDlg* genDlg = nullptr;
    umlAssDlg* assDlg = nullptr;
    umlAggDlg* aggDlg = nullptr;
    umlDepDlg* depDlg = nullptr;
    umlNoteDlg* noteDlg = nullptr;
    umlPackageDlg* packageDlg = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
