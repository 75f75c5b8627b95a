#ifndef UMLUDUSECASEDLG_H
#define UMLUDUSECASEDLG_H

#include "dialogs/umlNameTextDlg.h"
#include "usecase/layout/WxgUmlUdUseCaseDlg.h"
#include "usecase/umlUdNodes.h"

// Edits the name and the activities of a use case.
class umlUdUseCaseDlg : public umlNameTextDlg<WxgUmlUdUseCaseDlg, umlUdUseCase, &umlUdUseCase::name,
                                              &umlUdUseCase::activities> {
public:
    umlUdUseCaseDlg(wxWindow* parent, bool resizeable, bool resetSize);

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
