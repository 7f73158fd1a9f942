/*
 * Converts a bounding volume between its key text and a kind with sizes and a radius. parseSpec
 * derives size and radius together for each kind, and toText writes back just the numbers
 * parseSpec reads for that kind, in the same order, so the two switches must change together.
 * boundingIO applies them to the key.
 */
#include "snap/snap_bounding.h"

#include <cmath>

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "snap/snap_kinds.h"

namespace {

// Decimals of the numbers in the written key.
constexpr int writtenDecimals = 1;

}  // namespace

void TSnapBounding::setSphere(double sphereRadius)
{
    kind = sbkSphere;
    radius = sphereRadius;
    size[0] = size[1] = size[2] = sphereRadius;
}

bool TSnapBounding::parseSpec(const TWideString& text, bool withKind, TLogContext* log)
{
    const std::vector<TWideString> words = snapWords(text);
    size_t first = 0;
    if (withKind) {
        // Empty text or an unknown word gives sbkCount, which ends in the default case below.
        kind = words.empty() ? sbkCount : words[0].indexIn(snapBoundingNames, sbkCount, sbkCount, true);
        first = 1;
    }
    const size_t given = words.size() > first ? words.size() - first : 0;
    // A missing number reads as 0, which the checks below reject for every kind that needs it.
    auto number = [&](size_t i) { return first + i < words.size() ? words[first + i].toDouble(0.0) : 0.0; };
    // The old sizes go before the checks, so a rejected text leaves zeros or the rejected numbers
    // behind, not the former volume.
    size[0] = size[1] = size[2] = radius = 0;
    bool valid = true;
    switch (kind) {
    case sbkPoint:
        break;
    case sbkBox:
        size[0] = number(0);
        size[1] = number(1);
        size[2] = number(2);
        // Half extents 3, 4 and 12 give sqrt(9 + 16 + 144) = 13.
        radius = std::sqrt(size[0] * size[0] + size[1] * size[1] + size[2] * size[2]);
        valid = size[0] > 0 && size[1] > 0 && size[2] > 0;
        break;
    case sbkCube:
        size[0] = size[1] = size[2] = radius = number(0);
        valid = radius > 0;
        break;
    case sbkCylinder:
        // The length goes to the Y entry; X and Z hold the radius.
        radius = size[0] = size[2] = number(0);
        size[1] = number(1);
        valid = radius > 0 && size[1] > 0;
        break;
    case sbkSphere:
        setSphere(number(0));
        valid = given > 0 && radius > 0;
        break;
    default:
        logSnapError(log, "Unknown bounding shape, skipping line.");
        return false;
    }
    if (!valid && log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Invalid bounding specs for a shape of %s, skipping line.", snapBoundingNames[kind]);
    }
    return valid;
}

TWideString TSnapBounding::toText(bool withKind, int decimals) const
{
    TWideString out;
    auto add = [&](const TWideString& word) {
        if (!out.isEmpty()) out += L' ';
        out += word;
    };
    if (withKind && kind >= 0 && kind < sbkCount) add(TWideString(snapBoundingNames[kind]));
    switch (kind) {
    case sbkBox:
        for (double value : size) add(snapSizeText(value, decimals));
        break;
    case sbkCube:
        add(snapSizeText(size[0], decimals));
        break;
    case sbkCylinder:
        add(snapSizeText(radius, decimals));
        add(snapSizeText(size[1], decimals));
        break;
    case sbkSphere:
        add(snapSizeText(radius, decimals));
        break;
    default:
        break;
    }
    return out;
}

bool TSnapBounding::boundingIO(TIniKeyList& list, bool load, TLogContext* log)
{
    if (load) return parseSpec(list.getValue(TWideString("bounding"), TWideString()), true, log);
    list.setValue(TWideString("bounding"), toText(true, writtenDecimals));
    return true;
}
