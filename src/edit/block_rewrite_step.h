#pragma once
// TBlockRewriteStep: the undo step of a generated block rewritten before a
// save, in the history of the session that edits the sub-file. The old lines
// are set removed rather than deleted, since steps of the session (undone
// ones too) may hold them; the step rides on the step before it, so that one
// undo takes back the user's change and the block it made the save write,
// and a save after an undo keeps what can be redone.
#include <memory>

#include "ldraw/documents/block_rewrite_recorder.h"

class TEditManagerSession;
class TMutationList;

class TBlockRewriteStep final : public TBlockRewrite {
public:
    explicit TBlockRewriteStep(TEditManagerSession* session);
    ~TBlockRewriteStep() override;

    void takeOut(TLDLine* line) override;
    void noteWritten(TLDLine* line) override;
    void finish() override;

    // The recorder the editor registers: a rewrite for the session that
    // edits the sub-file, else for one that edits its file; null when none
    // does.
    static std::unique_ptr<TBlockRewrite> start(TLDSubFile* subFile);

private:
    TEditManagerSession* session;
    std::unique_ptr<TMutationList> removed;
    std::unique_ptr<TMutationList> written;
};
