/*
 * Keeps file-type registrations, named as Windows-style registry keys, in the freedesktop files
 * the desktop reads. The constructor loads the MIME package and the desktop entry into the types
 * and extensions vectors and the exec string. Create and SetValue change only that memory: each
 * key is parsed by ParseKey and checked by Has. Flush renders the package, the desktop entry and
 * the icon from memory and writes only files whose bytes differ. umlNotifyAssocChanged then
 * rebuilds the desktop's caches over the same data folder.
 */
#include "app/umlKeyStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <tinyxml.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include "app/umlRunProgram.h"
#include "framework/mySafeFile.h"
#include "framework/myTextConv.h"
#include "framework/myXmlDepth.h"
#include "resources/umlImages.h"

namespace {

// Every key ParseKey accepts starts with exactly this prefix, compared case by case.
const std::string kRoot = "HKEY_CLASSES_ROOT\\";
const std::string kTypePrefix = "Plotra.";
const std::string kIconKey = "\\DefaultIcon";
const std::string kCommandKey = "\\shell\\open\\command";
// A type's MIME type is this prefix plus its id; Load strips the same prefix, so an id survives a
// write and a read.
const std::string kMimePrefix = "application/x-plotra-";
const char* const kMimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
const char* const kIconName = "plotra";
const int kIconSize = 32;
// What follows the quoted program in an open command: the file to open, quoted.
const std::string kOpenedFile = "\" \"%1\"";
// A package nested deeper than this is never parsed, so Load sees it as holding no types.
const int kMaxPackageDepth = 16;

// Letters and digits only: the name goes into globs, MIME types and file names.
bool IsPlainName(const std::string& name) {
    // An empty name is refused, so "Plotra." or the glob "*." yields no type and no extension.
    if (name.empty())
        return false;
    // Only ASCII letters and digits pass, so any byte of a multibyte UTF-8 character fails the
    // name.
    for (char c : name)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size check comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The id of a file-type key name such as "Plotra.kcd"; empty when it is not one.
std::string TypeIdOf(const std::string& typeKey) {
    // For example "Plotra.kcd" gives "kcd", while "Plotra." and "Other.kcd" both give "".
    if (!StartsWith(typeKey, kTypePrefix))
        return "";
    const std::string id = typeKey.substr(kTypePrefix.size());
    return IsPlainName(id) ? id : "";
}

// The program of an open command "\"program\" \"%1\"". The quotes are taken from both ends, so a
// program whose path holds quotes comes out whole.
bool ProgramOfCommand(const std::string& command, std::string* program) {
    // kOpenedFile is six characters, so the command must be longer than seven for the program to
    // have at least one character. Tracing "\"a\" \"%1\"" (eight characters), substr(1, 8 - 1 - 6)
    // gives "a".
    if (command.size() <= 1 + kOpenedFile.size() || command[0] != '"' ||
        !EndsWith(command, kOpenedFile))
        return false;
    *program = command.substr(1, command.size() - 1 - kOpenedFile.size());
    return true;
}

// A desktop-entry string value: backslashes and control characters escaped.
std::string EscapeDesktopString(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The Exec value that starts the program with the file to open: the program as one quoted
// argument (with " ` $ \ escaped and % doubled, as field codes start with it), then %f. Whatever
// the path holds, the desktop runs exactly that program, never a shell command.
std::string ExecOf(const std::string& program) {
    // For the program /opt/a%b$ this builds "/opt/a%%b\$" in quotes followed by %f.
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += "\" %f";
    // The backslashes of the quoting level are escaped again for the string level, so a quote in
    // the path is stored as \\" in the file.
    return EscapeDesktopString(quoted);
}

// The document as TinyXML prints it to a file; empty when it cannot be printed.
std::string Print(const TiXmlDocument& document) {
    char* data = nullptr;
    std::size_t size = 0;
    // The stream grows a malloc'd buffer of its own; data and size hold the printed bytes only
    // once the stream is closed, which is why the string is built after fclose.
    FILE* stream = open_memstream(&data, &size);
    if (!stream)
        return "";
    const bool printed = document.SaveFile(stream);
    std::fclose(stream);
    const std::string bytes = printed ? std::string(data, size) : std::string();
    // The buffer is the caller's to free, whether or not printing succeeded.
    std::free(data);
    return bytes;
}

// The program's icon as a PNG of the size the desktop looks for it under; empty when there is
// no icon to write.
std::string RenderIcon() {
    const wxIcon& icon = gImages.GetIcon();
    if (!icon.IsOk())
        return "";
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    wxImage image = bitmap.ConvertToImage();
    // Only an icon of another size is rescaled, so a 32 by 32 icon keeps its pixels as they are.
    if (image.GetWidth() != kIconSize || image.GetHeight() != kIconSize)
        image.Rescale(kIconSize, kIconSize, wxIMAGE_QUALITY_HIGH);
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG))
        return "";
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A slash at position zero gives the root folder rather than an empty string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Writable(const std::string& path) {
    // access fails for a file that does not exist, so this holds only for a file already there
    // whose folder is also writable.
    return access(path.c_str(), W_OK) == 0 && access(FolderOf(path).c_str(), W_OK) == 0;
}

bool MakeFolders(const std::string& folder) {
    // Each prefix ending before a slash is made in turn, starting after the leading one, so "/a/b"
    // makes "/a" and then "/a/b"; parts that exist already give EEXIST and pass.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat st;
    // EEXIST also comes from a plain file of that name, so the last part is checked to be a
    // folder.
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes the bytes unless the file holds them already. No bytes: they could not be made.
bool WriteIfChanged(const std::string& path, const std::string& bytes) {
    std::string old;
    // Identical bytes are not written again; empty bytes are never compared and fall through to
    // the logged failure.
    if (!bytes.empty() && myReadFileBytes(path, &old) && old == bytes)
        return true;
    // The short-circuit order means no folder is made when there are no bytes to write.
    const bool written =
        !bytes.empty() && MakeFolders(FolderOf(path)) &&
        mySaveFileSafely(path, [&bytes](FILE* file) {
            return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        });
    if (!written)
        wxLogError(_("Can't write '%s'"), myToGui(path));
    return written;
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    // Only spaces and tabs are removed, from both ends; an all-blank text gives "".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string umlUserDataHome() {
    std::string folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base-directory rules require.
    if (xdg && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // An unset or empty HOME falls back to the home folder wx finds.
        folder = (home && *home) ? home : std::string(wxGetHomeDir().fn_str());
        folder += "/.local/share";
    }
    // Trailing slashes go so the appended paths have single slashes; the root "/" is kept whole by
    // the size check.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string umlKeyStore::MimePackage() {
    return umlUserDataHome() + "/mime/packages/plotra.xml";
}

std::string umlKeyStore::DesktopEntry() {
    return umlUserDataHome() + "/applications/plotra.desktop";
}

std::string umlKeyStore::IconFile() {
    return umlUserDataHome() + "/icons/hicolor/32x32/apps/" + kIconName + ".png";
}

// Traces: "HKEY_CLASSES_ROOT\.kcd" gives Extension "kcd";
// "HKEY_CLASSES_ROOT\Plotra.kcd\DefaultIcon" gives Icon "kcd";
// "HKEY_CLASSES_ROOT\Plotra.kcd\shell" gives None, since its tail matches neither subkey.
umlKeyStore::KeyName umlKeyStore::ParseKey(const wxString& key) {
    std::string name = myFromGui(key);
    if (!StartsWith(name, kRoot))
        return {};
    name.erase(0, kRoot.size());
    if (StartsWith(name, ".")) {
        const std::string ext = name.substr(1);
        // A dotted name with subkeys, such as ".kcd\x", holds a backslash and so fails as a plain
        // name.
        return IsPlainName(ext) ? KeyName{Kind::Extension, ext} : KeyName{};
    }
    // For a bare type key below is npos, and substr takes the whole name.
    const std::size_t below = name.find('\\');
    const std::string id = TypeIdOf(name.substr(0, below));
    if (id.empty())
        return {};
    const std::string tail = below == std::string::npos ? "" : name.substr(below);
    if (tail.empty())
        return {Kind::Type, id};
    if (tail == kIconKey)
        return {Kind::Icon, id};
    if (tail == kCommandKey)
        return {Kind::Command, id};
    return {};
}

umlKeyStore::umlKeyStore() {
    Load();
}

// A missing id is appended, so new types go to the end and are written in that order. The
// reference points into the vector, and a later TypeOf that appends may move it.
umlKeyStore::FileType& umlKeyStore::TypeOf(const std::string& id) {
    for (FileType& type : types)
        if (type.id == id)
            return type;
    types.emplace_back();
    types.back().id = id;
    return types.back();
}

const umlKeyStore::FileType* umlKeyStore::FindType(const std::string& id) const {
    for (const FileType& type : types)
        if (type.id == id)
            return &type;
    return nullptr;
}

const umlKeyStore::Extension* umlKeyStore::FindExtension(const std::string& ext) const {
    for (const Extension& extension : extensions)
        if (extension.ext == ext)
            return &extension;
    return nullptr;
}

void umlKeyStore::Load() {
    std::string bytes;
    TiXmlDocument package;
    if (myReadFileBytes(MimePackage(), &bytes) && !myXmlNestsDeeperThan(bytes, kMaxPackageDepth))
        package.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_UTF8);
    // A document that was never parsed has no root element, so an unread or too-deep package
    // leaves root null.
    const TiXmlElement* root = package.Error() ? nullptr : package.RootElement();
    // A type's icon counts only while the PNG exists as well, so without the picture hasIcon stays
    // false.
    const bool iconThere = myIsRegularFile(IconFile());
    for (const TiXmlElement* element = root ? root->FirstChildElement("mime-type") : nullptr;
         element; element = element->NextSiblingElement("mime-type")) {
        const char* mime = element->Attribute("type");
        const std::string id = mime && StartsWith(mime, kMimePrefix)
                                   ? std::string(mime + kMimePrefix.size())
                                   : std::string();
        if (!IsPlainName(id))
            continue;
        FileType& type = TypeOf(id);
        // hasKey follows the comment element alone; a mime-type without one keeps its type only
        // for its globs.
        if (const TiXmlElement* comment = element->FirstChildElement("comment")) {
            type.hasKey = true;
            type.comment = comment->GetText() ? comment->GetText() : "";
        }
        for (const TiXmlElement* icon = element->FirstChildElement("icon"); icon;
             icon = icon->NextSiblingElement("icon")) {
            const char* name = icon->Attribute("name");
            if (name && std::strcmp(name, kIconName) == 0)
                type.hasIcon = iconThere;
        }
        for (const TiXmlElement* glob = element->FirstChildElement("glob"); glob;
             glob = glob->NextSiblingElement("glob")) {
            const char* pattern = glob->Attribute("pattern");
            // "*.kcd" gives "kcd"; "*.tar.gz" fails as a plain name, and an extension already
            // taken by an earlier type keeps its first type.
            const std::string ext = pattern && StartsWith(pattern, "*.") ? pattern + 2 : "";
            if (IsPlainName(ext) && !FindExtension(ext))
                extensions.push_back({ext, id});
        }
    }

    // Without a desktop entry exec stays empty and no type opens.
    if (!myReadFileBytes(DesktopEntry(), &bytes))
        return;
    std::vector<std::string> opened;
    bool inEntry = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only keys inside the [Desktop Entry] group count; any other group heading turns reading
        // off until that group comes back.
        if (StartsWith(line, "[")) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inEntry || equals == std::string::npos)
            continue;
        // The key is trimmed and the value loses only its leading blanks; a localized key such as
        // Exec[de] matches neither name.
        const std::string key = Trim(line.substr(0, equals));
        const std::size_t valueStart = line.find_first_not_of(" \t", equals + 1);
        const std::string value = valueStart == std::string::npos ? "" : line.substr(valueStart);
        if (key == "Exec") {
            exec = value;
        } else if (key == "MimeType") {
            // Each MimeType line replaces the earlier list, and each Exec line the earlier value,
            // so the last line of each kind wins.
            opened.clear();
            // "a;b;" gives "a" and "b", since the loop stops at the end; ";;" gives empty items,
            // which fail as plain names below.
            for (std::size_t from = 0; from < value.size();) {
                std::size_t semicolon = value.find(';', from);
                if (semicolon == std::string::npos)
                    semicolon = value.size();
                opened.push_back(value.substr(from, semicolon - from));
                from = semicolon + 1;
            }
        }
    }
    // With no Exec value no type is marked as opening, so no command key exists.
    if (exec.empty())
        return;
    for (const std::string& mime : opened) {
        const std::string id = StartsWith(mime, kMimePrefix) ? mime.substr(kMimePrefix.size()) : "";
        if (IsPlainName(id))
            TypeOf(id).opens = true;
    }
}

bool umlKeyStore::Open(const wxString& key) const {
    const KeyName name = ParseKey(key);
    if (!Has(name))
        return false;
    switch (name.kind) {
    case Kind::Icon:
        // An icon key lives in the package's icon element and in the PNG, so both must be
        // writable; extension and type keys live in the package alone.
        return Writable(MimePackage()) && Writable(IconFile());
    case Kind::Command:
        return Writable(DesktopEntry());
    default:
        return Writable(MimePackage());
    }
}

bool umlKeyStore::Has(const KeyName& name) const {
    const FileType* type = FindType(name.part);
    switch (name.kind) {
    case Kind::Extension:
        // For Extension the part is an extension, not a type id, so the type looked up above goes
        // unused.
        return FindExtension(name.part) != nullptr;
    case Kind::Type:
        return type && type->hasKey;
    case Kind::Icon:
        return type && type->hasIcon;
    case Kind::Command:
        return type && type->opens;
    case Kind::None:
        break;
    }
    return false;
}

bool umlKeyStore::Create(const wxString& key) {
    const KeyName name = ParseKey(key);
    if (name.kind == Kind::None) {
        wxLogError(_("Can't create registry key '%s'"), key);
        return false;
    }
    if (name.kind == Kind::Extension) {
        if (!FindExtension(name.part))
            extensions.push_back({name.part, ""});
        return true;
    }
    // Like the registry, a key is made with the keys above it.
    FileType& type = TypeOf(name.part);
    type.hasKey = true;
    type.hasIcon = type.hasIcon || name.kind == Kind::Icon;
    type.opens = type.opens || name.kind == Kind::Command;
    return true;
}

bool umlKeyStore::SetValue(const wxString& key, const wxString& value) {
    const KeyName name = ParseKey(key);
    const std::string text = myFromGui(value);
    // Only an existing key, as Has finds it, can take a value; a key of kind None always fails.
    bool set = Has(name);
    if (set && name.kind == Kind::Extension) {
        // The value must be a type key name such as "Plotra.kcd"; TypeOf makes that type, without
        // hasKey, so its globs have a mime-type element to go in.
        const std::string id = TypeIdOf(text);
        set = !id.empty();
        if (set) {
            TypeOf(id);
            for (Extension& extension : extensions)
                if (extension.ext == name.part)
                    extension.type = id;
        }
    } else if (set && name.kind == Kind::Type) {
        TypeOf(name.part).comment = text;
    } else if (set && name.kind == Kind::Command) {
        std::string program;
        // A value not of the form "\"program\" \"%1\"" is refused and leaves exec as it was.
        set = ProgramOfCommand(text, &program);
        if (set)
            exec = ExecOf(program);
    }
    // The icon key's value, the executable with the index of its first icon, names the program's
    // own icon, which is the one the entry names and the picture the store writes.
    if (!set)
        wxLogError(_("Can't set value of '%s'"), key);
    return set;
}

bool umlKeyStore::Flush() {
    bool written = true;
    if (!types.empty())
        written = WriteIfChanged(MimePackage(), RenderMimePackage()) && written;
    bool opens = false;
    bool hasIcon = false;
    for (const FileType& type : types) {
        opens = opens || type.opens;
        hasIcon = hasIcon || type.hasIcon;
    }
    // The entry is written only once some type opens and an Exec value is known.
    if (opens && !exec.empty())
        written = WriteIfChanged(DesktopEntry(), RenderDesktopEntry()) && written;
    // A type whose icon key was created makes the PNG be rendered and written.
    if (hasIcon)
        written = WriteIfChanged(IconFile(), RenderIcon()) && written;
    return written;
}

std::string umlKeyStore::RenderMimePackage() const {
    TiXmlDocument document;
    // The document takes ownership of every node linked into it and deletes them with itself.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("mime-info");
    root->SetAttribute("xmlns", kMimeNamespace);
    document.LinkEndChild(root);
    for (const FileType& type : types) {
        auto* element = new TiXmlElement("mime-type");
        element->SetAttribute("type", kMimePrefix + type.id);
        // The comment element is written only for types with hasKey, so reading the package back
        // gives the same hasKey.
        if (type.hasKey) {
            auto* comment = new TiXmlElement("comment");
            comment->LinkEndChild(new TiXmlText(type.comment));
            element->LinkEndChild(comment);
        }
        if (type.hasIcon) {
            auto* icon = new TiXmlElement("icon");
            icon->SetAttribute("name", kIconName);
            element->LinkEndChild(icon);
        }
        for (const Extension& extension : extensions) {
            if (extension.type != type.id)
                continue;
            auto* glob = new TiXmlElement("glob");
            glob->SetAttribute("pattern", "*." + extension.ext);
            element->LinkEndChild(glob);
        }
        root->LinkEndChild(element);
    }
    return Print(document);
}

std::string umlKeyStore::RenderDesktopEntry() const {
    std::string mimeTypes;
    for (const FileType& type : types)
        if (type.opens)
            mimeTypes += kMimePrefix + type.id + ";";
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Plotra\n"
           "GenericName=UML Diagram Editor\n"
           "Comment=Draw UML diagrams\n"
           "Icon=" +
           std::string(kIconName) +
           "\n"
           "Exec=" +
           exec +
           "\n"
           "Terminal=false\n"
           "Categories=Development;\n"
           "MimeType=" +
           mimeTypes + "\n";
}

void umlNotifyAssocChanged() {
    const std::string home = umlUserDataHome();
    // Output goes to /dev/null; the folders given are the ones Flush writes under.
    umlRunProgram({"update-mime-database", home + "/mime"}, "/dev/null");
    umlRunProgram({"update-desktop-database", home + "/applications"}, "/dev/null");
}
