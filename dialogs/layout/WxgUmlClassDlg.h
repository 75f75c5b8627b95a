/*
 * Declares the class dialog's controls as public pointers, so the code that fills and reads the
 * dialog can reach each one directly. The constructor creates them all, and SetProperties and then
 * DoLayout give them their looks and sizers. The enum's identifiers go to the notebooks, the
 * lists, the name fields, the list and confirm buttons and the two parameter display checks. Every
 * other control uses wxID_ANY, except OK and Cancel, which use the stock identifiers. Each control
 * is a child window of the dialog, so wxWidgets destroys them together with it.
 */
#ifndef WXGUMLCLASSDLG_H
#define WXGUMLCLASSDLG_H

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The layout of the class dialog: a "General" page, an "Attributes" page and an "Operations"
// page whose detail side is a notebook of its own. Creation order is the keyboard order: the
// pages are created last first and each splitter's detail pane before its list pane.
class WxgUmlClassDlg : public wxDialog {
public:
    WxgUmlClassDlg(wxWindow* parent, int id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    // The identifiers the dialog's event table handles; 6021 is not used.
    enum {
        idMainNotebook = 6001,
        idOperationNotebook = 6002,
        idAttributeAdd = 6003,
        idAttributeDelete = 6004,
        idAttributeUp = 6005,
        idAttributeDown = 6006,
        idAttributeDuplicate = 6007,
        idAttributeConfirm = 6008,
        idOperationAdd = 6009,
        idOperationDuplicate = 6010,
        idOperationFromSuperclasses = 6011,
        idOperationDelete = 6012,
        idOperationUp = 6013,
        idOperationDown = 6014,
        idOperationConfirm = 6015,
        idParameterAdd = 6016,
        idParameterDelete = 6017,
        idParameterUp = 6018,
        idParameterDown = 6019,
        idParameterConfirm = 6020,
        // These ids belong to name fields created with wxTE_PROCESS_ENTER, so Enter in such a
        // field arrives as a text-enter event carrying the field's id.
        idAttributeName = 6022,
        idOperationName = 6023,
        idParameterName = 6024,
        // The three list boxes report selection events under these ids.
        idAttributeList = 6025,
        idOperationList = 6026,
        idParameterList = 6027,
        // Given to the two display checks on the Parameters page; all other checks use wxID_ANY.
        idShowParameters = 6028,
        idShowParamTypes = 6029,
    };

    // SetProperties gives this label an 11-point bold font.
    wxStaticText* classNameLabel;
    wxTextCtrl* classNameText;
    wxComboBox* classStereotypeCombo;
    wxComboBox* classConstraintCombo;
    // Takes the top half of the check column, so the two checks sit in its lower half.
    wxPanel* generalFillerPanel;
    wxCheckBox* showAttributesCheck;
    wxCheckBox* showOperationsCheck;
    wxTextCtrl* classDescriptionText;
    wxPanel* generalPage;

    wxListBox* attributeList;
    wxBitmapButton* attributeUpButton;
    wxBitmapButton* attributeDownButton;
    wxBitmapButton* attributeDeleteButton;
    wxBitmapButton* attributeAddButton;
    wxBitmapButton* attributeDuplicateButton;
    wxPanel* attributeListPanel;
    wxTextCtrl* attributeNameText;
    wxBitmapButton* attributeConfirmButton;
    wxComboBox* attributeTypeCombo;
    // Holds the preset default values and starts with no selection.
    wxComboBox* attributeDefaultCombo;
    wxComboBox* attributeStereotypeCombo;
    wxComboBox* attributeConstraintCombo;
    // The four choices sit in one row, and index 0, "undef", is selected at the start.
    wxRadioBox* attributeVisibilityRadio;
    wxCheckBox* attributeClassScopeCheck;
    wxCheckBox* attributeDerivedCheck;
    wxTextCtrl* attributeDescriptionText;
    wxPanel* attributeDetailPanel;
    // The list panel is on the left and the detail panel on the right; the sash is positioned on
    // the first size event.
    wxSplitterWindow* attributeSplitter;
    wxPanel* attributesPage;

    wxListBox* operationList;
    wxBitmapButton* operationUpButton;
    wxBitmapButton* operationDownButton;
    wxBitmapButton* operationDeleteButton;
    wxBitmapButton* operationAddButton;
    wxBitmapButton* operationDuplicateButton;
    wxBitmapButton* operationFromSuperclassesButton;
    wxPanel* operationListPanel;
    wxTextCtrl* operationNameText;
    wxBitmapButton* operationConfirmButton;
    wxComboBox* operationReturnTypeCombo;
    wxComboBox* operationStereotypeCombo;
    wxComboBox* operationConstraintCombo;
    wxRadioBox* operationVisibilityRadio;
    wxCheckBox* operationClassScopeCheck;
    wxCheckBox* operationAbstractCheck;
    wxPanel* operationGeneralPage;
    wxListBox* parameterList;
    wxBitmapButton* parameterUpButton;
    wxBitmapButton* parameterDownButton;
    wxBitmapButton* parameterDeleteButton;
    wxBitmapButton* parameterAddButton;
    wxTextCtrl* parameterNameText;
    wxBitmapButton* parameterConfirmButton;
    wxComboBox* parameterTypeCombo;
    wxComboBox* parameterDefaultCombo;
    wxCheckBox* showParametersCheck;
    wxCheckBox* showParamTypesCheck;
    // Takes the spare height below the display checks.
    wxPanel* parametersFillerPanel;
    wxPanel* parametersPage;
    wxTextCtrl* operationDescriptionText;
    wxPanel* operationDescriptionPage;
    // The detail side of the operation splitter, with the pages General, Parameters and
    // Description in that order.
    wxNotebook* operationNotebook;
    wxPanel* operationDetailPanel;
    wxSplitterWindow* operationSplitter;
    wxPanel* operationsPage;
    // Holds the pages General, Attributes and Operations, in that tab order.
    wxNotebook* mainNotebook;

    wxButton* okButton;
    wxButton* cancelButton;

private:
    void SetProperties();
    void DoLayout();
};

#endif
