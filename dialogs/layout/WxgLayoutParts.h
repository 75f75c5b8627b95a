#ifndef WXGLAYOUTPARTS_H
#define WXGLAYOUTPARTS_H

#include <initializer_list>

#include <wx/sizer.h>

class wxButton;
class wxComboBox;
class wxDialog;
class wxPanel;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// One input of a captioned column, with the sizer flags and border it is added with.
struct WxgInput {
    wxWindow* window;
    int flags;
    int border;
};

// A row of the element dialogs: a column of captions (made here, in order, as children of
// parent) beside a column of the inputs they name. The captions' column keeps its own width
// and 20 pixels of space to its right; the inputs' column is added with the given proportion,
// flags and border. Both columns space their rows by gap.
wxBoxSizer* WxgCaptionedInputs(wxWindow* parent, std::initializer_list<const char*> captions,
                               int gap, std::initializer_list<WxgInput> inputs,
                               int inputsProportion, int inputsFlags, int inputsBorder);

// The names of a link's two ends, each in bold beside its caption ("From ...", "To ...").
wxBoxSizer* WxgEndNames(wxWindow* parent, const char* fromCaption, wxStaticText* fromLabel,
                        const char* toCaption, wxStaticText* toLabel);

// A one-line input beside its caption, the input taking the rest of the row.
wxBoxSizer* WxgCaptionedText(wxWindow* parent, const char* caption, wxTextCtrl* text);

// Completes a dialog of one text and two value combos above a description: the text and the
// combos beside their captions ("Stereotype", "Constraint" after textCaption), the description
// taking the remaining height, then OK and Cancel. Sets the sizer on the dialog and lays it out.
void WxgLayoutTextValuesDescription(wxDialog* dialog, wxBoxSizer* dialogSizer,
                                    const char* textCaption, wxTextCtrl* text,
                                    wxComboBox* stereotypeCombo, wxComboBox* constraintCombo,
                                    wxStaticText* descriptionLabel, wxTextCtrl* descriptionText,
                                    wxButton* okButton, wxButton* cancelButton);

// The rows of a general page: stereotype and constraint side by side with their captions, then
// "Description" above a description that takes the page's remaining height.
void WxgAddModelRows(wxBoxSizer* pageSizer, wxWindow* page, wxComboBox* stereotypeCombo,
                     wxComboBox* constraintCombo, wxTextCtrl* descriptionText);

// A role page's sizer: the end's class name above the role name and multiplicity inputs.
wxBoxSizer* WxgRoleSizer(wxWindow* page, wxStaticText* classLabel, wxComboBox* roleCombo,
                         wxComboBox* multCombo);

// An editable, unsorted combo with an empty value and the given choices.
wxComboBox* WxgDropDown(wxWindow* parent, const wxArrayString& choices = wxArrayString());
// The size every drop-down combo is created with.
wxSize WxgComboSize();

// The choices of a multiplicity combo, in the order offered.
wxArrayString WxgMultiplicities();

// OK and Cancel, each centred in one half of the dialog's width.
wxGridSizer* WxgButtonRow(wxButton* okButton, wxButton* cancelButton);

// A dialog's icon from the picture of that name.
void WxgSetIcon(wxDialog* dialog, const char* imageName);

// The bold 10-point font of the names an element dialog shows.
wxFont WxgNameFont();

// An empty panel that only takes up room in a dialog's layout. It never takes the keyboard focus
// itself, so Tab does not stop on something the user cannot see.
wxPanel* WxgFillerPanel(wxWindow* parent);

#endif
