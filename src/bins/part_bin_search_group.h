#pragma once
// TPartBinSearchGroup: every part and template, for searching with a window's
// filter text: a window shows none of them until the text finds some. Its
// items are built in the background: a worker makes them from the
// synchronisation's copy of the inventories and sorts them, and the GUI
// thread puts them in place of the old ones.
#include <cstdint>
#include <memory>

#include "bins/part_bin_basic_group.h"

class TPartBinInventorySnapshot;

class TPartBinSearchGroup : public TPartBinBasicGroup {
public:
    TPartBinSearchGroup(const TWideString& name, const TWideString& binName);
    ~TPartBinSearchGroup() override;

    bool readItems(TPartBinGroupFile& file, TLogContext* log) override { return true; }
    bool savesItems() const override { return false; }
    bool trustsSavedOrder() const override { return false; }
    bool isLocatable() const override { return false; }
    // A level that shows nothing until its filter text finds something.
    std::unique_ptr<TPartBinCellList> newCellList(TPartBinViewState* viewState, bool firstLevel) override;
    bool needsContentSync(int64_t timeStamp) override;
    bool needsWorkerSync() override;
    void syncItems() override;
    void syncItemsDone() override;

private:
    // What the inventories looked like when the items were last built.
    int64_t builtFrom = -1;
    // The items being built; the worker's alone while its job runs.
    TOwningArray<TPartBinItem> pending;
    std::shared_ptr<const TPartBinInventorySnapshot> snapshot;
};
