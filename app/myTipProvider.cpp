/*
 * Holds the fixed tip texts and walks them round for the tip-of-the-day dialog. The constructor
 * clamps the starting index into the table and registers the single instance globally. Each GetTip
 * returns the tip at the current index, then moves the index on and wraps it to 0 after the last
 * tip. The index inherited from wxTipProvider therefore always names the tip shown next.
 */
#include "app/myTipProvider.h"

#include "framework/myTextConv.h"

// The tips' order is the order they are shown. The static_assert below counts this array, so
// adding or removing a tip must update kTipCount too.
const char* const gTips[] = {
    "Use the main menu to open a file containing a diagram or to create a new diagram of whatever "
    "type.",
    "Use the main menu to close a diagram.",
    "You can create a new diagram from scratch through the toolbar button 'new'. The new diagram "
    "is of the same type of the current one.",
    "Right click in the diagram area to show a diagram-specific popup menu.\nRight click on an "
    "object to show an object-related popup menu",
    "You can do 'copy and paste' only among diagrams of the same type.",
    "You can export documentation for class diagrams in HTML format.\nIf any class is selected, "
    "only documentation for selected classes is generated.",
    "You can export the diagram image (in normal or rotated mode) in jpeg/bmp format.\nIf any "
    "object is selected, only the image of the selected objects is exported.",
    "In the MS/Windows version a 'Copy to Clipboard' command is available to copy the diagram "
    "image in the clipboard.",
    "Press 'ESC' to force a refresh of the window \n(as with the main menu command).",
    "You can choose the font for a diagram through the popup menu.\nA specific font for notes can "
    "be selected.",
    "Line corners are automatically removed when the line is straight.",
    "In Sequence Diagrams choose 'Force Time Syncronization' from the popup menu to force drawing "
    "of horizontal message lines (this is the default for new diagrams).\nUncheck this option for "
    "a totally free drawing style.",
    "You can use the command 'Edit->Objects Size->Fix Default Zoom/Recalc. Size' from the popup "
    "menu to recalculate objects dimensions after a zoom in/out.After this command the new zoom "
    "factor is the default one for that type of diagram.",
    "When inserting new objects, the dimensions are calculated according to the default zoom "
    "factor of the diagram, not according to the current zoom factor.\nTo fix a new default zoom "
    "factor, use the 'Edit->Objects Size->Fix Default Zoom/Recalc. Size' command (the diagram "
    "should then be saved).",
    "It is possible to choose between color and black/white diagrams.\nCheck the option in the "
    "main menu.\nColor information is always saved with the diagram so you can safely  switch "
    "between color and non-color.",
    "If the 'Dialogs->Resizeable Dialogs' option is set, you can resize the definition dialogs "
    "for the objects according to your needs.\nYou can uncheck the option to fix the new size.",
    "You can choose the 'Dialogs->Restore Default Size' to reset the size of the dialogs to their "
    "default dimensions. This will affect only the dialogs of the diagram types currently opened.",
    "Double click in an object area to show the definition dialog for that object.",
    "In class diagrams there are also default values available for stereotypes, constraints, "
    "etc.; they can be defined through the popup menu, or added on the way in the object "
    "definition phase.\nIf you save custom values in a file, then that file is associated with "
    "the diagram and values are reloaded automatically when the diagram is opened.",
    "To change the name of a diagram, click on the tree/view label.",
    "Diagrams can be grouped in a project.",
};

// Null until the provider is constructed.
myTipProvider* gTipProvider = nullptr;

namespace {
constexpr int kTipCount = 21;
// Fails the build if kTipCount and the array disagree. GetTip trusts count as the table's length.
static_assert(sizeof(gTips) / sizeof(gTips[0]) == kTipCount, "one text per tip");
} // namespace

// A saved index of, say, 25 is past the 21 tips and restarts at tip 0; an index of 20 shows the
// last tip first. Because the parameter is unsigned, a negative value read from the configuration
// becomes huge and also restarts at 0.
myTipProvider::myTipProvider(size_t start)
    : wxTipProvider(start < size_t(kTipCount) ? start : 0), tips(gTips), count(kTipCount) {
    gTipProvider = this;
}

wxString myTipProvider::GetTip() {
    // The tip is read before the index moves, so GetCurrentTip afterwards points at the following
    // tip.
    const char* text = m_currentTip < size_t(count) ? tips[m_currentTip] : nullptr;
    ++m_currentTip;
    // Wraps after the last tip: from index 20 this GetTip returns tip 20, and the index goes to 21
    // and then to 0. An index pushed past the table also lands on 0 here.
    if (m_currentTip >= size_t(count))
        m_currentTip = 0;
    // An out-of-range index yields an empty string; otherwise the text is converted with myToGui.
    return text ? myToGui(text) : wxString();
}
