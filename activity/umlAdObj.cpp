/*
 * Casts a drawable to its activity layer; null when it has none.
 */
#include "activity/umlAdObj.h"

#include "framework/myDrawable.h"

umlAdObj* umlToAdObj(myDrawable* object) {
    return dynamic_cast<umlAdObj*>(object);
}
