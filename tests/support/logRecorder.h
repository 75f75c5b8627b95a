/*
 * Makes itself the active wx log target on construction and appends each message with a newline.
 * It restores the previous target on destruction, so nested recorders must end in reverse order.
 */
#ifndef TESTS_LOGRECORDER_H
#define TESTS_LOGRECORDER_H

#include <string>

#include <wx/log.h>

#include "framework/myTextConv.h"

// Collects what wx logs while it lives.
class LogRecorder : public wxLog {
public:
    LogRecorder() : previous(wxLog::SetActiveTarget(this)) {}
    ~LogRecorder() override { wxLog::SetActiveTarget(previous); }

    std::string Text() const { return text; }

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override {
        text += myFromGui(message) + "\n";
    }

private:
    wxLog* previous;
    std::string text;
};

#endif
