/*
 * Supplies the program's entry point, which creates and runs umlApp.
 */
#include "app/umlApp.h"

wxIMPLEMENT_APP(umlApp);
