#ifndef UMLELEMENTDLG_H
#define UMLELEMENTDLG_H

#include <wx/dialog.h>

#include "dialogs/UmlDiagBase.h"
#include "dialogs/umlDocumentSource.h"

// The life of every element dialog, over its generated layout and the element it edits. A
// window makes each of its dialogs once and runs it for every edit: the dialog opens beside the
// main frame, shows the element, is locked in a read-only document and stores the fields on OK.
// A dialog supplies only how it shows, locks and stores its element.
template <class Layout, class Element> class umlElementDlg : public Layout, public UmlDiagBase {
public:
    // title: the dialog's caption; dialogName: its class name, under which its size is kept.
    // The size is remembered at the end when the dialog is resizeable or its size was reset.
    umlElementDlg(wxWindow* parent, bool resizeable, bool resetSize, const char* title,
                  const char* dialogName)
        : Layout(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                 umlDialogStyle(resizeable)),
          UmlDiagBase(dialogName), saveSize(resizeable || resetSize) {
        ApplyRememberedSize(this, resetSize);
    }

    ~umlElementDlg() override {
        if (saveSize)
            RememberSize(this);
    }

    // Loads the element, runs the dialog and on OK stores its fields. True when OK ended it.
    bool Edit(Element* edited) {
        element = edited;
        umlPlaceDialog(this);
        Load();
        Lock(umlCurrentDocumentIsReadOnly());
        const int result = this->ShowModal();
        if (result == wxID_OK)
            Save();
        return result == wxID_OK;
    }

    bool saveSize;

protected:
    // Shows the element's fields (and gives the first input the focus).
    virtual void Load() = 0;
    // Stores the fields into the element; runs only on OK.
    virtual void Save() = 0;
    // Disables OK and the inputs in a read-only document, enables them otherwise
    // (umlLockInputs).
    virtual void Lock(bool readOnly) = 0;

    Element* element = nullptr;
};

#endif
