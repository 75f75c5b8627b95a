#include "usecase/umlUdUcLinkDlg.h"

#include "dialogs/umlDialogText.h"
#include "dialogs/umlModelFields.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"

wxBEGIN_EVENT_TABLE(umlUdUcLinkDlg, WxgUmlUdUcLinkDlg)
wxEND_EVENT_TABLE()

namespace {

// The name of whichever end of the link is a Named element, the start looked at first: a link
// may be drawn from the use case to the actor, and it joins the same two either way.
template <class Named> wxString NameAtEitherEnd(const umlUdUseCaseLink& link) {
    const myLoNode* end =
        dynamic_cast<const Named*>(link.GetStart()) ? link.GetStart() : link.GetEnd();
    return umlNameOf<Named>(end);
}

} // namespace

umlUdUcLinkDlg::umlUdUcLinkDlg(wxWindow* parent, bool resizeable, bool resetSize)
    : umlElementDlg(parent, resizeable, resetSize, "Use Case Link", "umlUdUcLinkDlg") {}

void umlUdUcLinkDlg::Load() {
    actorNameLabel->SetLabelText(NameAtEitherEnd<umlUdActor>(*element));
    useCaseNameLabel->SetLabelText(NameAtEitherEnd<umlUdUseCase>(*element));
    // The names' widths changed.
    Layout();
    actionText->SetValue(myToGui(element->action));
    actionText->SetFocus();
}

void umlUdUcLinkDlg::Save() {
    element->action = umlTrimmedRight(actionText->GetValue());
}

void umlUdUcLinkDlg::Lock(bool readOnly) {
    umlLockInputs(readOnly, {okButton}, {actionText});
}
