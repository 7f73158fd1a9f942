#pragma once
// TColorBinStaticGroup: a colour bin group that lists the colours written in
// its file.
#include "bins/color_bin_color_group.h"

class TColorBinStaticGroup : public TColorBinColorGroup {
public:
    TColorBinStaticGroup(const TWideString& name, TColorBinNamedLinkItem* bin)
        : TColorBinColorGroup(name, bin, cbgkStatic)
    {
    }
};
