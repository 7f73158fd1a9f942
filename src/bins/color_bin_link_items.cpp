// The two kinds of entry that lead to another colour bin group.
#include "bins/color_bin_group.h"
#include "bins/color_bin_group_link_item.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_named_link_item.h"
#include "bins/color_bin_view_state.h"
#include "bins/color_bin_vocabulary.h"

namespace {

// Both link kinds share this text; a link without a target has an empty hint.
TWideString linkHint(const TColorBinGroup* target)
{
    if (!target) return TWideString();
    return target->description.isEmpty() ? target->caption : target->description;
}

}  // namespace

TColorBinNamedLinkItem::TColorBinNamedLinkItem(TColorBinGroup* group, const TWideString& name)
    : TColorBinItem(group, cbikLink), name(name)
{
}

// Stores the text unchanged and does not look up the target, so the link cannot be opened until
// target is set elsewhere.
bool TColorBinNamedLinkItem::loadText(const TWideString& text)
{
    name = text;
    return true;
}

TWideString TColorBinNamedLinkItem::getHint() const { return linkHint(target); }

bool TColorBinNamedLinkItem::activate(TColorBinViewState& state, TInputState&)
{
    // Without a target the click reports that nothing happened, and the tab stays where it is.
    if (!target) return false;
    state.enter(target);
    return true;
}

TWideString TColorBinNamedLinkItem::getListText() const { return name; }

TColorBinGroupLinkItem::TColorBinGroupLinkItem(TColorBinGroup* group, TColorBinGroup* target)
    : TColorBinItem(group, cbikLink), target(target)
{
}

// Unlike the named link, this one resolves its target at once. The name is trimmed first, so
// blanks around it in the file do not spoil the lookup, which is confined to the bin of the owning
// group.
bool TColorBinGroupLinkItem::loadText(const TWideString& text)
{
    TWideString name = text;
    name.trim();
    // Without a manager or an owning group there is nowhere to look, so target becomes null and
    // the result is false.
    target = colorBinMan && group ? colorBinMan->loadGroupFile(name, group->bin, false) : nullptr;
    return target != nullptr;
}

// Written from the target, not from the text that was read, so a link without a target gives an
// empty line.
TWideString TColorBinGroupLinkItem::getNameText() const { return target ? target->name : TWideString(); }

TWideString TColorBinGroupLinkItem::getHint() const { return linkHint(target); }

bool TColorBinGroupLinkItem::activate(TColorBinViewState& state, TInputState&)
{
    if (!target) return false;
    state.enter(target);
    return true;
}

TWideString TColorBinGroupLinkItem::getListText() const { return target ? target->caption : TWideString(); }
