/*
 * Builds the state diagrams' note view in the state diagrams' shared drawing style.
 */
#include "state/umlSsAnnotations.h"

#include "state/umlSsDrawTools.h"

umlSsNoteView::umlSsNoteView(umlNote* note) : umlAnnotationViewAdapter(note, gSsStyle) {}
