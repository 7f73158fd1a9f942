/*
 * Drops unusable finger widths, so 4 0 2 becomes 4 2; text whose widths are all usable keeps its
 * wording.
 */
#include "snap/snap_fgr_props.h"

#include <algorithm>

void TSnapFgrProps::normalize()
{
    TSnapMetaProps::normalize();
    if (!(radius > 0)) radius = 6;
    std::vector<TWideString> words = snapWords(seq);
    const size_t given = words.size();
    std::erase_if(words, [](const TWideString& word) { return !(word.toDouble(0.0) > 0); });
    if (words.size() != given || words.empty()) seq = joinSnapWords(words);
}
