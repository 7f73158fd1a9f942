#include "bins/bin_view_sel_action.h"

#include <string>

#include "app/shell/hot_key.h"

namespace {

TWideString tabNumbered(const char* prefix, int n) { return TWideString((prefix + std::to_string(n)).c_str()); }

}  // namespace

void TBinViewSelAction::getName(TWideString& out) const { out = tabNumbered(namePrefix, index + 1); }

int TBinViewSelAction::getDefHotKey() const { return str2HotKey(tabNumbered("", index + 1)); }

void TBinViewSelAction::getCaption(TWideString& out) const { out = tabNumbered("View ", index + 1); }

TWideString TBinViewSelAction::hintNaming(const TWideString& groupText) const
{
    TWideString out = tabNumbered("Change current view to #", index + 1);
    if (!groupText.isEmpty()) out += TWideString(" (") + groupText + TWideString(")");
    out += TWideString(".");
    return out;
}
