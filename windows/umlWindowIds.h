#ifndef UMLWINDOWIDS_H
#define UMLWINDOWIDS_H

// Command ids of the diagram windows' menus, popups and tool bars. The main frame's View and File
// menus hand some of them on to the current window, so both use these names.
enum {
    ID_MORE_PAGE_HORZ = 6023,
    ID_MORE_PAGE_VERT = 6024,
    ID_PAGE_NORMAL = 6025,
    ID_REFRESH = 6026,
    ID_PRINT_BW = 6027,
    ID_FIX_DEFAULT_ZOOM = 6037,
    ID_STANDARD_FONT = 6040,
    ID_NOTES_FONT = 6041,
    ID_EXPORT_IMAGE = 6042,
    ID_EXPORT_JPEG = 6043,
    ID_EXPORT_BMP = 6044,
    ID_EXPORT_JPEG_ROTATED = 6045,
    ID_EXPORT_BMP_ROTATED = 6046,
    ID_EXPORT_SNAPSHOT = 6047,
    ID_SNAPSHOT_JPEG = 6048,
    ID_SNAPSHOT_BMP = 6049,
    ID_SNAPSHOT_JPEG_ROTATED = 6050,
    ID_SNAPSHOT_BMP_ROTATED = 6051,
    ID_EDIT_OBJECT = 6052,
    ID_ELEMENT_COLORS = 6053,
    ID_BACKGROUND_COLOUR = 6054,
    ID_FOREGROUND_COLOUR = 6055,
    ID_ZOOM_IN = 6056,
    ID_ZOOM_OUT = 6057,
    ID_ZOOM_DEFAULT = 6058,
    ID_COPY_TO_CLIPBOARD = 6059,
    ID_READONLY = 6060,
    // Shared by every submenu entry that is not itself a command; within the range of ids the
    // toolkit accepts for menu items.
    ID_SUBMENU = 6999,
};

#endif
