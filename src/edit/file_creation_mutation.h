#pragma once
// TFileCreationMutation: a new loose file an edit made (the selection moved
// into it, or a template used as one), with the session opened on it. Undo
// closes that session and takes the file out of the open files, keeping it
// whole; redo opens it again with its session. A file that is used by the
// active lines of another open file when the step is undone stays open.
#include <memory>

#include "edit/mutation.h"

class TLDFile;

class TFileCreationMutation : public TMutation {
public:
    explicit TFileCreationMutation(TLDSubFile* made);
    TFileCreationMutation(const TFileCreationMutation&) = delete;
    TFileCreationMutation& operator=(const TFileCreationMutation&) = delete;
    // A file still taken out goes through the library, which detaches the
    // lines kept for undo that refer to it.
    ~TFileCreationMutation() override;

    void apply() override;
    bool undo() override;
    bool concernsSubfile(TLDSubFile* subFile) const override;
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;

private:
    bool isUsedElsewhere() const;

    TLDSubFile* made;                // the file's main sub-file
    TLDFile* file;                   // owned by the library while open, else by kept
    bool withSession = false;
    std::unique_ptr<TLDFile> kept;   // while undo has taken the file out
};
