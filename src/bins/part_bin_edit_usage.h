#pragma once
// TPartBinEditUsage: the usage source of the overview groups, read from the
// edit manager's part lists of the current session. Each area and scope has
// its own list slot there, always asked with the same switches, so that two
// readers of different trees never get each other's list. The answers are
// copied into lookup tables once per part list stamp, which moves whenever a
// notification made one of the manager's lists stale.
#include <array>

#include "base/grow_array.h"
#include "bins/part_bin_rule_usage_source.h"
#include "bins/part_bin_rule_vocabulary.h"

class TEditManager;
class TLDSubFile;
class TLDrawColor;
class TPartUsageList;

class TPartBinEditUsage final : public TPartBinUsageSource {
public:
    int changeCount() const override;
    const TPartBinCountedUses* countedUses(int area, int scope) override;
    const TPartBinPlainUses* plainUses(int area, int scope) override;

    // The manager's counted usage of the current session's sub-file (area
    // session) or of its current step (area step), brought up to date; null
    // for the whole file, which has no counts, and without an edit manager.
    static const TPartUsageList* countedList(int area, int scope);
    // The manager's list of the sub-files used by the current file, session
    // or step, brought up to date; null without an edit manager.
    static const TGrowArray<TLDSubFile*>* plainList(int area, int scope);
    // Every session's sub-file followed by what it uses, down the tree as
    // the bill of materials counts it.
    static const TGrowArray<TLDSubFile*>* allSessionsParts();
    // How often the current session's model uses the sub-file in the colour
    // (16 and 24: without colour), counted over all its steps as the bill of
    // materials counts it; 0 without a session.
    static int sessionUseCount(const TLDSubFile* subFile, unsigned colorCode);
    // The colour code a use counts under: 16 for a use without colour.
    static int colorCodeOf(const TLDrawColor* colour);

private:
    static constexpr int areaCount = fraStep + 1;
    static constexpr int scopeCount = frsBomTree + 1;
    template <class TUses>
    struct TCached {
        TUses uses;
        const TEditManager* manager = nullptr;   // only compared
        int stamp = -1;
    };
    // Whether the table must be filled again; it counts as filled afterwards.
    template <class TUses>
    static bool takeStale(TCached<TUses>& cached);

    std::array<TCached<TPartBinCountedUses>, areaCount * scopeCount> counted;
    std::array<TCached<TPartBinPlainUses>, areaCount * scopeCount> plain;
};
