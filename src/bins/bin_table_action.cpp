#include "bins/bin_table_action.h"

#include "app/shell/input_event.h"

void TBinTableAction::getName(TWideString& out) const { out = TWideString(texts[index].name); }

int TBinTableAction::getDefHotKey() const { return noHotKey; }

void TBinTableAction::getCaption(TWideString& out) const { out = TWideString(texts[index].caption); }

void TBinTableAction::getHint(TWideString& out) const { out = TWideString(texts[index].hint); }

void TBinTableAction::getCategory(TWideString& out) const { out = TWideString(texts[index].category); }
