#ifndef UMLMODELFIELDS_H
#define UMLMODELFIELDS_H

#include <string>

#include <wx/string.h>

class myLoNode;
class umlModelObj;
class wxComboBox;
class wxStaticText;

// The groups of fields the dialogs of the named model elements (classes, relationships and
// packages) share. Their texts cross through the helpers of umlDialogText.h.

// Offers the predefined stereotypes and constraints of the given kinds and shows the element's
// own (umlShowModelFields).
void umlLoadModelFields(const umlModelObj& element, int stereotypeKind, wxComboBox* stereotypeCombo,
                        int constraintKind, wxComboBox* constraintCombo);

// Shows the element's stereotype and constraint, one blank for an empty one, with no choice
// selected.
void umlShowModelFields(const umlModelObj& element, wxComboBox* stereotypeCombo,
                        wxComboBox* constraintCombo);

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

#endif
