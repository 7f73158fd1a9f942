#pragma once
// TSnapGrid: the repetition of a snap shape (SNAP_CYL) or of included snap
// metas (SNAP_INCL) along the meta's own axes, read from and written to the
// "grid" key. The key has a short form "countX countZ stepX stepZ" and a full
// form "countX countY countZ stepX stepY stepZ"; a "C" before a count centres
// the repetitions of that axis on the meta's origin.
#include "base/wide_string.h"

class TIniKeyList;
class TLogContext;

class TSnapGrid {
public:
    // Reads (load) or writes the key; a read grid is validated, with its
    // warning to log when one is given.
    void gridIO(TIniKeyList& list, bool load, TLogContext* log, const char* key = "grid");
    // Makes the counts and steps usable: a count below 1 becomes 1, a single
    // count loses its step and centring, a repeated axis without a step gets
    // the brick spacing. True when a count was negative (warned when log is given).
    bool validate(TLogContext* log);
    // The offset of the first repetition per axis: half the span back when
    // centred, else 0.
    void getStartOffsets(double& x, double& y, double& z) const;
    // The distance the repetitions cover per axis, halved when centred.
    void getSpans(double& x, double& y, double& z) const;
    // Whether any axis repeats.
    bool repeats() const;
    // The key's value text (written only when an axis repeats).
    TWideString toText() const;
    // Reads the value text without validating it.
    void parseText(const TWideString& text);

    bool operator==(const TSnapGrid& other) const = default;

    int count[3] = {1, 1, 1};
    double step[3] = {0, 0, 0};
    bool centred[3] = {false, false, false};
};
