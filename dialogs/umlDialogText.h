#ifndef UMLDIALOGTEXT_H
#define UMLDIALOGTEXT_H

#include <initializer_list>
#include <string>

#include <wx/string.h>

#include "framework/myTextConv.h"

class myLoNode;
class wxComboBox;
class wxItemContainer;

// How the element dialogs move texts between the model and their controls. Every crossing goes
// through the UTF-8 helpers (myToGui, myFromGui) or the ones below, so names with non-ASCII
// letters survive an OK unchanged.

// A field as the model keeps it: trailing white space removed, leading white space kept.
std::string umlTrimmedRight(const wxString& text);

// An element's own empty stereotype or constraint shows as one blank, which trimming on OK
// turns back into the empty string.
wxString umlBlankIfEmpty(const std::string& text);

// Replaces the items of a list or combo with the values of a predefined-values list (1 to 9),
// in order; none for a kind without a list.
void umlFillValues(int kind, wxItemContainer* items);
// Replaces the choices of each combo with the values of a predefined-values list.
void umlFillChoices(int kind, std::initializer_list<wxComboBox*> combos);

// A combo showing a text with no choice selected.
void umlShowValue(wxComboBox* combo, const wxString& text);
// A combo showing one blank and no chosen item.
void umlClearCombo(wxComboBox* combo);

// The class that declares a name field.
template <class Field> struct umlFieldOwner;
template <class Owner> struct umlFieldOwner<std::string Owner::*> { using type = Owner; };

// The name a dialog shows for an element at a link's end (a checked cast to the kind that has
// the name field Field, as umlNameOf<&umlSsState::stateName>(end)): empty when the end is
// missing or of another kind. Shown with SetLabelText, so an '&' in it stays as typed.
template <auto Field, class End> wxString umlNameOf(const End* end) {
    using Named = typename umlFieldOwner<decltype(Field)>::type;
    const auto* named = dynamic_cast<const Named*>(end);
    return named ? myToGui(named->*Field) : wxString();
}

// The same for the kinds whose name field is `name`: umlNameOf<umlObjNode>(end).
template <class Named, class End> wxString umlNameOf(const End* end) {
    return umlNameOf<&Named::name>(end);
}

// umlNameOf for the class diagrams: the name of the class or package a link ends at.
wxString umlEndName(const myLoNode* node);

#endif
