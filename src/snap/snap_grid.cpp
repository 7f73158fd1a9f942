/*
 * Reads, repairs and writes the repeat counts, steps and centring of three axes. On load, gridIO
 * passes the text to parseText, which rejects nothing, and then to validate, which raises the
 * counts to at least 1. getStartOffsets and getSpans expect such validated values, and toText
 * picks the short or full form by the Y count.
 */
#include "snap/snap_grid.h"

#include <limits>

#include "base/ini_key_list.h"
#include "snap/snap_kinds.h"

namespace {

enum TGridAxis : int { gaX = 0, gaY, gaZ, gaCount };

// Value positions of the key: three counts, then three steps.
constexpr int gridValueCount = 6;
// Fewer values than this are the short form without the Y axis.
constexpr int fullFormValues = 5;

// Spacing of a repeated axis given without a step: a stud pitch across, a
// brick height up.
constexpr double defaultStep[gaCount] = {20, 24, 20};

// A count as written: the whole part of the number, kept inside the range of int.
int countOf(double value)
{
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Limited before the cast, since converting a double outside the range of int is undefined
    // behaviour.
    return static_cast<int>(value < low ? low : value > high ? high : value);
}

}  // namespace

void TSnapGrid::parseText(const TWideString& text)
{
    const std::vector<TWideString> words = snapWords(text);
    double values[gridValueCount] = {};
    bool centredAt[gaCount] = {};
    int read = 0;
    size_t next = 0;
    // A C does not use up a value position: C 3 2 20 20 gives the four values 3, 2, 20 and 20,
    // with X centred.
    for (int position = 0; position < gridValueCount && next < words.size(); ++position) {
        if (position < gaCount && words[next].compare("C", true) == 0) {
            centredAt[position] = true;
            ++next;
            if (next >= words.size()) break;
        }
        values[position] = words[next++].toDouble(0.0);
        ++read;
    }
    // Four values such as 3 2 20 40 are the X and Z counts and steps, so values[1] goes to Z. From
    // five on the full form applies, and a missing sixth value leaves a Z step of 0 for validate
    // to settle.
    if (read < fullFormValues) {
        count[gaX] = countOf(values[0]);
        count[gaY] = 1;
        count[gaZ] = countOf(values[1]);
        step[gaX] = values[2];
        step[gaY] = 0;
        step[gaZ] = values[3];
        centred[gaX] = centredAt[0];
        centred[gaY] = false;
        centred[gaZ] = centredAt[1];
        return;
    }
    for (int axis = 0; axis < gaCount; ++axis) {
        count[axis] = countOf(values[axis]);
        step[axis] = values[gaCount + axis];
        centred[axis] = centredAt[axis];
    }
}

void TSnapGrid::gridIO(TIniKeyList& list, bool load, TLogContext* log, const char* key)
{
    if (load) {
        parseText(list.getValue(TWideString(key), TWideString()));
        validate(log);
    } else {
        list.saveValue(TWideString(key), !repeats(), toText(), false);
    }
}

bool TSnapGrid::validate(TLogContext* log)
{
    bool invalid = false;
    for (int axis = 0; axis < gaCount; ++axis) {
        // Only a negative count is reported; 0 turns into 1 silently.
        if (count[axis] < 0) invalid = true;
        if (count[axis] <= 1) {
            count[axis] = 1;
            step[axis] = 0;
            centred[axis] = false;
        } else if (step[axis] == 0) {
            step[axis] = defaultStep[axis];
        }
    }
    if (invalid) logSnapWarning(log, "Invalid grid parameter(s), will not apply repeat in one or more axis'.");
    return invalid;
}

// Three centred repetitions at step 20 start at -(3 - 1) * 20 / 2 = -20, which puts the last one
// at 20.
void TSnapGrid::getStartOffsets(double& x, double& y, double& z) const
{
    double* out[gaCount] = {&x, &y, &z};
    for (int axis = 0; axis < gaCount; ++axis) {
        *out[axis] = centred[axis] ? -(count[axis] - 1) * step[axis] / 2 : 0;
    }
}

void TSnapGrid::getSpans(double& x, double& y, double& z) const
{
    double* out[gaCount] = {&x, &y, &z};
    for (int axis = 0; axis < gaCount; ++axis) {
        // Gaps count here, not repetitions: 3 at step 20 span 40, or 20 to each side when centred.
        const double span = (count[axis] - 1) * step[axis];
        *out[axis] = centred[axis] ? span / 2 : span;
    }
}

bool TSnapGrid::repeats() const { return count[gaX] > 1 || count[gaY] > 1 || count[gaZ] > 1; }

TWideString TSnapGrid::toText() const
{
    // Without a repeated Y the text has four values, which parseText reads as the short form; with
    // one it has six.
    const bool withY = count[gaY] > 1;
    TWideString out;
    auto addCount = [&](int axis) {
        if (centred[axis]) out += TWideString("C ");
        out += TWideString(count[axis]);
    };
    addCount(gaX);
    if (withY) {
        out += L' ';
        addCount(gaY);
    }
    out += L' ';
    addCount(gaZ);
    out += L' ';
    out += snapNumberText(step[gaX], snapFullPrecision);
    if (withY) {
        out += L' ';
        out += snapNumberText(step[gaY], snapFullPrecision);
    }
    out += L' ';
    out += snapNumberText(step[gaZ], snapFullPrecision);
    return out;
}
