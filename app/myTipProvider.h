#ifndef MYTIPPROVIDER_H
#define MYTIPPROVIDER_H

#include <wx/tipdlg.h>

// The tips of the day, in the order they are shown.
extern const char* const gTips[];

// Feeds the tip-of-the-day dialog from gTips, going round the table; GetCurrentTip is the index
// of the tip the next GetTip returns.
class myTipProvider : public wxTipProvider {
public:
    // Registers itself as gTipProvider. A start index outside the table starts at the first tip
    // (the index comes from a configuration a user may have edited).
    explicit myTipProvider(size_t start);

    wxString GetTip() override;

private:
    const char* const* tips;
    int count;
};

// The one tip provider, made by the main frame; it lives until the program ends.
extern myTipProvider* gTipProvider;

#endif
