/*
 * Brings the volume's numbers to the count its kind takes and checks the scale kind against that
 * volume. The text is rebuilt only when a number or the scale kind had to change, so valid input
 * keeps its own wording.
 */
#include "snap/snap_gen_props.h"

namespace {

const char* const genDefaultSize = "4";
const char* const genDefaultRadius = "6";

// Gives words exactly count entries; each not above 0 becomes its default.
bool fitWords(std::vector<TWideString>& words, size_t count, const char* const* defaults)
{
    // Compared before resize, which hides the difference. Added words are empty, read as 0 and
    // take their default: for a box, 5 0 becomes 5 4 4.
    bool changed = words.size() != count;
    words.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (words[i].toDouble(0.0) > 0) continue;
        words[i] = TWideString(defaults[i]);
        changed = true;
    }
    return changed;
}

}  // namespace

void TSnapGenProps::normalize()
{
    TSnapMetaProps::normalize();
    std::vector<TWideString> words = snapWords(boundNumbers);
    const char* const boxDefaults[] = {genDefaultSize, genDefaultSize, genDefaultSize};
    const char* const cylDefaults[] = {genDefaultRadius, genDefaultSize};
    const char* const sphDefaults[] = {genDefaultRadius};
    bool changed = false;
    switch (boundKind) {
    case sbkPoint:
        changed = !words.empty();
        words.clear();
        break;
    case sbkBox:
        changed = fitWords(words, 3, boxDefaults);
        break;
    case sbkCube:
        // Uses only the first of the three box defaults.
        changed = fitWords(words, 1, boxDefaults);
        break;
    case sbkCylinder:
        changed = fitWords(words, 2, cylDefaults);
        break;
    case sbkSphere:
        changed = fitWords(words, 1, sphDefaults);
        break;
    default:
        break;
    }
    const bool scaleRejected = !snapScaleAllowed(scaleKind, boundKind);
    if (scaleRejected) scaleKind = sskNone;
    if (changed || scaleRejected) boundNumbers = joinSnapWords(words);
}
