#ifndef UMLMODELFIELDS_H
#define UMLMODELFIELDS_H

#include <initializer_list>
#include <string>

#include <wx/string.h>

class myLoNode;
class umlModelObj;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// What the dialogs of the named model elements (relationships and packages) share.

// The name of the box a link ends at; empty when the end is missing or not a named box.
wxString umlEndName(const myLoNode* node);

// A combo showing a text with no choice selected.
void umlShowValue(wxComboBox* combo, const wxString& text);

// Offers the predefined stereotypes and constraints of the given kinds and shows the element's
// own, one blank for an empty one.
void umlLoadModelFields(const umlModelObj& element, int stereotypeKind, wxComboBox* stereotypeCombo,
                        int constraintKind, wxComboBox* constraintCombo);

// Stores both combos' texts, trailing white space removed, so a blank left alone is empty.
void umlSaveModelFields(umlModelObj& element, const wxComboBox* stereotypeCombo,
                        const wxComboBox* constraintCombo);

// One end of an association or aggregation on its page: the name of the class at node, the
// role name as stored and the multiplicity as given (the caller decides how an empty one
// shows).
void umlLoadRole(wxStaticText* classLabel, const myLoNode* node, wxComboBox* roleCombo,
                 const std::string& role, wxComboBox* multCombo, const wxString& mult);

// Stores an end's role name and multiplicity, trailing white space removed.
void umlSaveRole(const wxComboBox* roleCombo, std::string& role, const wxComboBox* multCombo,
                 std::string& mult);

// The read-only lock, set both ways on every run: inputs are enabled and texts editable
// exactly when the document may be changed. Texts stay enabled so they can still be scrolled
// and selected.
void umlLockInputs(bool readOnly, std::initializer_list<wxWindow*> inputs,
                   std::initializer_list<wxTextCtrl*> texts = {});

#endif
