#ifndef ABOUTDLG_H
#define ABOUTDLG_H

#include "app/WxgAboutDlg.h"

// The About box: the program's name, version, author and credits, and its licence and warranty
// notes.
class aboutDlg : public WxgAboutDlg {
public:
    explicit aboutDlg(wxWindow* parent);
};

// Shows the About box modally, 50 pixels right of and below the parent's position (centred on
// the screen without a parent), and destroys it when it is closed.
void umlShowAbout(wxWindow* parent);

#endif
