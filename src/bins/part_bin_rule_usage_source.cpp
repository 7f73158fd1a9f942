/*
 * Sums the uses of each pair of sub-file and colour and looks the sums up.
 */
#include "bins/part_bin_rule_usage_source.h"

void TPartBinCountedUses::add(const TLDSubFile* subFile, int colorCode, int count)
{
    // A new pair starts at 0, so adding 2 and then 3 gives 5.
    uses[Key{subFile, colorCode}] += count;
}

bool TPartBinCountedUses::find(const TLDSubFile* subFile, int colorCode, int& count) const
{
    const auto found = uses.find(Key{subFile, colorCode});
    // On a miss the caller's count stays as it was.
    if (found == uses.end()) return false;
    count = found->second;
    return true;
}
