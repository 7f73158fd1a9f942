#pragma once
// TExportFrame: the size or aspect ratio that exports of a view will have. The
// view draws it as a frame so the user sees what an export will hold. Its text
// form is "1920x1080" (a size in pixels), "16:9" (an aspect) or "1.78" (a
// plain ratio).
#include <string>

#include "base/rect.h"

enum TExportFrameKind : int { efkSize = 0, efkAspect = 1, efkRatio = 2 };

class TExportFrame {
public:
    static constexpr int defaultWidth = 1920;
    static constexpr int defaultHeight = 1080;

    // Reads the text form; false when it gives no usable ratio (the fields
    // then hold what could be read, with ratio 0).
    bool fromText(const std::string& text);
    // The text form: "WxH", "W:H" or the ratio with 2 decimals.
    std::string toText() const;
    // The largest rectangle of the frame's ratio centred in rect, margin
    // pixels from its edges, with the origin at (0, 0) when atOrigin is set.
    // False when no frame is needed: no margin and the rect's own ratio lies
    // within tolerance of the frame's.
    bool fitToRect(const TRect& rect, bool atOrigin, int margin, double tolerance, TRect& out) const;

    int width = defaultWidth;
    int height = defaultHeight;
    double ratio = double(defaultWidth) / double(defaultHeight);
    int kind = efkSize;   // TExportFrameKind
};
