#include "dialogs/umlClassDlg.h"

#include <utility>

#include <wx/app.h>
#include <wx/choicdlg.h>

#include "classdiagram/umlClass.h"
#include "dialogs/umlDialogText.h"
#include "dialogs/umlDocumentSource.h"
#include "framework/myTextConv.h"

namespace {

// The predefined-values lists the dialog offers.
constexpr int classConstraints = 1;
constexpr int classStereotypes = 2;
constexpr int genericTypes = 9;

// Rows are selected and deselected only when they exist: a list refilled after the call would
// otherwise make wx assert.
void SelectRow(wxListBox* list, int row) {
    if (row >= 0 && row < static_cast<int>(list->GetCount()))
        list->SetSelection(row);
}

void DeselectRow(wxListBox* list, int row) {
    if (row >= 0 && row < static_cast<int>(list->GetCount()))
        list->Deselect(row);
}

// Move up (by -1) or down (by +1) of the selected entry of any of the three lists: the entry
// and its row swap with their neighbour and the selection follows. Nothing is committed, so
// what was typed for the entry stays in the inputs and reaches it later.
template <class Entry>
void MoveEntry(std::vector<Entry>& entries, wxListBox* list, int& selected, int by) {
    const int other = selected + by;
    if (selected < 0 || other < 0 || other >= static_cast<int>(entries.size()))
        return;
    std::swap(entries[selected], entries[other]);
    const wxString text = list->GetString(selected);
    list->SetString(selected, list->GetString(other));
    list->SetString(other, text);
    selected = other;
    SelectRow(list, selected);
}

} // namespace

wxBEGIN_EVENT_TABLE(umlClassDlg, WxgUmlClassDlg) EVT_NOTEBOOK_PAGE_CHANGED(
    idMainNotebook,
    umlClassDlg::OnMainPageChanged) EVT_NOTEBOOK_PAGE_CHANGED(idOperationNotebook,
                                                              umlClassDlg::OnOperationPageChanged)
    EVT_TEXT_ENTER(idAttributeName,
                   umlClassDlg::OnConfirmAttribute) EVT_TEXT_ENTER(idOperationName,
                                                                   umlClassDlg::OnConfirmOperation)
        EVT_TEXT_ENTER(idParameterName, umlClassDlg::OnConfirmParameter) EVT_LISTBOX(
            idAttributeList,
            umlClassDlg::OnAttributeSelected) EVT_LISTBOX(idOperationList,
                                                          umlClassDlg::OnOperationSelected)
            EVT_LISTBOX(idParameterList, umlClassDlg::OnParameterSelected) EVT_BUTTON(
                idAttributeAdd,
                umlClassDlg::OnAddAttribute) EVT_BUTTON(idAttributeDelete,
                                                        umlClassDlg::OnDeleteAttribute)
                EVT_BUTTON(idAttributeUp, umlClassDlg::OnAttributeUp) EVT_BUTTON(
                    idAttributeDown,
                    umlClassDlg::OnAttributeDown) EVT_BUTTON(idAttributeDuplicate,
                                                             umlClassDlg::OnDuplicateAttribute)
                    EVT_BUTTON(idAttributeConfirm, umlClassDlg::OnConfirmAttribute) EVT_BUTTON(
                        idOperationAdd,
                        umlClassDlg::OnAddOperation) EVT_BUTTON(idOperationDuplicate,
                                                                umlClassDlg::OnDuplicateOperation)
                        EVT_BUTTON(idOperationFromSuperclasses, umlClassDlg::OnFromSuperclasses)
                            EVT_BUTTON(idOperationDelete, umlClassDlg::OnDeleteOperation)
                                EVT_BUTTON(idOperationUp, umlClassDlg::OnOperationUp) EVT_BUTTON(
                                    idOperationDown, umlClassDlg::OnOperationDown)
                                    EVT_BUTTON(idOperationConfirm, umlClassDlg::OnConfirmOperation)
                                        EVT_BUTTON(idParameterAdd, umlClassDlg::OnAddParameter)
                                            EVT_BUTTON(idParameterDelete,
                                                       umlClassDlg::OnDeleteParameter)
                                                EVT_BUTTON(idParameterUp,
                                                           umlClassDlg::OnParameterUp)
                                                    EVT_BUTTON(idParameterDown,
                                                               umlClassDlg::OnParameterDown)
                                                        EVT_BUTTON(idParameterConfirm,
                                                                   umlClassDlg::OnConfirmParameter)
                                                            EVT_CHECKBOX(
                                                                idShowParameters,
                                                                umlClassDlg::OnShowParameters)
                                                                EVT_CHECKBOX(
                                                                    idShowParamTypes,
                                                                    umlClassDlg::OnShowParamTypes)
                                                                    wxEND_EVENT_TABLE()

                                                                        umlClassDlg::umlClassDlg(
                                                                            wxWindow* parent,
                                                                            bool resizeable,
                                                                            bool resetSize)
    : WxgUmlClassDlg(parent, wxID_ANY, "Class Definition", wxDefaultPosition, wxDefaultSize,
                     umlDialogStyle(resizeable)),
      UmlDiagBase("umlClassDlg"), saveSize(resizeable || resetSize) {
    ApplyRememberedSize(this, resetSize);
}

umlClassDlg::~umlClassDlg() {
    if (saveSize)
        RememberSize(this);
}

bool umlClassDlg::Edit(umlClass* c) {
    element = c;
    umlPlaceDialog(this);
    Load();
    mainNotebook->SetSelection(0);
    classNameText->SetSelection(-1, -1);
    classNameText->SetFocus();
    readOnly = umlCurrentDocumentIsReadOnly();
    ApplyReadOnly(true);
    const int result = ShowModal();
    if (result == wxID_OK)
        Save();
    return result == wxID_OK;
}

void umlClassDlg::Load() {
    umlFillChoices(classStereotypes,
                   {classStereotypeCombo, attributeStereotypeCombo, operationStereotypeCombo});
    umlFillChoices(classConstraints,
                   {classConstraintCombo, attributeConstraintCombo, operationConstraintCombo});
    umlFillChoices(genericTypes,
                   {attributeTypeCombo, operationReturnTypeCombo, parameterTypeCombo});

    // A name with '&' shows as typed, not as a mnemonic.
    classNameLabel->SetLabelText(myToGui(element->name));
    classNameText->SetValue(myToGui(element->name));
    classStereotypeCombo->SetValue(umlBlankIfEmpty(element->stereotype));
    classConstraintCombo->SetValue(umlBlankIfEmpty(element->constraint));
    classDescriptionText->SetValue(myToGui(element->description));
    generalPage->Layout();

    attributes = element->GetAttributes();
    FillAttributeList();
    selAttribute = attributes.empty() ? -1 : 0;
    ShowAttribute();

    operations = element->GetOperations();
    FillOperationList();
    selOperation = operations.empty() ? -1 : 0;
    ShowOperation();
    FillParameterList();
    selParameter = selOperation == -1 || Parameters().empty() ? -1 : 0;
    ShowParameter();

    showAttributesCheck->SetValue(element->showAttributes);
    showOperationsCheck->SetValue(element->showMethods);
    ApplyReadOnly(false);
}

void umlClassDlg::Save() {
    CommitAttribute();
    CommitOperation();
    CommitParameter();
    const std::string name = umlTrimmedRight(classNameText->GetValue());
    if (!name.empty())
        element->name = name;
    element->stereotype = umlTrimmedRight(classStereotypeCombo->GetValue());
    element->constraint = umlTrimmedRight(classConstraintCombo->GetValue());
    element->description = myFromGui(classDescriptionText->GetValue());
    element->SetAttributes(attributes);
    element->SetOperations(operations);
    element->showAttributes = showAttributesCheck->GetValue();
    element->showMethods = showOperationsCheck->GetValue();
}

void umlClassDlg::ApplyReadOnly(bool force) {
    if (!force && !readOnly)
        return;
    const bool writable = !readOnly;
    for (wxTextCtrl* text :
         {classNameText, classDescriptionText, attributeNameText, attributeDescriptionText,
          operationNameText, parameterNameText, operationDescriptionText})
        text->SetEditable(writable);
    for (wxWindow* input : std::initializer_list<wxWindow*>{
             classStereotypeCombo, classConstraintCombo, showAttributesCheck, showOperationsCheck,
             okButton,
             // Attributes page.
             attributeTypeCombo, attributeDefaultCombo, attributeStereotypeCombo,
             attributeConstraintCombo, attributeVisibilityRadio, attributeClassScopeCheck,
             attributeDerivedCheck, attributeAddButton, attributeDeleteButton, attributeUpButton,
             attributeDownButton, attributeDuplicateButton, attributeConfirmButton,
             // Operations page.
             operationReturnTypeCombo, operationStereotypeCombo, operationConstraintCombo,
             operationVisibilityRadio, operationClassScopeCheck, operationAbstractCheck,
             parameterTypeCombo, parameterDefaultCombo, showParametersCheck, showParamTypesCheck,
             operationAddButton, operationDeleteButton, operationUpButton, operationDownButton,
             operationDuplicateButton, operationFromSuperclassesButton, operationConfirmButton,
             parameterAddButton, parameterDeleteButton, parameterUpButton, parameterDownButton,
             parameterConfirmButton})
        input->Enable(writable);
}

// The attribute list.

void umlClassDlg::FillAttributeList() {
    attributeList->Clear();
    for (const umlAttribute& attribute : attributes)
        attributeList->Append(myToGui(attribute.name));
}

void umlClassDlg::ShowAttribute() {
    attributeNameText->Clear();
    for (wxComboBox* combo : {attributeTypeCombo, attributeDefaultCombo, attributeStereotypeCombo,
                              attributeConstraintCombo})
        umlClearCombo(combo);
    attributeVisibilityRadio->SetSelection(0);
    attributeClassScopeCheck->SetValue(false);
    attributeDescriptionText->Clear();
    attributeDerivedCheck->SetValue(false);
    const bool selected = selAttribute != -1;
    if (selected) {
        const umlAttribute& a = attributes[selAttribute];
        attributeNameText->SetValue(myToGui(a.name));
        attributeTypeCombo->SetValue(myToGui(a.type));
        attributeDefaultCombo->SetValue(myToGui(a.defValue));
        attributeStereotypeCombo->SetValue(myToGui(a.stereotype));
        attributeConstraintCombo->SetValue(myToGui(a.constraint));
        attributeClassScopeCheck->SetValue(a.classScope);
        // A file may hold any number; the box shows only the four it knows.
        if (a.visibility >= 0 && a.visibility < 4)
            attributeVisibilityRadio->SetSelection(a.visibility);
        attributeDescriptionText->SetValue(myToGui(a.description));
        SelectRow(attributeList, selAttribute);
        attributeDerivedCheck->SetValue(a.derived);
    }
    for (wxWindow* input : std::initializer_list<wxWindow*>{
             attributeTypeCombo, attributeDefaultCombo, attributeStereotypeCombo,
             attributeConstraintCombo, attributeVisibilityRadio, attributeClassScopeCheck,
             attributeDescriptionText, attributeDerivedCheck})
        input->Enable(selected);
    ApplyReadOnly(false);
}

void umlClassDlg::CommitAttribute() {
    if (selAttribute == -1)
        return;
    umlAttribute& a = attributes[selAttribute];
    a.type = umlTrimmedRight(attributeTypeCombo->GetValue());
    a.defValue = umlTrimmedRight(attributeDefaultCombo->GetValue());
    a.stereotype = umlTrimmedRight(attributeStereotypeCombo->GetValue());
    a.constraint = umlTrimmedRight(attributeConstraintCombo->GetValue());
    a.classScope = attributeClassScopeCheck->GetValue();
    a.visibility = attributeVisibilityRadio->GetSelection();
    a.description = myFromGui(attributeDescriptionText->GetValue());
    a.derived = attributeDerivedCheck->GetValue();
}

void umlClassDlg::OnAttributeSelected(wxCommandEvent&) {
    CommitAttribute();
    selAttribute = attributeList->GetSelection();
    ShowAttribute();
}

void umlClassDlg::OnAddAttribute(wxCommandEvent&) {
    CommitAttribute();
    DeselectRow(attributeList, selAttribute);
    selAttribute = -1;
    ShowAttribute();
    attributeNameText->SetFocus();
}

void umlClassDlg::OnConfirmAttribute(wxCommandEvent&) {
    const wxString text = attributeNameText->GetValue();
    if (text.empty())
        return;
    const std::string name = myFromGui(text);
    if (selAttribute == -1) {
        attributes.push_back(umlAttribute(name.c_str()));
        selAttribute = static_cast<int>(attributes.size()) - 1;
        ShowAttribute();
    } else {
        attributes[selAttribute].name = name;
    }
    FillAttributeList();
    SelectRow(attributeList, selAttribute);
}

void umlClassDlg::OnDeleteAttribute(wxCommandEvent&) {
    if (selAttribute == -1)
        return;
    attributes.erase(attributes.begin() + selAttribute);
    FillAttributeList();
    selAttribute = -1;
    ShowAttribute();
}

void umlClassDlg::OnAttributeUp(wxCommandEvent&) {
    MoveEntry(attributes, attributeList, selAttribute, -1);
}

void umlClassDlg::OnAttributeDown(wxCommandEvent&) {
    MoveEntry(attributes, attributeList, selAttribute, +1);
}

void umlClassDlg::OnDuplicateAttribute(wxCommandEvent&) {
    if (selAttribute == -1)
        return;
    CommitAttribute();
    DeselectRow(attributeList, selAttribute);
    const umlAttribute copy = attributes[selAttribute];
    attributes.push_back(copy);
    selAttribute = static_cast<int>(attributes.size()) - 1;
    FillAttributeList();
    ShowAttribute();
}

// The operation list.

std::vector<umlParameter>& umlClassDlg::Parameters() {
    return operations[selOperation].params;
}

void umlClassDlg::FillOperationList() {
    operationList->Clear();
    for (const umlOperation& operation : operations)
        operationList->Append(myToGui(operation.name) + "()");
}

void umlClassDlg::ShowOperation() {
    operationNameText->Clear();
    for (wxComboBox* combo :
         {operationReturnTypeCombo, operationStereotypeCombo, operationConstraintCombo})
        umlClearCombo(combo);
    operationVisibilityRadio->SetSelection(0);
    for (wxCheckBox* check : {operationClassScopeCheck, operationAbstractCheck, showParametersCheck,
                              showParamTypesCheck})
        check->SetValue(false);
    operationDescriptionText->Clear();
    const bool selected = selOperation != -1;
    if (selected) {
        const umlOperation& op = operations[selOperation];
        operationNameText->SetValue(myToGui(op.name));
        operationReturnTypeCombo->SetValue(myToGui(op.type));
        operationStereotypeCombo->SetValue(myToGui(op.stereotype));
        operationConstraintCombo->SetValue(myToGui(op.constraint));
        operationClassScopeCheck->SetValue(op.classScope);
        operationAbstractCheck->SetValue(op.abstract);
        showParametersCheck->SetValue(op.showP);
        showParamTypesCheck->SetValue(op.showPT);
        if (op.visibility >= 0 && op.visibility < 4)
            operationVisibilityRadio->SetSelection(op.visibility);
        operationDescriptionText->SetValue(myToGui(op.description));
        SelectRow(operationList, selOperation);
    }
    for (wxWindow* input : std::initializer_list<wxWindow*>{
             operationReturnTypeCombo, operationStereotypeCombo, operationConstraintCombo,
             operationVisibilityRadio, showParametersCheck, operationClassScopeCheck,
             operationAbstractCheck})
        input->Enable(selected);
    showParamTypesCheck->Enable(showParametersCheck->GetValue());
    ApplyReadOnly(false);
}

void umlClassDlg::CommitOperation() {
    if (selOperation == -1)
        return;
    umlOperation& op = operations[selOperation];
    op.type = umlTrimmedRight(operationReturnTypeCombo->GetValue());
    op.stereotype = umlTrimmedRight(operationStereotypeCombo->GetValue());
    op.constraint = umlTrimmedRight(operationConstraintCombo->GetValue());
    op.classScope = operationClassScopeCheck->GetValue();
    op.abstract = operationAbstractCheck->GetValue();
    // An abstract operation belongs to the instances.
    if (op.abstract) {
        op.classScope = false;
        operationClassScopeCheck->SetValue(false);
    }
    op.showP = showParametersCheck->GetValue();
    op.showPT = showParamTypesCheck->GetValue();
    op.visibility = operationVisibilityRadio->GetSelection();
    op.description = myFromGui(operationDescriptionText->GetValue());
}

void umlClassDlg::OnOperationSelected(wxCommandEvent&) {
    CommitOperation();
    CommitParameter();
    selOperation = operationList->GetSelection();
    ShowOperation();
    FillParameterList();
    selParameter = selOperation == -1 || Parameters().empty() ? -1 : 0;
    ShowParameter();
}

void umlClassDlg::OnAddOperation(wxCommandEvent&) {
    CommitOperation();
    CommitParameter();
    DeselectRow(operationList, selOperation);
    selOperation = -1;
    selParameter = -1;
    ShowOperation();
    FillParameterList();
    ShowParameter();
    operationNotebook->SetSelection(0);
    operationNameText->SetFocus();
}

void umlClassDlg::OnConfirmOperation(wxCommandEvent&) {
    const wxString text = operationNameText->GetValue();
    if (text.empty())
        return;
    const std::string name = myFromGui(text);
    if (selOperation == -1) {
        operations.push_back(umlOperation(name.c_str()));
        selOperation = static_cast<int>(operations.size()) - 1;
        ShowOperation();
    } else {
        operations[selOperation].name = name;
    }
    FillOperationList();
    SelectRow(operationList, selOperation);
}

void umlClassDlg::OnDeleteOperation(wxCommandEvent&) {
    if (selOperation == -1)
        return;
    operations.erase(operations.begin() + selOperation);
    FillOperationList();
    selOperation = -1;
    ShowOperation();
    FillParameterList();
    selParameter = -1;
    ShowParameter();
}

void umlClassDlg::OnOperationUp(wxCommandEvent&) {
    MoveEntry(operations, operationList, selOperation, -1);
}

void umlClassDlg::OnOperationDown(wxCommandEvent&) {
    MoveEntry(operations, operationList, selOperation, +1);
}

void umlClassDlg::OnDuplicateOperation(wxCommandEvent&) {
    if (selOperation == -1)
        return;
    CommitOperation();
    CommitParameter();
    DeselectRow(operationList, selOperation);
    const umlOperation copy = operations[selOperation];
    operations.push_back(copy);
    selOperation = static_cast<int>(operations.size()) - 1;
    FillOperationList();
    ShowOperation();
    FillParameterList();
    selParameter = -1;
    ShowParameter();
}

void umlClassDlg::OnFromSuperclasses(wxCommandEvent&) {
    // The class's superclasses keep their operations unchanged while the dialog runs (only the
    // working copies change), so the pointers stay valid through the choice below.
    std::vector<umlOperation*> inherited;
    std::vector<std::string> signatures;
    element->GetInheritedOperations(inherited, signatures, false);
    if (inherited.empty())
        return;
    CommitOperation();
    CommitParameter();
    DeselectRow(operationList, selOperation);
    selOperation = -1;
    selParameter = -1;
    ShowOperation();
    FillParameterList();
    ShowParameter();
    operationNotebook->SetSelection(0);

    wxArrayString choices;
    for (const std::string& signature : signatures)
        choices.Add(myToGui(signature));
    const int chosen = wxGetSingleChoiceIndex("Select Operation", wxTheApp->GetAppName(), choices,
                                              this, -1, -1, false, 350, 250);
    if (chosen < 0 || chosen >= static_cast<int>(inherited.size()))
        return;
    const umlOperation copy = *inherited[chosen];
    operations.push_back(copy);
    FillOperationList();
    selOperation = static_cast<int>(operations.size()) - 1;
    SelectRow(operationList, selOperation);
    ShowOperation();
    FillParameterList();
    ShowParameter();
}

// The parameter list of the selected operation.

void umlClassDlg::FillParameterList() {
    parameterList->Clear();
    if (selOperation == -1) {
        selParameter = -1;
        return;
    }
    for (const umlParameter& parameter : Parameters())
        parameterList->Append(myToGui(parameter.name));
}

void umlClassDlg::ShowParameter() {
    parameterNameText->Clear();
    umlClearCombo(parameterTypeCombo);
    umlClearCombo(parameterDefaultCombo);
    if (selOperation != -1 && selParameter != -1) {
        const umlParameter& p = Parameters()[selParameter];
        parameterNameText->SetValue(myToGui(p.name));
        parameterTypeCombo->SetValue(myToGui(p.type));
        parameterDefaultCombo->SetValue(myToGui(p.defValue));
        SelectRow(parameterList, selParameter);
    }
    parameterTypeCombo->Enable(selParameter != -1);
    parameterDefaultCombo->Enable(selParameter != -1);
    ApplyReadOnly(false);
}

void umlClassDlg::CommitParameter() {
    if (selOperation == -1 || selParameter == -1)
        return;
    umlParameter& p = Parameters()[selParameter];
    p.type = umlTrimmedRight(parameterTypeCombo->GetValue());
    p.defValue = umlTrimmedRight(parameterDefaultCombo->GetValue());
}

void umlClassDlg::OnParameterSelected(wxCommandEvent&) {
    CommitParameter();
    selParameter = selOperation == -1 ? -1 : parameterList->GetSelection();
    ShowParameter();
}

void umlClassDlg::OnAddParameter(wxCommandEvent&) {
    if (selOperation == -1)
        return;
    CommitParameter();
    DeselectRow(parameterList, selParameter);
    selParameter = -1;
    ShowParameter();
    parameterNameText->SetFocus();
}

void umlClassDlg::OnConfirmParameter(wxCommandEvent&) {
    const wxString text = parameterNameText->GetValue();
    if (selOperation == -1 || text.empty())
        return;
    const std::string name = myFromGui(text);
    std::vector<umlParameter>& params = Parameters();
    if (selParameter == -1) {
        params.push_back(umlParameter(name.c_str()));
        selParameter = static_cast<int>(params.size()) - 1;
        ShowParameter();
    } else {
        params[selParameter].name = name;
    }
    FillParameterList();
    SelectRow(parameterList, selParameter);
}

void umlClassDlg::OnDeleteParameter(wxCommandEvent&) {
    if (selOperation == -1 || selParameter == -1)
        return;
    std::vector<umlParameter>& params = Parameters();
    params.erase(params.begin() + selParameter);
    selParameter = -1;
    FillParameterList();
    ShowParameter();
}

void umlClassDlg::OnParameterUp(wxCommandEvent&) {
    if (selOperation != -1)
        MoveEntry(Parameters(), parameterList, selParameter, -1);
}

void umlClassDlg::OnParameterDown(wxCommandEvent&) {
    if (selOperation != -1)
        MoveEntry(Parameters(), parameterList, selParameter, +1);
}

void umlClassDlg::OnShowParameters(wxCommandEvent&) {
    const bool on = showParametersCheck->GetValue();
    showParamTypesCheck->Enable(on);
    gShowParamsDefault = on;
}

void umlClassDlg::OnShowParamTypes(wxCommandEvent&) {
    gShowParamTypesDefault = showParamTypesCheck->GetValue();
}

// The notebooks.

void umlClassDlg::OnMainPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    if (event.GetSelection() == 2)
        operationNotebook->SetSelection(0);
}

void umlClassDlg::OnOperationPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    const int page = event.GetSelection();
    if (page < 0 || page >= static_cast<int>(operationNotebook->GetPageCount()))
        return;
    wxWindow* shown = operationNotebook->GetPage(page);
    // Parameters and description belong to an operation: without one their page is locked.
    shown->Enable(page == 0 || selOperation != -1);
}
