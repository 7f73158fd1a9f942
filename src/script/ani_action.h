#pragma once
// TAniAction: the playback commands of the animation manager (ids 70000 +
// index): seeking, playing, reversing, pausing, stopping, the loop and the
// playback interval.
#include "app/shell/text_table_action.h"

enum TAniActionIndex : int {
    aaSeekFrameInc = 0,
    aaSeekFrameDec,
    aaSeekSecInc,
    aaSeekSecDec,
    aaSeekHome,
    aaSeekEnd,
    aaPlaySlow,
    aaPlay,
    aaPlayFast,
    aaReverseSlow,
    aaReverse,
    aaReverseFast,
    aaPause,
    aaStop,
    aaFlipLoop,
    aaIntSetA,
    aaIntSetB,
    aaIntSetClr,
    aaCount
};

constexpr int aniActionBase = 70000;

class TAniAction : public TTextTableAction {
public:
    explicit TAniAction(int index);
    bool execute(int step) override;
    // Needs a current session; interactive animations take only play,
    // pause and stop; the loop and interval need an animation.
    bool isEnabled() const override;
};
