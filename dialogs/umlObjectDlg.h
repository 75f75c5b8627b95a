#ifndef UMLOBJECTDLG_H
#define UMLOBJECTDLG_H

#include <string>

#include "dialogs/umlDialogText.h"
#include "dialogs/umlElementDlg.h"
#include "dialogs/umlModelFields.h"
#include "framework/myTextConv.h"

// The dialogs of an object (activity and sequence diagrams), on a layout derived from
// WxgObjectDlg, for an element with `objectName` and `className`. The bold preview shows both
// names as they were when the dialog opened, joined by the kind's separator; typing does not
// change it. Both names are stored without trailing white space. A file cannot hold an empty
// object name (it reads back as the default), so an emptied name keeps the old one; the class
// name may be emptied.
template <class Layout, class Element> class umlObjectDlg : public umlElementDlg<Layout, Element> {
protected:
    // dialogName: the class name under which the dialog's size is kept.
    umlObjectDlg(wxWindow* parent, bool resizeable, bool resetSize, const char* dialogName,
                 const char* separator)
        : umlElementDlg<Layout, Element>(parent, resizeable, resetSize, "Object Definition",
                                         dialogName),
          separator(separator) {}

    void Load() override {
        const Element& object = *this->element;
        this->previewLabel->SetLabelText(myToGui(object.objectName + separator + object.className));
        this->objectNameText->SetValue(myToGui(object.objectName));
        this->classNameText->SetValue(myToGui(object.className));
        this->Layout();
        this->objectNameText->SetFocus();
    }

    void Save() override {
        const std::string name = umlTrimmedRight(this->objectNameText->GetValue());
        if (!name.empty())
            this->element->objectName = name;
        this->element->className = umlTrimmedRight(this->classNameText->GetValue());
    }

    void Lock(bool readOnly) override {
        umlLockInputs(readOnly, {this->okButton}, {this->objectNameText, this->classNameText});
    }

private:
    const char* separator;
};

#endif
