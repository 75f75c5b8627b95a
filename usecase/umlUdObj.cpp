/*
 * A dynamic cast, so null and drawables that are not use case elements give null.
 */
#include "usecase/umlUdObj.h"

#include "framework/myDrawable.h"

umlUdObj* umlToUdObj(myDrawable* object) {
    return dynamic_cast<umlUdObj*>(object);
}
