#pragma once
// THeaderPropsMutation: a sub-file's whole header before and after an edit of
// its header dialog, as two header records. Both directions write their
// record through the sub-file's own header apply, which also renames an MPD
// sub-file back and forth; lines the apply takes out stay in the document.
#include <memory>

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

    TLDSubFile* subFile;  // not owned
    std::unique_ptr<TSubFileHeaderProps> oldProps;
    std::unique_ptr<TSubFileHeaderProps> newProps;
};

// A copy of the record, field by field.
std::unique_ptr<TSubFileHeaderProps> copyHeaderProps(const TSubFileHeaderProps& props);
