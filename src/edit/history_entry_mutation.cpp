/*
 * Switches a history line between two stored entries; the old one is taken from the line on
 * construction, before apply overwrites it.
 */
#include "edit/history_entry_mutation.h"

#include "ldraw/lines/ld_history_meta_line.h"

THistoryEntryMutation::THistoryEntryMutation(TLDHistoryMetaLine* line, const THistoryEntry& newEntry)
    : TMutation(line), oldEntry(*line), newEntry(newEntry)
{
}

void THistoryEntryMutation::apply() { static_cast<TLDHistoryMetaLine*>(line)->setEntry(newEntry); }

bool THistoryEntryMutation::undo()
{
    static_cast<TLDHistoryMetaLine*>(line)->setEntry(oldEntry);
    return true;
}
