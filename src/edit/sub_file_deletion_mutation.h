#pragma once
// TSubFileDeletionMutation: a sub-file an edit took out of its document (one
// detached into a file of its own). The document keeps it; undo puts it back
// with the lines that were active, redo takes it out again.
#include "base/grow_array.h"
#include "edit/mutation.h"

class TSubFileDeletionMutation : public TMutation {
public:
    explicit TSubFileDeletionMutation(TLDSubFile* removed);

    // Takes the sub-file out, closing its session; nothing once it is out.
    void apply() override;
    bool undo() override;
    bool concernsSubfile(TLDSubFile* subFile) const override { return subFile == removed; }
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;

private:
    bool isListed() const;

    TLDSubFile* removed;               // owned by its file, listed or deleted
    TLDFile* file;                     // not owned
    TGrowArray<TLDLine*> activeLines;  // its lines that were active when it was taken out
};
