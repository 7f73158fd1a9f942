#pragma once
// TPatternImage: a picture filled with one of the patterns of
// TImage::fillPattern, standing in for a picture that could not be read.
#include "render/image.h"

class TPatternImage : public TImage {
public:
    // With stamp the image carries the current time, so that needsReload
    // answers true once a file of that name appears or changes.
    TPatternImage(int width, int height, bool alpha, int pattern, const TWideString& name, bool stamp);
};
