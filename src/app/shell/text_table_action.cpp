/*
 * Answers an action's texts from its row in the provider's table; each getter goes through text(),
 * which covers an index outside the table.
 */
#include "app/shell/text_table_action.h"

#include "app/shell/hot_key.h"

namespace {

// Empty strings and not null pointers, since the getters build strings from them; it is static
// because text() returns a reference.
const TActionText noText = {"", "", "", "", ""};

}  // namespace

const TActionText& TTextTableAction::text() const
{
    return index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)] : noText;
}

void TTextTableAction::getName(TWideString& out) const { out = TWideString(text().name); }

int TTextTableAction::getDefHotKey() const { return str2HotKey(TWideString(text().key)); }

void TTextTableAction::getCaption(TWideString& out) const { out = TWideString(text().caption); }

void TTextTableAction::getHint(TWideString& out) const
{
    out = TWideString(text().hint);
    if (isUnavailable()) appendNotAvailable(out);
}

void TTextTableAction::getCategory(TWideString& out) const { out = TWideString(text().category); }
