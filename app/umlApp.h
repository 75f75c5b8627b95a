#ifndef UMLAPP_H
#define UMLAPP_H

#include <wx/app.h>

// The application: starts the program (pictures, file types, configuration, main frame, tip of
// the day); the main frame ends it.
class umlApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(umlApp);

#endif
