// Dependencies of a sub-file: the circular reference check, whether it uses
// another sub-file, the render preparation of its tree and the queries that
// walk the sub-files it uses.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/logger.h"
#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/file_change_marks.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/missing_deps_list.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

using TSubFileSet = std::unordered_set<const TLDSubFile*>;


// Cuts a reference the check cannot keep (one that closes a cycle or nests
// too deep): the line draws as missing. The repair lives in memory only; the
// file keeps its text and change flags, so it is not offered for saving for a
// change nobody made.
void cutRef(TLDLine* line)
{
    const TFileChangeMarks kept(line->file);
    const int changeState = line->changeState;
    line->clearRefSubFile();
    line->changeState = changeState;
}

// The circular reference check of one tree, walked depth first with a stack
// of its own so that a deep file cannot exhaust the thread's stack. Each
// sub-file is walked once per check and the sub-files being descended into
// are kept in a set, so the check takes time in proportion to the tree's
// lines. A reference that closes a cycle, or that would let the tree nest
// deeper than maxRefDepth, is cut; every other walk over a checked tree can
// then descend without a guard of its own.
class TTreeCheck {
public:
    // False while a sub-file of the tree is still loading.
    bool run(TLDSubFile* root)
    {
        if (root->state <= sfLoading) return false;
        frames.push_back({root});
        bool complete = false;
        while (!frames.empty()) {
            TFrame& top = frames.back();
            if (top.next < top.subFile->lineCount) {
                visit(top.subFile->getLine(top.next++));
            } else {
                complete = finishTop();
            }
        }
        return complete;
    }

private:
    struct TFrame {
        TLDSubFile* subFile;
        int next = 0;         // the next line to look at
        int height = 0;       // the deepest nesting found below so far
        bool complete = true;
    };
    enum class TCutReason { cycle, depth };
    struct TWalked {
        int height;
        bool complete;
    };

    void visit(TLDLine* line)
    {
        TLDSubFile* used = line->getRefSubFile();
        if (!used) return;
        TFrame& top = frames.back();
        // The depth the used sub-file sits at: the root is at 0.
        const int depth = static_cast<int>(frames.size());
        if (onPath.count(used)) {
            cut(line, top.subFile, TCutReason::cycle);
            return;
        }
        TWalked known{0, true};
        if (used->dependenciesOk) {
            known.height = used->refDepth;
        } else if (auto at = walked.find(used); at != walked.end()) {
            known = at->second;
        } else if (used->state <= sfLoading) {
            top.complete = false;
            return;
        } else if (depth <= maxRefDepth) {
            onPath.insert(used);
            frames.push_back({used});
            return;
        }
        if (depth + known.height > maxRefDepth) {
            cut(line, top.subFile, TCutReason::depth);
            return;
        }
        fold(top, known);
    }

    // Pops the walked sub-file and hands its result to the one using it;
    // answers its completeness.
    bool finishTop()
    {
        const TFrame done = frames.back();
        frames.pop_back();
        // The root is not on the path unless a cycle entered it again.
        if (!frames.empty()) onPath.erase(done.subFile);
        if (done.complete) {
            done.subFile->dependenciesOk = true;
            done.subFile->refDepth = done.height;
        }
        const TWalked result{done.height, done.complete};
        walked[done.subFile] = result;
        if (!frames.empty()) fold(frames.back(), result);
        return done.complete;
    }

    static void fold(TFrame& user, const TWalked& used)
    {
        user.height = std::max(user.height, used.height + 1);
        user.complete = user.complete && used.complete;
    }

    static void cut(TLDLine* line, const TLDSubFile* from, TCutReason reason)
    {
        const std::string to = line->getRefName().toUTF8();
        const std::string by = from->name.toUTF8();
        if (from->file) from->file->loadProblems++;
        if (reason == TCutReason::cycle) {
            logMsg(nullptr, logLevelError,
                   "Circular reference detected to \"%s\" from \"%s\", reference will be cleared and rendered as "
                   "\"missing\".",
                   to.c_str(), by.c_str());
        } else {
            logMsg(nullptr, logLevelError,
                   "Reference to \"%s\" from \"%s\" nests deeper than %d levels, reference will be cleared and "
                   "rendered as \"missing\".",
                   to.c_str(), by.c_str(), maxRefDepth);
        }
        cutRef(line);
    }

    std::vector<TFrame> frames;
    std::unordered_set<const TLDSubFile*> onPath;
    std::unordered_map<const TLDSubFile*, TWalked> walked;
};

// level (here and below): how deep the sub-file sits below where the walk started.
bool usesTarget(TLDSubFile* subFile, const TLDSubFile* target, bool recursive, TSubFileSet& seen, int level)
{
    if (subFile == target) return true;
    if (!subFile->dependenciesOk || !usesLikeModel(subFile) || !seen.insert(subFile).second) return false;
    bool found = false;
    forEachUse(subFile, [&](TLDLine*, TLDSubFile* used) {
        found = found || used == target ||
                (recursive && mayEnter(level + 1, used) && usesTarget(used, target, true, seen, level + 1));
    });
    return found;
}

// False when a sub-file of the tree was still loading.
bool requestTreePreparation(TLDSubFile* subFile, TSubFileSet& seen, int level)
{
    if (!seen.insert(subFile).second) return true;
    if (subFile->state <= sfLoading) return false;
    if (hasPreparedMesh(subFile) && !subFile->contentHandler) {
        if (subFile->state == sfLoaded && libMan) libMan->postJobResult(subFile, jrPrepRequest, 0);
        return true;
    }
    bool loaded = true;
    forEachUse(subFile, [&](TLDLine*, TLDSubFile* used) {
        if (mayEnter(level + 1, used) && !requestTreePreparation(used, seen, level + 1)) loaded = false;
    });
    // Generated content (a hose, a spring) is built from the parts it uses,
    // so it is asked for after them, once every one of them has loaded.
    if (loaded && subFile->contentHandler && subFile->state == sfLoaded && libMan) {
        libMan->postJobResult(subFile, jrPrepRequest, 0);
    }
    return loaded;
}

void collectGenerated(TLDSubFile* subFile, TGrowArray<TLDLine*>& list, bool recursive, TSubFileSet& seen,
                      int level)
{
    forEachUse(subFile, [&](TLDLine* line, TLDSubFile* used) {
        if (used->contentHandler) list.addUnique(line);
        if (recursive && mayEnter(level + 1, used) && seen.insert(used).second) {
            collectGenerated(used, list, true, seen, level + 1);
        }
    });
}

// path: the sub-files being descended into, so that a cycle ends the descent.
void collectSessionsDeep(TLDSubFile* subFile, TGrowArray<TEditManagerSession*>& list, bool recursive,
                         std::vector<const TLDSubFile*>& path)
{
    forEachUse(subFile, [&](TLDLine*, TLDSubFile* used) {
        if (used->session) list.add(used->session);
        if (!recursive || std::find(path.begin(), path.end(), used) != path.end()) return;
        if (!mayEnter(static_cast<int>(path.size()), used)) return;
        path.push_back(used);
        collectSessionsDeep(used, list, true, path);
        path.pop_back();
    });
}

void collectMissing(TLDSubFile* subFile, TMissingDepsList& list, bool recursive, TSubFileSet& seen, int level)
{
    forEachUse(subFile, [&](TLDLine*, TLDSubFile* used) {
        if (used->state == sfMissing) {
            list.add(subFile, used);
        } else if (recursive && mayEnter(level + 1, used) && seen.insert(used).second) {
            collectMissing(used, list, true, seen, level + 1);
        }
    });
}

// The placeholder box drawn for the sub-file's state; null when its own
// content describes it.
TBoundingBox* substituteBox(const TLDSubFile* subFile)
{
    const int kind = subFile->getSubstituteRenderData();
    if (kind < 0 || kind >= TAltRenObj::kindCount || !libMan) return nullptr;
    return &libMan->altRenObjs[kind].box;
}

// The own box from the lines that report geometry, each by its cached box in
// the sub-file's space; false when a line's box is not final.
bool collectLineBoxes(TLDSubFile* subFile)
{
    bool complete = true;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || !line->isHotTrackable()) continue;
        TBoundingBox* box = nullptr;
        if (!line->getBoundingBox(box)) complete = false;
        if (box) subFile->boundingBox.addBox(*box);
    }
    return complete;
}

// Points bounds at the box that describes the sub-file now; true when that
// box is final.
bool updateBounds(TLDSubFile* subFile)
{
    const bool settled = subFile->state > sfPrepping && subFile->dependenciesOk;
    if (TBoundingBox* substitute = substituteBox(subFile)) {
        subFile->bounds = substitute;
        return settled;
    }
    TBoundingBox& own = subFile->boundingBox;
    own = TBoundingBox();
    subFile->bounds = &own;
    if (subFile->contentHandler && subFile->contentHandler->hasGeneratedGeometry()) {
        return subFile->contentHandler->calcOwnBounds(own);
    }
    if (subFile->getSessionEditLevel() == slPart) {
        // A part being edited: its snap information counts as geometry.
        if (subFile->renderData) own = subFile->renderData->boundingBox;
        return subFile->collectSnapInfo(own, nullptr, TMatrix(), false);
    }
    if (!hasPreparedMesh(subFile) || !subFile->renderData) {
        if (subFile->state >= sfPrepFailed && subFile->state <= sfMissing) return true;
        return collectLineBoxes(subFile);
    }
    subFile->bounds = &subFile->renderData->boundingBox;
    return settled;
}

}  // namespace

bool TLDSubFile::checkDependencies()
{
    if (!dependenciesOk) dependenciesOk = TTreeCheck().run(this);
    if (state == sfLoaded && libMan) libMan->postJobResult(this, jrPrepRequest, 0);
    // A cycle made after the last check would lead the line walk back here.
    if (boundsBusy) return false;
    boundsBusy = true;
    const bool boxFinal = updateBounds(this);
    boundsBusy = false;
    // Boxes of a tree that is still loading change once it has loaded.
    return dependenciesOk && boxFinal;
}

bool TLDSubFile::refreshBounds()
{
    // A tree found changed after the last refresh (a reference looked up
    // again) is checked again as well.
    if (!dependenciesOk) pickCacheDirty = true;
    if (pickCacheDirty && checkDependencies()) pickCacheDirty = false;
    return !pickCacheDirty;
}

bool TLDSubFile::references(const TLDSubFile* target, bool recursive)
{
    // Each sub-file is searched once, so a cycle made after the last check
    // cannot run the walk in circles.
    TSubFileSet seen;
    return usesTarget(this, target, recursive, seen, 0);
}

bool TLDSubFile::requestPreparation(bool wait)
{
    TSubFileSet seen;
    const bool loaded = requestTreePreparation(this, seen, 0);
    if (wait && libMan) libMan->threadManager->waitUntilIdle();
    return loaded;
}

void TLDSubFile::collectGeneratedRefs(TGrowArray<TLDLine*>& list, bool recursive)
{
    TSubFileSet seen{this};
    collectGenerated(this, list, recursive, seen, 0);
}

void TLDSubFile::collectRefSessions(TGrowArray<TEditManagerSession*>& list)
{
    forEachUse(this, [&](TLDLine*, TLDSubFile* used) {
        if (used->session) list.addUnique(used->session);
    });
}

void TLDSubFile::collectRefSessionsDeep(TGrowArray<TEditManagerSession*>& list, bool recursive)
{
    std::vector<const TLDSubFile*> path{this};
    collectSessionsDeep(this, list, recursive, path);
}

void TLDSubFile::collectRefFiles(TGrowArray<TLDFile*>& list)
{
    forEachUse(this, [&](TLDLine*, TLDSubFile* used) { list.addUnique(used->file); });
}

bool TLDSubFile::collectUnsavedDeps(TGrowArray<TLDSubFile*>* list)
{
    bool added = false;
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        TLDSubFile* used = line->state == lsActive ? line->getRefSubFile() : nullptr;
        if (!used || used->file == file || !used->file->needsSave) continue;
        if (!list) return true;
        if (list->indexOf(used) >= 0) continue;
        list->add(used);
        added = true;
    }
    return added;
}

void TLDSubFile::collectMissingRefs(TMissingDepsList& list, bool recursive)
{
    TSubFileSet seen{this};
    collectMissing(this, list, recursive, seen, 0);
}
