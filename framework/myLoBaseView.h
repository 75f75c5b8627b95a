#ifndef MYLOBASEVIEW_H
#define MYLOBASEVIEW_H

#include "framework/myDrawableView.h"

// Common bases of the layout views and of every diagram kind's view interfaces.
class myLoBaseViewInterface : public virtual myDrawableViewInterface {};

class myLoBaseView : public myDrawableView, public virtual myLoBaseViewInterface {
public:
    explicit myLoBaseView(myDrawable* model) : myDrawableView(model) {}
};

#endif
