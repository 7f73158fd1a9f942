#pragma once
// TLDLineRuntime: the state a line carries only while the user works with it
// (group links and stamps, hiding, tracked edits). Most lines, and every line
// of a library part, never need it, so a line makes it on first use and
// holds a pointer to it instead of carrying its fields.
#include <memory>

#include "ldraw/lines/ld_line_edit_tracker.h"

class TItemGroup;
class TLDLine;

struct TLDLineRuntime {
    TLDLine* groupNxtOwner = nullptr;   // on a GROUP_NXT meta: the line it applies to
    TLDLine* groupNxtMeta = nullptr;    // the GROUP_NXT meta in front of this line
    TItemGroup* group = nullptr;        // runtime group, valid while groupingStamp matches
    std::unique_ptr<TLDLineEditTracker> editTracker;
    int groupStamp = -1;                // runtime group stamp (selection when equal)
    int groupingStamp = -1;             // session grouping stamp the group pointer is valid for
    int hiddenMark = -1;                // hide stamp of the session that hid the line
};
