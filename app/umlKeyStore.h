#ifndef UMLKEYSTORE_H
#define UMLKEYSTORE_H

#include <string>
#include <vector>

#include <wx/string.h>

// The file-type registrations as keys under HKEY_CLASSES_ROOT, each with a default value, kept
// where the desktop reads them, under the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share):
//
//   HKEY_CLASSES_ROOT\.e              a glob *.e in the MIME type its value names
//   HKEY_CLASSES_ROOT\Plotra.t        the MIME type application/x-plotra-t of
//                                     mime/packages/plotra.xml; its value is the type's comment
//   ...\Plotra.t\DefaultIcon          the type's icon, "plotra": the program's own icon, written
//                                     to icons/hicolor/32x32/apps/plotra.png
//   ...\Plotra.t\shell\open\command   the type listed in applications/plotra.desktop; its value,
//                                     "\"program\" \"%1\"", becomes the entry's Exec line
//
// A key exists when its entry is in those files. The store reads them when it is made; changes
// stay in memory until Flush writes the files. Only keys of these four forms can be held.
class umlKeyStore {
public:
    umlKeyStore();

    // Whether the key exists and may be changed (its files and their folders are writable).
    bool Open(const wxString& key) const;
    // Makes the key, with the keys above it; an existing key is no error.
    bool Create(const wxString& key);
    // Sets the default value of an existing key.
    bool SetValue(const wxString& key, const wxString& value);
    // Writes every file whose content changed; a file that cannot be written is logged as an
    // error. False when one could not be written.
    bool Flush();

    // Where the entries are.
    static std::string MimePackage();
    static std::string DesktopEntry();
    static std::string IconFile();

private:
    struct FileType {
        std::string id;       // "kcd" of Plotra.kcd and application/x-plotra-kcd
        bool hasKey = false;  // Plotra.kcd exists (the type may be there only for its globs)
        std::string comment;  // its value
        bool hasIcon = false; // Plotra.kcd\DefaultIcon
        bool opens = false;   // Plotra.kcd\shell\open\command
    };
    struct Extension {
        std::string ext;  // "kcd" of .kcd
        std::string type; // the id of the file type its value names; empty until it has one
    };

    enum class Kind { None, Extension, Type, Icon, Command };
    struct KeyName {
        Kind kind = Kind::None; // None: a key the desktop has no place for
        std::string part;       // the extension, or the id of the file type
    };

    static KeyName ParseKey(const wxString& key);
    void Load();
    bool Has(const KeyName& name) const;
    FileType& TypeOf(const std::string& id);
    const FileType* FindType(const std::string& id) const;
    const Extension* FindExtension(const std::string& ext) const;
    std::string RenderMimePackage() const;
    std::string RenderDesktopEntry() const;

    std::vector<FileType> types; // in the order of the file
    std::vector<Extension> extensions;
    std::string exec; // the desktop entry's Exec value, escaped as in the file
};

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string umlUserDataHome();

// Tells the desktop that the registrations changed: rebuilds its MIME and desktop-entry caches
// of the user's data folder with update-mime-database and update-desktop-database. A tool that
// is not installed is skipped without a word.
void umlNotifyAssocChanged();

#endif
