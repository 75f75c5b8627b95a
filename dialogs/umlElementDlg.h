#ifndef UMLELEMENTDLG_H
#define UMLELEMENTDLG_H

#include <initializer_list>

#include <wx/dialog.h>

#include "dialogs/UmlDiagBase.h"

class wxTextCtrl;

// The window style of an element dialog; resizeable ones get a resize border.
long umlDialogStyle(bool resizeable);

// Element dialogs open at the parent's top-left corner plus (30, 30), whatever the user did
// with them the time before.
void umlPlaceDialog(wxWindow* dialog);

// Gives every page of every notebook in window the size of its notebook's page area and lays it
// out, outer notebooks first. GTK sizes the hidden pages of a notebook too when a dialog is
// shown, at the sizes their controls last had; a page never shown still has its first tiny size,
// and a notebook on it, given less room than its tabs need, makes GTK complain.
void umlLayOutPages(wxWindow* window);

// True when the main frame shows a document and that document is read-only; the dialogs are
// then locked. Without a main frame or a document they are editable.
bool umlCurrentDocumentIsReadOnly();

// The read-only lock, set both ways on every run: inputs are enabled and texts editable
// exactly when the document may be changed. Texts stay enabled so they can still be scrolled
// and selected.
void umlLockInputs(bool readOnly, std::initializer_list<wxWindow*> inputs,
                   std::initializer_list<wxTextCtrl*> texts = {});

// The life of every element dialog, over its generated layout and the element it edits. A
// window makes each of its dialogs once and runs it for every edit: the dialog opens beside the
// main frame, shows the element, is readied for the user, is locked in a read-only document and
// stores the fields on OK. A dialog supplies only how it shows, readies, locks and stores its
// element.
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
        Prepare();
        Lock(umlCurrentDocumentIsReadOnly());
        umlLayOutPages(this);
        const int result = this->ShowModal();
        if (result == wxID_OK)
            Save();
        return result == wxID_OK;
    }

    bool saveSize;

protected:
    // Shows the element's fields.
    virtual void Load() = 0;
    // Readies the controls for the user, after Load and before the lock: shows the first page
    // of a notebook, selects the text of the first input, gives an input the focus. Nothing by
    // default.
    virtual void Prepare() {}
    // Stores the fields into the element; runs only on OK.
    virtual void Save() = 0;
    // Disables OK and the inputs in a read-only document, enables them otherwise
    // (umlLockInputs).
    virtual void Lock(bool readOnly) = 0;

    Element* element = nullptr;
};

#endif
