#include "framework/umlGlobals.h"

wxDC* gCurrentDC = nullptr;
bool gUseColors = true;
bool gResizeableDialogs = false;
double gZoomScale = 1.0;
double gDefaultZoomScale = 1.0;
