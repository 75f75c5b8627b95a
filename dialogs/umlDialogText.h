#ifndef UMLDIALOGTEXT_H
#define UMLDIALOGTEXT_H

#include <initializer_list>
#include <string>

#include <wx/string.h>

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

// A combo showing one blank and no chosen item.
void umlClearCombo(wxComboBox* combo);

#endif
