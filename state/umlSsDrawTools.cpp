#include "state/umlSsDrawTools.h"

#include "framework/myDrawable.h"
#include "framework/myDrawableView.h"

myDrawStyle gSsStyle;

bool umlSsIsVisible(myDrawableViewInterface& view) {
    int left, right, top, bottom;
    view.GetModel()->GetBounds(&left, &right, &top, &bottom);
    return myDrawStyle::IsInClip(view, left, right, top, bottom);
}
