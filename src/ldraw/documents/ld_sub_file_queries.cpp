// Line queries of a sub-file: lines by meta kind, by line type, by position
// among like lines and inside the appended shadow content. Unless said
// otherwise they see only the user content (nothing of generated content).
#include <algorithm>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// The meta id alone is not enough: a line in any state other than lsActive fails the test, even
// when its id matches.
bool isActiveMeta(const TLDLine* line, int metaId)
{
    return line->state == lsActive && line->getMetaId() == metaId;
}

}  // namespace

int TLDSubFile::findMetaLine(int metaId, bool headerOnly) const
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        const TLDLine* line = getLine(i);
        if (isActiveMeta(line, metaId) && (!headerOnly || line->isHeaderLine(i, end, false))) return i;
    }
    return -1;
}

// Hands back two results: count receives the number of matches and the return value is the index
// of the last one. With no match they are 0 and -1.
int TLDSubFile::countMetaLines(int metaId, int& count, bool headerOnly) const
{
    const int end = getUserContentEnd(false);
    count = 0;
    int last = -1;
    for (int i = 0; i < end; i++) {
        const TLDLine* line = getLine(i);
        if (isActiveMeta(line, metaId) && (!headerOnly || line->isHeaderLine(i, end, false))) {
            count++;
            last = i;
        }
    }
    return last;
}

// Unlike findMetaLine, this does not test the state, so an inactive line can be the result.
int TLDSubFile::findFirstMeta(int metaId) const
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        if (getLine(i)->getMetaId() == metaId) return i;
    }
    return -1;
}

// Both ends are inclusive and are clamped to the whole line array, not to the user content, so a
// wide range also reaches appended shadow lines. Matches are added to the list without clearing
// it.
void TLDSubFile::findMetas(int from, int to, int metaId, TGrowArray<TLDLine*>& list, int max,
                           bool includeInactive) const
{
    from = std::max(from, 0);
    to = std::min(to, lineCount - 1);
    for (int i = from; i <= to; i++) {
        // The limit applies to the size of the list, including entries the caller had already put
        // there: with 2 entries and max 3, only one more is added. A max of 0 or less means no
        // limit.
        if (max > 0 && list.count >= max) return;
        TLDLine* line = getLine(i);
        if (line->getMetaId() != metaId || (!includeInactive && line->state != lsActive)) continue;
        list.add(line);
    }
}

void TLDSubFile::findMetasInSteps(int fromStep, int toStep, int metaId, TGrowArray<TLDLine*>& list,
                                  bool includeInactive)
{
    // From the STEP line of the first step to the STEP line of the last one; a
    // step without a STEP line of its own reaches to the start or the end.
    const TLDStepList& steps = headerInfo.getSteps();
    const int from = std::max(steps.getStepLine(fromStep), 0);
    int to = steps.getStepLine(toStep);
    // The user content end is exclusive while findMetas takes an inclusive bound, hence the minus
    // one.
    if (to < 0) to = getUserContentEnd(false) - 1;
    findMetas(from, to, metaId, list, 0, includeInactive);
}

// Runs to lineCount, so active metas in appended shadow content are counted too.
int TLDSubFile::countActiveMetasFrom(int metaId, int start) const
{
    int count = 0;
    for (int i = std::max(start, 0); i < lineCount; i++) {
        if (isActiveMeta(getLine(i), metaId)) count++;
    }
    return count;
}

int TLDSubFile::getIndexAmongLike(const TLDLine* line) const
{
    const int end = getUserContentEnd(false);
    int position = 0;
    for (int i = 0; i < end; i++) {
        const TLDLine* other = getLine(i);
        // The identity test comes before the state test, so an inactive line still gets a
        // position: the number of active like lines ahead of it.
        if (other == line) return position;
        if (other->state == lsActive && other->lineType == line->lineType &&
            other->getMetaId() == line->getMetaId()) {
            position++;
        }
    }
    return -1;
}

int TLDSubFile::getNthActiveLine(int n) const
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        // n is zero-based and, through the short circuit, drops only on active lines.
        if (getLine(i)->state == lsActive && n-- == 0) return i;
    }
    return -1;
}

int TLDSubFile::getNthLineOfType(int lineType, int n) const
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        const TLDLine* line = getLine(i);
        // With active lines of types 1, 3, 1, asking for type 1 and n = 1 lowers n to 0 at index
        // 0, skips index 1 and returns 2.
        if (line->state == lsActive && line->lineType == lineType && n-- == 0) return i;
    }
    return -1;
}

int TLDSubFile::getNumberOf(const TLDLine* line) const
{
    const int end = getUserContentEnd(false);
    int position = 0;
    for (int i = 0; i < end; i++) {
        const TLDLine* other = getLine(i);
        // This filter precedes the identity test, so an inactive or unnumbered line yields -1,
        // unlike in getIndexAmongLike.
        if (other->state != lsActive || !other->isNumbered()) continue;
        if (other == line) return position;
        position++;
    }
    return -1;
}

// Inverse of getNumberOf: both count the same active, numbered lines from zero, so their
// conditions must stay in step.
int TLDSubFile::getNthNumbered(int n) const
{
    const int end = getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        const TLDLine* line = getLine(i);
        if (line->state == lsActive && line->isNumbered() && n-- == 0) return i;
    }
    return -1;
}

bool TLDSubFile::holdsShadowContent() const
{
    return file && file->shadowMarker && file->shadowMarker->subFile == this;
}

int TLDSubFile::getShadowLineCount() const
{
    // The marker line itself is not counted: with 10 lines and the marker at index 6, the result
    // is 3, for indexes 7 to 9.
    return holdsShadowContent() ? lineCount - file->shadowMarker->index - 1 : 0;
}

TLDLine* TLDSubFile::getShadowLine(int i) const
{
    // This check also guards the marker access below, since the count is 0 when there is no file
    // or marker and every i is then rejected.
    if (i < 0 || i >= getShadowLineCount()) return nullptr;
    return getLine(file->shadowMarker->index + 1 + i);
}

bool TLDSubFile::isInShadowContent(int index) const
{
    // Has no upper bound check: an index past the last line also gives true if this sub-file holds
    // the marker.
    return holdsShadowContent() && index > file->shadowMarker->index;
}
