#pragma once
// TEditCompass: the small square in the lower left corner of an editing view
// that shows the view's orientation and, as short captions, the stepping
// values and the state of the view's switches. This part holds its layout:
// the size from the view's viewport (larger while zoomed) and the eleven
// captions with their texts, colours, places and visibility.
#include <array>
#include <functional>

#include "base/rect.h"
#include "base/vec4f.h"
#include "base/wide_string.h"

struct TGuiColors;

// What the layout reads of its view.
struct TCompassState {
    TRect viewport;                 // the view's, canvas pixels
    bool perspective = true;
    bool autoEditPlane = true;
    bool partSnapping = true;
    bool useStepRot = false;
    bool gridRelative = false;
    int rotCtrlKind = 0;            // 0 ball, 1 spin
    int kbEditMode = 0;             // 0 rotate, 1 move, 2 centre move
    double moveSteps[3] = {};       // along X, Y and Z
    double rotateStep = 0.0;        // degrees
    int lineHeight = 0;             // of the compass font
    // The width of a text in the compass font.
    std::function<int(const TWideString&)> textWidth;
};

// One caption: its text, colour (a theme colour, not owned), rect in compass
// pixels from the compass's own corner, and whether it is shown.
struct TCompassCaption {
    TWideString text;
    const TVec4f* colour = nullptr;
    TRect rect;
    bool visible = false;
};

enum TCompassCaptionIndex : int {
    ccStepX = 0, ccStepY, ccStepZ, ccRotateStep, ccAutoPlane, ccSnapping, ccStepRot, ccRotCtrl, ccGrid, ccKbMode,
    ccProjection, ccCount
};

class TEditCompass {
public:
    // The side of the compass for the view's viewport.
    static int sideFor(const TRect& viewViewport, bool zoomed);
    // Sizes the compass and lays its captions out from the view's state and
    // the theme's colours.
    void updateLayout(const TCompassState& state, const TGuiColors& colours);

    bool zoomed = false;
    TRect viewport;                          // 10 pixels in from the view's lower left corner
    std::array<TCompassCaption, ccCount> captions;

private:
    void setCaption(int index, const TWideString& text, const TVec4f& colour, const TCompassState& state);
};
