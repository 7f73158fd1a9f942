/*
 * Draws a tool item's icon or name and turns a click or an activation into an insertion or a drag
 * of its template line. Both wrap the line in a TWorkPart for the edit manager, and return false
 * when either the line or the manager is absent. The icon pointer is only borrowed: releaseGL
 * drops it and the next paint fetches it anew.
 */
#include "bins/part_bin_tool_cell.h"

#include "app/shell/env_manager.h"
#include "app/theme/gui_colors.h"
#include "app/theme/gui_fonts.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_tool_item.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_state.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/part_drag_object.h"
#include "render/gl_colour.h"
#include "view/ses_panel_gl.h"

namespace {

constexpr int labelInset = 6;

}  // namespace

TPartBinToolCell::TPartBinToolCell(TPartBinCellList* cellList, TPartBinToolItem* toolItem)
    : TPartBinCell(cellList, toolItem), toolItem(toolItem)
{
}

bool TPartBinToolCell::click(int, bool insert)
{
    TLDLine* line = toolItem->templateLine();
    if (!line || !editMan) return false;
    TWorkPart part;
    part.setLine(line);
    if (insert) {
        // A line kind never replaces the parts of a selection.
        if (editMan->curSession && editMan->curSession->hasSelection()) return false;
        return editMan->insertPart(part);
    }
    // Without insert, the part becomes the work part first and is then handed to the drag as well.
    editMan->setWorkPart(part, false);
    if (!envMan) return false;
    envMan->startDrag(std::make_unique<TPartDragObject>(cellList->viewState->view, part));
    return true;
}

bool TPartBinToolCell::activate()
{
    TLDLine* line = toolItem->templateLine();
    if (!line || !editMan) return false;
    TWorkPart part;
    part.setLine(line);
    return editMan->insertPart(part);
}

void TPartBinToolCell::getHint(int, TWideString& out) { toolItem->getListLabel(out); }

void TPartBinToolCell::releaseGL()
{
    // The render manager frees its textures with the GL objects: fetched again.
    icon = nullptr;
}

void TPartBinToolCell::paint(const TRect& rect, bool, bool)
{
    if (!icon) icon = toolItem->getIconTexture();
    // When no texture is available nothing is drawn, and the next paint tries again.
    if (icon) paintPartBinPicture(*icon, rect);
}

void TPartBinToolCell::paintLabel(const TRect& rect)
{
    // The full name is set at each call, so a label shortened for a narrow rect recovers when the
    // rect grows.
    label.setTextFont(toolItem->getNameText(), sesPanelFont(&TGuiFonts::partBin_itemKindS1));
    label.measure();
    // The inset counts on both sides: a rect 100 wide leaves 88 for the text.
    if (label.width > rect.width - 2 * labelInset) label.elide(rect.width - 2 * labelInset);
    // Eliding changes the width, which the centring below needs: a label 60 wide in a rect of 100
    // starts 20 from the left.
    label.measure();
    setSesPanelTexturing(true);
    glColour(sesPanelColours().partBin_partCnt);
    label.draw(float(rect.x + (rect.width - label.width) / 2), float(rect.y + (rect.height - label.height) / 2),
               false);
    setSesPanelTexturing(false);
}
