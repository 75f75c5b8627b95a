#ifndef UMLVALUESDLG_H
#define UMLVALUESDLG_H

#include <string>
#include <vector>

#include "dialogs/layout/WxgUmlValuesDlg.h"

// The editor of one predefined-values list. Every button changes the list at once (nothing is
// undone by closing), and the list box is refilled from the list after each change, so the
// two never disagree. The buttons act on the selected position, never on the text shown.
class umlValuesDlg : public WxgUmlValuesDlg {
public:
    explicit umlValuesDlg(wxWindow* parent);

    // Shows the list of kind (1 to 9) until the user closes the editor. In select mode Cancel
    // is offered too, and OK answers the selected value ("" when none is); otherwise, and for a
    // kind without a list (which is not shown), the answer is null. The answer stays valid
    // until the next select-mode run ends with OK.
    const char* Run(int kind, bool selectMode);
    // Refills the list box with the list of kind, in order, with nothing selected.
    void FillList(int kind);

private:
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);

    // The values of the list being edited, in order.
    std::vector<std::string> Values() const;
    // The selected position among values; -1 when none of them is selected.
    int Selection(const std::vector<std::string>& values) const;

    int kind = 0;

    wxDECLARE_EVENT_TABLE();
};

// The editor while umlShowValuesDlg runs it; null otherwise.
extern umlValuesDlg* gValuesDlg;

// Opens the editor on the list of kind, 50 pixels right of and below parent, runs it once and
// deletes it; answers what umlValuesDlg::Run answered.
const char* umlShowValuesDlg(wxWindow* parent, int kind, bool selectMode);

#endif
