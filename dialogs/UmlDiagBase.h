#ifndef UMLDIAGBASE_H
#define UMLDIAGBASE_H

#include <string>

class wxWindow;

// The size memory every element dialog mixes in: the dialog's outer size under "/Dialogs", as
// <name>Width and <name>Height, so a dialog the user enlarged opens at that size next time.
class UmlDiagBase {
public:
    // name: the dialog's class name, the prefix of its two keys.
    explicit UmlDiagBase(const char* dialogName);

    // Reads the two keys into width and height; true only when both exist. Leaves the
    // configuration's path at "/Dialogs".
    bool RestoreSize();
    // Writes both keys, unless the size is the one RestoreSize read.
    void SaveSize(int w, int h);

    // The constructor's part of the pattern: unless resetSize, the remembered size replaces the
    // generated one (also for dialogs that cannot be resized).
    void ApplyRememberedSize(wxWindow* dialog, bool resetSize);
    // The destructor's part: remembers the dialog's current outer size.
    void RememberSize(const wxWindow* dialog);

    std::string name;
    int width;
    int height;
};

#endif
