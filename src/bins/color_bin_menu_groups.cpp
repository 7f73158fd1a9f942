// The two kinds of colour bin group that list other groups.
#include <algorithm>
#include <vector>

#include "base/ini_key_list.h"
#include "base/ini_line_group.h"
#include "base/quick_sort.h"
#include "bins/color_bin_group_file.h"
#include "bins/color_bin_group_link_item.h"
#include "bins/color_bin_list_page.h"
#include "bins/color_bin_named_link_item.h"
#include "bins/color_bin_sys_root_group.h"
#include "bins/color_bin_vocabulary.h"

namespace {

const char* const sysRootCaption = "Bin selection";
const char* const ignoreGroupName = "ignore";

}  // namespace

TColorBinMenuGroup::TColorBinMenuGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind)
    : TColorBinGroup(name, bin, kind)
{
}

// Text the link cannot load gives null, and the half-made link is destroyed with its unique_ptr.
std::unique_ptr<TColorBinItem> TColorBinMenuGroup::newItemFromText(const TWideString& text)
{
    auto link = std::make_unique<TColorBinGroupLinkItem>(this);
    if (!link->loadText(text)) return nullptr;
    return link;
}

std::unique_ptr<TColorBinPage> TColorBinMenuGroup::newPage(TColorBinViewState& state)
{
    return std::make_unique<TColorBinListPage>(&state, this);
}

TColorBinSysRootGroup::TColorBinSysRootGroup(const TWideString& name) : TColorBinMenuGroup(name, nullptr, cbgkSysRoot)
{
    caption = TWideString(sysRootCaption);
}

bool TColorBinSysRootGroup::optionsIO(TColorBinGroupFile& file, bool load, TLogContext*)
{
    TIniKeyList& options = file.options();
    options.boolIO(load, TWideString("sorted"), sorted, true);
    options.boolIO(load, TWideString("sortInsens"), sortInsens, true);
    file.lineGroup(ignoreGroupName).linesIO(load, ignore);
    return true;
}

bool TColorBinSysRootGroup::readItems(TColorBinGroupFile& file, TLogContext*)
{
    // A file without the items group still reads as a success and leaves the list as it was.
    if (!file.hasLineGroup(colorBinItemsGroup)) return true;
    const TWideStringList& lines = file.lineGroup(colorBinItemsGroup).lines;
    // Only the folder name is known here; an entry gets its target when the bins are matched with
    // the folders.
    for (int i = 0; i < lines.count(); i++) items.add(std::make_unique<TColorBinNamedLinkItem>(this, lines[i]));
    return true;
}

// Moves the entries out of items, sorts them and puts them back, as quickSortRange works on plain
// indices through a compare and a swap callback. Of the two sort options only sortInsens is read
// here.
void TColorBinSysRootGroup::sortBins()
{
    std::vector<std::unique_ptr<TColorBinItem>> bins;
    while (items.count > 0) bins.push_back(items.take(0));
    // The cast holds for the entries readItems adds; an entry of another type must not get into
    // this list.
    const auto nameOf = [&bins](int i) { return static_cast<TColorBinNamedLinkItem*>(bins[i].get())->name; };
    // Both ends belong to the range: three bins give 0 to 2, none gives 0 to -1, an empty range.
    quickSortRange(
        0, static_cast<int>(bins.size()) - 1,
        [&](int a, int b) { return nameOf(a).compare(nameOf(b), sortInsens); },
        [&bins](int a, int b) { std::swap(bins[a], bins[b]); });
    for (auto& bin : bins) items.add(std::move(bin));
}
