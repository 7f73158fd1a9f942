// Which sub-files a sub-file uses: for part lists, exports and embedding.
#include <unordered_set>

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"

namespace {

using TSubFileSet = std::unordered_set<const TLDSubFile*>;

// level: how deep the sub-file sits below where the walk started.
void addUsed(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& list, bool recursive, int step, bool partsOnly,
             int currentStepBits, bool resolvableOnly, TSubFileSet& entered, int level)
{
    if (subFile->state <= sfLoading || step < 0) return;
    if (partsOnly && !walksAsModel(subFile)) return;
    // Each sub-file is entered once: a second descent adds nothing new and a
    // circular reference would never end.
    if (!entered.insert(subFile).second) return;
    const int end = partsOnly ? subFile->lineCount : subFile->getUserContentEnd(false);
    const uint8_t shownBit = currentStepBits == 1 && step > 0 ? 2 : 1;
    TStepCounter steps(step);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        if (!steps.pass(line)) break;
        if (!line->isRef() || !steps.inLimitStep() || !(line->showFlags & shownBit)) continue;
        if (resolvableOnly && !line->isRefResolvable()) continue;
        TLDSubFile* used = line->getRefSubFile();
        if (!used) continue;
        if ((!partsOnly || !isMissingModel(used)) && list.indexOf(used) < 0) list.add(used);
        if (recursive && mayEnter(level + 1, used)) {
            addUsed(used, list, true, 0, partsOnly, currentStepBits, true, entered, level + 1);
        }
    }
}

}  // namespace

void TLDSubFile::collectUsedParts(TGrowArray<TLDSubFile*>& list, bool recursive, int step, bool partsOnly,
                                  int currentStepBits, bool resolvableOnly)
{
    TSubFileSet entered;
    addUsed(this, list, recursive, step, partsOnly, currentStepBits, resolvableOnly, entered, 0);
}

void collectUsedPartsOfAll(TGrowArray<TLDSubFile*>& list)
{
    // One set for all: a sub-file entered from one entry has already added
    // everything it uses, whichever entry reaches it next.
    TSubFileSet entered;
    const int startCount = list.count;
    for (int i = 0; i < startCount; i++) addUsed(list[i], list, true, 0, false, 0, true, entered, 0);
}
