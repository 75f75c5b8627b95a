/*
 * Converts texts between the model's std::string and the controls' wxString, and fills combos with
 * predefined-values lists. Each conversion goes through myToGui or myFromGui.
 */
#include "dialogs/umlDialogText.h"

#include <wx/combobox.h>

#include "classdiagram/umlObj.h"
#include "classdiagram/umlValues.h"
#include "framework/myTextConv.h"

std::string umlTrimmedRight(const wxString& text) {
    wxString copy = text;
    copy.Trim(true);
    return myFromGui(copy);
}

wxString umlBlankIfEmpty(const std::string& text) {
    // An empty text shows as a single blank, and umlTrimmedRight turns that blank back into "" on
    // OK.
    return text.empty() ? wxString(" ") : myToGui(text);
}

void umlFillValues(int kind, wxItemContainer* items) {
    const char* values[umlValues::maxCount + 1];
    const umlValues* list = umlGetValues(kind);
    // A kind with no list gives zero values, so the items are only cleared.
    const int count = list ? list->GetArray(values) : 0;
    // A combo's Clear empties its edit field too; the caller sets the value after the choices.
    items->Clear();
    for (int i = 0; i < count; ++i)
        items->Append(myToGui(values[i]));
}

void umlFillChoices(int kind, std::initializer_list<wxComboBox*> combos) {
    for (wxComboBox* combo : combos)
        umlFillValues(kind, combo);
}

void umlShowValue(wxComboBox* combo, const wxString& text) {
    // No item is marked as chosen, even when the text equals one of the choices.
    combo->SetSelection(wxNOT_FOUND);
    combo->SetValue(text);
}

void umlClearCombo(wxComboBox* combo) {
    combo->SetValue(" ");
    combo->SetSelection(wxNOT_FOUND);
}

// Returns empty when node is null or is not a umlObjNode.
wxString umlEndName(const myLoNode* node) {
    return umlNameOf<umlObjNode>(node);
}
