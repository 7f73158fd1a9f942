#pragma once
// TSnapBounding: the volume of a generic snap shape (SNAP_GEN), given by the
// "bounding" key as a kind word and its numbers:
//   pnt | box x y z | cube s | cyl radius length | sph radius
// Sizes are half extents along the meta's axes; the radius is that of the
// volume (for a box the length of its half-extent diagonal).
#include "base/wide_string.h"
#include "snap/snap_kinds.h"

class TIniKeyList;
class TLogContext;

// A point has no extent: it is shown, picked and matched as a cube of this
// half size (LDraw units).
inline constexpr double snapPointHalfSize = 2.5;

class TSnapBounding {
public:
    // Reads the numbers of text (after the kind word when withKind, else for
    // the present kind); false, with an error to log when given, for an
    // unknown kind or sizes that are not above 0.
    bool parseSpec(const TWideString& text, bool withKind, TLogContext* log);
    // The kind's code name (withKind) and its numbers with the decimals given.
    TWideString toText(bool withKind, int decimals) const;
    // Reads or writes the "bounding" key; the result is that of the read.
    bool boundingIO(TIniKeyList& list, bool load, TLogContext* log);
    // A sphere of the radius.
    void setSphere(double radius);

    int kind = sbkSphere;   // TSnapBoundKind; sbkCount after an unknown kind word
    double size[3] = {6, 6, 6};
    double radius = 6;
};
