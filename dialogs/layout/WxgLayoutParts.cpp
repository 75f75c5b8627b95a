/*
 * Builds the sizer pieces the element dialogs share. WxgCaptionedInputs is the core: it places a
 * column of captions it creates beside a column of inputs the caller made. The end-name, role and
 * model-row helpers are presets over it. The remaining functions make the shared combo,
 * multiplicity choices, button row, icon, name font and filler panel. Sizers are returned
 * unattached; once the caller adds one to a sizer or sets it on a window, that owner deletes it.
 */
#include "dialogs/layout/WxgLayoutParts.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/umlImages.h"

wxBoxSizer* WxgCaptionedInputs(wxWindow* parent, std::initializer_list<const char*> captions,
                               int gap, std::initializer_list<WxgInput> inputs,
                               int inputsProportion, int inputsFlags, int inputsBorder) {
    // Both grids get one column and one row per caption. The inputs must match the captions one
    // for one: the two grids lay out independently, and only equal counts keep each caption level
    // with its input.
    const int rows = static_cast<int>(captions.size());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* captionGrid = new wxGridSizer(rows, 1, gap, 0);
    auto* inputGrid = new wxGridSizer(rows, 1, gap, 0);
    // Each caption is centred vertically in its cell, so it lines up with a taller input such as a
    // combo.
    for (const char* caption : captions)
        captionGrid->Add(new wxStaticText(parent, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL,
                         0);
    for (const WxgInput& input : inputs)
        inputGrid->Add(input.window, 0, input.flags, input.border);
    // wxEXPAND in the horizontal row stretches the caption column to the row's full height,
    // matching the input column beside it.
    row->Add(captionGrid, 0, wxRIGHT | wxEXPAND, 20);
    row->Add(inputGrid, inputsProportion, inputsFlags, inputsBorder);
    return row;
}

wxBoxSizer* WxgEndNames(wxWindow* parent, const char* fromCaption, wxStaticText* fromLabel,
                        const char* toCaption, wxStaticText* toLabel) {
    // Proportion 1 with wxEXPAND lets the name labels take all of the row's spare width.
    return WxgCaptionedInputs(
        parent, {fromCaption, toCaption}, 5,
        {{fromLabel, wxALIGN_CENTER_VERTICAL, 0}, {toLabel, wxALIGN_CENTER_VERTICAL, 0}}, 1,
        wxEXPAND, 0);
}

wxBoxSizer* WxgCaptionedText(wxWindow* parent, const char* caption, wxTextCtrl* text) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The caption keeps its own width; the text gets proportion 1, so it takes every extra pixel
    // of the row, less 5 pixels on its right.
    row->Add(new wxStaticText(parent, wxID_ANY, caption), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 20);
    row->Add(text, 1, wxRIGHT | wxEXPAND, 5);
    return row;
}

void WxgLayoutTextValuesDescription(wxDialog* dialog, wxBoxSizer* dialogSizer,
                                    const char* textCaption, wxTextCtrl* text,
                                    wxComboBox* stereotypeCombo, wxComboBox* constraintCombo,
                                    wxStaticText* descriptionLabel, wxTextCtrl* descriptionText,
                                    wxButton* okButton, wxButton* cancelButton) {
    // The text reaches 10 pixels further right than the combos below it.
    dialogSizer->Add(WxgCaptionedInputs(dialog, {textCaption, "Stereotype", "Constraint"}, 5,
                                        {{text, wxEXPAND, 0},
                                         {stereotypeCombo, wxRIGHT | wxEXPAND, 10},
                                         {constraintCombo, wxRIGHT | wxEXPAND, 10}},
                                        1, wxRIGHT | wxEXPAND, 10),
                     0, wxALL | wxEXPAND, 5);
    auto* descriptionColumn = new wxBoxSizer(wxVERTICAL);
    // The label keeps its height while the description below it grows.
    descriptionColumn->Add(descriptionLabel, 0, 0, 0);
    descriptionColumn->Add(descriptionText, 1, wxEXPAND, 0);
    // Proportion 1 in the vertical dialog sizer gives the description all spare height when the
    // dialog is enlarged.
    dialogSizer->Add(descriptionColumn, 1, wxALL | wxEXPAND, 5);
    dialogSizer->Add(WxgButtonRow(okButton, cancelButton), 0, wxALL | wxEXPAND, 5);
    dialog->SetSizer(dialogSizer);
    dialog->Layout();
}

void WxgAddModelRows(wxBoxSizer* pageSizer, wxWindow* page, wxComboBox* stereotypeCombo,
                     wxComboBox* constraintCombo, wxTextCtrl* descriptionText) {
    // Gap 0 stacks the stereotype and constraint rows with no extra space between them.
    pageSizer->Add(
        WxgCaptionedInputs(page, {"Stereotype", "Constraint"}, 0,
                           {{stereotypeCombo, wxEXPAND, 0}, {constraintCombo, wxEXPAND, 0}}, 1,
                           wxEXPAND, 0),
        0, wxALL | wxEXPAND, 5);
    auto* descriptionColumn = new wxBoxSizer(wxVERTICAL);
    descriptionColumn->Add(new wxStaticText(page, wxID_ANY, "Description"), 0, 0, 0);
    descriptionColumn->Add(descriptionText, 1, wxEXPAND, 0);
    // This column is added without a border, unlike the row above it.
    pageSizer->Add(descriptionColumn, 1, wxEXPAND, 0);
}

wxBoxSizer* WxgRoleSizer(wxWindow* page, wxStaticText* classLabel, wxComboBox* roleCombo,
                         wxComboBox* multCombo) {
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(classLabel, 0, wxALL, 5);
    // The multiplicity keeps its own width; the role name takes the rest of the row.
    pageSizer->Add(WxgCaptionedInputs(page, {"Role Name", "Multiplicity"}, 15,
                                      {{roleCombo, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0},
                                       {multCombo, wxALIGN_CENTER_VERTICAL, 0}},
                                      1, wxEXPAND, 0),
                   0, wxALL | wxEXPAND, 5);
    return pageSizer;
}

wxComboBox* WxgDropDown(wxWindow* parent, const wxArrayString& choices) {
    // wxCB_DROPDOWN keeps the combo editable, so a value not among the choices can still be typed.
    return new wxComboBox(parent, wxID_ANY, "", wxDefaultPosition, WxgComboSize(), choices,
                          wxCB_DROPDOWN);
}

wxSize WxgComboSize() {
    // GTK sizes a combo for four characters; where a combo keeps its own width it gets the
    // width other toolkits give it, room for a type name or a multiplicity.
    return wxSize(100, -1);
}

wxArrayString WxgMultiplicities() {
    wxArrayString choices;
    // The drop-down offers the choices in this order.
    for (const char* choice : {"1", "*", "0..1", "0..*", "1..*"})
        choices.Add(choice);
    return choices;
}

wxGridSizer* WxgButtonRow(wxButton* okButton, wxButton* cancelButton) {
    // One row of two equal cells; each button is centred in its half.
    auto* buttons = new wxGridSizer(1, 2, 0, 0);
    buttons->Add(okButton, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    return buttons;
}

void WxgSetIcon(wxDialog* dialog, const char* imageName) {
    wxIcon icon;
    icon.CopyFromBitmap(gImages.Get(imageName));
    dialog->SetIcon(icon);
}

wxFont WxgNameFont() {
    // An empty face name leaves the face to the default family.
    return wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "");
}

namespace {

class FillerPanel : public wxPanel {
public:
    explicit FillerPanel(wxWindow* parent)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                  "panel") {
        // m_container is wxPanel's control container; this keeps the empty panel itself out of the
        // Tab order.
        m_container.DisableSelfFocus();
    }
};

} // namespace

wxPanel* WxgFillerPanel(wxWindow* parent) {
    return new FillerPanel(parent);
}
