#ifndef TESTS_MODALSCRIPT_H
#define TESTS_MODALSCRIPT_H

#include <deque>
#include <functional>

#include <wx/modalhook.h>

class wxDialog;
class wxString;

// Answers the next modal dialogs from a script, in order. Each step may fill the dialog's
// controls before it returns the id that ShowModal will give. A dialog with no step left fails
// the running test and is cancelled; steps left over at the end fail it too.
class ModalScript : public wxModalDialogHook {
public:
    using Step = std::function<int(wxDialog*)>;

    ModalScript();
    ~ModalScript() override;

    ModalScript& Answer(int id);
    // Answers a message box with id, keeping its message; a dialog of another kind fails.
    ModalScript& AnswerMessage(wxString* message, int id);
    ModalScript& Then(Step step);

    int Shown() const { return shown; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::deque<Step> steps;
    int shown = 0;
};

#endif
