#pragma once
// TPartBinFavoritesGroup: shows the part bin's favourites. Its items are
// rebuilt from the list whenever the list changed; its file holds only its
// options and is never written.
#include "base/event_listener.h"
#include "bins/part_bin_basic_group.h"

class TPartBinFavoritesGroup : public TPartBinBasicGroup, public TEventListener {
public:
    // Listens to the favourites' changes.
    TPartBinFavoritesGroup(const TWideString& name, const TWideString& binName);

    void refreshContent() override;
    bool loadsItems() const override { return false; }
    bool isSaved() const override { return false; }
    bool checksSources() const override { return false; }
    bool resortsLoadedItems() const override { return false; }
    bool trustsSavedOrder() const override { return false; }
    void onEvent(TEvent* event) override;
};
