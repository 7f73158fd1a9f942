// The edit view's settings: the text they are stored as, their one-time
// initialisation and copying them from another view.
#include <memory>
#include <utility>

#include "app/shell/env_manager.h"
#include "base/ini_key_list.h"
#include "base/wide_string.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "render/ball_rot_ctrl.h"
#include "render/rot_ctrl.h"
#include "render/turntable_rot_ctrl.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/editing_pin.h"

namespace {

// Decimals passed to oriIO for the orthoOri key.
constexpr int oriDecimals = 3;
// The notices that warn the spin controller and step rotations limit each
// other.
constexpr int spinLimitsStepRotNotice = 14;
constexpr int stepRotLimitsSpinNotice = 15;

TWideString key(const char* name) { return TWideString(name); }

}  // namespace

// One routine serves both directions, so each key is named once for saving and loading. When
// loading, the values whose change needs more work than an assignment go into locals first and
// then through their setters; the plain flags are read straight into the members and post no event
// of their own.
void TEditView::cfgIO(TWideString& text, bool load)
{
    TIniKeyList keys;
    if (load) keys.setText(text);
    // When saving, these copies hold the current values and are what gets written; when loading
    // they receive the text's values while the members still show the old state to the setters
    // below.
    bool readPerspective = perspective;
    int readPlane = editPlane;
    int readMode = kbEditMode;
    int readRotKind = perRotCtrlKind;
    TMatrix readOri = orthoOri[editPlane];
    TWideString frameText(exportFrame.toText().c_str());
    keys.boolIO(load, key("perspective"), readPerspective, perspective);
    keys.enumIO(load, key("editPlane"), readPlane, editPlaneCodeNames, editPlaneCount, editPlane, true);
    keys.enumIO(load, key("kbEditMode"), readMode, kbEditModeCodeNames, kbEditModeCount, kbEditMode, true);
    keys.boolIO(load, key("autoEditPlane"), autoEditPlane, autoEditPlane);
    keys.boolIO(load, key("partSnapping"), partSnapping, partSnapping);
    keys.boolIO(load, key("useStepRot"), useStepRot, useStepRot);
    keys.boolIO(load, key("compassEnabled"), compassEnabled, compassEnabled);
    keys.enumIO(load, key("perRotCtrlKind"), readRotKind, perRotCtrlKindCodeNames, perRotCtrlKindCount, perRotCtrlKind, true);
    const TMatrix currentOri = orthoOri[editPlane];
    keys.oriIO(load, key("orthoOri"), readOri, &currentOri, oriDecimals, true, true);
    keys.strIO(load, key("exportFrame"), frameText, frameText);
    keys.boolIO(load, key("showExportFrame"), showExportFrame, showExportFrame);
    if (!load) {
        text = keys.getText();
        return;
    }
    // The plane read from the text indexes the array here, so readPlane has to be a valid plane
    // number by now.
    if (!readPerspective) orthoOriPending[readPlane] = false;
    setRotCtrlKind(readRotKind);
    setPerspective(readPerspective);
    // An orthographic view takes its orientation and no separate plane. In perspective the stored
    // plane is set only while the session has no pick running, so loading in the middle of a drag
    // leaves the plane alone.
    if (!readPerspective) {
        applyOrthoOri(readOri);
    } else if (!session || session->pickMode == 0) {
        setEditPlane(readPlane, false);
    }
    setKbEditMode(readMode);
    TExportFrame frame;
    // A frame text that fromText rejects keeps the present frame, and one equal to it posts no
    // event because setExportFrame compares first.
    if (frame.fromText(frameText.toUTF8())) setExportFrame(frame);
    requestRedraw();
}

// Runs once per view: settingsState goes from 0 to 1 for the stored text or the defaults, or to 2
// for a copy of another view, and later calls return at once. TEditWin::syncView passes null when
// there is no view to copy from.
void TEditView::initSettings(const TEditView* other)
{
    if (settingsState >= 1) return;
    if (other) {
        copySettingsFrom(*other);
        settingsState = 2;
        return;
    }
    TWideString text = editMan ? editMan->getViewState(editWin) : TWideString();
    // An empty or unreadable text leaves the defaults.
    if (!text.isEmpty()) cfgIO(text, true);
    settingsState = 1;
}

// Copies through the setters so that listeners hear of the changes. The three flags compared here
// have setters that post even for an equal value; setAutoEditPlane and setExportFrame compare for
// themselves and need no test.
void TEditView::copySettingsFrom(const TEditView& other)
{
    setRotCtrlKind(other.perRotCtrlKind);
    setPerspective(other.perspective);
    if (!other.perspective) {
        applyOrthoOri(other.orthoOri[other.editPlane]);
    } else if (!session || session->pickMode == 0) {
        setEditPlane(other.editPlane, false);
    }
    setKbEditMode(other.kbEditMode);
    setAutoEditPlane(other.autoEditPlane);
    if (partSnapping != other.partSnapping) setPartSnapping(other.partSnapping);
    if (useStepRot != other.useStepRot) setUseStepRot(other.useStepRot);
    if (compassEnabled != other.compassEnabled) setCompassEnabled(other.compassEnabled);
    setExportFrame(other.exportFrame);
    if (showExportFrame != other.showExportFrame) setShowExportFrame(other.showExportFrame);
    requestRedraw();
}

// Posts on the same channel as setExportFrame, so a listener learns of the frame's size and its
// visibility in one place.
void TEditView::setShowExportFrame(bool on)
{
    showExportFrame = on;
    postViewEvent(hubChannelViewExportFrame);
    requestRedraw();
}

// Posts even if the value is the same, so callers that want silence compare first.
void TEditView::setPartSnapping(bool on)
{
    partSnapping = on;
    postViewEvent(hubChannelViewPartSnapping);
}

void TEditView::setCompassEnabled(bool on)
{
    compassEnabled = on;
    postViewEvent(hubChannelViewCompass);
    requestRedraw();
}

void TEditView::setAutoEditPlane(bool on)
{
    if (on == autoEditPlane) return;
    autoEditPlane = on;
    // The plane is derived before the event goes out, so a listener that reads it gets the new
    // one. An orthographic view keeps its plane.
    if (autoEditPlane && perspective) deriveEditPlane();
    postViewEvent(hubChannelViewAutoEditPlane);
}

bool TEditView::setExportFrame(const TExportFrame& frame)
{
    if (frame.kind == exportFrame.kind && frame.ratio == exportFrame.ratio && frame.width == exportFrame.width &&
        frame.height == exportFrame.height)
        return false;
    exportFrame = frame;
    postViewEvent(hubChannelViewExportFrame);
    requestRedraw();
    return true;
}

// Returns true for a usable answer even when it equals the current frame, and false when runInput
// does or the text gives no positive ratio.
bool TEditView::editExportFrame()
{
    TWideString text(exportFrame.toText().c_str());
    const TWideString prompt("Enter new size (e.g. 1920x1080) or ratio (e.g. 1.85 or 16:9).");
    if (!envMan || !envMan->runInput(text, prompt, TWideString("Export frame size / aspect ratio"))) return false;
    // An answer that gives no ratio leaves the frame as it was.
    TExportFrame frame;
    if (!frame.fromText(text.toUTF8()) || !(frame.ratio > 0.0)) return false;
    setExportFrame(frame);
    return true;
}

bool TEditView::setRotCtrlKind(int kind, bool redraw)
{
    return setRotCtrlKind(kind, redraw, nullptr);
}

// An adopted controller replaces the present one even when the kind stays the same. For rckSpin it
// is discarded and a new turntable is made instead.
bool TEditView::setRotCtrlKind(int kind, bool redraw, std::unique_ptr<TRotCtrl> adopt)
{
    if (kind == perRotCtrlKind && rotCtrl && !adopt) return false;
    // Copied out before the assignments below destroy the old controller.
    TMatrix ori = rotCtrl ? rotCtrl->getMatrix() : TMatrix();
    const bool adopting = kind != rckSpin && adopt;
    if (kind == rckSpin) {
        rotCtrl = std::make_unique<TTurntableRotCtrl>();
    } else if (adopting) {
        rotCtrl = std::move(adopt);
    } else {
        rotCtrl = std::make_unique<TBallRotCtrl>();
    }
    // A kind other than rckSpin is recorded as rckBall, whatever number came in.
    perRotCtrlKind = kind == rckSpin ? rckSpin : rckBall;
    // A new controller keeps looking the same way; an adopted one keeps its own.
    if (!adopting) rotCtrl->setOrientation(ori);
    dirty = true;
    if (redraw && perspective) requestRedraw();
    postViewEvent(hubChannelViewRotationControl);
    return true;
}

bool TEditView::cycleRotCtrlKind(int direction, bool fromUser)
{
    // The flag is tested again after the message returns, so step rotation that went off meanwhile
    // is not switched off a second time.
    if (fromUser && useStepRot && perRotCtrlKind == rckBall && envMan && envMan->runNagMsg(stepRotLimitsSpinNotice) &&
        useStepRot) {
        setUseStepRot(false);
    }
    // The second modulo keeps a backward step in range: with a count of 2, going from 0 by -1
    // gives -1, then 1.
    const int next = ((perRotCtrlKind + direction) % perRotCtrlKindCount + perRotCtrlKindCount) % perRotCtrlKindCount;
    return setRotCtrlKind(next, true);
}

void TEditView::toggleStepRot(bool fromUser)
{
    // A confirmed message switches to the ball controller before step rotation goes on. The flag
    // toggles whatever the answer was.
    if (fromUser && !useStepRot && perRotCtrlKind == rckSpin && envMan && envMan->runNagMsg(spinLimitsStepRotNotice))
        setRotCtrlKind(rckBall, true);
    setUseStepRot(!useStepRot);
}
