// Dependants of a sub-file among the open files.
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"

namespace {

// A line and the sub-file that holds it.
struct TUse {
    TLDSubFile* user;
    TLDLine* line;
};

using TUsers = std::unordered_map<const TLDSubFile*, std::vector<TUse>>;

// Adds the active lines of the sub-file that use another sub-file under the
// sub-file they use.
void addUses(TLDSubFile* subFile, TUsers& users)
{
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        if (TLDSubFile* used = line->getRefSubFile()) users[used].push_back({subFile, line});
    }
}

// Whether the sub-file reaches the target through the references of its
// active lines. Sub-files still loading are not entered (a worker fills
// them), nor those known not to reach it; every sub-file a search that
// failed passed is known not to.
bool reaches(const TLDSubFile* from, const TLDSubFile* target, std::unordered_set<const TLDSubFile*>& notReaching)
{
    std::unordered_set<const TLDSubFile*> passed{from};
    std::vector<const TLDSubFile*> open{from};
    while (!open.empty()) {
        const TLDSubFile* subFile = open.back();
        open.pop_back();
        for (int i = 0; i < subFile->lineCount; i++) {
            const TLDLine* line = subFile->getLine(i);
            if (line->state != lsActive) continue;
            const TLDSubFile* used = line->getRefSubFile();
            if (used == target) return true;
            if (!used || used->state <= sfLoading || notReaching.count(used) > 0) continue;
            if (passed.insert(used).second) open.push_back(used);
        }
    }
    notReaching.insert(passed.begin(), passed.end());
    return false;
}

}  // namespace

void TLDLibraryManager::collectDependants(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& dependants,
                                          TGrowArray<TLDLine*>& lines)
{
    std::lock_guard lock(openFiles.mutex);
    // Who uses whom, gathered in one pass, so that a deep chain of users costs
    // no pass over every open file per generation.
    TUsers users;
    for (TLDFile* file : openFiles) {
        if (!file->loaded) continue;
        for (TLDSubFile* candidate : file->subFiles) {
            if (candidate->state > sfLoading) addUses(candidate, users);
        }
    }
    std::unordered_set<const TLDSubFile*> found;
    std::vector<const TLDSubFile*> generation{subFile};
    std::vector<const TLDSubFile*> next;
    while (!generation.empty()) {
        next.clear();
        for (const TLDSubFile* used : generation) {
            const auto at = users.find(used);
            if (at == users.end()) continue;
            for (const TUse& use : at->second) {
                lines.add(use.line);
                if (!found.insert(use.user).second) continue;
                dependants.add(use.user);
                next.push_back(use.user);
            }
        }
        generation.swap(next);
    }
}

void TLDLibraryManager::collectGeneratedUsers(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& users)
{
    std::lock_guard lock(openFiles.mutex);
    std::unordered_set<const TLDSubFile*> notReaching;
    for (TLDFile* file : openFiles) {
        if (!file->loaded) continue;
        for (TLDSubFile* candidate : file->subFiles) {
            const TContentHandler* handler = candidate->contentHandler.get();
            if (candidate == subFile || candidate->state <= sfLoading || !handler || !handler->hasGeneratedGeometry())
                continue;
            if (reaches(candidate, subFile, notReaching)) users.add(candidate);
        }
    }
}
