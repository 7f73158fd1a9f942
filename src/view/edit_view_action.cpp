/*
 * Runs the numbered commands of the editing views, with a text table whose row number is the
 * command number. Runs of neighbouring numbers pick the behaviour, so the table, the enum and the
 * lookup arrays must keep one order. isEnabled and getStateText look up the current view and store
 * it in view; execute uses that stored view without looking it up again, so one of them has to run
 * first. execute handles the runs and the single commands and leaves the remaining options to
 * changeOption. Commands with a state text follow hub channels through subscribeStateEvents.
 */
#include "view/edit_view_action.h"

#include "app/shell/env_manager.h"
#include "app/shell/layout_node.h"
#include "app/shell/session_host.h"
#include "base/event_hub.h"
#include "edit/edit_grid.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_setting_event.h"
#include "edit/session_event.h"
#include "view/edit_view.h"
#include "view/edit_view_event.h"
#include "view/view_action_target.h"

namespace {

// A row's position is its command number: row 17 is vcSelSnapPlane and belongs to id 63000 + 17 =
// 63017. A row inserted in the middle shifts the later numbers, so TViewCommand, firstTiltedAngle
// and the order of the offset arrays have to move with it. The size is fixed by
// editViewActionCount: a surplus row does not compile, while a missing one leaves a
// value-initialised entry at the end.
const TActionText viewCommandTexts[editViewActionCount] = {
    {"editWin_cancel", "?", "ESC", "State", "Cancel current window interaction."},
    {"editWin_viewSplitHor", "Split horizontally", "", "Split",
     "Split the current view into two views horizontally (one top, one bottom)."},
    {"editWin_viewSplitVer", "Split vertically", "", "Split",
     "Split the current view into two views vertically (one left, one right)."},
    {"editWin_viewSplitQuad", "Split four ways", "", "Split", "Split the current view into four views."},
    {"editWin_viewSplitRemove", "Undo split", "", "Split", "Remove the split the current view is part of."},
    {"editWin_viewSplitRemoveAll", "Undo all splits", "", "Split",
     "Remove all splits, making the current view the only one."},
    {"editWin_viewSplitSwapFull", "Swap full screen", "SPACE", "Split",
     "Switch between (temporary) single / multi view."},
    {"editWin_viewSelCenter", "Centre on selection", "C", "View", "Centre the selection in the current view."},
    {"editWin_viewFitModel", "Fit model", "Z", "View",
     "Centre and zoom content in order to fit it inside the current view."},
    {"editWin_viewOpenGLExport", "OpenGL view export", "", "Export",
     "Export current view's OpenGL rendering to a png image."},
    {"editWin_viewPovRayExport", "POV-Ray view export", "", "Export", "Export current view's scene to a POV-Ray file."},
    {"editWin_viewColladaExport", "Collada view export", "", "Export",
     "Export current view's scene to a Collada file."},
    {"editWin_viewGlTfExport", "glTF view export", "", "Export", "Export current view's scene into glTF format."},
    {"editWin_aniOpenGLExport", "OpenGL animation export", "", "Export",
     "Export the current animation's OpenGL rendering to png images."},
    {"editWin_aniPovRayExport", "POV-Ray animation export", "", "Export",
     "Export the current animation to a POV-Ray script."},
    {"editWin_aniGlTfExport", "glTF animation export", "", "Export", "Export the current animation to glTF."},
    {"editWin_aniApplyCam", "Apply camera state", "", "View",
     "Apply the current animation camera state to the active editing view."},
    {"editWin_selSnapPlane", "Snap to edit plane grid", "HOME", "Selection",
     "Snap the current selection to the grid stepping (editing plane axises only)."},
    {"editWin_selSnapGrid", "Snap to grid", "SHIFT+HOME", "Selection",
     "Snap the current selection to the grid stepping (all axis')."},
    {"editWin_selSnapPlaneAll", "Snap all to edit plane grid", "", "Selection",
     "Snap all parts in the current selection to the grid stepping (editing plane axises only)."},
    {"editWin_selSnapGridAll", "Snap all to grid", "", "Selection",
     "Snap all parts in the current selection to the grid stepping (all axis's)."},
    {"editWin_selInfoSetOri", "Apply to grid ori", "", "Selection",
     "Use the plane defined by the first 3 selected items as the grid position and orientation (while keeping the "
     "current dead axis)."},
    {"editWin_viewAngleLeft", "Left side", "", "View", "Reset rotation to left side."},
    {"editWin_viewAngleRight", "Right side", "", "View", "Reset rotation to right side."},
    {"editWin_viewAngleFront", "Front side", "", "View", "Reset rotation to front side."},
    {"editWin_viewAngleBack", "Back side", "", "View", "Reset rotation to back side."},
    {"editWin_viewAngleTop", "Top side", "", "View", "Reset rotation to top side."},
    {"editWin_viewAngleBottom", "Bottom side", "", "View", "Reset rotation to bottom side."},
    {"editWin_viewAngleLeft3D", "Left 45 deg", "", "View", "Reset rotation to tilted left side."},
    {"editWin_viewAngleRight3D", "Right 45 deg", "", "View", "Reset rotation to tilted right side."},
    {"editWin_flipPartSnap", "Part snapping", "SHIFT+P", "Option", "Enable/disable part snapping."},
    {"editWin_flipAutoPlane", "Auto edit plane", "", "Option", "Enable/disable the auto editing plane."},
    {"editWin_flipHelperVis", "?", "P", "Option", "Show/hide the editing pin/rectangle."},
    {"editWin_flipPerspective", "Projection", "V", "Option",
     "Switch between perspective and orthographic projection."},
    {"editWin_flipPerspectiveSmooth", "?", "SHIFT+V", "Option",
     "Switch between perspective and orthographic projection while retaining the generic view direction."},
    {"editWin_benchMark", "?", "F12", "Tool", "Run a rendering benchmark."},
    {"editWin_perHelperResize", "?", "CTRL+SHIFT+P", "Option", "Start resizing the editing pin stick length."},
    {"editWin_flipStepRot", "Step rotations", "B", "Option", "Enable/disable step rotation usage."},
    {"editWin_compassEnabled", "Compass", "", "View", "Enable/disable compass usage."},
    {"editWin_toggleRotCtrl", "Rotation control", "", "Option", "Toggle the perspective rotation control kind."},
    {"editWin_toggleKbIntMode", "Base edit mode", "", "Option",
     "Toggle the main editing mode (the one controlled by the arrow keys)."},
    {"editWin_flipSelInfoEnabled", "Show info", "", "SelInfo", "Toggle selection information visibility mode."},
    {"editWin_flipSelInfoAngle", "Show angles", "", "SelInfo", "Show/hide angles between items in the selection."},
    {"editWin_flipSelInfoLen", "Show distance", "", "SelInfo",
     "Show/hide distance information for the items in the selection."},
    {"editWin_flipSelInfoLoop", "Loop", "", "SelInfo",
     "Show/hide information for last and first item connection in the selection."},
    {"editWin_flipSelInfoRel", "Rel to edit plane", "", "SelInfo",
     "Toggle calculating absolute (3D) or editing grid related (2D) values."},
    {"editWin_flipSelInfoTriAngles", "Show triangle angles", "", "SelInfo",
     "Show/hide angle info about a closed triangle made out of the first 3 selected segments. (info must be "
     "relative)"},
    {"editWin_flipExportFrame", "Show export frame", "", "Export", "Show/hide the current export frame size/aspect."},
    {"editWin_editExportFrame", "Export frame size", "", "Export", "Edit the current export frame size/aspect."},
    {"editWin_zoomIn", "?", "+", "View", "Zoom camera in."},
    {"editWin_zoomOut", "?", "-", "View", "Zoom camera out."},
    {"editWin_zoomInSlow", "?", "CTRL++", "View", "Zoom camera in using small steps."},
    {"editWin_zoomOutSlow", "?", "CTRL+-", "View", "Zoom camera out using small steps."},
    {"editWin_panLeft", "?", "LEFT", "View", "Pan camera to left."},
    {"editWin_panRight", "?", "RIGHT", "View", "Pan camera to right."},
    {"editWin_panUp", "?", "UP", "View", "Pan camera up."},
    {"editWin_panDown", "?", "DOWN", "View", "Pan camera down."},
    {"editWin_gridPanLeft", "?", "CTRL+LEFT", "View", "Pen camera to left, relative to grid."},
    {"editWin_gridPanRight", "?", "CTRL+RIGHT", "View", "Pen camera to right, relative to grid."},
    {"editWin_gridPanUp", "?", "CTRL+UP", "View", "Pan camera up, relative to grid."},
    {"editWin_gridPanDown", "?", "CTRL+DOWN", "View", "Pan camera down, relative to grid."},
};

// Command numbers the code refers to.
enum TViewCommand : int {
    vcCancel = 0, vcSplitHor = 1, vcSplitVer = 2, vcSplitQuad = 3, vcSplitRemove = 4, vcSplitRemoveAll = 5,
    vcSwapFull = 6, vcSelCenter = 7, vcFitModel = 8, vcOpenGLExport = 9, vcPovRayExport = 10,
    vcColladaExport = 11, vcGlTfExport = 12, vcAniOpenGLExport = 13, vcAniPovRayExport = 14, vcAniGlTfExport = 15,
    vcAniApplyCam = 16, vcSelSnapPlane = 17, vcSelSnapGrid = 18, vcSelSnapPlaneAll = 19, vcSelSnapGridAll = 20,
    // Only the ends of the angle run are named; 23 to 28 are reached as offsets from vcAngleLeft.
    vcSelInfoSetOri = 21, vcAngleLeft = 22, vcAngleRight3D = 29, vcPartSnap = 30, vcAutoPlane = 31,
    vcHelperVis = 32, vcPerspective = 33, vcPerspectiveSmooth = 34, vcBenchmark = 35, vcPinResize = 36,
    vcStepRot = 37, vcCompass = 38,
    // The switches 41 to 46 form a run as well, with one entry each in selInfoFlagsInOrder.
    vcRotCtrl = 39, vcKbIntMode = 40, vcSelInfoFirst = 41, vcSelInfoLast = 46, vcShowExportFrame = 47,
    // Zoom takes 49 to 52 and pan 53 to 60; the numbers in between are worked out by remainder in
    // execute.
    vcEditExportFrame = 48, vcZoomIn = 49, vcZoomOutSlow = 52, vcPanLeft = 53, vcGridPanDown = 60
};

// The view sides of the angle commands, from "Left side" on, and whether tilted.
constexpr int angleSides[] = {0, 1, 4, 5, 2, 3, 0, 1};
// The row of the first tilted command. Commands 28 and 29 use sides 0 and 1 again, like the plain
// left and right views, so this limit alone tells them apart: 22 gives side 0 untilted, 28 gives
// side 0 tilted.
constexpr int firstTiltedAngle = 28;
// The selection information flag of each switch, in table order.
constexpr int selInfoFlagsInOrder[] = {sifShown, sifAngles, sifDistances, sifLoop, sifRelative, sifTriangleAngles};
// The pan directions of the pan keys, in table order.
constexpr int panSteps[][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// Has to equal the number of rows in panSteps, because the remainder by it is used as the row
// index.
constexpr int panKeyCount = 4;
// Zoom in and zoom out make one pair; the normal pair comes first in the table and the slow pair
// after it.
constexpr int zoomKeyCount = 2;
// Indexed by the view's kbEditMode, so the texts have to stand in the order of the mode values.
const char* const kbEditModeTexts[kbEditModeCount] = {"Rotate", "Sel move", "Sel cen move"};
// Indexed by perRotCtrlKind in the same way. Raising the count without adding a text would leave a
// null pointer at the end.
const char* const rotCtrlTexts[perRotCtrlKindCount] = {"Trackball", "Spin"};

// Channels every stateful command follows, and the view channel of each option.
constexpr int commonStateChannels[] = {hubChannelActiveEditWin, hubChannelCurSessionChanged, hubChannelSessionCreated,
                                       hubChannelSessionClosed};
// Ties a command to a channel that reports a change of its option. Commands may share a channel,
// as the two export frame commands do.
struct TOptionChannel {
    int command;
    int channel;
};
// Read only by subscribeStateEvents, on top of commonStateChannels; a command with no entry here
// follows the common channels alone.
constexpr TOptionChannel optionChannels[] = {
    {vcPartSnap, hubChannelViewPartSnapping},    {vcAutoPlane, hubChannelViewAutoEditPlane},
    {vcPerspective, hubChannelViewPerspective},   {vcStepRot, hubChannelViewStepRotation},
    {vcCompass, hubChannelViewCompass},          {vcRotCtrl, hubChannelViewRotationControl},
    {vcKbIntMode, hubChannelViewKbEditMode},     {vcShowExportFrame, hubChannelViewExportFrame},
    {vcEditExportFrame, hubChannelViewExportFrame}};

// Wraps in both directions. The second remainder is needed because % keeps the sign in C++: value
// 0, step -1, count 3 gives -1, then 2. Step 0 leaves a valid value alone and folds others into
// range, so 4 with count 3 becomes 1. count must be above zero.
int cycledValue(int value, int step, int count) { return ((value + step) % count + count) % count; }

// Works on the window layout through envMan and touches no view, which is why these commands can
// run without one. The flag passed to joinEditWins tells removing one split from removing all of
// them. Without an environment manager the result is false.
bool splitCommand(int command)
{
    if (!envMan) return false;
    switch (command) {
    case vcSplitHor: return envMan->splitEditWin(lkHor);
    case vcSplitVer: return envMan->splitEditWin(lkVer);
    case vcSplitQuad: return envMan->splitEditWin(lkQuad);
    case vcSplitRemove: return envMan->joinEditWins(false);
    case vcSplitRemoveAll: return envMan->joinEditWins(true);
    default: return false;
    }
}

}  // namespace

// command is a row number from 0 to editViewActionCount - 1, not a full id; the base number is
// handed over separately.
TEditViewAction::TEditViewAction(int command) : TTextTableAction(command, editViewActionBase, viewCommandTexts) {}

// True for 30, 31, 33 and 37 to 48, the numbers getStateText has a text for. A command that gains
// a text there has to be added here too, or subscribeStateEvents will skip it. The smooth
// projection switch is left out, although it flips the same setting as vcPerspective.
bool TEditViewAction::hasState() const
{
    return index == vcPartSnap || index == vcAutoPlane || index == vcPerspective ||
           (index >= vcStepRot && index <= vcEditExportFrame);
}

bool TEditViewAction::isEnabled() const
{
    // Stored before the first return, so that execute finds the view seen here, or null when there
    // is none.
    view = currentEditView();
    if (index >= vcSplitHor && index <= vcSplitRemoveAll) return true;
    if (!view) return false;
    // The animation commands need a session in animation mode as well; a view with no session
    // leaves them disabled.
    if (index == vcAniApplyCam || index == vcAniOpenGLExport || index == vcAniPovRayExport ||
        index == vcAniGlTfExport) {
        return view->session && view->session->interactionMode == imAni;
    }
    return true;
}

void TEditViewAction::getStateText(TWideString& out) const
{
    // Looked up afresh, since the active window or its session may have changed since the last
    // call. This also replaces the view a following execute will use.
    view = currentEditView();
    if (!view) {
        out = TWideString("none");
        return;
    }
    if (index >= vcSelInfoFirst && index <= vcSelInfoLast) {
        // The offset from vcSelInfoFirst picks the flag: command 43 has offset 2 and tests
        // sifDistances.
        out = bool2YesNoStr(view->selInfoFlags & selInfoFlagsInOrder[index - vcSelInfoFirst]);
        return;
    }
    switch (index) {
    case vcPartSnap: out = bool2EnabledStr(view->partSnapping); break;
    case vcAutoPlane: out = bool2YesNoStr(view->autoEditPlane); break;
    case vcPerspective: out = TWideString(view->perspective ? "Perspective/3D" : "Orthographic/2D"); break;
    case vcStepRot: out = bool2EnabledStr(view->useStepRot); break;
    case vcCompass: out = bool2EnabledStr(view->compassEnabled); break;
    // Step 0 cycles nothing; it only keeps the index inside the text array, here and for the edit
    // mode below.
    case vcRotCtrl: out = TWideString(rotCtrlTexts[cycledValue(view->perRotCtrlKind, 0, perRotCtrlKindCount)]); break;
    case vcKbIntMode: out = TWideString(kbEditModeTexts[cycledValue(view->kbEditMode, 0, kbEditModeCount)]); break;
    case vcShowExportFrame: out = bool2YesNoStr(view->showExportFrame); break;
    case vcEditExportFrame: out = TWideString(view->exportFrame.toText().c_str(), true); break;
    default: out = TWideString(); break;
    }
}

void TEditViewAction::subscribeStateEvents(TEventListener* listener)
{
    // Without a state text there is nothing to keep up to date, so such commands subscribe to no
    // channel.
    if (!hasState() || !eventHub || !listener) return;
    for (int channel : commonStateChannels) eventHub->subscribe(listener, channel);
    for (const TOptionChannel& option : optionChannels) {
        // The loop runs on after a match, so a command may be given several channels.
        if (option.command == index) eventHub->subscribe(listener, option.channel);
    }
}

// Flips the bits of flag and leaves the other switches as they are. The event is posted after the
// change, so a listener reading the view finds the new flags. view must be set, which execute has
// checked.
bool TEditViewAction::flipSelInfoFlag(int flag)
{
    view->selInfoFlags ^= flag;
    view->postViewEvent(hubChannelViewSelInfoFlags);
    view->requestRedraw();
    return true;
}

bool TEditViewAction::snapSelection()
{
    TEditManagerSession* session = view->session;
    if (!session) return false;
    const bool allAxes = index == vcSelSnapGrid || index == vcSelSnapGridAll;
    // Holds for 19 and 20 only because execute calls this for 17 to 20 alone. The four cases are:
    // 17 edit plane, whole selection; 18 all axes, whole selection; 19 edit plane, each part; 20
    // all axes, each part.
    const bool perItem = index >= vcSelSnapPlaneAll;
    // The edit planes and the snapped plane kinds count alike.
    return session->snapSelToGrid(allAxes ? spAll : view->editPlane, perItem);
}

// step matters only to the rotation control and the keyboard edit mode, which cycle through their
// values. The other options have two states and flip whatever step is. A number with no case here
// gives false.
bool TEditViewAction::changeOption(int step)
{
    switch (index) {
    case vcPartSnap:
        view->setPartSnapping(!view->partSnapping);
        return true;
    case vcAutoPlane:
        view->setAutoEditPlane(!view->autoEditPlane);
        return true;
    case vcHelperVis: {
        TEditManagerSession* session = view->session;
        if (!session) return false;
        // A reference, so the flip below changes the session's own flag. The pin belongs to the
        // perspective view and the rectangle to the orthographic one, each with its own flag. As
        // the flag lives in the session, other views of that session are affected too.
        bool& wanted = view->perspective ? session->editPinWanted : session->editRectWanted;
        wanted = !wanted;
        TSessionEvent event(hubChannelSessionOption, session);
        // Has to follow the same choice as wanted above, so that listeners are told about the flag
        // that was flipped.
        event.optionCode = view->perspective ? soEditPin : soEditRect;
        if (eventHub) eventHub->post(&event);
        view->requestRedraw();
        return true;
    }
    case vcPerspective:
        return view->setPerspective(!view->perspective);
    case vcPerspectiveSmooth:
        return view->setProjection(!view->perspective, true);
    case vcStepRot:
        view->toggleStepRot(true);
        return true;
    case vcCompass:
        view->setCompassEnabled(!view->compassEnabled);
        return true;
    case vcRotCtrl:
        return view->cycleRotCtrlKind(step, true);
    case vcKbIntMode:
        // A step of -1 from mode 0 wraps round to the last mode.
        return view->setKbEditMode(cycledValue(view->kbEditMode, step, kbEditModeCount));
    case vcShowExportFrame:
        view->setShowExportFrame(!view->showExportFrame);
        return true;
    default:
        return false;
    }
}

bool TEditViewAction::execute(int step)
{
    // Has to stay ahead of the null test, as the split commands are enabled without a view.
    if (index >= vcSplitHor && index <= vcSplitRemoveAll) return splitCommand(index);
    if (!view) return false;
    if (index >= vcSelInfoFirst && index <= vcSelInfoLast)
        return flipSelInfoFlag(selInfoFlagsInOrder[index - vcSelInfoFirst]);
    // Command 24 has offset 2 and shows side 4 untilted; command 29 has offset 7 and shows side 1
    // tilted.
    if (index >= vcAngleLeft && index <= vcAngleRight3D)
        return view->setViewAngle(angleSides[index - vcAngleLeft], index >= firstTiltedAngle);
    if (index >= vcSelSnapPlane && index <= vcSelSnapGridAll) return snapSelection();
    if (index >= vcZoomIn && index < vcZoomIn + 2 * zoomKeyCount) {
        // Even offsets zoom in, odd ones out, and the second pair is the slow one: command 51
        // gives 2, so it zooms in slowly.
        const int zoom = index - vcZoomIn;
        return view->keyZoom(zoom % 2 == 0, zoom >= zoomKeyCount);
    }
    if (index >= vcPanLeft && index <= vcGridPanDown) {
        // The remainder picks the direction and the upper half pans relative to the grid: command
        // 59 gives 6, so row 6 % 4 = 2, up, relative to the grid.
        const int pan = index - vcPanLeft;
        return view->keyPan(panSteps[pan % panKeyCount][0], panSteps[pan % panKeyCount][1], pan >= panKeyCount);
    }
    switch (index) {
    case vcCancel:
        // Only a region drag is cancelled here; in any other drag state the command reports false
        // and changes nothing.
        if (view->dragState != vdsRegion) return false;
        view->cancelInteraction();
        view->requestRedraw();
        return true;
    // Goes through the environment manager, yet still needs a view, because the null test above
    // has already returned without one.
    case vcSwapFull: return envMan && envMan->toggleMaximiseEditWin(true);
    case vcSelCenter: return view->centreOnSelection();
    case vcFitModel: return view->fitModel(false);
    case vcSelInfoSetOri: return view->selInfoSetOri();
    case vcPinResize: return view->startPinResize();
    case vcBenchmark: return view->startBenchmark();
    case vcOpenGLExport: return view->exportOpenGL();
    case vcAniOpenGLExport: return view->exportAniOpenGL();
    case vcPovRayExport: return view->exportPovRay();
    case vcAniPovRayExport: return view->exportAniPovRay();
    case vcColladaExport: return view->exportCollada();
    case vcGlTfExport: return view->exportGlTf();
    case vcAniGlTfExport: return view->exportAniGlTf();
    case vcEditExportFrame: return view->editExportFrame();
    case vcAniApplyCam: return view->applyAniCamera();
    // Reached by the option commands not handled above.
    default: return changeOption(step);
    }
}
