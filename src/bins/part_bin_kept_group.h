#pragma once
// TPartBinKeptGroup: a group of a kind whose content this program does not
// compute yet (the current model's overview). It
// shows the items stored in its file and never writes the file, so the file
// keeps everything the kind stores (rules, exclusions) unchanged.
#include "bins/part_bin_basic_group.h"

class TPartBinKeptGroup : public TPartBinBasicGroup {
public:
    using TPartBinBasicGroup::TPartBinBasicGroup;

    bool isSaved() const override { return false; }
    bool resortsLoadedItems() const override { return false; }
};
