#pragma once
// TPartBinUseGroup: the base of the groups that show one of the manager's use
// lists (favourites, history). Such a group reads no items from its file and
// never writes it; every change of its list, announced on its channel,
// rebuilds the items at their next read (the lists are short).
#include "base/event_listener.h"
#include "bins/part_bin_basic_group.h"

class TPartBinUseGroup : public TPartBinBasicGroup, public TEventListener {
public:
    // Listens to the channel of the list's changes.
    TPartBinUseGroup(const TWideString& name, const TWideString& binName, int kind, int channel);

    bool loadsItems() const override { return false; }
    bool isSaved() const override { return false; }
    bool checksSources() const override { return false; }
    bool resortsLoadedItems() const override { return false; }
    bool trustsSavedOrder() const override { return false; }
    void onEvent(TEvent* event) override;

private:
    int channel;
};
