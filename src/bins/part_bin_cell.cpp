/*
 * Holds what the kinds of cell share (the filter verdict, the hint, the hover outline, the drawing
 * of a flat picture) and the one place that picks a cell class for an item. The cell list calls
 * newPartBinCell for each item when it rebuilds, then applyFilter in its filter pass and paintHot
 * while painting.
 */
#include "bins/part_bin_cell.h"

#include "app/theme/gui_colors.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_group_cell.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_part_cell.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_tool_cell.h"
#include "bins/part_bin_tool_item.h"
#include "bins/part_bin_tool_preview_cell.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "view/ses_panel_gl.h"

namespace {

constexpr int cellHotInset = 4;
// A picture keeps this much room to the cell's edges and grows to at most twice its size.
constexpr int pictureInset = 6;
constexpr float pictureMaxScale = 2.0f;

}  // namespace

bool TPartBinCell::applyFilter(bool defaultVisible)
{
    // The list's filter pass overwrites this with the countdown's verdict added, so an override
    // has to return its result as well as store it.
    visible = cellList->displayFilterPasses(*item, defaultVisible);
    return visible;
}

void TPartBinCell::getHint(int, TWideString& out) { out = item->getDescription(); }

void TPartBinCell::paintHot(const TRect& rect, int)
{
    setSesPanelTexturing(false);
    glColour(sesPanelColours().partBin_itemHot);
    outlineSesPanelRect(partBinInset(rect, cellHotInset));
}

void paintPartBinPicture(TGLTexture& picture, const TRect& rect)
{
    const TRect room = partBinInset(rect, pictureInset);
    setSesPanelTexturing(true);
    // White leaves the picture's own colours unchanged where GL multiplies the two.
    glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
    picture.drawFitted(true, float(room.x), float(room.y), float(room.width), float(room.height), pictureMaxScale,
                       false);
    setSesPanelTexturing(false);
}

std::unique_ptr<TPartBinCell> newPartBinCell(TPartBinCellList* cellList, TPartBinItem* item)
{
    switch (item->itemKind) {
    case pbikGroup:
        return std::make_unique<TPartBinGroupCell>(cellList, static_cast<TPartBinGroupItem*>(item));
    case pbikTool: {
        auto* toolItem = static_cast<TPartBinToolItem*>(item);
        if (TPartBinToolPreviewCell::hasOwnGeometry(toolItem->templateLine())) {
            return std::make_unique<TPartBinToolPreviewCell>(cellList, toolItem);
        }
        return std::make_unique<TPartBinToolCell>(cellList, toolItem);
    }
    // Every kind but group and tool is cast unchecked to a part item, so a new item kind needs its
    // own case here.
    default:
        return std::make_unique<TPartBinPartCell>(cellList, static_cast<TPartBinPartItem*>(item));
    }
}
