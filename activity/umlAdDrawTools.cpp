#include "activity/umlAdDrawTools.h"

myDrawStyle gAdStyle;

int gAdCanvasHeight = 0;
