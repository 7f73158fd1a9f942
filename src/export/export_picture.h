#pragma once
// TExportPicture: how the picture of a frame is made: its size, the samples of
// its multisampling and the background it is drawn on.
struct TExportPicture {
    int width = 0;
    int height = 0;
    int samples = 0;            // 0: not multisampled
    unsigned background = 0;    // 0xRRGGBB
    bool transparent = false;   // the background's pixels are written with alpha 0
};
