#pragma once
// What a pick reports the pointer is over (the kind of the hot object): the
// line classes report their own kind (TLDLine::getHotKind), the editor's
// handles and widgets theirs.
enum THotKind : int {
    hkNothing = 0, hkNotTrackable = 1, hkRefLine = 2, hkEditPin = 3, hkEditRect = 4, hkInfoBox = 5, hkMarker = 6,
    hkPathPoint = 7, hkUnused = 8, hkPathCap = 9, hkPathAnchor = 10, hkPathSkin = 11, hkPathDeadSpace = 12,
    hkSpringPoint = 13, hkSpringSection = 14, hkSpringCap = 15, hkSpringAnchor = 16, hkSpringPlaceHolder = 17,
    hkSnapMeta = 18
};
