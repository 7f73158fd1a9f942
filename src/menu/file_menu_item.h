#pragma once
// TFileMenuItem: a row that opens a file in an editing session: a recent file
// (by its index into the library manager's list, which may have changed
// since the menu was built) or an example model (by its path).
#include "menu/menu_item.h"

class TFileMenuItem : public TMenuItem {
public:
    // A recent file: the path is read from the list when needed.
    TFileMenuItem(int recentIndex, TMenuItem* parent);
    // An example model; scripted adds " {scripted}" to the caption.
    TFileMenuItem(const TWideString& path, bool scripted, TMenuItem* parent);

    bool closesMenu() const override;
    TWideString getCaption() const override;
    TWideString getHint() const override;
    bool activate() override;

    // The file's full path; empty for a recent index beyond the list.
    TWideString getPath() const;

    int recentIndex = -1;   // -1 for an example
    TWideString path;
    bool scripted = false;
};
