/*
 * Runs the editor of a predefined-values list, either to change the list or to pick a value from
 * it. Run sets the title, widens the dialog if needed, fills the list box and shows it modally.
 * Each button handler reads the list's values, finds the selected position, changes the list
 * through umlGetValues(kind) and refills the box. The kind set by Run is the list every handler
 * works on. umlShowValuesDlg creates, runs and deletes one editor per call.
 */
#include "dialogs/umlValuesDlg.h"

#include <string>
#include <vector>

#include <wx/textdlg.h>

#include "classdiagram/umlValues.h"
#include "dialogs/umlDialogText.h"
#include "framework/myTextConv.h"

umlValuesDlg* gValuesDlg = nullptr;

wxBEGIN_EVENT_TABLE(umlValuesDlg, WxgUmlValuesDlg)
    EVT_BUTTON(ID_ADD, umlValuesDlg::OnAdd)
    EVT_BUTTON(ID_DELETE, umlValuesDlg::OnDelete)
    EVT_BUTTON(ID_UP, umlValuesDlg::OnMoveUp) EVT_BUTTON(ID_DOWN, umlValuesDlg::OnMoveDown)
wxEND_EVENT_TABLE()

umlValuesDlg::umlValuesDlg(wxWindow* parent)
    : WxgUmlValuesDlg(parent, wxID_ANY, "Values", wxDefaultPosition, wxDefaultSize,
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {}

const char* umlValuesDlg::Run(int runKind, bool selectMode) {
    kind = runKind;
    const umlValues* list = umlGetValues(kind);
    if (!list)
        return nullptr;
    titleLabel->SetLabelText(myToGui(list->GetTitle()));
    // The longer titles do not fit the editor's width in every font: widen it just enough to
    // show the whole title, then centre the title anew.
    const int frameWidth = GetSize().x - GetClientSize().x;
    const int needed = GetSizer()->CalcMin().x + frameWidth;
    if (needed > GetSize().x)
        SetSize(needed, GetSize().y);
    Layout();
    FillList(kind);
    // Outside select mode, OK is the only button that closes the editor.
    if (!selectMode)
        FindWindow(wxID_CANCEL)->Hide();
    if (ShowModal() != wxID_OK || !selectMode)
        return nullptr;
    // The string is static so the returned pointer outlives the call; the next select-mode OK
    // overwrites it.
    static std::string selected;
    const std::vector<std::string> values = Values();
    const int at = Selection(values);
    selected = at < 0 ? "" : values[at];
    return selected.c_str();
}

void umlValuesDlg::FillList(int listKind) {
    umlFillValues(listKind, valueList);
}

std::vector<std::string> umlValuesDlg::Values() const {
    const char* values[umlValues::maxCount + 1];
    // Handlers run only after Run has found the list for kind, so the lookup is not checked for
    // null here.
    const int n = umlGetValues(kind)->GetArray(values);
    return std::vector<std::string>(values, values + n);
}

int umlValuesDlg::Selection(const std::vector<std::string>& values) const {
    const int selection = valueList->GetSelection();
    // A position beyond the values just read counts as no selection.
    return selection >= 0 && selection < static_cast<int>(values.size()) ? selection : -1;
}

void umlValuesDlg::OnAdd(wxCommandEvent&) {
    const wxString answer = wxGetTextFromUser("Insert new value", "Values", "", nullptr);
    // An empty answer, which is also what Cancel returns, adds nothing.
    if (answer.empty())
        return;
    // The list refuses a duplicate, a 65th value and a value its file could not read back.
    umlGetValues(kind)->Add(myFromGui(answer));
    // The box is refilled whether or not Add accepted the value.
    FillList(kind);
}

void umlValuesDlg::OnDelete(wxCommandEvent&) {
    const std::vector<std::string> values = Values();
    const int at = Selection(values);
    if (at < 0)
        return;
    umlGetValues(kind)->Remove(values[at]);
    FillList(kind);
}

void umlValuesDlg::OnMoveUp(wxCommandEvent&) {
    const std::vector<std::string> values = Values();
    const int at = Selection(values);
    // Position 0 and no selection (-1) cannot move up.
    if (at < 1)
        return;
    umlGetValues(kind)->MoveUp(values[at]);
    FillList(kind);
    // Refilling clears the selection, so the moved value is selected again at its new position.
    valueList->SetSelection(at - 1);
}

void umlValuesDlg::OnMoveDown(wxCommandEvent&) {
    const std::vector<std::string> values = Values();
    const int at = Selection(values);
    // Example: with 5 values, position 4 is the last one and stays where it is.
    if (at < 0 || at + 1 >= static_cast<int>(values.size()))
        return;
    umlGetValues(kind)->MoveDown(values[at]);
    FillList(kind);
    valueList->SetSelection(at + 1);
}

const char* umlShowValuesDlg(wxWindow* parent, int kind, bool selectMode) {
    // gValuesDlg points at the editor only while Run executes; the editor is deleted right
    // afterwards.
    gValuesDlg = new umlValuesDlg(parent);
    if (parent)
        gValuesDlg->Move(parent->GetPosition() + wxPoint(50, 50));
    const char* result = gValuesDlg->Run(kind, selectMode);
    delete gValuesDlg;
    gValuesDlg = nullptr;
    return result;
}
