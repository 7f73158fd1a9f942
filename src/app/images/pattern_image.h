#pragma once
// TPatternImage: a picture filled with one of the patterns of
// TImage::fillPattern, standing in for a picture that could not be read.
#include "render/image.h"

class TPatternImage : public TImage {
public:
    // With stamp the image carries the stamp of the file of that name as it
    // is now (empty when there is none), so that needsReload answers true
    // once such a file appears or changes.
    TPatternImage(int width, int height, bool alpha, int pattern, const TWideString& name, bool stamp);
};
