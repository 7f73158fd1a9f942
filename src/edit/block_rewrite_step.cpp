/*
 * Gathers the lines taken out of a sub-file and those written into it in two lists, then hands
 * both to the session's undo history as one step. A rewrite begins with start, which gives null
 * when no session qualifies, goes on with takeOut and noteWritten, and ends with finish. That last
 * call moves the filled lists away, so no line may be reported after it.
 */
#include "edit/block_rewrite_step.h"

#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/line_ins_del_mutation.h"
#include "edit/mutation_list.h"
#include "edit/nested_mutation.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// The session whose undo steps may hold the sub-file's lines: the one that
// edits it, else one that edits its file.
TEditManagerSession* sessionHolding(const TLDSubFile* subFile)
{
    if (subFile->session) return subFile->session;
    if (!editMan) return nullptr;
    for (TEditManagerSession* session : editMan->sessions) {
        // Files are compared, not sub-files, so a session on a sibling sub-file will do; the first
        // in list order wins.
        if (session->subFile && session->subFile->file == subFile->file) return session;
    }
    return nullptr;
}

}  // namespace

TBlockRewriteStep::TBlockRewriteStep(TEditManagerSession* session)
    : session(session),
      removed(std::make_unique<TMutationList>(session, hubChannelChangeLinesRemoved)),
      written(std::make_unique<TMutationList>(session, hubChannelChangeLinesInserted))
{
}

TBlockRewriteStep::~TBlockRewriteStep() = default;

void TBlockRewriteStep::takeOut(TLDLine* line)
{
    // Forced: a line the processing ignored leaves the block as well.
    line->setRemoved(true, false, true);
    removed->add(std::make_unique<TLineInsDelMutation>(line, true));
}

void TBlockRewriteStep::noteWritten(TLDLine* line) { written->add(std::make_unique<TLineInsDelMutation>(line, false)); }

void TBlockRewriteStep::finish()
{
    std::unique_ptr<TMutationList> step;
    // An empty list adds no nested step. With both empty, step stays null and the history is still
    // called with it.
    if (!removed->isEmpty() || !written->isEmpty()) {
        step = std::make_unique<TMutationList>(session, hubChannelNone);
        if (!removed->isEmpty()) step->add(std::make_unique<TNestedMutation>(std::move(removed)));
        if (!written->isEmpty()) step->add(std::make_unique<TNestedMutation>(std::move(written)));
    }
    session->undoHistory.insertRiding(std::move(step));
}

std::unique_ptr<TBlockRewrite> TBlockRewriteStep::start(TLDSubFile* subFile)
{
    TEditManagerSession* session = subFile ? sessionHolding(subFile) : nullptr;
    return session ? std::make_unique<TBlockRewriteStep>(session) : nullptr;
}
