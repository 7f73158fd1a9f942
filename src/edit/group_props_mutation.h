#pragma once
// TGroupPropsMutation: the name and the layers of a model group before and
// after the group's properties were edited.
#include <cstdint>

#include "base/wide_string.h"
#include "edit/mutation.h"

class TItemGroup;

class TGroupPropsMutation : public TMutation {
public:
    // The group's present name and layers become the old ones.
    TGroupPropsMutation(TItemGroup* group, const TWideString& newName, uint32_t newBits, bool newAnywhere);

    void apply() override;
    bool undo() override;
    bool concernsSubfile(TLDSubFile* subFile) const override;
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;

    TItemGroup* group;
    uint64_t globalId;   // a persisted group is found by it, also when undo made it anew
    TWideString oldName;
    TWideString newName;
    uint32_t oldBits;
    uint32_t newBits;
    bool oldAnywhere;
    bool newAnywhere;

private:
    // The group as it lives now; null when it has gone.
    TItemGroup* target() const;
};
