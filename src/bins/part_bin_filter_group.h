#pragma once
// TPartBinFilterGroup: the parts (or templates) of an inventory that its
// rules accept. The items stored in its file are the last result, so the bin
// is usable before the next synchronisation; that one builds the new items on
// a worker from a copy of the inventory and the GUI thread puts them in place.
#include <cstdint>
#include <memory>
#include <vector>

#include "bins/part_bin_basic_group.h"

class TPartBinCategoryRule;
class TPartBinInventorySnapshot;
class TPartBinRuleList;

class TPartBinFilterGroup : public TPartBinBasicGroup {
public:
    TPartBinFilterGroup(const TWideString& name, const TWideString& binName);
    ~TPartBinFilterGroup() override;

    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    bool resortsLoadedItems() const override { return false; }
    bool needsContentSync(int64_t timeStamp) override;
    bool needsWorkerSync() override;
    void syncItems() override;
    void syncItemsDone() override;
    bool isEditable() const override { return true; }
    // The named mascot, else the part of the first category avatar (in the
    // order of the category rules and their names) that the group holds,
    // shown in the avatar's orientation, else the first item that can.
    void pickMascot() override;
    // Groups with a category rule choose again.
    bool avatarsChanged() override;
    // A file now in a template location joins a group of templates whose
    // rules take it, before the templates inventory next lists it.
    bool subFileChanged(TLDFile& file, bool wasTemplate, bool isTemplate) override;
    // The group options dialog, once the part bin is at rest; true when it
    // was closed with "Accept".
    bool edit() override;

    int sourceInv = 0;
    std::unique_ptr<TPartBinRuleList> rules;

protected:
    void getKindProps(TPartBinGroupProps& props) const override;
    bool applyKindProps(const TPartBinGroupProps& props, TLogContext* log) override;
    void rebuildContent() override;

private:
    // The category rules that take parts in (not negated).
    std::vector<const TPartBinCategoryRule*> categoryRules() const;

    // What the worker reads and builds; its alone while its job runs.
    std::shared_ptr<const TPartBinInventorySnapshot> snapshot;
    TOwningArray<TPartBinItem> pending;
};
