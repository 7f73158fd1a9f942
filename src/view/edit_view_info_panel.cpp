// When the edit view shows its part information panel, where it stands and
// what it lists; the angle of a rotation drag or a benchmark's result in the
// text box.
#include <algorithm>
#include <iterator>

#include "app/theme/gui_fonts.h"
#include "base/hub_channel.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/group_item.h"
#include "edit/item_group.h"
#include "edit/selection_change_event.h"
#include "ldraw/lines/ld_line.h"
#include "view/edit_view.h"
#include "view/edit_widget.h"
#include "view/part_info_panel.h"
#include "view/ses_panel_gl.h"
#include "view/view_benchmark.h"
#include "view/view_info_boxes.h"

namespace {

// Selection changes after which the panel goes where the user looks now.
constexpr int panelMovingReasons[] = {scrReplaced, scrSelectAll, scrInvert, scrDuplicated, scrFromText,
                                      scrByPart,   scrByColour,  scrInStep, scrSameSteps,  scrMissing};

// A linear search of the list is enough for its ten entries; a reason that is not listed, such as
// scrInserted, leaves the panel to the other rules in updateInfoPanel.
bool movesPanel(int reason)
{
    return std::find(std::begin(panelMovingReasons), std::end(panelMovingReasons), reason) !=
           std::end(panelMovingReasons);
}

}  // namespace

// Reads session without a check, so the caller must have tested it, as updateInfoPanel does. A
// null mainLine means that no line is selected.
bool TEditView::partInfoWanted(TLDLine* mainLine) const
{
    const bool target = session->pickModeHasTarget();
    const bool editing = session->inEditingMode();
    if (!editing || dragState == vdsRegion) return false;
    // With tsYes the panel may show in any pick mode; with tsAuto only while the pick mode has a
    // target. Any other setting keeps it hidden, even during a placement.
    if (session->partInfoWanted != tsYes && !(session->partInfoWanted == tsAuto && target)) return false;
    const bool inserting = (session->pickMode == pmPlacePartDrag || session->pickMode == pmPlacePartClick) &&
                           session->workPartHasPosition();
    // A part being placed is shown whatever the selection holds, so this comes before the question
    // to the main line.
    if (inserting) return true;
    if (mainLine) return mainLine->showsInfoText();
    return target;
}

// The selection's projected position is the fallback when the pointer is not asked for or is
// outside the view. If that fails too, the anchor keeps its former values.
void TEditView::placePartInfo(bool atPointer)
{
    TPartInfoPanel& panel = *infoBoxes->partInfo;
    TVec3d selPos;
    int canvasX = 0;
    int canvasY = 0;
    if (atPointer && pointerInside) {
        panel.anchorX = pointerWinX;
        panel.anchorY = pointerWinY;
    } else if (session->getSelPos(selPos) && viewTransform.projectToWindow(canvasX, canvasY, true, selPos)) {
        toViewPixels(canvasX, canvasY, panel.anchorX, panel.anchorY);
    }
}

void TEditView::updateInfoPanel(int channel, const TSelectionChangeEvent* change)
{
    TPartInfoPanel& panel = *infoBoxes->partInfo;
    if (!session || !editMan || editMan->activeEditWin != editWin) {
        panel.hide();
        return;
    }
    const TGroupItem* mainItem = session->selection.getMainItem();
    TLDLine* mainLine = mainItem ? mainItem->getLine() : nullptr;
    if (!partInfoWanted(mainLine)) {
        panel.hide();
        return;
    }
    // An insertion must not make the panel jump: with click placement, several parts can go in one
    // after another while it stays put.
    const bool keepsPlace = (change && change->reason == scrInserted) ||
                            (channel == hubChannelChangeLinesInserted && session->pickMode == pmPlacePartClick);
    if (channel == hubChannelChangeLinesInserted && session->pickMode == pmPlacePartClick) dirty = true;
    if (keepsPlace) {
        // Refilled where it stands; a hidden panel starts at the selection.
        if (!panel.visible) placePartInfo(false);
    } else if (!session->pickModeHasTarget() || (change && movesPanel(change->reason))) {
        // Without a target the panel follows the pointer on every update; with one, only a listed
        // reason moves it, and otherwise it is refilled at its old anchor.
        placePartInfo(true);
    }
    // A snapped placement stands off the grid point under the pointer: the
    // panel tells where the part goes.
    TVec3d gridPos = dragTarget;
    // Both flags count, because updateGridFromDrag can clear hasDragTarget and leave snapped set
    // from an earlier drag.
    if (!snapped || !hasDragTarget) getGridPoint(gridPos, false, false, false);
    panel.refill(mainLine, gridPos);
}

void TEditView::fillTextBox()
{
    TViewTextBox& box = *infoBoxes->textBox;
    TEditWidget* widget = getWidget();
    // The pick mode belongs to the session, so the window test limits the angle to the active
    // window. A rotation takes precedence over a finished benchmark.
    const bool rotating = session && widget && session->pickMode == pmWidgetRotate && editMan &&
                          editMan->activeEditWin == editWin;
    TWideString text;
    if (rotating) {
        text = TWideString(widget->getDragAngle(), TEditManager::shownDecimals(), true, true);
        text += TWideString("DEG");
        box.anchorX = pointerWinX;
        box.anchorY = pointerWinY;
    } else if (benchmark && benchmark->done) {
        text = TWideString(benchmark->resultText(), true);
        box.anchorX = 0;
        box.anchorY = 0;
    } else {
        box.visible = false;
        return;
    }
    box.text.setTextFont(text, sesPanelFont(&TGuiFonts::angleInfoPanel_text));
    box.visible = true;
    // The new text can differ in size from the last, so the box is laid out again after each fill.
    box.needsLayout = true;
}
