#pragma once
// TFlatRef: one placed sub-file of a flattened reference list, as the path
// skins use donor parts: the colour code it is drawn in, its placement, and
// whether its winding is inverted.
#include "base/matrix.h"

class TLDSubFile;

struct TFlatRef {
    int colour = 16;
    TMatrix matrix;
    bool inverted = false;
    TLDSubFile* subFile = nullptr;
};
