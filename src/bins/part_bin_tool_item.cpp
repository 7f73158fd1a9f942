/*
 * Presents one insertable line kind as a bin item: the kind number is the state it adds, and name,
 * label, export row and picture are looked up from it on request. Label and validity both go
 * through templateLine(), so they follow the edit manager as it is at the time of the call.
 */
#include "bins/part_bin_tool_item.h"

#include "app/theme/gui_theme.h"
#include "bins/part_bin_use_rec.h"
#include "edit/edit_manager.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/lines/ld_line.h"
#include "render/render_manager.h"

namespace {

// The size of the placeholder that stands in for a missing picture.
constexpr int iconPlaceholderSize = 64;

}  // namespace

TPartBinToolItem::TPartBinToolItem(TPartBinGroup* owner, int lineKind) : TPartBinItem(owner, pbikTool), lineKind(lineKind)
{
}

TWideString TPartBinToolItem::getNameText() const
{
    return lineKind >= 0 && lineKind < lineItemKindCount ? TWideString(lineItemKindCodeNames[lineKind]) : TWideString();
}

TLDLine* TPartBinToolItem::templateLine() const
{
    // These bounds are separate from those in getNameText, so having a code name does not mean
    // that a kind has a template.
    if (!editMan || lineKind < prototypeKindFirst || lineKind >= prototypeKindCount) return nullptr;
    return editMan->getPrototypeLine(lineKind);
}

void TPartBinToolItem::getListLabel(TWideString& out) const
{
    out = TWideString();
    if (const TLDLine* line = templateLine()) line->getDescription(out);
}

void TPartBinToolItem::getExportRow(int& count, unsigned& colorCode, TWideString& outName, TWideString& description)
{
    count = 1;
    colorCode = partBinNoColorCode;
    outName = getNameText();
    description = TWideString();
}

TGLTexture* TPartBinToolItem::getIconTexture() const
{
    if (!renMan) return nullptr;
    // Without a theme no template folder is known: the placeholder stands in.
    const TWideString file = guiTheme ? guiTheme->getPartBinItemImageFile(getNameText()) : TWideString();
    return renMan->getResourceTexture(file, false, true, iconPlaceholderSize);
}
