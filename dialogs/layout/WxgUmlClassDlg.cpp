/*
 * Builds the class dialog. Small helpers create controls with shared styles and lay out the
 * repeated pieces. The constructor creates every control under its page, SetProperties sets sizes,
 * selections, pictures and tool tips, and DoLayout builds the sizers page by page. DoLayout then
 * splits both splitters and adds the pages to their notebooks. SetProperties runs before DoLayout,
 * so each bitmap button already holds its own picture when the sizers measure it. Each splitter's
 * sash is positioned later, on the splitter's first size event.
 */
#include "dialogs/layout/WxgUmlClassDlg.h"

#include <algorithm>
#include <memory>

#include <wx/sizer.h>

#include "dialogs/layout/WxgLayoutParts.h"
#include "resources/umlImages.h"

namespace {

// The preset choices of both default-value combos; the last entry is the text made of two
// double-quote characters.
const wxString defaultValues[] = {"true", "false", "0", "null", "NULL", "\"\""};
// The array order is the radio box's index order, so index 0, "undef", is the choice SetProperties
// selects.
const wxString visibilities[] = {"undef", "public", "private", "protected"};

// wxTAB_TRAVERSAL lets Tab move between the panel's children.
wxPanel* NewPanel(wxWindow* parent) {
    return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

// Every combo gets the width from WxgComboSize; with the default n of 0 and null choices, the list
// is empty. wxCB_DROPDOWN also accepts typed text that is not in the list.
wxComboBox* NewCombo(wxWindow* parent, int n = 0, const wxString* choices = nullptr) {
    return new wxComboBox(parent, wxID_ANY, "", wxDefaultPosition, WxgComboSize(), n, choices,
                          wxCB_DROPDOWN);
}

// Each bitmap button starts with the "dummy" image; SetProperties later gives it its real picture
// and tool tip.
wxBitmapButton* NewBitmapButton(wxWindow* parent, int id) {
    return new wxBitmapButton(parent, id, gImages.Get("dummy"), wxDefaultPosition, wxDefaultSize,
                              wxBU_AUTODRAW);
}

// wxTE_PROCESS_TAB and wxTE_PROCESS_ENTER keep Tab and Enter in the text, so they do not move the
// focus or press the default OK button.
wxTextCtrl* NewDescription(wxWindow* parent) {
    return new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER);
}

// With 4 columns and wxRA_SPECIFY_COLS, all four visibilities sit in one row; WXSIZEOF takes the
// count from the array itself.
wxRadioBox* NewVisibility(wxWindow* parent, const wxString& label) {
    return new wxRadioBox(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                          WXSIZEOF(visibilities), visibilities, 4, wxRA_SPECIFY_COLS);
}

// The caption is owned by its parent window, and no member keeps a pointer to it.
wxStaticText* Caption(wxWindow* parent, const wxString& text) {
    return new wxStaticText(parent, wxID_ANY, text);
}

// A list's buttons in one row: up and down, a gap, then the rest.
wxBoxSizer* ListButtons(std::initializer_list<wxWindow*> buttons) {
    // The callers pass the buttons in order, up first and down second, because only the second
    // button gets a border.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    int index = 0;
    for (wxWindow* button : buttons) {
        // For up, down, delete and add, index 1 (down) gets a 5-pixel right border and the others
        // get none, which leaves the gap after down.
        const bool down = index++ == 1;
        row->Add(button, 0, down ? wxRIGHT : 0, down ? 5 : 0);
    }
    return row;
}

// A list panel: its caption, the list taking the height, the buttons centred below.
void LayOutListPanel(wxWindow* panel, const wxString& caption, wxWindow* list,
                     wxBoxSizer* buttons) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The caption has borders only on the left and top; the list's proportion of 1 gives it all
    // the spare height of the panel.
    sizer->Add(Caption(panel, caption), 0, wxLEFT | wxTOP, 5);
    sizer->Add(list, 1, wxEXPAND | wxALL, 5);
    // The button row keeps its natural width and is centred.
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    panel->SetSizer(sizer);
}

// "Name", the name's text and its confirm button in one row.
wxBoxSizer* NameRow(wxWindow* page, wxWindow* text, wxWindow* confirm, int captionGap) {
    // The caption's right gap is set by the caller: 20 for attributes and 15 for operations.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(Caption(page, "Name"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, captionGap);
    // Proportion 1 lets the text take the spare width, while the confirm button keeps its own
    // size.
    row->Add(text, 1, wxALIGN_CENTER_VERTICAL, 0);
    row->Add(confirm, 0, wxALIGN_CENTER_VERTICAL, 0);
    return row;
}

// Each button takes its best size at the moment of the call, that is, for the bitmap it holds
// then.
void FitButtons(std::initializer_list<wxBitmapButton*> buttons) {
    for (wxBitmapButton* button : buttons)
        button->SetSize(button->GetBestSize());
}

// A splitter has no width yet when it is split, so the toolkit's placement in the middle would
// put the sash at the left edge. The sash is placed when the splitter first gets a width: in the
// middle, unless the detail pane then could not show its inputs; the list pane keeps at least
// its own width. Later sizes and the user's moves are left alone.
void PlaceSashOnFirstSize(wxSplitterWindow* splitter) {
    // The flag lives in a shared_ptr, so the copy of it captured by the handler lasts as long as
    // the binding and keeps its value between events.
    auto placed = std::make_shared<bool>(false);
    splitter->Bind(wxEVT_SIZE, [splitter, placed](wxSizeEvent& event) {
        // Skip lets the splitter's own size handling still run after this handler.
        event.Skip();
        const int width = event.GetSize().GetWidth();
        wxWindow* list = splitter->GetWindow1();
        wxWindow* detail = splitter->GetWindow2();
        // The handler returns without marking the sash as placed while a pane is missing or the
        // width is below the list's best width, so a later, wider size event tries again.
        if (*placed || !list || !detail || width < list->GetBestSize().GetWidth())
            return;
        *placed = true;
        // Room is the width the list could take while the detail pane keeps its best width, for
        // example 500 − 5 − 300 = 195.
        const int room = width - splitter->GetSashSize() - detail->GetBestSize().GetWidth();
        // Tracing that example: min(250, 195) = 195, then max with a list best width of 120 gives
        // a sash at 195; a list best width of 220 gives 220 and squeezes the detail pane instead.
        splitter->SetSashPosition(
            std::max(list->GetBestSize().GetWidth(), std::min(width / 2, room)));
    });
}

} // namespace

WxgUmlClassDlg::WxgUmlClassDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    // Only the two notebooks, the lists, the name fields, the list and confirm buttons and the two
    // display checks get identifiers from the enum.
    mainNotebook = new wxNotebook(this, idMainNotebook, wxDefaultPosition, wxDefaultSize, 0);
    operationsPage = NewPanel(mainNotebook);
    operationSplitter =
        new wxSplitterWindow(operationsPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D);
    operationDetailPanel = NewPanel(operationSplitter);
    // The operation notebook is a child of the detail panel, not of the splitter, so the
    // splitter's second pane is that panel.
    operationNotebook = new wxNotebook(operationDetailPanel, idOperationNotebook, wxDefaultPosition,
                                       wxDefaultSize, 0);
    operationDescriptionPage = NewPanel(operationNotebook);
    parametersPage = NewPanel(operationNotebook);
    operationGeneralPage = NewPanel(operationNotebook);
    operationListPanel = NewPanel(operationSplitter);
    attributesPage = NewPanel(mainNotebook);
    attributeSplitter =
        new wxSplitterWindow(attributesPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D);
    attributeDetailPanel = NewPanel(attributeSplitter);
    attributeListPanel = NewPanel(attributeSplitter);
    generalPage = NewPanel(mainNotebook);

    // The label starts with the text "Class Name".
    classNameLabel = new wxStaticText(generalPage, wxID_ANY, "Class Name");
    classNameText = new wxTextCtrl(generalPage, wxID_ANY, "");
    classStereotypeCombo = NewCombo(generalPage);
    classConstraintCombo = NewCombo(generalPage);
    generalFillerPanel = WxgFillerPanel(generalPage);
    showAttributesCheck = new wxCheckBox(generalPage, wxID_ANY, "Attributes visible");
    showOperationsCheck = new wxCheckBox(generalPage, wxID_ANY, "Operations visible");
    classDescriptionText = NewDescription(generalPage);

    // wxLB_SINGLE allows at most one selected attribute at a time.
    attributeList = new wxListBox(attributeListPanel, idAttributeList, wxDefaultPosition,
                                  wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    attributeUpButton = NewBitmapButton(attributeListPanel, idAttributeUp);
    attributeDownButton = NewBitmapButton(attributeListPanel, idAttributeDown);
    attributeDeleteButton = NewBitmapButton(attributeListPanel, idAttributeDelete);
    attributeAddButton = NewBitmapButton(attributeListPanel, idAttributeAdd);
    attributeDuplicateButton = NewBitmapButton(attributeListPanel, idAttributeDuplicate);
    // wxTE_PROCESS_ENTER makes Enter in the name field a text-enter event with idAttributeName
    // instead of a press of OK.
    attributeNameText = new wxTextCtrl(attributeDetailPanel, idAttributeName, "", wxDefaultPosition,
                                       wxDefaultSize, wxTE_PROCESS_ENTER);
    attributeConfirmButton = NewBitmapButton(attributeDetailPanel, idAttributeConfirm);
    attributeTypeCombo = NewCombo(attributeDetailPanel);
    // The default-value combo is filled from defaultValues; the type, stereotype and constraint
    // combos start empty.
    attributeDefaultCombo = NewCombo(attributeDetailPanel, WXSIZEOF(defaultValues), defaultValues);
    attributeStereotypeCombo = NewCombo(attributeDetailPanel);
    attributeConstraintCombo = NewCombo(attributeDetailPanel);
    attributeVisibilityRadio = NewVisibility(attributeDetailPanel, "Visibility");
    attributeClassScopeCheck = new wxCheckBox(attributeDetailPanel, wxID_ANY, "Class Scope");
    attributeDerivedCheck = new wxCheckBox(attributeDetailPanel, wxID_ANY, "Derived");
    attributeDescriptionText = NewDescription(attributeDetailPanel);

    operationList = new wxListBox(operationListPanel, idOperationList, wxDefaultPosition,
                                  wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    operationUpButton = NewBitmapButton(operationListPanel, idOperationUp);
    operationDownButton = NewBitmapButton(operationListPanel, idOperationDown);
    operationDeleteButton = NewBitmapButton(operationListPanel, idOperationDelete);
    operationAddButton = NewBitmapButton(operationListPanel, idOperationAdd);
    operationDuplicateButton = NewBitmapButton(operationListPanel, idOperationDuplicate);
    operationFromSuperclassesButton =
        NewBitmapButton(operationListPanel, idOperationFromSuperclasses);
    operationNameText = new wxTextCtrl(operationGeneralPage, idOperationName, "", wxDefaultPosition,
                                       wxDefaultSize, wxTE_PROCESS_ENTER);
    operationConfirmButton = NewBitmapButton(operationGeneralPage, idOperationConfirm);
    operationReturnTypeCombo = NewCombo(operationGeneralPage);
    operationStereotypeCombo = NewCombo(operationGeneralPage);
    operationConstraintCombo = NewCombo(operationGeneralPage);
    // The label's spelling is the one users know from the program.
    operationVisibilityRadio = NewVisibility(operationGeneralPage, "Visibilty");
    operationClassScopeCheck = new wxCheckBox(operationGeneralPage, wxID_ANY, "Class Scope");
    operationAbstractCheck = new wxCheckBox(operationGeneralPage, wxID_ANY, "Abstract");

    // The parameter list is created with style 0, unlike the two wxLB_SINGLE lists.
    parameterList = new wxListBox(parametersPage, idParameterList, wxDefaultPosition, wxDefaultSize,
                                  0, nullptr, 0);
    parameterUpButton = NewBitmapButton(parametersPage, idParameterUp);
    parameterDownButton = NewBitmapButton(parametersPage, idParameterDown);
    parameterDeleteButton = NewBitmapButton(parametersPage, idParameterDelete);
    parameterAddButton = NewBitmapButton(parametersPage, idParameterAdd);
    parameterNameText = new wxTextCtrl(parametersPage, idParameterName, "", wxDefaultPosition,
                                       wxDefaultSize, wxTE_PROCESS_ENTER);
    parameterConfirmButton = NewBitmapButton(parametersPage, idParameterConfirm);
    parameterTypeCombo = NewCombo(parametersPage);
    parameterDefaultCombo = NewCombo(parametersPage, WXSIZEOF(defaultValues), defaultValues);
    // These two checks get identifiers, while every other check in the dialog uses wxID_ANY.
    showParametersCheck = new wxCheckBox(parametersPage, idShowParameters, "Show Parameters");
    showParamTypesCheck = new wxCheckBox(parametersPage, idShowParamTypes, "Show Param Types");
    parametersFillerPanel = WxgFillerPanel(parametersPage);
    operationDescriptionText = NewDescription(operationDescriptionPage);

    // wxID_OK and wxID_CANCEL give the two buttons the stock identifiers that end a dialog.
    okButton = new wxButton(this, wxID_OK, "OK");
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");

    SetProperties();
    DoLayout();
}

void WxgUmlClassDlg::SetProperties() {
    SetTitle("Class Definition");
    // The class image is a bitmap, so it is copied into an icon before it can become the window
    // icon.
    wxIcon icon;
    icon.CopyFromBitmap(gImages.Get("class"));
    SetIcon(icon);
    SetSize(wxSize(550, 420));
    // An 11-point bold font in the default family, set here directly instead of through
    // WxgNameFont.
    classNameLabel->SetFont(
        wxFont(11, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, ""));
    // At this point the buttons still hold the dummy image, so this size is the size for that
    // image.
    FitButtons({attributeUpButton, attributeDownButton, attributeDeleteButton, attributeAddButton,
                attributeDuplicateButton, attributeConfirmButton});
    // wxNOT_FOUND leaves the default value blank instead of showing "true".
    attributeDefaultCombo->SetSelection(wxNOT_FOUND);
    // Index 0 is "undef", the first entry of visibilities.
    attributeVisibilityRadio->SetSelection(0);
    FitButtons({operationUpButton, operationDownButton, operationDeleteButton, operationAddButton,
                operationDuplicateButton, operationFromSuperclassesButton, operationConfirmButton});
    operationVisibilityRadio->SetSelection(0);
    FitButtons({parameterUpButton, parameterDownButton, parameterDeleteButton, parameterAddButton,
                parameterConfirmButton});
    parameterDefaultCombo->SetSelection(wxNOT_FOUND);
    okButton->SetDefault();

    // The real pictures replace the placeholder; the sizers then size each button by its own.
    const struct {
        wxBitmapButton* button;
        const char* image;
        const char* tip;
    } pictures[] = {
        {attributeAddButton, "a1add", "add"},
        {attributeDeleteButton, "a1del", "delete"},
        {attributeUpButton, "up", "move up"},
        {attributeDownButton, "down", "move down"},
        {attributeDuplicateButton, "dupl", "duplicate"},
        {operationAddButton, "a1add", "add"},
        {operationDeleteButton, "a1del", "delete"},
        {operationUpButton, "up", "move up"},
        {operationDownButton, "down", "move down"},
        {operationDuplicateButton, "dupl", "duplicate"},
        {operationFromSuperclassesButton, "getsuper", "from superclasses"},
        {parameterAddButton, "a1add", "add"},
        {parameterDeleteButton, "a1del", "delete"},
        {parameterUpButton, "up", "move up"},
        {parameterDownButton, "down", "move down"},
        {attributeConfirmButton, "confirmy", "confirm"},
        {operationConfirmButton, "confirmy", "confirm"},
        {parameterConfirmButton, "confirmy", "confirm"},
    };
    // Each row sets one button. The add, delete, up and down entries repeat for all three lists,
    // duplicate for attributes and operations, and "confirmy" for all three confirm buttons.
    for (const auto& picture : pictures)
        picture.button->SetBitmapLabel(gImages.Get(picture.image));
    for (const auto& picture : pictures)
        picture.button->SetToolTip(picture.tip);
}

void WxgUmlClassDlg::DoLayout() {
    // The General page: the bold name on top, the three fields beside the two checks (2 : 1),
    // the description below.
    auto* generalSizer = new wxBoxSizer(wxVERTICAL);
    // A 10-pixel border above and below, with the label centred across the page.
    generalSizer->Add(classNameLabel, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 10);
    auto* generalTop = new wxBoxSizer(wxHORIZONTAL);
    auto* fieldsRow = new wxBoxSizer(wxHORIZONTAL);
    // Three equal-height rows with a 5-pixel gap; the input grid below has the same row count and
    // gap, so each caption lines up with its input.
    auto* fieldCaptions = new wxGridSizer(3, 1, 5, 0);
    fieldCaptions->Add(Caption(generalPage, "Name"), 0, wxALIGN_CENTER_VERTICAL, 0);
    fieldCaptions->Add(Caption(generalPage, "Stereotype"), 0, wxALIGN_CENTER_VERTICAL, 0);
    fieldCaptions->Add(Caption(generalPage, "Constraint"), 0, wxALIGN_CENTER_VERTICAL, 0);
    fieldsRow->Add(fieldCaptions, 0, wxEXPAND | wxRIGHT, 20);
    auto* fieldInputs = new wxGridSizer(3, 1, 5, 0);
    fieldInputs->Add(classNameText, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    fieldInputs->Add(classStereotypeCombo, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    fieldInputs->Add(classConstraintCombo, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    fieldsRow->Add(fieldInputs, 1, wxEXPAND, 0);
    generalTop->Add(fieldsRow, 2, wxEXPAND, 0);
    auto* checkColumn = new wxBoxSizer(wxVERTICAL);
    // The filler and the check grid both have proportion 1, so the checks sit in the lower half of
    // the column.
    checkColumn->Add(generalFillerPanel, 1, wxEXPAND, 0);
    auto* checks = new wxGridSizer(2, 1, 0, 0);
    checks->Add(showAttributesCheck, 0, 0, 0);
    checks->Add(showOperationsCheck, 0, 0, 0);
    checkColumn->Add(checks, 1, wxEXPAND, 0);
    generalTop->Add(checkColumn, 1, wxEXPAND | wxLEFT, 20);
    generalSizer->Add(generalTop, 0, wxEXPAND | wxALL, 5);
    auto* classDescription = new wxBoxSizer(wxVERTICAL);
    classDescription->Add(Caption(generalPage, "Description"), 0, 0, 0);
    classDescription->Add(classDescriptionText, 1, wxEXPAND, 0);
    // Proportion 1 gives the description all the page height left below the top part.
    generalSizer->Add(classDescription, 1, wxEXPAND | wxTOP, 5);
    generalPage->SetSizer(generalSizer);

    // The buttons are passed up first and down second, because ListButtons puts the gap after the
    // second one.
    LayOutListPanel(attributeListPanel, "Attribute Name", attributeList,
                    ListButtons({attributeUpButton, attributeDownButton, attributeDeleteButton,
                                 attributeAddButton, attributeDuplicateButton}));

    auto* attributeDetail = new wxBoxSizer(wxVERTICAL);
    attributeDetail->Add(
        NameRow(attributeDetailPanel, attributeNameText, attributeConfirmButton, 20), 0,
        wxEXPAND | wxALL, 5);
    auto* attributeFields = new wxBoxSizer(wxHORIZONTAL);
    // Four rows with a 2-pixel gap, matched by the four-row input grid so that captions and inputs
    // line up.
    auto* attributeCaptions = new wxGridSizer(4, 1, 2, 0);
    attributeCaptions->Add(Caption(attributeDetailPanel, "Type"), 0, wxALIGN_CENTER_VERTICAL, 0);
    attributeCaptions->Add(Caption(attributeDetailPanel, "Def. Value"), 0, wxALIGN_CENTER_VERTICAL,
                           0);
    attributeCaptions->Add(Caption(attributeDetailPanel, "Stereotype"), 0, wxALIGN_CENTER_VERTICAL,
                           0);
    attributeCaptions->Add(Caption(attributeDetailPanel, "Constraint"), 0, wxALIGN_CENTER_VERTICAL,
                           0);
    attributeFields->Add(attributeCaptions, 0, wxEXPAND | wxRIGHT, 10);
    auto* attributeInputs = new wxGridSizer(4, 1, 2, 0);
    // The type and default combos are not expanded, so they keep the WxgComboSize width;
    // stereotype and constraint stretch to the column's width.
    attributeInputs->Add(attributeTypeCombo, 0, wxALIGN_CENTER_VERTICAL, 0);
    attributeInputs->Add(attributeDefaultCombo, 0, wxALIGN_CENTER_VERTICAL, 0);
    attributeInputs->Add(attributeStereotypeCombo, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    attributeInputs->Add(attributeConstraintCombo, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    attributeFields->Add(attributeInputs, 1, wxEXPAND, 0);
    attributeDetail->Add(attributeFields, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // The radio box stretches across the panel, with no border on its right.
    attributeDetail->Add(attributeVisibilityRadio, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    auto* attributeChecks = new wxBoxSizer(wxHORIZONTAL);
    attributeChecks->Add(attributeClassScopeCheck, 0, wxLEFT | wxRIGHT, 20);
    attributeChecks->Add(attributeDerivedCheck, 0, 0, 0);
    attributeDetail->Add(attributeChecks, 0, wxEXPAND | wxALL, 5);
    auto* attributeDescription = new wxBoxSizer(wxVERTICAL);
    // The caption's spelling is the one users know from the program.
    attributeDescription->Add(Caption(attributeDetailPanel, "Decription"), 0, 0, 0);
    attributeDescription->Add(attributeDescriptionText, 1, wxEXPAND, 0);
    // Proportion 1 gives the description the panel's remaining height.
    attributeDetail->Add(attributeDescription, 1, wxEXPAND | wxALL, 2);
    attributeDetailPanel->SetSizer(attributeDetail);

    // The list panel goes on the left and the detail panel on the right.
    attributeSplitter->SplitVertically(attributeListPanel, attributeDetailPanel, 0);
    // The handler finds the panes only after the split above; before a split it returns without
    // marking the sash as placed.
    PlaceSashOnFirstSize(attributeSplitter);
    auto* attributesSizer = new wxBoxSizer(wxHORIZONTAL);
    attributesSizer->Add(attributeSplitter, 1, wxEXPAND, 0);
    attributesPage->SetSizer(attributesSizer);

    // The operations list has a sixth button, from-superclasses, after duplicate.
    LayOutListPanel(operationListPanel, "Operation Name", operationList,
                    ListButtons({operationUpButton, operationDownButton, operationDeleteButton,
                                 operationAddButton, operationDuplicateButton,
                                 operationFromSuperclassesButton}));

    auto* operationGeneral = new wxBoxSizer(wxVERTICAL);
    operationGeneral->Add(
        NameRow(operationGeneralPage, operationNameText, operationConfirmButton, 15), 0,
        wxEXPAND | wxALL, 5);
    auto* operationFields = new wxBoxSizer(wxHORIZONTAL);
    // Two caption rows for return type and stereotype; the constraint gets its own captioned block
    // below because its caption sits above its input.
    auto* operationCaptions = new wxGridSizer(2, 1, 5, 0);
    operationCaptions->Add(Caption(operationGeneralPage, "Return Type"), 0, wxALIGN_CENTER_VERTICAL,
                           0);
    operationCaptions->Add(Caption(operationGeneralPage, "Stereotype"), 0, wxALIGN_CENTER_VERTICAL,
                           0);
    operationFields->Add(operationCaptions, 0, wxEXPAND | wxRIGHT, 10);
    auto* operationInputs = new wxGridSizer(2, 1, 0, 0);
    // The return-type combo keeps its fixed width, while the stereotype combo stretches.
    operationInputs->Add(operationReturnTypeCombo, 0, 0, 0);
    operationInputs->Add(operationStereotypeCombo, 0, wxEXPAND, 0);
    operationFields->Add(operationInputs, 1, wxEXPAND, 0);
    operationGeneral->Add(operationFields, 0, wxEXPAND | wxALL, 5);
    auto* operationConstraint = new wxBoxSizer(wxVERTICAL);
    operationConstraint->Add(Caption(operationGeneralPage, "Constraint"), 0, 0, 0);
    operationConstraint->Add(operationConstraintCombo, 0, wxEXPAND, 0);
    operationGeneral->Add(operationConstraint, 0, wxEXPAND | wxALL, 5);
    // The radio box has 20 pixels above and below and no side border.
    operationGeneral->Add(operationVisibilityRadio, 0, wxEXPAND | wxTOP | wxBOTTOM, 20);
    auto* operationChecks = new wxBoxSizer(wxHORIZONTAL);
    operationChecks->Add(operationClassScopeCheck, 0, wxLEFT | wxRIGHT, 25);
    operationChecks->Add(operationAbstractCheck, 0, 0, 0);
    operationGeneral->Add(operationChecks, 0, wxEXPAND | wxBOTTOM, 20);
    operationGeneralPage->SetSizer(operationGeneral);

    auto* parametersSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* parameterColumn = new wxBoxSizer(wxVERTICAL);
    // The parameter list takes the column's spare height, and its button row stays centred below
    // it.
    parameterColumn->Add(parameterList, 1, wxEXPAND, 0);
    parameterColumn->Add(ListButtons({parameterUpButton, parameterDownButton, parameterDeleteButton,
                                      parameterAddButton}),
                         0, wxALIGN_CENTER_HORIZONTAL, 0);
    // The list column and the field column both have proportion 1, so they split the page width
    // evenly.
    parametersSizer->Add(parameterColumn, 1, wxEXPAND | wxALL, 5);
    auto* parameterFields = new wxBoxSizer(wxVERTICAL);
    auto* parameterName = new wxBoxSizer(wxVERTICAL);
    parameterName->Add(Caption(parametersPage, "Name"), 0, 0, 0);
    auto* parameterNameRow = new wxBoxSizer(wxHORIZONTAL);
    parameterNameRow->Add(parameterNameText, 1, wxALIGN_CENTER_VERTICAL, 0);
    parameterNameRow->Add(parameterConfirmButton, 0, wxALIGN_CENTER_VERTICAL, 0);
    parameterName->Add(parameterNameRow, 0, wxEXPAND, 0);
    parameterFields->Add(parameterName, 0, wxEXPAND | wxBOTTOM, 10);
    auto* parameterType = new wxBoxSizer(wxVERTICAL);
    parameterType->Add(Caption(parametersPage, "Type"), 0, 0, 0);
    parameterType->Add(parameterTypeCombo, 0, wxEXPAND, 0);
    parameterFields->Add(parameterType, 0, wxEXPAND | wxBOTTOM, 5);
    auto* parameterDefault = new wxBoxSizer(wxVERTICAL);
    parameterDefault->Add(Caption(parametersPage, "Def. Value"), 0, 0, 0);
    parameterDefault->Add(parameterDefaultCombo, 0, wxEXPAND, 0);
    parameterFields->Add(parameterDefault, 0, wxEXPAND | wxBOTTOM, 20);
    auto* displayChecks = new wxBoxSizer(wxVERTICAL);
    displayChecks->Add(showParametersCheck, 0, wxALL, 5);
    displayChecks->Add(showParamTypesCheck, 0, wxALL, 5);
    parameterFields->Add(displayChecks, 0, wxEXPAND, 0);
    // The filler takes the spare height, so the fields and checks stay at the top.
    parameterFields->Add(parametersFillerPanel, 1, wxEXPAND, 0);
    parametersSizer->Add(parameterFields, 1, wxEXPAND, 0);
    parametersPage->SetSizer(parametersSizer);

    auto* operationDescription = new wxBoxSizer(wxHORIZONTAL);
    // The description fills the whole page, apart from a 5-pixel top border.
    operationDescription->Add(operationDescriptionText, 1, wxEXPAND | wxTOP, 5);
    operationDescriptionPage->SetSizer(operationDescription);

    // The order of AddPage is the tab order of the operation notebook: General, Parameters,
    // Description.
    operationNotebook->AddPage(operationGeneralPage, "General");
    operationNotebook->AddPage(parametersPage, "Parameters");
    operationNotebook->AddPage(operationDescriptionPage, "Description");
    auto* operationDetail = new wxBoxSizer(wxHORIZONTAL);
    operationDetail->Add(operationNotebook, 1, wxEXPAND, 0);
    operationDetailPanel->SetSizer(operationDetail);

    // The list panel goes on the left and the detail panel, which holds the notebook, on the
    // right.
    operationSplitter->SplitVertically(operationListPanel, operationDetailPanel, 0);
    PlaceSashOnFirstSize(operationSplitter);
    auto* operationsSizer = new wxBoxSizer(wxHORIZONTAL);
    operationsSizer->Add(operationSplitter, 1, wxEXPAND, 0);
    operationsPage->SetSizer(operationsSizer);

    // The main tab order is General, Attributes, Operations.
    mainNotebook->AddPage(generalPage, "General");
    mainNotebook->AddPage(attributesPage, "Attributes");
    mainNotebook->AddPage(operationsPage, "Operations");

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(mainNotebook, 1, wxEXPAND | wxALL, 5);
    // One row with two equal cells: each button is centred in its half of the width, rather than
    // using the WxgButtonRow of the other dialogs.
    auto* buttons = new wxGridSizer(1, 2, 0, 0);
    buttons->Add(okButton, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    SetSizer(top);
    // Arranges the children within the 550 × 420 size set in SetProperties; the splitters' sashes
    // are positioned later, when they are first sized.
    Layout();
}
