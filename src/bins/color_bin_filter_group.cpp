/*
 * Computes a group's entries by testing the library's colours against the rules read from the
 * group's file. optionsIO has to fill the rules before updateContent runs, since without rules the
 * list stays empty. Each run of updateContent rebuilds the list from nothing, sorts it and
 * announces the change.
 */
#include "bins/color_bin_filter_group.h"

#include "base/ini_line_group.h"
#include "bins/color_bin_color_item.h"
#include "bins/color_bin_group_file.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

const char* const filterGroupName = "filter";

}  // namespace

TColorBinFilterGroup::TColorBinFilterGroup(const TWideString& name, TColorBinNamedLinkItem* bin)
    : TColorBinColorGroup(name, bin, cbgkFilter)
{
}

bool TColorBinFilterGroup::optionsIO(TColorBinGroupFile& file, bool load, TLogContext* log)
{
    TColorBinColorGroup::optionsIO(file, load, log);
    TWideStringList& lines = file.lineGroup(filterGroupName).lines;
    if (load) {
        for (int i = 0; i < lines.count(); i++) {
            if (std::optional<TColorBinFilterRule> rule = TColorBinFilterRule::parse(lines[i])) rules.push_back(*rule);
        }
    } else {
        for (const TColorBinFilterRule& rule : rules) lines.add(rule.toLine());
    }
    return true;
}

// An exclude rule wins wherever it stands: with "include chrome" and "exclude 4", colour 4 is left
// out even if it is chrome. A colour that no include rule matches is left out too.
bool TColorBinFilterGroup::selects(const TLDrawColor& color) const
{
    bool included = false;
    for (const TColorBinFilterRule& rule : rules) {
        if (rule.include) {
            // A match does not end the loop, because a later exclude rule can still reject the
            // colour.
            if (!included && rule.matches(color)) included = true;
        } else if (rule.matches(color)) {
            return false;
        }
    }
    return included;
}

void TColorBinFilterGroup::updateContent()
{
    clearItems();
    if (!rules.empty() && libMan) {
        // One call per colour: the colour lock is held for each, never across the table.
        const int count = libMan->getColorCount();
        for (int i = 0; i < count; i++) {
            TLDrawColor* color = libMan->getColorAt(i);
            if (!color || !selects(*color)) continue;
            auto item = std::make_unique<TColorBinColorItem>(this, color->code);
            // The record is at hand, so it is set directly and resolveColor is not needed.
            item->color = color;
            items.add(std::move(item));
        }
    }
    sortItems();
    // Announced even when the list came out empty, as the old entries are gone either way.
    announceChange();
}
