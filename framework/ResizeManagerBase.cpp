/*
 * Stores the node, the direction flags and the press point, which is also the last point so far.
 */
#include "framework/ResizeManagerBase.h"

ResizeManagerBase::ResizeManagerBase(myLoNode* n, const wxPoint& s, unsigned char flags)
    : node(n), dirFlags(flags), start(s), last(s) {}
