/*
 * Answers questions about a set of lines and moves them together, by walking the list from its
 * start. Finding and counting references share one name test, so they agree on what matches. On an
 * empty list the tests give false, the count 0 and the search null.
 */
#include "ldraw/lines/line_list.h"

#include "base/matrix.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

bool TLineList::containsStep() const
{
    for (const TLDLine* line : *this) {
        if (isStep(line)) return true;
    }
    return false;
}

bool TLineList::hasNonPlaceable(bool ignoreSteps) const
{
    for (const TLDLine* line : *this) {
        if (ignoreSteps && isStep(line)) continue;
        if (!line->isPlaceable()) return true;
    }
    return false;
}

bool TLineList::containsModelRef() const
{
    for (const TLDLine* line : *this) {
        if (line->isModelRef()) return true;
    }
    return false;
}

void TLineList::transformAll(const TMatrix& m, bool after)
{
    for (TLDLine* line : *this) {
        // Lines without a placement return null here and stay as they are.
        const TMatrix* placement = line->getPosOri();
        if (!placement) continue;
        // The product goes into a matrix of its own, so the placement is not overwritten while it
        // is still being read.
        TMatrix moved;
        if (after) {
            moved.setMul(*placement, m);
        } else {
            moved.setMul(m, *placement);
        }
        line->setPosOri(moved);
    }
}

TLDLine* TLineList::findRefByName(const TWideString& name, int n, const TLDSubFile* relative) const
{
    // Counts the matches still to skip: with n = 2 the third match is returned.
    int left = n < 0 ? 0 : n;
    for (TLDLine* line : *this) {
        if (!refersByName(line, name, relative)) continue;
        if (left == 0) return line;
        left--;
    }
    return nullptr;
}

int TLineList::countRefsByName(const TWideString& name, const TLDSubFile* relative) const
{
    int found = 0;
    for (const TLDLine* line : *this) {
        if (refersByName(line, name, relative)) found++;
    }
    return found;
}

bool TLineList::touchesAnyFile(const TGrowArray<TLDFile*>& files) const
{
    for (const TLDLine* line : *this) {
        if (line->subFile && files.indexOf(line->subFile->file) >= 0) return true;
    }
    return false;
}

// The meta id is asked for only once the line is known to be a meta line.
bool TLineList::isStep(const TLDLine* line) { return line->lineType == ltMeta && line->getMetaId() == miStep; }

bool TLineList::refersByName(const TLDLine* line, const TWideString& name, const TLDSubFile* relative)
{
    const TLDSubFile* referenced = line->getRefSubFile();
    return referenced && getRefNameOf(referenced, relative).compare(name, true) == 0;
}
