/*
 * Builds the aggregation dialog's controls and arranges them. The constructor creates each control
 * under the page it belongs to, SetProperties sets the title, icon, size, fonts and default
 * button, and DoLayout then gives each page its sizer and adds the pages to the notebook. The
 * Container and Containee pages share the role layout that WxgRoleSizer builds.
 */
#include "dialogs/layout/WxgUmlAggDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlAggDlg::WxgUmlAggDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    // The notebook is created first because every page is created as its child; the pages are
    // created in the reverse of their tab order.
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    containeePage = new wxPanel(notebook, wxID_ANY);
    containerPage = new wxPanel(notebook, wxID_ANY);
    generalPage = new wxPanel(notebook, wxID_ANY);
    // Unlike the other inputs, the check gets ID_COMPOSITION, so its events carry that identifier.
    compositionCheck = new wxCheckBox(generalPage, ID_COMPOSITION, "Composition");
    stereotypeCombo = WxgDropDown(generalPage);
    constraintCombo = WxgDropDown(generalPage);
    descriptionText = new wxTextCtrl(generalPage, wxID_ANY, "");
    containerClassLabel = new wxStaticText(containerPage, wxID_ANY, "class name");
    containerRoleCombo = WxgDropDown(containerPage);
    // The two multiplicity drop-downs are the only ones here given a choice list.
    containerMultCombo = WxgDropDown(containerPage, WxgMultiplicities());
    containeeClassLabel = new wxStaticText(containeePage, wxID_ANY, "class name");
    containeeRoleCombo = WxgDropDown(containeePage);
    containeeMultCombo = WxgDropDown(containeePage, WxgMultiplicities());
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlAggDlg::SetProperties() {
    SetTitle("Aggregation Definition");
    WxgSetIcon(this, "agg");
    SetSize(wxSize(350, 280));
    containerClassLabel->SetFont(WxgNameFont());
    // wxNOT_FOUND clears the selection, so the multiplicity starts blank instead of showing the
    // first choice.
    containerMultCombo->SetSelection(wxNOT_FOUND);
    containeeClassLabel->SetFont(WxgNameFont());
    containeeMultCombo->SetSelection(wxNOT_FOUND);
    // OK becomes the default button, the one Enter presses.
    okButton->SetDefault();
}

void WxgUmlAggDlg::DoLayout() {
    auto* generalSizer = new wxBoxSizer(wxVERTICAL);
    generalSizer->Add(compositionCheck, 0, wxALL, 5);
    WxgAddModelRows(generalSizer, generalPage, stereotypeCombo, constraintCombo, descriptionText);
    generalPage->SetSizer(generalSizer);
    containerPage->SetSizer(
        WxgRoleSizer(containerPage, containerClassLabel, containerRoleCombo, containerMultCombo));
    containeePage->SetSizer(
        WxgRoleSizer(containeePage, containeeClassLabel, containeeRoleCombo, containeeMultCombo));
    // The order of AddPage is the tab order: General, Container, Containee.
    notebook->AddPage(generalPage, "General");
    notebook->AddPage(containerPage, "Container");
    notebook->AddPage(containeePage, "Containee");

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 with wxEXPAND gives the notebook all the height that the button row leaves.
    dialogSizer->Add(notebook, 1, wxALL | wxEXPAND, 5);
    dialogSizer->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(dialogSizer);
    // Arranges the children within the 350 × 280 size set in SetProperties.
    Layout();
}
