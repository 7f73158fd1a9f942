#pragma once
// TPartBinToolsGroup: the line kinds the user can insert, one per line of its
// file's items (the first word names the kind, in any letter case). A group
// written after its properties changed writes its item lines back as the
// file had them, words it does not know and text after the word included.
#include "base/wide_string_list.h"
#include "bins/part_bin_group.h"

class TPartBinToolsGroup : public TPartBinGroup {
public:
    TPartBinToolsGroup(const TWideString& name, const TWideString& binName);

    bool readItems(TPartBinGroupFile& file, TLogContext* log) override;
    bool writeItems(TPartBinGroupFile& file, TLogContext* log) override;

private:
    TWideStringList itemLines;   // as read
};
