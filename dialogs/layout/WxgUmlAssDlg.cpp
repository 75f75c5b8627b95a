/*
 * Builds the association dialog's controls and arranges them. The constructor creates each control
 * under its page, SetProperties sets the title, icon, size, fonts and default button, and DoLayout
 * then sizes the pages and adds them to the notebook. Both role pages go through LayoutRolePage,
 * which appends the Navigable and Derived checks below the shared WxgRoleSizer rows, so the two
 * pages look the same.
 */
#include "dialogs/layout/WxgUmlAssDlg.h"

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"

WxgUmlAssDlg::WxgUmlAssDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    // The pages are created in the reverse of their tab order, each as a child of the notebook.
    roleBPage = new wxPanel(notebook, wxID_ANY);
    roleAPage = new wxPanel(notebook, wxID_ANY);
    generalPage = new wxPanel(notebook, wxID_ANY);
    stereotypeCombo = WxgDropDown(generalPage);
    constraintCombo = WxgDropDown(generalPage);
    descriptionText = new wxTextCtrl(generalPage, wxID_ANY, "");
    roleAClassLabel = new wxStaticText(roleAPage, wxID_ANY, "class name");
    roleARoleCombo = WxgDropDown(roleAPage);
    // The multiplicity drop-downs are the only ones here given a choice list.
    roleAMultCombo = WxgDropDown(roleAPage, WxgMultiplicities());
    roleANavigableCheck = new wxCheckBox(roleAPage, wxID_ANY, "Navigable");
    roleADerivedCheck = new wxCheckBox(roleAPage, wxID_ANY, "Derived");
    roleBClassLabel = new wxStaticText(roleBPage, wxID_ANY, "class name");
    roleBRoleCombo = WxgDropDown(roleBPage);
    roleBMultCombo = WxgDropDown(roleBPage, WxgMultiplicities());
    roleBNavigableCheck = new wxCheckBox(roleBPage, wxID_ANY, "Navigable");
    roleBDerivedCheck = new wxCheckBox(roleBPage, wxID_ANY, "Derived");
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    SetProperties();
    DoLayout();
}

void WxgUmlAssDlg::SetProperties() {
    SetTitle("Association Definition");
    WxgSetIcon(this, "ass");
    // The height is 20 less than in the aggregation dialog, which has the extra Composition row on
    // its General page.
    SetSize(wxSize(350, 260));
    roleAClassLabel->SetFont(WxgNameFont());
    // wxNOT_FOUND leaves the multiplicity blank instead of showing the first choice.
    roleAMultCombo->SetSelection(wxNOT_FOUND);
    roleBClassLabel->SetFont(WxgNameFont());
    roleBMultCombo->SetSelection(wxNOT_FOUND);
    okButton->SetDefault();
}

namespace {

// A role page: the role's inputs, then its two checks one above the other.
void LayoutRolePage(wxPanel* page, wxStaticText* classLabel, wxComboBox* roleCombo,
                    wxComboBox* multCombo, wxCheckBox* navigableCheck, wxCheckBox* derivedCheck) {
    // The sizer from WxgRoleSizer is reused as the page's sizer, and the checks are appended after
    // its rows.
    wxBoxSizer* pageSizer = WxgRoleSizer(page, classLabel, roleCombo, multCombo);
    // Two rows and one column with a vertical gap of 10 stack Navigable above Derived.
    auto* checks = new wxGridSizer(2, 1, 10, 0);
    checks->Add(navigableCheck, 0, 0, 0);
    checks->Add(derivedCheck, 0, 0, 0);
    pageSizer->Add(checks, 0, wxALL | wxEXPAND, 5);
    // The page owns the sizer from here on, including the nested check grid.
    page->SetSizer(pageSizer);
}

} // namespace

void WxgUmlAssDlg::DoLayout() {
    auto* generalSizer = new wxBoxSizer(wxVERTICAL);
    WxgAddModelRows(generalSizer, generalPage, stereotypeCombo, constraintCombo, descriptionText);
    generalPage->SetSizer(generalSizer);
    // Role A and Role B get the same call, so any change to the role page's layout applies to
    // both.
    LayoutRolePage(roleAPage, roleAClassLabel, roleARoleCombo, roleAMultCombo, roleANavigableCheck,
                   roleADerivedCheck);
    LayoutRolePage(roleBPage, roleBClassLabel, roleBRoleCombo, roleBMultCombo, roleBNavigableCheck,
                   roleBDerivedCheck);
    // The order of AddPage is the tab order: General, Role A, Role B.
    notebook->AddPage(generalPage, "General");
    notebook->AddPage(roleAPage, "Role A");
    notebook->AddPage(roleBPage, "Role B");

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    // The notebook takes all the height that the OK/Cancel row leaves.
    dialogSizer->Add(notebook, 1, wxALL | wxEXPAND, 5);
    dialogSizer->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    SetSizer(dialogSizer);
    Layout();
}
