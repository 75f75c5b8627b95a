/*
 * Registers the program's file types as four keys per extension, kept in umlKeyStore. Checking
 * only opens the keys; registering creates each key and sets its value, then flushes.
 * umlCheckFileTypes rewrites every type at the first missing one, and the desktop is notified once
 * after all of them.
 */
#include "app/umlFileTypes.h"

#include <vector>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/umlKeyStore.h"

namespace {

struct FileKind {
    const char* ext;
    const char* typeName;
};

// In the order they are tested and written.
const FileKind kFileKinds[] = {
    {"kpj", "Plotra Project"},          {"kcd", "Plotra Class Diagram"},
    {"ksd", "Plotra Sequence Diagram"}, {"kss", "Plotra State Diagram"},
    {"kad", "Plotra Activity Diagram"}, {"kud", "Plotra Use Case Diagram"},
};

// Appended after a comma to the executable's path in the DefaultIcon value.
const wxString kIconIndex = "0";

struct Key {
    wxString name;
    wxString value;
};

// The four keys of an extension with their default values, in the order they are opened and
// written.
std::vector<Key> KeysOf(const wxString& ext, const wxString& typeName, const wxString& exePath,
                        const wxString& iconIndex) {
    // For extension "kad", the file type name is the program's name, a dot and "kad". The
    // extension key names that type, and the type's own keys hold its label, its icon and its open
    // command.
    const wxString type = "Plotra." + ext;
    const wxString root = "HKEY_CLASSES_ROOT\\";
    return {
        {root + "." + ext, type},
        {root + type, typeName},
        {root + type + "\\DefaultIcon", exePath + "," + iconIndex},
        {root + type + "\\shell\\open\\command", "\"" + exePath + "\" \"%1\""},
    };
}

wxString ExecutablePath() {
    return wxStandardPaths::Get().GetExecutablePath();
}

} // namespace

bool umlIsFileTypeRegistered(const wxString& ext, const wxString& typeName, const wxString& exePath,
                             const wxString& iconIndex) {
    // Silences logging while probing, so a missing key is not reported to the user.
    wxLogNull quiet;
    const umlKeyStore store;
    for (const Key& key : KeysOf(ext, typeName, exePath, iconIndex))
        if (!store.Open(key.name))
            return false;
    return true;
}

void umlRegisterFileType(const wxString& ext, const wxString& typeName, const wxString& exePath,
                         const wxString& iconIndex) {
    umlKeyStore store;
    // Every key is attempted even if an earlier one failed; failures are logged by the store.
    for (const Key& key : KeysOf(ext, typeName, exePath, iconIndex)) {
        store.Create(key.name);
        store.SetValue(key.name, key.value);
    }
    store.Flush();
}

void umlRegisterFileTypes() {
    const wxString exePath = ExecutablePath();
    for (const FileKind& kind : kFileKinds)
        umlRegisterFileType(kind.ext, wxGetTranslation(kind.typeName), exePath, kIconIndex);
    umlNotifyAssocChanged();
}

void umlCheckFileTypes() {
    const wxString exePath = ExecutablePath();
    for (const FileKind& kind : kFileKinds) {
        if (!umlIsFileTypeRegistered(kind.ext, kind.typeName, exePath, kIconIndex)) {
            // One missing type rewrites all six, and returning here keeps that to a single pass.
            umlRegisterFileTypes();
            return;
        }
    }
}
