#pragma once
// TBinTableAction: a bin command whose name, caption, hint and category come
// from its class's static table of texts, read by the action's index; none
// has a default hot key.
#include "app/shell/action.h"

struct TBinActionText {
    const char* name;
    const char* caption;
    const char* hint;
    const char* category;
};

class TBinTableAction : public TAction {
public:
    TBinTableAction(int actionIndex, const TBinActionText* table) : texts(table) { index = actionIndex; }

    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;

private:
    const TBinActionText* texts;
};
