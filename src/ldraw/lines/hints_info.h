#pragma once
// THintsInfo: the hints a part gives about itself: whether exports treat it
// with a fake seam, and an orientation (binOri).
#include "base/matrix.h"

class TIniKeyList;
class TVNKHintsMetaLine;

// fakeSeam values (hintTriStateNames).
enum THintTriState : int { htsDefault = 0, htsYes = 1, htsNo = 2 };

class THintsInfo {
public:
    // The defaults, or a copy of the meta's record.
    explicit THintsInfo(const TVNKHintsMetaLine* meta = nullptr);

    // Reads or writes the parameters of a HINTS meta; numbers are written with
    // the given decimals. Loading keeps the position part of binOri. Always 1.
    int ioParams(TIniKeyList& list, bool load, int decimals);
    // False while the document decides ("def"); otherwise true, with out
    // telling whether the part gets a fake seam.
    bool getFakeSeam(bool& out) const;

    TMatrix binOri;               // only its rotation is read and written
    int fakeSeam = htsDefault;    // THintTriState
};
