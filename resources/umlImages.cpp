/*
 * Compiles the program's XPM pictures into one table and fills the global gImages from it. Each
 * table entry's position is also its slot in umlImages::bitmaps, so Get finds a picture by
 * searching the names in order and returns the bitmap at the same index. umlLoadImages must run
 * before Get hands out usable bitmaps; until then every slot holds a default-made bitmap.
 */
#include "resources/umlImages.h"

#include "resources/xpm/a1add.xpm"
#include "resources/xpm/a1del.xpm"
#include "resources/xpm/actor.xpm"
#include "resources/xpm/actorSys.xpm"
#include "resources/xpm/agg.xpm"
#include "resources/xpm/ass.xpm"
#include "resources/xpm/branch.xpm"
#include "resources/xpm/class.xpm"
#include "resources/xpm/confirmy.xpm"
#include "resources/xpm/copy.xpm"
#include "resources/xpm/cut.xpm"
#include "resources/xpm/delete.xpm"
#include "resources/xpm/dep.xpm"
#include "resources/xpm/directry.xpm"
#include "resources/xpm/down.xpm"
#include "resources/xpm/dummy.xpm"
#include "resources/xpm/dupl.xpm"
#include "resources/xpm/file1.xpm"
#include "resources/xpm/file2.xpm"
#include "resources/xpm/file3.xpm"
#include "resources/xpm/file4.xpm"
#include "resources/xpm/floppy.xpm"
#include "resources/xpm/folder1.xpm"
#include "resources/xpm/folder3.xpm"
#include "resources/xpm/fork.xpm"
#include "resources/xpm/gen.xpm"
#include "resources/xpm/getsuper.xpm"
#include "resources/xpm/mess.xpm"
#include "resources/xpm/new.xpm"
#include "resources/xpm/note.xpm"
#include "resources/xpm/notel.xpm"
#include "resources/xpm/obj.xpm"
#include "resources/xpm/open.xpm"
#include "resources/xpm/pack.xpm"
#include "resources/xpm/paste.xpm"
#include "resources/xpm/plotra.xpm"
#include "resources/xpm/rect.xpm"
#include "resources/xpm/send.xpm"
#include "resources/xpm/start.xpm"
#include "resources/xpm/state.xpm"
#include "resources/xpm/swimlane.xpm"
#include "resources/xpm/text.xpm"
#include "resources/xpm/trans.xpm"
#include "resources/xpm/uclink.xpm"
#include "resources/xpm/ucrel.xpm"
#include "resources/xpm/up.xpm"
#include "resources/xpm/usecase.xpm"
#include "resources/xpm/zoomdef.xpm"
#include "resources/xpm/zoomin.xpm"
#include "resources/xpm/zoomout.xpm"

// The single instance every caller reads; it holds empty bitmaps until umlLoadImages fills it.
umlImages gImages;

namespace {

// One picture: the name Get looks it up by and the XPM data its bitmap is made from.
struct Picture {
    const char* name;
    const char* const* xpm;
};

// In loading order.
const Picture kPictures[] = {
    {"dummy", dummy_xpm},
    {"a1add", a1add_xpm},
    {"a1del", a1del_xpm},
    {"agg", agg_xpm},
    {"ass", ass_xpm},
    {"open", open_xpm},
    {"class", class_xpm},
    {"dep", dep_xpm},
    {"down", down_xpm},
    {"floppy", floppy_xpm},
    {"gen", gen_xpm},
    {"note", note_xpm},
    {"notel", notel_xpm},
    {"text", text_xpm},
    {"rect", rect_xpm},
    {"pack", pack_xpm},
    {"up", up_xpm},
    {"zoomin", zoomin_xpm},
    {"zoomout", zoomout_xpm},
    {"zoomdef", zoomdef_xpm},
    {"new", new_xpm},
    {"confirmy", confirmy_xpm},
    {"getsuper", getsuper_xpm},
    {"cut", cut_xpm},
    {"copy", copy_xpm},
    {"paste", paste_xpm},
    {"delete", delete_xpm},
    {"folder1", folder1_xpm},
    {"folder3", folder3_xpm},
    {"file1", file1_xpm},
    {"file2", file2_xpm},
    {"file3", file3_xpm},
    {"file4", file4_xpm},
    {"directry", directry_xpm},
    {"obj", obj_xpm},
    {"mess", mess_xpm},
    {"state", state_xpm},
    {"trans", trans_xpm},
    {"start", start_xpm},
    {"send", send_xpm},
    {"fork", fork_xpm},
    {"swimlane", swimlane_xpm},
    {"branch", branch_xpm},
    {"actor", actor_xpm},
    {"actorSys", actorSys_xpm},
    {"usecase", usecase_xpm},
    {"uclink", uclink_xpm},
    {"ucrel", ucrel_xpm},
    {"dupl", dupl_xpm},
};

// Ties the table's length to the 49 slots of umlImages::bitmaps, so that every index Get and
// umlLoadImages use stays inside the array. A picture added without growing the array fails to
// compile here.
static_assert(sizeof kPictures / sizeof kPictures[0] == 49, "the program has 49 bitmaps");

} // namespace

// Taken from the table itself, so by the assertion above it always equals the array's length.
int umlImages::Count() {
    return static_cast<int>(sizeof kPictures / sizeof kPictures[0]);
}

// There is no range check: index must lie between 0 and Count() - 1.
const char* umlImages::Name(int index) {
    return kPictures[index].name;
}

// Compares the name with each entry in table order and returns the first match. For example,
// "copy" is entry 24, so bitmaps[24] is returned after 25 comparisons; an unknown name costs all
// 49.
const wxBitmap& umlImages::Get(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (name == kPictures[i].name)
            return bitmaps[i];
    // wxNullBitmap is a library global, so the reference stays valid after the call returns.
    return wxNullBitmap;
}

void umlLoadImages() {
    for (int i = 0; i < umlImages::Count(); ++i) {
        gImages.bitmaps[i] = wxBitmap(kPictures[i].xpm);
        // The icon is loaded right after entry 0, in the order the header gives. "plotra" is not
        // in the table, so it is made from its own XPM.
        if (i == 0)
            gImages.icon.CopyFromBitmap(wxBitmap(plotra_xpm));
    }
}
