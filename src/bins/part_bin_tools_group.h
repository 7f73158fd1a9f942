#pragma once
// TPartBinToolsGroup: the line kinds the user can insert, one per line of its
// file's items (the first word names the kind, in any letter case). It
// writes them back by their kinds' names, so that a group written after its
// properties changed still lists its tools.
#include "bins/part_bin_group.h"

class TPartBinToolsGroup : public TPartBinGroup {
public:
    TPartBinToolsGroup(const TWideString& name, const TWideString& binName);

    bool readItems(TPartBinGroupFile& file, TLogContext* log) override;
    bool writeItems(TPartBinGroupFile& file, TLogContext* log) override;
};
