#pragma once
// THistoryEntryMutation: the entry of a !HISTORY line (date, user, text and
// the user's bracket style) before and after an edit.
#include "edit/mutation.h"
#include "ldraw/lines/history_entry.h"

class TLDHistoryMetaLine;

class THistoryEntryMutation : public TMutation {
public:
    // The line's present entry becomes the old one.
    THistoryEntryMutation(TLDHistoryMetaLine* line, const THistoryEntry& newEntry);

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    THistoryEntry oldEntry;
    THistoryEntry newEntry;
};
