#pragma once
// TSesAniPanel: the playback control at the bottom centre of the edit area
// while the current session is in animation mode: ten playback buttons, four
// interval buttons, a track bar with the playback position and interval, and
// the playback time. With the session's autoHideAniPanel it shows itself only
// while the pointer is over its place.
#include "base/rect.h"
#include "render/gl_text.h"
#include "view/edit_ses_panel_item.h"

class TAction;
class TAnimation;
class TGLTexture;

// Which part of the panel is under the pointer.
enum TAniPanelPart : int {
    appNone = -1,
    appKnob = 14,
    appIntervalBody = 15,
    appIntervalStart = 16,
    appIntervalEnd = 17
};

// What a left drag changes.
enum TAniPanelDrag : int { apdNone = 0, apdPosition = 1, apdIntervalMove = 2, apdIntervalStart = 3, apdIntervalEnd = 4 };

constexpr int aniPanelButtonCount = 14;
constexpr int aniPanelLargeButtonCount = 10;
constexpr int aniPanelNoActiveButton = 14;

class TSesAniPanel : public TEditSesPanelItem {
public:
    // Hidden until a session in animation mode is current.
    explicit TSesAniPanel(const TRect& area);

    void onEvent(TEvent* event) override;
    void layout() override;
    void draw() override;
    void onMouse(TInputState& event, int localX, int localY) override;
    void onPointerLeft() override;
    // The button images are fetched again at the next rebuild.
    void onThemeApplied() override;
    void releaseGL() override;

    // The playback time and the knob and interval positions.
    void updatePositionText();
    // The part under the local point.
    int hitPart(int x, int y) const;
    // Runs the button's action when it is enabled.
    bool runButton(int button);
    // The frame under a local x on the track.
    int frameAt(int x, const TAnimation* animation) const;
    // The active button of a playback state and direction.
    static int activeButtonFor(int playMode, int direction);

    TGLTexture* buttonTextures[aniPanelButtonCount] = {};   // not owned
    TRect buttonRects[aniPanelButtonCount];
    bool buttonShown[aniPanelButtonCount] = {};
    TGLText positionText;
    TRect trackRect;
    TRect intervalRect;
    TRect knobRect;
    int textX = 0;
    int textY = 0;
    int trackLeftStart = 0;
    int trackRightEnd = 0;
    bool rebuild = true;
    bool interactive = false;
    bool expanded = false;
    bool textStale = true;
    bool intervalShown = false;
    int hotPart = appNone;
    int activeButton = aniPanelNoActiveButton;
    int dragMode = apdNone;
    int dragGrabFrame = 0;
    int dragIntervalStart = 0;

private:
    void bindAniActions();
    void fetchTextures();
    void updateVisibility(bool fromSessionEvent);
    void placeButtons();
    void redraw();

    TAction* actions[aniPanelButtonCount] = {};   // not owned
};
