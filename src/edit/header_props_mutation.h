#pragma once
// THeaderPropsMutation: a sub-file's whole header before and after an edit of
// its header dialog, as two header records. Both directions write their
// record through the sub-file's own header apply, which also renames an MPD
// sub-file back and forth; lines the apply takes out stay in the document.
// Undo first puts the header's lines back in their old order and states (the
// apply adds lines, takes them out and, in the official format, moves them),
// so that the old record finds the lines it was read from.
#include <memory>
#include <vector>

#include "edit/mutation.h"

struct TSubFileHeaderProps;

class THeaderPropsMutation : public TMutation {
public:
    // The sub-file's present header becomes the old record; the new one is a
    // copy of the given record.
    THeaderPropsMutation(TLDSubFile* subFile, const TSubFileHeaderProps& newProps);
    ~THeaderPropsMutation() override;

    void apply() override;
    bool undo() override;
    bool concernsSubfile(TLDSubFile* other) const override { return other == subFile; }
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;
    // Once applied: whether the sub-file's header reads as it did before, so
    // that the edit needs no undo step.
    bool changedNothing() const;

    // A line of the header as it stood before the edit.
    struct TRegionLine {
        TLDLine* line;  // not owned
        bool active;
    };

    TLDSubFile* subFile;  // not owned
    // The header's lines, from the first to the one before the first content
    // line, as they stood before the edit.
    std::vector<TRegionLine> regionBefore;
    std::unique_ptr<TSubFileHeaderProps> oldProps;
    std::unique_ptr<TSubFileHeaderProps> newProps;

private:
    void snapshotRegion();
    void restoreRegion();
};

// A copy of the record, field by field.
std::unique_ptr<TSubFileHeaderProps> copyHeaderProps(const TSubFileHeaderProps& props);
