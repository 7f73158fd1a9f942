#pragma once
// How the rewrite of a generated block before a save keeps the lines it takes
// out. Undo steps of an editing session may hold any line of the block (a
// line the user deleted or recoloured there), so while a session edits the
// sub-file the rewrite sets the old lines removed instead of deleting them and
// becomes an undo step of that session, taken back together with the step
// before it. The steps are the editor's, so the editor registers the recorder
// at start-up; without one, or without a session, the old lines are deleted.
#include <memory>

class TLDLine;
class TLDSubFile;

class TBlockRewrite {
public:
    TBlockRewrite() = default;
    TBlockRewrite(const TBlockRewrite&) = delete;
    TBlockRewrite& operator=(const TBlockRewrite&) = delete;
    virtual ~TBlockRewrite() = default;

    // The line leaves the block: it is set removed and kept for undo.
    virtual void takeOut(TLDLine* line) = 0;
    // The line was written into the block.
    virtual void noteWritten(TLDLine* line) = 0;
    // Hands what was recorded to the session's undo history.
    virtual void finish() = 0;
};

// A rewrite of the sub-file's block; null when no session's undo steps can
// hold its lines.
using TBlockRewriteRecorder = std::unique_ptr<TBlockRewrite> (*)(TLDSubFile* subFile);

// Sets the recorder (one slot, filled at start-up by the editor).
void registerBlockRewriteRecorder(TBlockRewriteRecorder recorder);
// A rewrite through the registered recorder; null without one.
std::unique_ptr<TBlockRewrite> startBlockRewrite(TLDSubFile* subFile);
