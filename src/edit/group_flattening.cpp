/*
 * Walks a group's items in order, going down into nested groups, and takes the lines that pass a
 * filter. One walk hands matrix and colour down to each level, the other hands down the path so
 * far. The filter is applied to lines only, never to the nested groups on the way.
 */
#include "edit/group_flattening.h"

#include <memory>

#include "base/matrix.h"
#include "edit/group_item_list.h"
#include "edit/item_group.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

namespace {

bool passes(TLDLine* line, const TLineFilter& filter)
{
    if (!line) return false;
    // With plainType1Only set, referencesOnly is not looked at, so a type 1 line passes even
    // without a referenced sub-file.
    if (filter.plainType1Only ? line->lineType != ltRef : filter.referencesOnly && !line->getRefSubFile())
        return false;
    if (filter.colouredOnly && !line->hasColour()) return false;
    return !filter.placedOnly || line->getPosOri();
}

void collectItems(TGroupItemList& out, TItemGroup& group, const TLinePath& prefix, const TLineFilter& filter,
                  const TLinePath* mainPath)
{
    for (int i = 0; i < group.itemCount(); i++) {
        const TGroupItem* item = group.getItem(i);
        TLinePath path = prefix;
        // A prefix of one line and an item path of two give a path of three, which starts at the
        // outermost group's level.
        path.append(item->path);
        if (item->isGroup()) {
            collectItems(out, *item->nested, path, filter, mainPath);
            continue;
        }
        if (!passes(item->getLine(), filter)) continue;
        TGroupItem* added = out.add(std::make_unique<TGroupItem>(path));
        // Whole paths are compared, because one line can be reached along several. The first match
        // stays, and a main line that fails the filter marks nothing.
        if (mainPath && !out.mainItem && path.equals(*mainPath)) out.mainItem = added;
    }
}

}  // namespace

void flattenGroupToPlacedLines(TItemGroup& group, TPlacedLineList& out, const TMatrix& base, TLDrawColor* baseColour,
                               const TLineFilter& filter, bool noRecursion)
{
    for (int i = 0; i < group.itemCount(); i++) {
        const TGroupItem* item = group.getItem(i);
        TMatrix matrix;
        item->path.getPosOri(matrix, nullptr);
        // The item's own placement comes first and the base second; for a nested group the product
        // is the base of its members.
        matrix.setMul(matrix, base);
        TLDrawColor* colour = item->path.getEffectiveColour(baseColour);
        if (item->isGroup()) {
            if (!noRecursion) flattenGroupToPlacedLines(*item->nested, out, matrix, colour, filter, false);
            continue;
        }
        TLDLine* line = item->getLine();
        if (passes(line, filter)) out.add(line, matrix, colour);
    }
}

void flattenGroupItems(TGroupItemList& out, TItemGroup& group, const TLineFilter& filter)
{
    const std::unique_ptr<TLinePath> mainPath = group.getMainLinePath();
    collectItems(out, group, TLinePath(), filter, mainPath.get());
}
