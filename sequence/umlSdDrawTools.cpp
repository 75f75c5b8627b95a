/*
 * Holds the shared sequence style and ties lifeline height to drawing height.
 */
#include "sequence/umlSdDrawTools.h"

myDrawStyle gSdStyle;

int& gSdCanvasHeight = gDrawingHeight;
