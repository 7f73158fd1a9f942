#pragma once
// TLDConfigMenuItem: one loaded LDConfig file; choosing it opens it in a new
// session while it is still one of the loaded files.
#include "menu/menu_item.h"

class TLDSubFile;

class TLDConfigMenuItem : public TMenuItem {
public:
    TLDConfigMenuItem(TLDSubFile* subFile, const TWideString& label, TMenuItem* parent)
        : TMenuItem(mkLDConfigFile, parent), subFile(subFile), label(label)
    {
    }

    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool activate() override;

    TLDSubFile* subFile;   // not owned; checked against the loaded files before use
    TWideString label;
};
