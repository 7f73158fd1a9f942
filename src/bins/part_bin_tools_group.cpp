/*
 * Turns a group file's item lines into tool items and keeps the raw lines beside them, because
 * writing gives back those lines and not the items.
 */
#include "bins/part_bin_tools_group.h"

#include "base/wide_string_list.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_tool_item.h"
#include "bins/part_bin_vocabulary.h"
#include "edit/edit_vocabulary.h"

TPartBinToolsGroup::TPartBinToolsGroup(const TWideString& name, const TWideString& binName)
    : TPartBinGroup(name, binName, pbgkTools)
{
}

bool TPartBinToolsGroup::readItems(TPartBinGroupFile& file, TLogContext*)
{
    const TWideStringList& lines = file.itemLines();
    itemLines.assignFrom(lines);
    for (int i = 0; i < lines.count(); i++) {
        TWideString line = lines[i];
        line.trim();
        const int kind = line.getWord().indexIn(lineItemKindCodeNames, lineItemKindCount, -1, true);
        if (kind < 0) continue;
        auto item = std::make_unique<TPartBinToolItem>(this, kind);
        // A known kind without a template line gets no item; the unique_ptr deletes it here, while
        // its line stays in itemLines.
        if (item->isValid()) appendItem(std::move(item));
    }
    return true;
}

bool TPartBinToolsGroup::writeItems(TPartBinGroupFile& file, TLogContext*)
{
    file.itemLines().assignFrom(itemLines);
    return true;
}
