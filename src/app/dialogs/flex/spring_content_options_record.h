#pragma once
// TSpringContentOptionsRecord: the options of a spring part's generated
// content as the header dialog's "Spring" page edits them, as plain values:
// the coil and wire settings of the spring variant of the CONTENT meta line
// and its fall-back rule and quality. The spring lives in a layer above the
// dialog: its owner fills the record and takes the stored values back
// through apply, which writes them straight into the document.
#include <functional>

#include "base/length.h"

struct TSpringContentOptionsRecord {
    int addFallBack = 0;     // 0 default, 1 never, 2 always, 3 remove
    int quality = 0;         // 0 notSet, 1 LQ, 2 HQ
    int cRes = 16;
    int cResLD = 16;
    TLength cDia{TLength::ldu, 8};
    double cRoll = 0;
    int wRes = 8;
    int wResLD = 8;
    TLength wDia{TLength::ldu, 2};
    unsigned wCol = 16;
    bool sepMesh = false;
    // Writes the stored values into the spring; the result lets the header
    // dialog close.
    std::function<bool(const TSpringContentOptionsRecord&)> apply;
};
