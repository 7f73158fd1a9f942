/*
 * Draws the playback bar of an edit view and turns pointer input on it into actions, seeks and
 * interval changes. Notifications only set flags: rebuild makes layout look at the animation and
 * textures again, and textStale makes draw recompute the text, knob and interval. Pointer motion
 * stores the part below it in hotPart, which the next press, the colours and the hint all use. A
 * drag then runs in dragMode until the button is released or the pointer leaves. The panel shows
 * only in the animation interaction mode and may be collapsed, in which case it draws nothing and
 * the first pointer event opens it.
 */
#include "view/ses_ani_panel.h"

#include <algorithm>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "app/theme/gui_theme.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "view/edit_ses_panel_label.h"
#include "view/ses_panel_gl.h"
#include "view/ses_panel_menu.h"
#include "view/ses_panel_state.h"

namespace {

constexpr int aniPanelChannels[] = {hubChannelCurSessionChanged, hubChannelIntMode, hubChannelSessionOption,
                                    hubChannelAniCreated, hubChannelAniRemoved, hubChannelCurAniChanged,
                                    hubChannelPlayMode, hubChannelAniLoop};

struct TAniButtonDef {
    const char* name;     // the image is "ani_" + name + ".png"
    const char* action;
    bool interactive;     // shown for interactive animations
};

// The order is binding: an entry's index is also its slot in the texture, rectangle and action
// arrays, its hotPart value and the number used by the playback button constants and loopButton.
// The large buttons must come first, as firstSmallButton divides the two sizes.
const TAniButtonDef buttonDefs[aniPanelButtonCount] = {
    {"first", "aniMan_seekHome", false},     {"fastRev", "aniMan_reverseFast", false},
    {"playRev", "aniMan_reverse", false},    {"slowRev", "aniMan_reverseSlow", false},
    {"pause", "aniMan_pause", true},         {"stop", "aniMan_stop", true},
    {"slow", "aniMan_playSlow", false},      {"play", "aniMan_play", true},
    {"fast", "aniMan_playFast", false},      {"last", "aniMan_seekEnd", false},
    {"intA", "aniMan_intSetA", false},       {"intClr", "aniMan_intSetClr", false},
    {"intB", "aniMan_intSetB", false},       {"loop", "aniMan_flipLoop", false}};

// Placeholder sizes of missing images.
constexpr int largeButtonWidth = 40;
constexpr int largeButtonHeight = 32;
constexpr int smallButtonSize = 24;
constexpr int firstSmallButton = aniPanelLargeButtonCount;
constexpr int loopButton = 13;

// Spacing.
constexpr int largeButtonPitch = 14;   // added to the button width
constexpr int smallButtonPitch = 8;
constexpr int panelInset = 8;
constexpr int panelExtraHeight = 24;
constexpr int trackTextGap = 24;
constexpr int trackRightGap = 16;
constexpr int trackFromBottom = 20;
constexpr int trackHeight = 8;
constexpr int knobSize = 16;
constexpr int knobFromBottom = 24;
constexpr int knobHalf = knobSize / 2;
constexpr int intervalStartGrip = 2;
constexpr int intervalEndGrip = 3;

// Playback buttons by state.
constexpr int pauseButton = 4;
constexpr int slowButtons[2] = {6, 3};   // forward, reverse
constexpr int playButtons[2] = {7, 2};
constexpr int fastButtons[2] = {8, 1};

// The pointer shape of the interval ends.
constexpr int cursorKindResizeHorizontal = 2;

TAnimation* currentAnimation() { return aniMan ? aniMan->current : nullptr; }

// The right and bottom edges are outside, so adjoining rectangles never both claim a pixel.
bool inRect(const TRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

// The fallback keeps the layout usable while a texture or its image is missing.
int imageWidth(const TGLTexture* texture, int fallback)
{
    return texture && texture->image ? texture->image->width : fallback;
}

int imageHeight(const TGLTexture* texture, int fallback)
{
    return texture && texture->image ? texture->image->height : fallback;
}

}  // namespace

TSesAniPanel::TSesAniPanel(const TRect& area) : TEditSesPanelItem(area)
{
    for (int channel : aniPanelChannels) hubSubscribe(this, channel);
    // Walks a run of channel numbers, so the frame to length channels have to stay consecutive;
    // onEvent tests the same range.
    for (int channel = hubChannelAniFrame; channel <= hubChannelAniLength; channel++)
        hubSubscribe(this, channel);
    visible = false;
}

int TSesAniPanel::activeButtonFor(int playMode, int direction)
{
    // A direction of 0 counts as forward.
    const int reverse = direction < 0 ? 1 : 0;
    switch (playMode) {
    case apmPaused:
        return pauseButton;
    case apmSlowMotion:
        return slowButtons[reverse];
    case apmPlaying:
        return playButtons[reverse];
    case apmFast:
        return fastButtons[reverse];
    default:
        return aniPanelNoActiveButton;
    }
}

void TSesAniPanel::redraw()
{
    needsDraw = true;
    // A hidden panel keeps needsDraw set but asks for no new frame.
    if (visible) requestRedraw();
}

void TSesAniPanel::updateVisibility(bool fromSessionEvent)
{
    const TEditManagerSession* session = currentPanelSession();
    const bool show = session && session->interactionMode == spmAni;
    setVisible(show, true);
    // With auto-hide on, the panel starts collapsed and is opened by the pointer.
    const bool wantExpanded = show && !session->autoHideAniPanel;
    if (!show) {
        expanded = false;
        return;
    }
    // A change of session or mode always resets the state and the layout. A changed option does so
    // only when the wanted state differs, so unrelated options cause no new layout.
    if (fromSessionEvent || wantExpanded != expanded) {
        expanded = wantExpanded;
        setDirty();
    }
}

void TSesAniPanel::onEvent(TEvent* event)
{
    if (!event) return;
    const int channel = event->channel;
    if (channel == hubChannelLayoutChanged) {
        rebuild = true;
        setDirty();
    } else if (channel == hubChannelCurSessionChanged || channel == hubChannelIntMode) {
        updateVisibility(true);
    } else if (channel == hubChannelSessionOption) {
        // Also a test over consecutive channel numbers, here from created to current animation
        // changed.
        updateVisibility(false);
    } else if (channel >= hubChannelAniCreated && channel <= hubChannelCurAniChanged) {
        // Set even while collapsed, so that the next layout picks up the new animation whenever it
        // comes.
        rebuild = true;
        if (expanded) needsLayout = true;
        redraw();
    } else if (channel == hubChannelPlayMode) {
        activeButton = aniMan ? activeButtonFor(aniMan->mode, aniMan->direction) : aniPanelNoActiveButton;
        // No button stands for this mode, so the displayed position is refreshed as well.
        if (activeButton == aniPanelNoActiveButton) textStale = true;
        redraw();
    } else if (channel >= hubChannelAniFrame && channel <= hubChannelAniLength) {
        textStale = true;
        redraw();
    } else if (channel == hubChannelAniLoop && expanded) {
        redraw();
    }
}

void TSesAniPanel::fetchTextures()
{
    // The first texture stands for the whole set: once it is there nothing is fetched again, so
    // whoever drops the textures must clear slot 0 too. Without a render manager or theme the
    // slots stay empty and the placeholder sizes apply.
    if (buttonTextures[0] || !renMan || !guiTheme) return;
    for (int n = 0; n < aniPanelButtonCount; n++) {
        const bool large = n < firstSmallButton;
        const TWideString file = guiTheme->getAniIconFile(TWideString(buttonDefs[n].name));
        buttonTextures[n] = renMan->getResourceTexture(file, false, true, large ? largeButtonWidth : smallButtonSize,
                                                       large ? largeButtonHeight : smallButtonSize);
    }
}

void TSesAniPanel::layout()
{
    if (rebuild) {
        const TAnimation* animation = currentAnimation();
        interactive = animation && animation->interactive;
        fetchTextures();
        // An interactive animation keeps only pause, stop and play; any other, or none at all,
        // gets the full set.
        for (int n = 0; n < aniPanelButtonCount; n++) buttonShown[n] = !interactive || buttonDefs[n].interactive;
    }
    // One large and one small image set the size for their whole group, so the images in a group
    // are expected to match.
    const int bw = imageWidth(buttonTextures[0], largeButtonWidth);
    const int bh = imageHeight(buttonTextures[0], largeButtonHeight);
    const int sh = imageHeight(buttonTextures[firstSmallButton], smallButtonSize);
    int large = 0;
    for (int n = 0; n < firstSmallButton; n++) large += buttonShown[n] ? 1 : 0;
    // Three shown buttons 40 wide give 3 * (40 + 14) + 2 = 164. Only the large row decides the
    // width; the small buttons and the track share it below.
    localRect.width = large * (bw + largeButtonPitch) + 2;
    localRect.height = sh + bh + panelExtraHeight;
    placeAtAnchor(localRect, expanded ? spaBottomCentre : spaBottomCentreFlush, areaWidth(), areaHeight());
    placeButtons();
    rebuild = false;
    // The text and track positions depend on the rectangle just placed, so draw has to derive them
    // again.
    textStale = true;
}

void TSesAniPanel::placeButtons()
{
    const int left = localRect.x;
    const int top = localRect.y;
    const int w = localRect.width;
    const int h = localRect.height;
    const int bw = imageWidth(buttonTextures[0], largeButtonWidth);
    const int bh = imageHeight(buttonTextures[0], largeButtonHeight);
    const int sw = imageWidth(buttonTextures[firstSmallButton], smallButtonSize);
    const int sh = imageHeight(buttonTextures[firstSmallButton], smallButtonSize);
    int shownLarge = 0;
    int smallCount = 0;
    // Counted before placing, because the small buttons are aligned to the right and the first
    // one's position depends on how many follow.
    for (int n = firstSmallButton; n < aniPanelButtonCount; n++) smallCount += buttonShown[n] ? 1 : 0;
    int shownSmall = 0;
    for (int n = 0; n < aniPanelButtonCount; n++) {
        if (!buttonShown[n]) continue;
        if (n < firstSmallButton) {
            buttonRects[n] = TRect(left + panelInset + shownLarge++ * (bw + largeButtonPitch), top + panelInset, bw, bh);
        } else {
            // With four buttons 24 wide the first starts 4 * 32 = 128 left of the right edge, and
            // the last ends 8 before it.
            buttonRects[n] = TRect(left + w - smallCount * (sw + smallButtonPitch) + shownSmall++ * (sw + smallButtonPitch),
                                   top + h - sh - panelInset, sw, sh);
        }
    }
    const int smallStart = left + w - smallCount * (sw + smallButtonPitch);
    trackLeftStart = left + trackTextGap;
    trackRightEnd = smallStart - trackRightGap;
    // At least 1 wide, because pointer positions are divided by this width.
    trackRect = TRect(trackLeftStart, top + h - trackFromBottom, std::max(trackRightEnd - trackLeftStart, 1), trackHeight);
    knobRect = TRect(trackLeftStart - knobHalf, top + h - knobFromBottom, knobSize, knobSize);
    intervalRect = TRect(trackRect.x, trackRect.y, 0, trackHeight);
    textX = left + panelInset;
    textY = top + h - panelInset;
}

void TSesAniPanel::updatePositionText()
{
    textStale = false;
    const TAnimation* animation = currentAnimation();
    positionText.setTextFont(animation ? animation->formatFrameTime() : TWideString(),
                             sesPanelFont(&TGuiFonts::animationPanel_pos));
    positionText.measure();
    const int textWidth = std::max(positionText.width, 0);
    const int lineHeight = std::max(positionText.height, 0);
    textY = localRect.y + localRect.height - lineHeight - panelInset;
    // An interactive animation has no track, so the text is centred and the rest is skipped.
    if (interactive) {
        textX = localRect.x + (localRect.width - textWidth - panelInset) / 2 + panelInset / 2;
        return;
    }
    textX = localRect.x + panelInset;
    // The track gives way to the text, so a longer position text shortens it. This has to come
    // before the knob and interval, which are scaled to the new width.
    trackRect.x = trackLeftStart + textWidth;
    trackRect.width = std::max(trackRightEnd - trackRect.x, 1);
    intervalShown = false;
    if (!animation) {
        knobRect.x = trackRect.x - knobHalf;
        return;
    }
    const double last = animation->getLastFrame();
    // With no current frame the knob waits at the interval's start, or at frame 0 when no start is
    // set.
    const int frame = animation->curFrame >= 0 ? animation->curFrame : std::max(animation->intStart, 0);
    // With a last frame of 100 and a track 200 wide, frame 25 lies 50 pixels in; half the knob is
    // taken off so that its middle marks the spot.
    knobRect.x = trackRect.x + static_cast<int>(frame / last * trackRect.width) - knobHalf;
    intervalShown = animation->intStart >= 0;
    // A negative interval end means unset and stands for the matching end of the track. Only the
    // start decides whether the interval is shown.
    const int from = animation->intStart >= 0 ? trackRect.x + static_cast<int>(animation->intStart / last * trackRect.width)
                                              : trackRect.x;
    const int to = animation->intEnd >= 0 ? trackRect.x + static_cast<int>(animation->intEnd / last * trackRect.width)
                                          : trackRect.x + trackRect.width;
    intervalRect = TRect(from, trackRect.y, std::max(to - from, 1), trackHeight);
}

void TSesAniPanel::draw()
{
    if (!expanded) return;
    // Must come first, as it moves the track, knob and interval drawn below.
    if (textStale) updatePositionText();
    const TGuiColors& colours = sesPanelColours();
    drawSesPanelBox(localRect);
    if (!interactive) {
        setSesPanelFillState(TVec4f(0.0f, 0.0f, 0.0f, 1.0f));
        glColour(colours.editor_aniPanelTrackBarBG);
        fillSesPanelRect(trackRect);
        if (intervalShown) {
            // Relies on the order of the values: the interval's drag modes come after apdPosition
            // and its parts after appKnob.
            const bool intervalHot = dragMode > apdPosition || hotPart > appKnob;
            glColour(intervalHot ? colours.editor_aniPanelBtnHot : colours.editor_aniPanelTrackBarInt);
            fillSesPanelRect(intervalRect);
        }
        const bool knobHot = hotPart == appKnob || dragMode == apdPosition;
        glColour(knobHot ? colours.editor_aniPanelBtnHot : colours.editor_aniPanelTrackBarBtn);
        fillSesPanelRect(knobRect);
    }
    setSesPanelTexturing(true);
    const TAnimation* animation = currentAnimation();
    for (int n = 0; n < aniPanelButtonCount; n++) {
        if (!buttonShown[n] || !buttonTextures[n]) continue;
        // The loop button lights up with the animation's own loop setting, next to whichever
        // playback button is active.
        const bool active = n == activeButton || (n == loopButton && animation && animation->loop);
        glColour(n == hotPart ? colours.editor_aniPanelBtnHot
                          : active     ? colours.editor_aniPanelBtnAct
                                       : colours.editor_aniPanelBtnNor);
        buttonTextures[n]->drawRect(true, buttonRects[n], false, 0.0f);
    }
    glColour(colours.editor_aniPanelTrackBarPos);
    positionText.draw(static_cast<float>(textX), static_cast<float>(textY), false);
    setSesPanelTexturing(false);
}

int TSesAniPanel::hitPart(int x, int y) const
{
    // The order settles overlaps: buttons come before the knob, and the knob before the interval
    // it may cover.
    for (int n = 0; n < aniPanelButtonCount; n++)
        if (buttonShown[n] && inRect(buttonRects[n], x, y)) return n;
    if (interactive) return appNone;
    if (inRect(knobRect, x, y)) return appKnob;
    const TAnimation* animation = currentAnimation();
    if (intervalShown && animation && animation->intStart >= 0 && inRect(intervalRect, x, y)) {
        // On an interval 20 wide, pixels 0 and 1 grip the start, 17 to 19 the end and the rest
        // moves it. The start is tested first, so on a very narrow interval it wins over the end.
        if (x < intervalRect.x + intervalStartGrip) return appIntervalStart;
        if (x >= intervalRect.x + intervalRect.width - intervalEndGrip) return appIntervalEnd;
        return appIntervalBody;
    }
    return appNone;
}

void TSesAniPanel::bindAniActions()
{
    // Looked up on first use and then kept; while the first action is missing each call tries
    // again.
    if (actions[0] || !envMan) return;
    for (int n = 0; n < aniPanelButtonCount; n++) actions[n] = envMan->findAction(TWideString(buttonDefs[n].action));
}

bool TSesAniPanel::runButton(int button)
{
    if (button < 0 || button >= aniPanelButtonCount) return false;
    bindAniActions();
    TAction* action = actions[button];
    // True only when the action exists, is enabled and its execution reports success.
    return action && action->isEnabled() && action->execute(1);
}

int TSesAniPanel::frameAt(int x, const TAnimation* animation) const
{
    if (!animation) return 0;
    // The track's width stands for the whole frame count: pixel 50 of 200 with 100 frames gives
    // frame 25. The result is not limited to the track, so positions beyond its ends give frames
    // outside the range.
    return static_cast<int>(static_cast<double>(x - trackRect.x) / trackRect.width * animation->getFrameCount());
}

void TSesAniPanel::onMouse(TInputState& event, int localX, int localY)
{
    // The event that opens a collapsed panel is used up by that; nothing is pressed, because the
    // buttons have yet to be laid out for the open state.
    if (!expanded) {
        expanded = true;
        setDirty();
        event.handled = true;
        return;
    }
    TAnimation* animation = currentAnimation();
    switch (event.kind) {
    case ptrLeftDown:
        // Acts on the part found by the last motion or release rather than testing again. The knob
        // can be dragged only while playback is paused, whereas the interval can be changed in any
        // mode.
        if (hotPart >= 0 && hotPart < aniPanelButtonCount) runButton(hotPart);
        else if (hotPart == appKnob && animation && aniMan && aniMan->mode == apmPaused) dragMode = apdPosition;
        else if (hotPart == appIntervalBody && animation) {
            dragMode = apdIntervalMove;
            dragGrabFrame = frameAt(localX, animation);
            dragIntervalStart = std::max(animation->intStart, 0);
        } else if (hotPart == appIntervalStart) dragMode = apdIntervalStart;
        else if (hotPart == appIntervalEnd) dragMode = apdIntervalEnd;
        event.handled = true;
        break;
    case ptrLeftUp:
        dragMode = apdNone;
        // hotPart stood still during the drag, so the part now below the pointer has to be found
        // afresh.
        hotPart = hitPart(localX, localY);
        redraw();
        event.handled = true;
        break;
    case ptrRightDown:
        openSessionBarMenu(event);
        event.handled = true;
        break;
    case ptrMotion:
        if (event.leftDown && animation && dragMode != apdNone) {
            const int frame = frameAt(localX, animation);
            if (dragMode == apdPosition) {
                // The track is divided into sub-steps to seek finer than whole frames: pixel 25 of
                // 200, with 100 frames of 4 sub-steps, gives position 50, which is frame 12,
                // sub-step 2. At least 1 keeps the division valid.
                const int subSteps = std::max(animation->subSteps, 1);
                const int position = static_cast<int>(static_cast<double>(localX - trackRect.x) / trackRect.width *
                                                      animation->getFrameCount() * subSteps);
                animation->seek(position / subSteps, position % subSteps);
            } else if (dragMode == apdIntervalMove) {
                // Keeps the grabbed spot below the pointer: an interval starting at 10 and grabbed
                // at 15 starts at 15 once the pointer reaches 20.
                animation->moveInterval(frame + dragIntervalStart - dragGrabFrame);
            } else if (dragMode == apdIntervalStart) {
                // Only the dragged end is replaced; the other is passed back as it stands.
                animation->setInterval(frame, animation->intEnd);
            } else {
                animation->setInterval(animation->intStart, frame);
            }
            textStale = true;
            redraw();
        } else if (!event.leftDown) {
            // Motion without the button ends a drag whose release did not arrive here.
            dragMode = apdNone;
            const int part = hitPart(localX, localY);
            // Redraws only when the part changes, not on every motion.
            if (part != hotPart) {
                hotPart = part;
                redraw();
            }
        }
        event.handled = true;
        break;
    default:
        break;
    }
    // Done after the event was handled, so that the hint and pointer shape match the part found
    // just now.
    if (hotPart >= 0 && hotPart < aniPanelButtonCount) {
        bindAniActions();
        if (actions[hotPart]) actions[hotPart]->getHintWithHotKey(event.hint, true);
    } else if (hotPart == appKnob) {
        event.hint = TWideString("Playback position");
    } else if (hotPart == appIntervalBody) {
        event.hint = TWideString("Move playback interval");
    } else if (hotPart == appIntervalStart || hotPart == appIntervalEnd) {
        event.hint = TWideString("Change playback interval");
        event.cursorKind = cursorKindResizeHorizontal;
    }
    // The hand is only a default: a shape already set in the event is kept.
    if (hotPart != appIntervalStart && hotPart != appIntervalEnd && event.cursorKind == 0)
        event.cursorKind = cursorKindHand;
}

void TSesAniPanel::onPointerLeft()
{
    // A drag does not survive leaving the panel; it has to be started again with a new press.
    dragMode = apdNone;
    const TEditManagerSession* session = currentPanelSession();
    // Opening by pointer is undone here, but only under auto-hide; otherwise the panel stays open
    // and just loses its highlight.
    if (session && session->autoHideAniPanel && expanded) {
        expanded = false;
        setDirty();
        return;
    }
    if (hotPart == appNone) return;
    hotPart = appNone;
    redraw();
}

void TSesAniPanel::releaseGL()
{
    // Only forgets the pointers, which lets fetchTextures run again in the layout requested below.
    for (TGLTexture*& texture : buttonTextures) texture = nullptr;
    rebuild = true;
    needsLayout = true;
}

void TSesAniPanel::onThemeApplied()
{
    for (TGLTexture*& texture : buttonTextures) {
        // Here the textures' GL side is released too before the pointers are dropped, and the next
        // rebuild asks the theme for its icon files again.
        if (texture) texture->releaseGL();
        texture = nullptr;
    }
    rebuild = true;
}
