#pragma once
// TSubFileCreationMutation: a sub-file an edit made in its document (with the
// session opened on it, and the MPD form the document took for it). Undo
// takes the sub-file out of the document, which keeps it, and closes its
// session; redo puts it back with the lines it had and opens the session
// again. A sub-file that other lines still use when the step is undone stays.
#include "base/grow_array.h"
#include "edit/mutation.h"

class TSubFileCreationMutation : public TMutation {
public:
    // madeMPD: making the sub-file turned the plain document into an MPD one;
    // addedMainFileLine: its main sub-file got a FILE line for it.
    TSubFileCreationMutation(TLDSubFile* made, bool madeMPD, bool addedMainFileLine, bool withSession);

    void apply() override;
    bool undo() override;
    bool concernsSubfile(TLDSubFile* subFile) const override { return subFile == made; }
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;

private:
    bool isListed() const;

    TLDSubFile* made;                  // owned by its file, listed or deleted
    TLDFile* file;                     // not owned
    bool madeMPD;
    bool addedMainFileLine;
    bool withSession;
    bool taken = false;                // undo took the sub-file out
    TLDLine* mainFileLine = nullptr;   // the main FILE line undo removed; owned by the file
    TGrowArray<TLDLine*> activeLines;  // the sub-file's lines that were active when it was taken out
};
