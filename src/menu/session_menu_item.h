#pragma once
// TSessionMenuItem: one editing session, by its sub-file; choosing it makes
// that session current.
#include "menu/state_menu_item.h"

class TLDSubFile;

class TSessionMenuItem : public TStateMenuItem {
public:
    TSessionMenuItem(TLDSubFile* subFile, const TWideString& label, TMenuItem* parent)
        : TStateMenuItem(mkValue, parent), subFile(subFile), label(label)
    {
    }

    bool closesMenu() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool isCurrent() override;
    bool apply() override;

    TLDSubFile* subFile;   // not owned; only compared until the list is rebuilt
    TWideString label;
};
