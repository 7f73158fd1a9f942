/*
 * Shows a linked group as a picture or as its mascot, with a group icon laid over it when labels
 * are drawn. Painting and preview both start with updateContent, which compares the group's
 * serial, its change count and the manager's refresh count with those last seen and drops the old
 * content on a difference. The mascot is drawn by a cell of its own, and a click on the body opens
 * the group in the view.
 */
#include "bins/part_bin_group_cell.h"

#include <algorithm>

#include "app/theme/gui_colors.h"
#include "app/theme/gui_theme.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_view_state.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"
#include "view/ses_panel_gl.h"

namespace {

constexpr int groupIconSize = 16;
constexpr int pictureSize = 64;
constexpr float groupIconShare = 0.33f;
constexpr int groupIconInset = 8;
constexpr float groupIconAlpha = 0.5f;

}  // namespace

TPartBinGroupCell::TPartBinGroupCell(TPartBinCellList* cellList, TPartBinGroupItem* groupItem)
    : TPartBinCell(cellList, groupItem), groupItem(groupItem)
{
}

TPartBinGroupCell::~TPartBinGroupCell() = default;

void TPartBinGroupCell::releaseGL()
{
    if (mascotCell) mascotCell->releaseGL();
    groupIcon = nullptr;
    // The render manager frees its textures with the GL objects: fetched again.
    picture = nullptr;
    // The group itself may not have changed, so this is what makes updateContent see a difference
    // and derive the content again.
    refreshCountSeen = -1;
}

bool TPartBinGroupCell::applyFilter(bool defaultVisible)
{
    // Can only hide: a cell that is not visible by default stays so.
    return TPartBinCell::applyFilter(defaultVisible && !groupItem->hiddenAsEmpty());
}

void TPartBinGroupCell::takePicture(const TPartBinGroup& group)
{
    if (!renMan || !partBinMan) return;
    const TWideString path = partBinMan->groupFilePath(group.name, group.bin, true) + group.picture;
    picture = renMan->getResourceTexture(path, false, true, pictureSize);
    if (picture) contentKind = ckPicture;
}

void TPartBinGroupCell::updateContent()
{
    TPartBinGroup* linked = groupItem->reachGroup();
    const int refresh = partBinMan ? partBinMan->refreshCount : 0;
    const int serial = linked ? linked->serial : 0;
    const int change = linked ? linked->changeCount : -1;
    if (serial == groupSerialSeen && change == groupChangeSeen && refresh == refreshCountSeen) return;
    // The mascot item belongs to the linked group: whatever changed there may
    // have freed it.
    mascotCell.reset();
    picture = nullptr;
    contentKind = ckNothing;
    // Noted before getMascotItem, which may rebuild the group and raise its count; the next call
    // then sees a difference and derives the content once more.
    groupSerialSeen = serial;
    groupChangeSeen = change;
    refreshCountSeen = refresh;
    if (!linked) return;
    if (!linked->picture.isEmpty()) {
        takePicture(*linked);
        // A named picture rules out the mascot, even when no texture could be had.
        return;
    }
    if (TPartBinItem* mascot = linked->getMascotItem()) {
        mascotCell = newPartBinCell(cellList, mascot);
        contentKind = ckMascot;
    }
}

void TPartBinGroupCell::renderPreview(const TRect& canvasRect, const TMatrix* extraOri, bool& redraw)
{
    updateContent();
    // Only a mascot has a preview to render; a picture is drawn in paint alone.
    if (!mascotCell) return;
    // An avatar shows its part turned as the avatar says, then as the cell asks.
    TPartBinGroup* linked = groupItem->linkedGroup();
    TMatrix ori = linked ? linked->getMascotOri() : TMatrix();
    if (extraOri) ori.setMul(ori, *extraOri);
    mascotCell->renderPreview(canvasRect, &ori, redraw);
}

void TPartBinGroupCell::paint(const TRect& rect, bool withLabels, bool)
{
    updateContent();
    if (picture) paintPartBinPicture(*picture, rect);
    // Labels are off for the inner cell, so a mascot that is itself a group link adds no second
    // icon.
    if (mascotCell) mascotCell->paint(rect, false, false);
    if (withLabels) paintGroupIcon(rect);
}

void TPartBinGroupCell::paintGroupIcon(const TRect& rect)
{
    if (!groupIcon && renMan && guiTheme) {
        groupIcon = renMan->getResourceTexture(guiTheme->getPartBinGrpFile(), false, true, groupIconSize);
    }
    if (!groupIcon || groupIcon->imageWidth < 1 || groupIcon->imageHeight < 1) return;
    // The smaller factor keeps the icon's proportions within a third of both sides. A 16 x 16 icon
    // in a 100 x 80 cell gets min(2.06, 1.65) = 1.65, hence 26 x 26, drawn 66 from the left and 8
    // from the top.
    const float scale = std::min(groupIconShare * float(rect.width) / float(groupIcon->imageWidth),
                                 groupIconShare * float(rect.height) / float(groupIcon->imageHeight));
    const int w = int(float(groupIcon->imageWidth) * scale);
    const int h = int(float(groupIcon->imageHeight) * scale);
    setSesPanelTexturing(true);
    glColour(TVec4f(1.0f, 1.0f, 1.0f, groupIconAlpha));
    groupIcon->drawRect(true, TRect(rect.x + rect.width - w - groupIconInset, rect.y + groupIconInset, w, h), false, 0.0f);
    setSesPanelTexturing(false);
}

bool TPartBinGroupCell::click(int subPart, bool insert)
{
    // Insert clicks and clicks on other sub-parts are reported as not handled.
    if (subPart != pbcpBody || insert) return false;
    TPartBinGroup* linked = groupItem->reachGroup();
    if (!linked) return false;
    cellList->viewState->pushGroup(linked);
    return true;
}

void TPartBinGroupCell::getHint(int, TWideString& out) { groupItem->getListLabel(out); }
