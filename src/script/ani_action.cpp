/*
 * Carries out the playback commands by passing them to the animation manager. A command's index
 * picks both its text row and its branch in execute, while isEnabled tells from the current
 * session and animation whether it can be used. Seeking and play modes go through aniMan, which
 * keeps speed, mode and timer together; the loop and interval commands change the current
 * animation directly.
 */
#include "script/ani_action.h"

#include "app/shell/hot_key.h"
#include "script/ani_action_list.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_editing.h"

namespace {

// The rows stand in the order of TAniActionIndex, because one index serves both this table and the
// switch in execute. A new command needs its row at the matching place: aaCount fixes the size,
// and a forgotten row would still compile, leaving an empty one at the end.
const TActionText aniActionTexts[aaCount] = {
    {"aniMan_seekFrameInc", "?", "RIGHT", "Seek", "Next frame."},
    {"aniMan_seekFrameDec", "?", "LEFT", "Seek", "Previous frame."},
    {"aniMan_seekSecInc", "?", "CTRL+RIGHT", "Seek", "Next second."},
    {"aniMan_seekSecDec", "?", "CTRL+LEFT", "Seek", "Previous second."},
    {"aniMan_seekHome", "?", "HOME", "Seek", "Go to the first frame / start of animation."},
    {"aniMan_seekEnd", "?", "END", "Seek", "Go to the last frame / end of animation."},
    {"aniMan_playSlow", "?", "CTRL+SHIFT+P", "Play", "Play animation in slow motion"},
    {"aniMan_play", "?", "P", "Play", "Start normal playback."},
    {"aniMan_playFast", "?", "CTRL+P", "Play", "Start fast playback."},
    {"aniMan_reverseSlow", "?", "CTRL+SHIFT+R", "Reverse", "Play animation in slow motion backwards"},
    {"aniMan_reverse", "?", "R", "Reverse", "Reverse playback."},
    {"aniMan_reverseFast", "?", "CTRL+R", "Reverse", "Fast reverse playback."},
    {"aniMan_pause", "?", "CTRL+S", "Pause", "Pause playback."},
    {"aniMan_stop", "?", "S", "Stop", "Stop playback."},
    {"aniMan_flipLoop", "?", "L", "Config", "Enable/disable animation looped playback."},
    {"aniMan_intSetA", "?", "", "Interval", "Set interval start"},
    {"aniMan_intSetB", "?", "", "Interval", "Set interval end"},
    {"aniMan_intSetClr", "?", "", "Interval", "Clear interval"},
};

}  // namespace

int TAniActionList::getHotKeyGroup() const { return hkgAnimation; }

TAniAction::TAniAction(int index) : TTextTableAction(index, aniActionBase, aniActionTexts) {}

bool TAniAction::isEnabled() const
{
    TScriptEditing* editing = TScriptEditing::current();
    if (!aniMan || !editing || !editing->currentSession()) return false;
    const TAnimation* seen = aniMan->getCurrent();
    // These three pass with a session alone, even without an animation; execute then returns
    // false, as setPlayMode finds nothing to play.
    if (index == aaPlay || index == aaPause || index == aaStop) return true;
    // Relies on the loop and interval commands closing the enum: a command added after aaFlipLoop
    // falls under this rule too.
    if (index >= aaFlipLoop) return seen && !seen->interactive;
    return !seen || !seen->interactive;
}

bool TAniAction::execute(int)
{
    if (!aniMan) return false;
    TAnimation* animation = aniMan->getCurrent();
    switch (index) {
    case aaSeekFrameInc: return aniMan->seek(1, false, true);
    case aaSeekFrameDec: return aniMan->seek(-1, false, true);
    case aaSeekSecInc: return aniMan->seek(1, true, true);
    case aaSeekSecDec: return aniMan->seek(-1, true, true);
    case aaSeekHome: return aniMan->seek(0, false, false);
    // Frames count from 0, so an animation of 100 frames ends at 99.
    case aaSeekEnd: return animation && aniMan->seek(animation->getFrameCount() - 1, false, false);
    case aaPlaySlow: return aniMan->setPlayMode(apmSlowMotion, false);
    case aaPlay: return aniMan->setPlayMode(apmPlaying, false);
    case aaPlayFast: return aniMan->setPlayMode(apmFast, false);
    case aaReverseSlow: return aniMan->setPlayMode(apmSlowMotion, true);
    case aaReverse: return aniMan->setPlayMode(apmPlaying, true);
    case aaReverseFast: return aniMan->setPlayMode(apmFast, true);
    case aaPause: return aniMan->setPlayMode(apmPaused, false);
    case aaStop: return aniMan->setPlayMode(apmStopped, false);
    default: break;
    }
    // What is left works on the animation itself, so it needs one. Setting one end of the interval
    // passes the other end on unchanged.
    if (!animation) return false;
    if (index == aaFlipLoop) animation->setLoop(!animation->loop);
    if (index == aaIntSetA) animation->setInterval(animation->curFrame, animation->intEnd);
    if (index == aaIntSetB) animation->setInterval(animation->intStart, animation->curFrame);
    if (index == aaIntSetClr) animation->setInterval(-1, -1);
    return true;
}
