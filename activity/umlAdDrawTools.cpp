/*
 * Defines the activity drawing style, and lane height as an alias of the drawing height.
 */
#include "activity/umlAdDrawTools.h"

myDrawStyle gAdStyle;

int& gAdCanvasHeight = gDrawingHeight;
