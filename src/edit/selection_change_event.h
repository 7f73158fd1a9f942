#pragma once
// TSelectionChangeEvent: the hub event of a selection change (group 8, channels
// 44 and 45): the selection, why it changed and the item that was its main
// item before. Nothing is owned.
#include "base/event.h"

class TGroupItem;
class TItemGroup;
class TLDSubFile;

// The event group (class id) of the selection change events.
constexpr int selectionChangeEventGroup = 8;

class TSelectionChangeEvent : public TEvent {
public:
    TSelectionChangeEvent(int channel, TItemGroup* group, int reason, const TGroupItem* previousMain)
        : TEvent(channel), group(group), reason(reason), previousMain(previousMain) {}

    int getGroup() const override;

    TItemGroup* group;
    int reason;   // TSelChangeReason
    const TGroupItem* previousMain;   // valid only during the dispatch; may be null
    TLDSubFile* missingTarget = nullptr;   // channel 45: the missing file to select the references to; compared only
};
