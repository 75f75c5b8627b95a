/*
 * Non-template helpers used by umlElementDlg::Edit: the window style, the opening position, the
 * sizing of notebook pages before showing, the read-only test and the input lock.
 */
#include "dialogs/umlElementDlg.h"

#include <wx/bookctrl.h>
#include <wx/textctrl.h>

#include "framework/UmlDiagram.h"
#include "windows/umlWindowHost.h"

long umlDialogStyle(bool resizeable) {
    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (resizeable)
        style |= wxRESIZE_BORDER;
    return style;
}

void umlPlaceDialog(wxWindow* dialog) {
    wxWindow* parent = dialog->GetParent();
    if (!parent)
        return;
    // Example: a parent at (100, 200) puts the dialog at (130, 230).
    const wxPoint at = parent->GetPosition();
    dialog->Move(at.x + 30, at.y + 30);
}

void umlLayOutPages(wxWindow* window) {
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window)) {
        // The page area is the notebook's size less what the notebook adds around a zero-sized
        // page, that is, its tabs and borders.
        const wxSize area = book->GetSize() - book->CalcSizeFromPage(wxSize(0, 0));
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            wxWindow* page = book->GetPage(i);
            page->SetSize(area);
            page->Layout();
        }
    }
    // Recursing into every child, including the pages just sized, reaches notebooks nested in
    // pages only after their outer notebook has been sized.
    for (wxWindow* child : window->GetChildren())
        umlLayOutPages(child);
}

bool umlCurrentDocumentIsReadOnly() {
    // With no window host or no current document, the dialogs stay editable.
    UmlDiagram* document = gWindowHost ? gWindowHost->GetCurrentDocument() : nullptr;
    return document && document->IsReadOnly();
}

void umlLockInputs(bool readOnly, std::initializer_list<wxWindow*> inputs,
                   std::initializer_list<wxTextCtrl*> texts) {
    for (wxWindow* input : inputs)
        input->Enable(!readOnly);
    for (wxTextCtrl* text : texts)
        text->SetEditable(!readOnly);
}
