#pragma once
// TPartBinFavoritesGroup: shows the part bin's favourites in list order
// unless sorted otherwise.
#include "bins/part_bin_use_group.h"

class TPartBinFavoritesGroup : public TPartBinUseGroup {
public:
    TPartBinFavoritesGroup(const TWideString& name, const TWideString& binName);

    void refreshContent() override;
};
