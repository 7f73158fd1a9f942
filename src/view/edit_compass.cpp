#include "view/edit_compass.h"

#include <algorithm>
#include <cmath>

#include "app/gui_colors.h"

namespace {

// The compass stands this far in from the view's lower left corner and its
// captions this far from its edges.
constexpr int edgeGap = 10;
constexpr int captionGap = 5;
constexpr int stepDecimals = 2;
// Sizes: the largest, the part of the view width and the least, normal and zoomed.
constexpr int normalMax = 175;
constexpr double normalWidthPart = 3.5;
constexpr int normalMin = 100;
constexpr int zoomedMax = 300;
constexpr double zoomedWidthPart = 2.5;
constexpr int zoomedMin = 200;

const char* const kbModeCaptions[] = {"ROT", "MOV", "CEN"};
const char* const rotCtrlCaptions[] = {"TBL", "SPN"};

TWideString stepText(double value) { return TWideString(value, stepDecimals, true, true); }

}  // namespace

int TEditCompass::sideFor(const TRect& viewViewport, bool zoomed)
{
    const int w = viewViewport.width - 2 * edgeGap;
    const int h = viewViewport.height - 2 * edgeGap;
    const int most = zoomed ? zoomedMax : normalMax;
    const double part = zoomed ? zoomedWidthPart : normalWidthPart;
    const int least = zoomed ? zoomedMin : normalMin;
    const int side = std::min({w, h, most, static_cast<int>(std::lround(w / part))});
    return std::max(side, least);
}

void TEditCompass::setCaption(int index, const TWideString& text, const TVec4f& colour, const TCompassState& state)
{
    TCompassCaption& caption = captions[index];
    caption.text = text;
    caption.colour = &colour;
    caption.rect.width = state.textWidth ? state.textWidth(text) : 0;
    caption.rect.height = state.lineHeight;
    caption.visible = true;
}

void TEditCompass::updateLayout(const TCompassState& state, const TGuiColors& colours)
{
    const int s = sideFor(state.viewport, zoomed);
    viewport = TRect(state.viewport.x + edgeGap, state.viewport.y + edgeGap, s, s);
    const int h = state.lineHeight;
    const TVec4f& on = colours.editor_compassOptionPosCap;
    const TVec4f& off = colours.editor_compassOptionNegCap;

    setCaption(ccStepX, stepText(state.moveSteps[0]), colours.xAxis, state);
    setCaption(ccStepY, stepText(state.moveSteps[1]), colours.yAxis, state);
    setCaption(ccStepZ, stepText(state.moveSteps[2]), colours.zAxis, state);
    TWideString rotate = stepText(state.rotateStep);
    rotate += TWideString("DEG");
    setCaption(ccRotateStep, rotate, colours.editor_compassRotateStepInfoText, state);
    setCaption(ccAutoPlane, TWideString(state.autoEditPlane ? "AEP" : "MEP"), state.autoEditPlane ? on : off, state);
    setCaption(ccSnapping, TWideString(state.partSnapping ? "PS" : "GS"), state.partSnapping ? on : off, state);
    setCaption(ccStepRot, TWideString(state.useStepRot ? "ASR" : "NSR"), state.useStepRot ? on : off, state);
    setCaption(ccRotCtrl, TWideString(rotCtrlCaptions[std::clamp(state.rotCtrlKind, 0, 1)]),
               colours.editor_compassRotCtrlCap, state);
    setCaption(ccGrid, TWideString(state.gridRelative ? "REL" : "ABS"),
               state.gridRelative ? colours.editor_compassGridRel : colours.editor_compassGridAbs, state);
    setCaption(ccKbMode, TWideString(kbModeCaptions[std::clamp(state.kbEditMode, 0, 2)]),
               colours.editor_compassKbModeCap, state);
    setCaption(ccProjection, TWideString(state.perspective ? "3D" : "2D"), colours.editor_compassPrjModeCap, state);
    // The rotation control shows only where the camera rotates freely.
    captions[ccRotCtrl].visible = state.perspective;

    const auto place = [this](int index, int x, int y) {
        captions[index].rect.x = x;
        captions[index].rect.y = y;
    };
    const auto width = [this](int index) { return captions[index].rect.width; };
    const auto rightOf = [&](int index) { return captions[index].rect.x + width(index) + captionGap; };
    place(ccStepX, edgeGap, edgeGap);
    place(ccStepY, rightOf(ccStepX), edgeGap);
    place(ccStepZ, rightOf(ccStepY), edgeGap);
    place(ccRotateStep, s - width(ccRotateStep) - edgeGap, edgeGap);
    place(ccAutoPlane, edgeGap, s - h - edgeGap);
    place(ccSnapping, rightOf(ccAutoPlane), s - h - edgeGap);
    place(ccStepRot, s - width(ccStepRot) - edgeGap, h + 3 * captionGap);
    place(ccRotCtrl, s - width(ccRotCtrl) - edgeGap, s - 2 * h - 3 * captionGap);
    place(ccGrid, edgeGap, h + 3 * captionGap);
    place(ccProjection, s - width(ccProjection) - edgeGap, s - h - edgeGap);
    place(ccKbMode, s - width(ccProjection) - width(ccKbMode) - 3 * captionGap, s - h - edgeGap);
}
