#ifndef UMLNAMETEXTDLG_H
#define UMLNAMETEXTDLG_H

#include <string>

#include "dialogs/umlDialogText.h"
#include "dialogs/umlElementDlg.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

// The dialogs of an element with a name and a multi-line text (actor, use case, state), on a
// layout derived from WxgNameTextDlg; Name and Text are the element's fields they edit. The name
// opens selected, so that typing replaces it, and is stored without trailing white space; a
// name emptied in the dialog keeps the old one, as the file reader would turn an empty name
// back into the default. The text is stored exactly as typed.
template <class Layout, class Element, std::string Element::*Name, std::string Element::*Text>
class umlNameTextDlg : public umlElementDlg<Layout, Element> {
public:
    using umlElementDlg<Layout, Element>::umlElementDlg;

protected:
    void Load() override {
        this->nameText->SetValue(myToGui(this->element->*Name));
        this->text->SetValue(myToGui(this->element->*Text));
        this->nameText->SetSelection(-1, -1);
        this->nameText->SetFocus();
    }

    void Save() override {
        const std::string name = umlTrimmedRight(this->nameText->GetValue());
        if (!name.empty())
            this->element->*Name = name;
        this->element->*Text = myFromGui(this->text->GetValue());
    }

    void Lock(bool readOnly) override {
        umlLockInputs(readOnly, {this->okButton}, {this->nameText, this->text});
    }
};

#endif
