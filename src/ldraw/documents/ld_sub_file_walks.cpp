// Walks over a sub-file's lines for the sessions, views, part lists and
// exports: building steps, part usage, placed and tracked lines, and the
// dependencies of an export.
#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "base/matrix.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/file_change_marks.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/part_usage_list.h"
#include "ldraw/documents/placed_line_list.h"
#include "ldraw/documents/step_counter.h"
#include "ldraw/documents/sub_file_uses.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_step_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"

namespace {

// The part usage walk. What one use of a sub-file in a colour adds below it
// is the same wherever the use stands, so it is walked once and counted again
// for every further use: a model of thousands of bricks walks each brick's
// primitives once, not once per brick. A part of the walk that met one of its
// own ancestors (a cycle) or the nesting limit depends on where it stands and
// is walked again.
class TPartUsageWalk {
public:
    TPartUsageWalk(bool deep, bool useVisibility, bool modelsOnly)
        : deep(deep), useVisibility(useVisibility), modelsOnly(modelsOnly)
    {
    }

    // Counts the uses of subFile's lines (up to step) into usage; false when
    // what it counted depends on where subFile stands.
    bool walk(TLDSubFile* subFile, TPartUsageList& usage, TLDrawColor* parentColour, int step)
    {
        if (subFile->state <= sfLoading) return true;
        if (ancestors.indexOf(subFile) >= 0) return false;
        if (modelsOnly && !walksAsModel(subFile)) return true;
        ancestors.add(subFile);
        bool standsAlone = true;
        const int end = modelsOnly ? subFile->lineCount : subFile->getUserContentEnd(false);
        const uint8_t shownBit = step > 0 ? 2 : 1;
        TStepCounter steps(step);
        for (int i = 0; i < end; i++) {
            TLDLine* line = subFile->getLine(i);
            if (line->state != lsActive) continue;
            if (!steps.pass(line)) break;
            if (!line->isRef() || !steps.inLimitStep()) continue;
            if (useVisibility && !(line->showFlags & shownBit)) continue;
            TLDSubFile* used = line->getRefSubFile();
            if (!used) continue;
            TLDrawColor* colour = isInheritedColour(line->getColour()) ? parentColour : line->getColour();
            if (!(modelsOnly && isMissingModel(used))) usage.add(used, colour);
            if (!deep) continue;
            if (!mayEnter(ancestors.count, used)) {
                standsAlone = false;
                continue;
            }
            if (!addBelow(used, colour, usage)) standsAlone = false;
        }
        ancestors.count--;
        return standsAlone;
    }

private:
    using TKey = std::pair<const TLDSubFile*, const TLDrawColor*>;

    bool addBelow(TLDSubFile* used, TLDrawColor* colour, TPartUsageList& usage)
    {
        if (const auto known = below.find({used, colour}); known != below.end()) {
            addAll(*known->second, usage);
            return true;
        }
        auto own = std::make_unique<TPartUsageList>();
        const bool standsAlone = walk(used, *own, colour, 0);
        addAll(*own, usage);
        if (standsAlone) below.emplace(TKey{used, colour}, std::move(own));
        return standsAlone;
    }

    static void addAll(const TPartUsageList& from, TPartUsageList& usage)
    {
        for (int i = 0; i < from.count(); i++) usage.add(from[i].subFile, from[i].colour, from[i].count);
    }

    const bool deep;
    const bool useVisibility;
    const bool modelsOnly;
    TGrowArray<TLDSubFile*> ancestors;
    std::map<TKey, std::unique_ptr<TPartUsageList>> below;
};

bool addTrackedLines(TLDSubFile* subFile, TGrowArray<TLDLine*>& lines, std::vector<TMatrix>& matrices,
                     TGrowArray<TLDSubFile*>& ancestors)
{
    if (subFile->isPartLevel || subFile->contentHandler || subFile->state == sfMissing) return false;
    if (ancestors.indexOf(subFile) >= 0) return false;
    ancestors.add(subFile);
    bool found = false;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        TMatrix present;
        if (line->getPosOriIfTracked(present)) {
            lines.add(line);
            matrices.push_back(present);
            found = true;
        }
        TLDSubFile* used = line->getRefSubFile();
        if (used && mayEnter(ancestors.count, used)) found |= addTrackedLines(used, lines, matrices, ancestors);
    }
    ancestors.count--;
    return found;
}

// The lines whose tracked edits a revert walks: the content of an editable
// model, or the user content of generated parts; nothing of library parts.
int revertWalkEnd(const TLDSubFile* subFile)
{
    if (usesLikeModel(subFile) || subFile->contentHandler) return subFile->getUserContentEnd(false);
    return 0;
}

void revertTracked(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& ancestors)
{
    if (ancestors.indexOf(subFile) >= 0) return;
    ancestors.add(subFile);
    const int end = revertWalkEnd(subFile);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        line->finishEditTracking(false, true);
        line->visible = 1;
        TLDSubFile* used = line->getRefSubFile();
        if (used && mayEnter(ancestors.count, used)) revertTracked(used, ancestors);
    }
    ancestors.count--;
}

}  // namespace

int TLDSubFile::getStepEndLine(int n)
{
    const TLDStepList& steps = headerInfo.getSteps();
    if (n >= 1 && n <= steps.count()) return steps.getStepLine(n);
    return getUserContentEnd(false);
}

int TLDSubFile::getStepFirstLine(int n)
{
    const TLDStepList& steps = headerInfo.getSteps();
    const int contentEnd = getUserContentEnd(false);
    if (n == 0 || n > steps.count() + 1) return contentEnd;
    const int after = steps.getStepStartLine(n);
    if (after >= 0) return after + 1;
    const int firstActive = getNthActiveLine(0);
    return firstActive >= 0 ? firstActive + 1 : contentEnd;
}

int TLDSubFile::getStepRange(int n, int& first, int& count, bool* openEnd)
{
    first = getStepFirstLine(n);
    const TLDStepList& steps = headerInfo.getSteps();
    const int stepLine = n >= 1 && n <= steps.count() ? steps.getStepLine(n) : -1;
    const int end = stepLine >= 0 ? stepLine : getUserContentEnd(false);
    if (openEnd) *openEnd = stepLine < 0;
    count = std::max(0, end - first);
    return count;
}

void TLDSubFile::collectStepLines(int n, TGrowArray<TLDLine*>& list, bool includeSteps)
{
    int first = 0;
    int count = 0;
    getStepRange(n, first, count, nullptr);
    for (int i = first; i < first + count; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        if (line->isStep() && !includeSteps) return;
        list.add(line);
    }
}

void TLDSubFile::collectNumberedLines(TGrowArray<TLDLine*>& list, int lineType)
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state == lsActive && line->isNumbered() && (lineType == 0 || line->lineType == lineType))
            list.add(line);
    }
}

void TLDSubFile::collectPartUsage(TPartUsageList& usage, TLDrawColor* parentColour, bool deep, int step,
                                  bool useVisibility, bool modelsOnly)
{
    TPartUsageWalk(deep, useVisibility, modelsOnly).walk(this, usage, parentColour, step);
}

void TLDSubFile::collectPlacedLines(TPlacedLineList& list, const TMatrix& parentMatrix, TLDrawColor* parentColour)
{
    list.clear();
    if (!parentColour && libMan) parentColour = libMan->getInheritedColor();
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive || !line->isPlaceable()) continue;
        TLDrawColor* own = line->hasColour() ? line->getColour() : nullptr;
        TLDrawColor* colour = isInheritedColour(own) ? parentColour : own;
        TMatrix placed = parentMatrix;
        // The line's own placement first, then the parent's.
        if (const TMatrix* posOri = line->getPosOri()) placed.setMul(*posOri, parentMatrix);
        list.add(line, placed, colour);
    }
}

bool TLDSubFile::collectTrackedLines(TGrowArray<TLDLine*>& lines, std::vector<TMatrix>& matrices)
{
    TGrowArray<TLDSubFile*> ancestors;
    return addTrackedLines(this, lines, matrices, ancestors);
}

void TLDSubFile::revertTrackedEdits()
{
    const TFileChangeMarks kept(file);
    TGrowArray<TLDSubFile*> ancestors;
    revertTracked(this, ancestors);
    if (libMan) libMan->changeCount++;
}

void TLDSubFile::gatherDependencies(TDependencySink* exporter)
{
    if (contentHandler) {
        contentHandler->exportMesh(exporter);
        return;
    }
    if (renderData && hasPreparedMesh(this)) {
        exporter->addRenderData(renderData.get(), this);
        return;
    }
    const bool isRoot = this == exporter->rootSubFile;
    const uint8_t shownBit = isRoot ? 2 : 1;
    TStepCounter steps(isRoot ? exporter->stepLimit : 0);
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = getLine(i);
        if (line->state != lsActive) continue;
        if (!steps.pass(line)) break;
        if (line->isStep() || line->groupStamp() == exporter->exclusionStamp || !(line->showFlags & shownBit)) continue;
        if (exporter->hiddenMark != TDependencySink::noHiddenMark && line->hiddenMark() == exporter->hiddenMark) continue;
        TLDSubFile* used = line->getRefSubFile();
        if (!used || used->isData) continue;
        if (exporter->addSubfile(used, this)) used->gatherDependencies(exporter);
        exporter->addRefState(line, exporter->animation ? line->visible != 0 : true);
    }
}

bool TLDSubFile::drawContentHandler(bool flag)
{
    return contentHandler && contentHandler->isActive() && contentHandler->drawHandles(flag);
}

bool TLDSubFile::drawContentHandlerItems(TLDRenderWalk* helper)
{
    return contentHandler && contentHandler->isActive() && contentHandler->drawItems(helper, nullptr, nullptr);
}

void TLDSubFile::warnZippedLocation()
{
    const TLDDirCache* node = file->dirCache;
    TLDEnvironment* environment = TLDEnvironment::shell();
    if (!node || !environment) return;
    const bool inArchive = node->isArchive != 0;
    if (node->hasZippedShadow())
        environment->runNagMsg(inArchive ? nagZippedLibraryAndShadow : nagZippedShadow);
    else if (inArchive)
        environment->runNagMsg(nagZippedLibrary);
}
