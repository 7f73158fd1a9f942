#pragma once
// TGroupInsDelMutation: a model group made from the selection, or ended into
// it. An ended group is deleted at once, so the record keeps what the group
// is made of (global id, name, layers, centre, items and main item); undo or
// redo makes a group with that global id again. The group is always found by
// its global id, never through a pointer that may have gone.
#include <cstdint>
#include <vector>

#include "base/vec3d.h"
#include "base/wide_string.h"
#include "edit/mutation.h"
#include "ldraw/lines/line_path.h"

class TEditManagerSession;
class TItemGroup;

class TGroupInsDelMutation : public TMutation {
public:
    // Records the group as it is now. With endOnApply, applying ends the
    // group and undoing brings it back; otherwise the other way round.
    TGroupInsDelMutation(TItemGroup* group, bool endOnApply);

    void apply() override;
    bool undo() override;
    // The sub-files and files of the group and of the lines its items reach.
    bool concernsSubfile(TLDSubFile* subFile) const override;
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;

private:
    struct TMember {
        TLinePath path;
        TLDSubFile* nestedHome = nullptr;   // a group item: the nested group's sub-file
        uint64_t nestedId = 0;              // a nested model group: its global id
        int nestedEnd = -1;                 // a nested end group: its end
    };
    // Whether the group came back, or ended.
    bool restore();
    bool end();
    TItemGroup* findLive() const;
    TItemGroup* findNested(const TMember& member) const;
    bool reaches(const TLDSubFile* subFile, const TGrowArray<TLDFile*>* files) const;

    TEditManagerSession* session;
    TLDSubFile* home;
    bool endOnApply;
    uint64_t globalId;
    TWideString name;
    uint32_t layerBits;
    bool allLayers;
    bool hasCustomCenter;
    TVec3d customCenter;   // in the frame of the main item
    std::vector<TMember> members;
    int mainIndex;
};
