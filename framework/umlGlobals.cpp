/*
 * Defines the shared drawing settings: no context, no height, colours on, zoom one.
 */
#include "framework/umlGlobals.h"

wxDC* gCurrentDC = nullptr;
int gDrawingHeight = 0;
bool gUseColors = true;
bool gResizeableDialogs = false;
double gZoomScale = 1.0;
double gDefaultZoomScale = 1.0;
