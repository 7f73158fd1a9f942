/*
 * Repairs the section text word by word in groups of shape, radius and length, then fills up the
 * last group, so the text ends as whole sections.
 */
#include "snap/snap_cyl_props.h"

namespace {

constexpr int cylWordsPerSection = 3;
const char* const cylDefaultRadius = "6";
const char* const cylDefaultLength = "4";

}  // namespace

void TSnapCylProps::normalize()
{
    TSnapMetaProps::normalize();
    grid.validate(nullptr);
    std::vector<TWideString> words = snapWords(secs);
    const size_t count = words.size();
    for (size_t i = 0; i < count; ++i) {
        const size_t place = i % cylWordsPerSection;
        if (place != 0) {
            if (!(words[i].toDouble(0.0) > 0)) words[i] = TWideString(place == 1 ? cylDefaultRadius : cylDefaultLength);
            continue;
        }
        int shape = words[i].indexIn(snapSectionShapeNames, ssCount, ssRound, true);
        // Needs all three words of a next section: with 6 words it is true at 0 (0 + 6 <= 6) and
        // false at 3.
        const bool followedBySection = i + 2 * cylWordsPerSection <= count;
        if ((shape == ssLockPrev && i == 0) || (shape == ssLockNext && !followedBySection)) shape = ssRound;
        words[i] = TWideString(snapSectionShapeNames[shape]);
    }
    // In this order empty text grows into a full section, R 6 4, and a trailing R 8 becomes R 8 4.
    if (words.empty()) words.emplace_back(snapSectionShapeNames[ssRound]);
    if (words.size() % cylWordsPerSection == 1) words.emplace_back(cylDefaultRadius);
    if (words.size() % cylWordsPerSection == 2) words.emplace_back(cylDefaultLength);
    if (grid.repeats()) scaleKind = sskNone;
    secs = joinSnapWords(words);
}
