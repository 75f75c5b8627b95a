/*
 * Defines the one drawing style that state-diagram views and state notes draw with.
 */
#include "state/umlSsDrawTools.h"

myDrawStyle gSsStyle;
