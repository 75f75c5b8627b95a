/*
 * Defines the colours-in-files switch, which starts on.
 */
#include "framework/myColor.h"

bool gColorsInFiles = true;
