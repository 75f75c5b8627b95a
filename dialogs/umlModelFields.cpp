/*
 * Moves the fields shared by named model elements between the model and the dialog's combos and
 * labels. Loading fills the choices before showing the value. Saving trims trailing white space,
 * so a blank shown for an empty field is stored empty again.
 */
#include "dialogs/umlModelFields.h"

#include <wx/combobox.h>
#include <wx/stattext.h>

#include "classdiagram/umlModelObj.h"
#include "dialogs/umlDialogText.h"
#include "framework/myTextConv.h"

void umlLoadModelFields(const umlModelObj& element, int stereotypeKind, wxComboBox* stereotypeCombo,
                        int constraintKind, wxComboBox* constraintCombo) {
    // The choices must come first: umlFillValues clears the combo, including its edit text, so
    // only a value set afterwards stays visible.
    umlFillChoices(stereotypeKind, {stereotypeCombo});
    umlFillChoices(constraintKind, {constraintCombo});
    umlShowModelFields(element, stereotypeCombo, constraintCombo);
}

void umlShowModelFields(const umlModelObj& element, wxComboBox* stereotypeCombo,
                        wxComboBox* constraintCombo) {
    umlShowValue(stereotypeCombo, umlBlankIfEmpty(element.stereotype));
    umlShowValue(constraintCombo, umlBlankIfEmpty(element.constraint));
}

void umlSaveModelFields(umlModelObj& element, const wxComboBox* stereotypeCombo,
                        const wxComboBox* constraintCombo) {
    // Example: the " " shown for an empty stereotype becomes "", and " abc " becomes " abc".
    element.stereotype = umlTrimmedRight(stereotypeCombo->GetValue());
    element.constraint = umlTrimmedRight(constraintCombo->GetValue());
}

void umlLoadRole(wxStaticText* classLabel, const myLoNode* node, wxComboBox* roleCombo,
                 const std::string& role, wxComboBox* multCombo, const wxString& mult) {
    // A name is shown as it is: an '&' in it is no keyboard mnemonic.
    classLabel->SetLabelText(umlEndName(node));
    roleCombo->SetValue(myToGui(role));
    // The multiplicity shows exactly mult, with no choice selected; the caller decides whether an
    // empty one shows as a blank.
    umlShowValue(multCombo, mult);
}

void umlSaveRole(const wxComboBox* roleCombo, std::string& role, const wxComboBox* multCombo,
                 std::string& mult) {
    // Only trailing white space is removed, so an emptied role or multiplicity is stored empty.
    role = umlTrimmedRight(roleCombo->GetValue());
    mult = umlTrimmedRight(multCombo->GetValue());
}
