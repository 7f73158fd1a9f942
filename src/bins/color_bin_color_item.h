#pragma once
// TColorBinColorItem: a colour in a colour bin group, with the time it was
// used or added when the group lists favourites or history.
#include <cstdint>

#include "bins/color_bin_item.h"

class TLDrawColor;

class TColorBinColorItem : public TColorBinItem {
public:
    TColorBinColorItem(TColorBinGroup* group, unsigned code = 0, int64_t timeStamp = 0);

    // "code" or "code:time"; a code that is not a number gives 16, a time that
    // is not one 0. Always true.
    bool loadText(const TWideString& text) override;
    // The code, and ":" with the time when there is one.
    TWideString getNameText() const override;
    // The colour's long text ("Red (4, P)").
    TWideString getHint() const override;
    // Makes the colour the work colour; with CTRL or as a double click also
    // the selection's colour.
    bool activate(TColorBinViewState& state, TInputState& event) override;

    // The library's record of the code, made from the number when no
    // definition has it.
    void resolveColor();

    unsigned code;
    TLDrawColor* color = nullptr;   // the library's; not owned
    int64_t timeStamp;              // seconds since the epoch; 0 none
};
