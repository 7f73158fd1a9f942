/*
 * Loads and saves a colour bin group in a fixed sequence and leaves what differs by kind to
 * virtual methods. Caption and description come first, then the kind's options, then the entries
 * if the kind stores them. The modified flag is cleared only when the whole sequence succeeds, so
 * a failed load or save leaves it set if it was set before.
 */
#include "bins/color_bin_group.h"

#include "base/ini_key_list.h"
#include "base/ini_line_group.h"
#include "bins/color_bin_group_file.h"
#include "bins/color_bin_page.h"
#include "bins/color_bin_vocabulary.h"

TColorBinGroup::TColorBinGroup(const TWideString& name, TColorBinNamedLinkItem* bin, int kind)
    : bin(bin), kind(kind), name(name)
{
}

TColorBinGroup::~TColorBinGroup() = default;

std::unique_ptr<TColorBinPage> TColorBinGroup::newPage(TColorBinViewState&) { return nullptr; }

bool TColorBinGroup::optionsIO(TColorBinGroupFile&, bool, TLogContext*) { return true; }

std::unique_ptr<TColorBinItem> TColorBinGroup::newItemFromText(const TWideString&) { return nullptr; }

bool TColorBinGroup::readItems(TColorBinGroupFile& file, TLogContext*)
{
    // Tested first because lineGroup would make the missing group.
    if (!file.hasLineGroup(colorBinItemsGroup)) return true;
    const TWideStringList& lines = file.lineGroup(colorBinItemsGroup).lines;
    for (int i = 0; i < lines.count(); i++) {
        // A line for which the kind makes no entry is skipped and does not fail the load.
        if (std::unique_ptr<TColorBinItem> item = newItemFromText(lines[i])) items.add(std::move(item));
    }
    return true;
}

bool TColorBinGroup::writeItems(TColorBinGroupFile& file, TLogContext*)
{
    TIniLineGroup* lines = nullptr;
    for (const TColorBinItem* item : items) {
        if (!item->isPersistent()) continue;
        // Fetched at the first persistent entry, since fetching it makes the group in the file.
        if (!lines) lines = &file.lineGroup(colorBinItemsGroup);
        lines->lines.add(item->getNameText());
    }
    return true;
}

bool TColorBinGroup::load(TColorBinGroupFile& file, TLogContext* log)
{
    bool ok = propsIO(file, true) && optionsIO(file, true, log);
    // Set before the entries are touched, so a load that stops early leaves the group marked as
    // differing from its file.
    modified = true;
    if (ok) {
        // The old entries go only once the options were read; a failure before this point keeps
        // them.
        clearItems();
        if (loadsItems()) ok = readItems(file, log);
        // Runs after optionsIO, which reads the sort options that a sorting kind depends on.
        sortItems();
        if (savesItems()) modified = true;
    }
    if (ok) modified = false;
    return ok;
}

bool TColorBinGroup::save(TColorBinGroupFile& file, TLogContext* log)
{
    // A kind outside the name table is written under the name of cbgkUnknown, which keeps the
    // index in range.
    TWideString kindName(colorBinGroupKindNames[kind >= 0 && kind < cbgkCount ? kind : cbgkUnknown]);
    file.options().strIO(false, TWideString("kind"), kindName, TWideString());
    bool ok = propsIO(file, false) && optionsIO(file, false, log);
    if (ok && savesItems()) ok = writeItems(file, log);
    if (ok) modified = false;
    return ok;
}

bool TColorBinGroup::propsIO(TColorBinGroupFile& file, bool load)
{
    TIniKeyList& options = file.options();
    options.strIO(load, TWideString("caption"), caption, TWideString());
    options.strIO(load, TWideString("description"), description, TWideString());
    return true;
}

void TColorBinGroup::clearItems()
{
    if (savesItems()) modified = true;
    items.clear();
}

bool TColorBinGroup::isNamed(const TWideString& otherName, const TColorBinNamedLinkItem* otherBin) const
{
    // Bins are compared by pointer, so two groups of one name in different bins stay distinct.
    return bin == otherBin && name.compare(otherName, true) == 0;
}
