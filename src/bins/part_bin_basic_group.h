#pragma once
// TPartBinBasicGroup: a group whose items are typed into its file, and the
// base of every computed kind: the sort options, the comparison and the
// loading of linked groups.
#include "bins/part_bin_group.h"

class TPartBinBasicGroup : public TPartBinGroup {
public:
    TPartBinBasicGroup(const TWideString& name, const TWideString& binName, int kind);

    bool isSorted() const override;
    int compareItems(TPartBinItem& a, TPartBinItem& b) const override;
    std::vector<TWideString> sortTexts(const TOwningArray<TPartBinItem>& array) const override;
    int compareByText(const TWideString& textA, TPartBinItem& a, const TWideString& textB, TPartBinItem& b) const override;
    bool optionsIO(TPartBinGroupFile& file, bool load, TLogContext* log) override;
    bool readItems(TPartBinGroupFile& file, TLogContext* log) override;
    void loadLinkedGroups() override;
    bool startContentSync() override;
    // Whether the content must be built on a worker.
    virtual bool needsWorkerSync() { return false; }
    // Only a basic group counts down, and only when one of its parts has a
    // colour and a count; worked out again after its items changed.
    bool hasCountdown() override;

protected:
    void getKindProps(TPartBinGroupProps& props) const override;
    bool applyKindProps(const TPartBinGroupProps& props, TLogContext* log) override;

public:
    int sortOn = 0;
    bool sortDesc = false;
    bool sortCaseInSens = true;

private:
    int countdownSeen = -1;   // changeCount when hasCountdownItems was worked out
    bool hasCountdownItems = false;
};
