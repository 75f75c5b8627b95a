#ifndef UMLDIALOGTEXT_H
#define UMLDIALOGTEXT_H

#include <initializer_list>
#include <string>

#include <wx/string.h>

#include "framework/myTextConv.h"

class wxComboBox;

// How the element dialogs move texts between the model and their controls. Every crossing goes
// through the UTF-8 helpers, so names with non-ASCII letters survive an OK unchanged.

// A field as the model keeps it: trailing white space removed, leading white space kept.
std::string umlTrimmedRight(const wxString& text);

// An element's own empty stereotype or constraint shows as one blank, which trimming on OK
// turns back into the empty string.
wxString umlBlankIfEmpty(const std::string& text);

// Replaces the choices of each combo with the values of a predefined-values list (1 to 9).
void umlFillChoices(int kind, std::initializer_list<wxComboBox*> combos);

// The name a dialog shows for an element at a link's end (a checked cast to the kind that has
// the name): empty when the end is missing or of another kind. Shown with SetLabelText, so an
// '&' in it stays as typed.
template <class Named, class End> wxString umlNameOf(const End* end) {
    const auto* named = dynamic_cast<const Named*>(end);
    return named ? myToGui(named->name) : wxString();
}

// A combo showing one blank and no chosen item.
void umlClearCombo(wxComboBox* combo);

#endif
