// Dependants of a sub-file among the open files.
#include <mutex>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

namespace {

// Adds the active lines of the sub-file that use a sub-file of the
// generation; answers whether there was one.
bool collectUsingLines(TLDSubFile* subFile, const TGrowArray<TLDSubFile*>& generation, TGrowArray<TLDLine*>& lines)
{
    bool found = false;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        TLDSubFile* used = line->getRefSubFile();
        if (!used || generation.indexOf(used) < 0) continue;
        lines.add(line);
        found = true;
    }
    return found;
}

}  // namespace

void TLDLibraryManager::collectDependants(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& dependants,
                                          TGrowArray<TLDLine*>& lines)
{
    std::lock_guard lock(openFiles.mutex);
    TGrowArray<TLDSubFile*> generation;
    TGrowArray<TLDSubFile*> next;
    generation.add(subFile);
    while (!generation.isEmpty()) {
        next.clear();
        for (TLDFile* file : openFiles) {
            if (!file->loaded) continue;
            for (TLDSubFile* candidate : file->subFiles) {
                if (candidate->state <= sfLoading || !collectUsingLines(candidate, generation, lines)) continue;
                if (dependants.indexOf(candidate) >= 0) continue;
                dependants.add(candidate);
                next.add(candidate);
            }
        }
        generation = next;
    }
}
