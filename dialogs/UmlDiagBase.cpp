#include "dialogs/UmlDiagBase.h"

#include <wx/config.h>
#include <wx/dialog.h>

namespace {
// A corrupted configuration could hold a size nobody could use; such a size is not applied.
constexpr int smallestSize = 50;
} // namespace

UmlDiagBase::UmlDiagBase(const char* dialogName) : name(dialogName), width(0), height(0) {}

bool UmlDiagBase::RestoreSize() {
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return false;
    config->SetPath("/Dialogs");
    long value = 0;
    if (!config->Read(wxString::FromUTF8(name + "Width"), &value))
        return false;
    width = static_cast<int>(value);
    if (!config->Read(wxString::FromUTF8(name + "Height"), &value))
        return false;
    height = static_cast<int>(value);
    return true;
}

void UmlDiagBase::SaveSize(int w, int h) {
    if (w == width && h == height)
        return;
    wxConfigBase* config = wxConfigBase::Get();
    if (!config)
        return;
    config->SetPath("/Dialogs");
    config->Write(wxString::FromUTF8(name + "Width"), static_cast<long>(w));
    config->Write(wxString::FromUTF8(name + "Height"), static_cast<long>(h));
}

void UmlDiagBase::ApplyRememberedSize(wxWindow* dialog, bool resetSize) {
    if (!resetSize && RestoreSize() && width >= smallestSize && height >= smallestSize)
        dialog->SetSize(wxSize(width, height));
    // GTK's controls can need more room than the given or the remembered size leaves them; the
    // dialog then opens as large as its contents need, so that no input is cut off.
    wxSize size = dialog->GetSize();
    size.IncTo(dialog->GetBestSize());
    if (size != dialog->GetSize()) {
        dialog->SetSize(size);
        dialog->Layout();
    }
}

void UmlDiagBase::RememberSize(const wxWindow* dialog) {
    const wxSize size = dialog->GetSize();
    SaveSize(size.GetWidth(), size.GetHeight());
}
