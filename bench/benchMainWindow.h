#ifndef BENCH_BENCHMAINWINDOW_H
#define BENCH_BENCHMAINWINDOW_H

// What the bench programs that run the program's main window share: wxWidgets started as the
// program starts it, and the events waiting handled. Include it in one file of a program only (it
// defines the program's application).

#include <cstdio>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "resources/umlImages.h"

class benchMainWindowApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(benchMainWindowApp);

// Starts wxWidgets under the program's name, with its image handlers and pictures, logging
// nothing; false, saying why, without a display.
inline bool benchStartWx(char* program) {
    static int wxArgc = 1;
    static char* wxArgv[] = {program, nullptr};
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "Cannot start wxWidgets: run under xvfb-run.\n");
        return false;
    }
    wxTheApp->SetAppName("Plotra");
    wxInitAllImageHandlers();
    umlLoadImages();
    wxLog::EnableLogging(false);
    return true;
}

inline void benchStopWx() {
    wxTheApp->OnExit();
    wxEntryCleanup();
}

// The events waiting handled, as the program's loop handles them between two commands.
inline void benchSettle() {
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
}

#endif
