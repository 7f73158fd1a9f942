// Which MIRROR_INFO governs a sub-file: its own, or one inherited from the
// part it stands for. Parts that consist of one reference to another part (a
// moved part, a shortcut, a mirrored or rotated copy) mirror the way their
// target does; a mirrored copy's counterpart is the target itself.
#include <set>
#include <unordered_set>
#include <vector>

#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/mirror_info.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"

namespace {

TVNKMirrorInfoMetaLine* ownMirrorInfo(TLDSubFile* subFile)
{
    return static_cast<TVNKMirrorInfoMetaLine*>(subFile->headerInfo.get(hsMirrorInfo));
}

// The one active reference line of the user content; null when there is
// none or more than one.
TLDRefLine* singleReference(TLDSubFile* subFile)
{
    TLDRefLine* found = nullptr;
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || line->lineType != ltRef) continue;
        if (found) return nullptr;
        found = static_cast<TLDRefLine*>(line);
    }
    return found;
}

// Depth first over the references placed without mirroring or scaling; every
// sub-file is searched once, so circular references end the search. The walk
// keeps its own stack: a chain of sub-models many thousand levels deep must
// not exhaust the thread's stack.
TLDLine* findInheritable(TLDSubFile* root)
{
    struct TFrame {
        TLDSubFile* subFile;
        int next;   // the next line to look at
    };
    std::unordered_set<const TLDSubFile*> searched{root};
    std::vector<TFrame> frames{{root, 0}};
    while (!frames.empty()) {
        TFrame& top = frames.back();
        if (top.next >= top.subFile->getUserContentEnd(false)) {
            frames.pop_back();
            continue;
        }
        TLDLine* line = top.subFile->getLine(top.next++);
        if (line->state != lsActive || line->lineType != ltRef) continue;
        TLDSubFile* target = line->getRefSubFile();
        if (!target || static_cast<TLDRefLine*>(line)->posOri.getOriKind() != 0) continue;
        TVNKMirrorInfoMetaLine* meta = ownMirrorInfo(target);
        if (meta && meta->info.inheritable) return meta;
        if (searched.insert(target).second) frames.push_back({target, 0});
    }
    return nullptr;
}

}  // namespace

TLDLine* TLDSubFile::findMirrorInfoDeep()
{
    return findInheritable(this);
}

void TLDSubFile::resolveMirrorInfo()
{
    if (!mirrorInfoCache) mirrorInfoCache = std::make_unique<TLDMirrorInfoCache>();
    TLDMirrorInfoCache& cache = *mirrorInfoCache;
    cache = TLDMirrorInfoCache();
    if (TLDLine* own = ownMirrorInfo(this)) {
        cache.mirrorLine = own;
        cache.target = this;
        return;
    }
    if (!onlyReferences) {
        cache.mirrorLine = findMirrorInfoDeep();
        return;
    }
    // Follow the chain of single references. Every sub-file is passed once: a
    // circular chain ends as if the reference were not single.
    std::set<TLDSubFile*> passed{this};
    TLDSubFile* current = this;
    bool redirect = isMovedTo();
    TLDLine* mirrorLine = nullptr;
    auto finish = [&](bool mirrored) {
        cache.mirrorLine = mirrorLine ? mirrorLine : findMirrorInfoDeep();
        cache.mirrored = mirrored;
    };
    for (;;) {
        TLDRefLine* reference = singleReference(current);
        TLDSubFile* target = reference ? reference->getRefSubFile() : nullptr;
        if (!target || !passed.insert(target).second) {
            finish(false);
            return;
        }
        cache.target = target;
        mirrorLine = ownMirrorInfo(target);
        const TMatrix& placement = reference->posOri;
        if (placement.isIdentity(false)) {
            if (redirect) {
                cache.redirection = target;
                if (mirrorLine) return finish(false);
                redirect = target->isMovedTo();
            } else if (mirrorLine) {
                return finish(false);
            }
        } else {
            switch (placement.getOriKind()) {
            case 0: break;
            case 1: return finish(true);
            default:
                // A scaled copy mirrors in its own way: only its inheritable
                // information below counts.
                mirrorLine = nullptr;
                return finish(false);
            }
        }
        current = target;
        cache.target = nullptr;
        if (!target->onlyReferences) return finish(false);
    }
}

TMirrorInfo TLDSubFile::getMirrorInfo(TLDSubFile* referring)
{
    if (!mirrorInfoCache) resolveMirrorInfo();
    const TLDMirrorInfoCache& cache = *mirrorInfoCache;
    TLDSubFile* owner = cache.redirection ? cache.redirection : this;
    TMirrorInfo info(static_cast<const TVNKMirrorInfoMetaLine*>(cache.mirrorLine), owner);
    // A mirrored copy inherits its target's information; a fixed counterpart
    // without a correction is then named as the referring sub-file sees it.
    if (cache.mirrored && cache.target && info.counterPart == mcpStatic && info.oriCor.isIdentity(true)) {
        info.counterPartName = getRefNameOf(cache.target, referring);
    }
    return info;
}
