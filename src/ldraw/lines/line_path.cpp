/*
 * Walks a chain of lines, multiplying their placements or passing colours down it. Questions about
 * a sub-file go through one index lookup, whose first match splits the path into the lines above
 * that sub-file and those from it downward. Most placement queries then hand such a range to
 * combine, while transformToTop multiplies upward onto the caller's matrix. A line without a
 * placement ends either walk with false.
 */
#include "ldraw/lines/line_path.h"

#include "base/matrix.h"
#include "ldraw/lines/ld_line.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

bool TLinePath::getPosOri(TMatrix& out, TLDSubFile* subFile) const
{
    out.setIdentity();
    if (count == 0 || !items[count - 1]->hasColour()) return false;
    const int start = subFile ? indexInSubFile(subFile) : 0;
    return start >= 0 && combine(start, count, out);
}

bool TLinePath::getPosOriUpTo(const TMatrix& start, TMatrix& out, TLDSubFile* subFile) const
{
    out = start;
    if (count == 0) return false;
    const int end = indexInSubFile(subFile ? subFile : items[count - 1]->subFile);
    if (end < 0) return false;
    // The sub-file is the top one, so nothing lies above it and the start matrix is already the
    // answer.
    if (end == 0) return true;
    TMatrix inverse;
    // Combining into a local matrix leaves out equal to start on failure.
    if (!combine(0, end, inverse)) return false;
    inverse.invert();
    out.setMul(start, inverse);
    return true;
}

bool TLinePath::getParentPosOri(TMatrix& out) const
{
    out.setIdentity();
    return count > 0 && combine(0, count - 1, out);
}

bool TLinePath::transformToTop(TMatrix& m, TLDSubFile* subFile, bool include) const
{
    int at = subFile ? indexInSubFile(subFile) : count - 1;
    // Stepping back from element 0 gives -1: the loop is skipped and the matrix stays unchanged,
    // with true as the answer.
    if (at >= 0 && !include) at--;
    for (; at >= 0; at--) {
        const TMatrix* placement = items[at]->getPosOri();
        // The matrix keeps the deeper placements already multiplied in, so a caller must not use
        // it after false.
        if (!placement) return false;
        m.setMul(m, *placement);
    }
    return true;
}

TLDrawColor* TLinePath::getEffectiveColour(TLDrawColor* start) const
{
    TLDrawColor* result = start;
    for (const TLDLine* line : *this) {
        TLDrawColor* colour = line->getColour();
        if (!colour) break;
        // Resolved only once a coloured line is met, so an empty path with a null start answers
        // null.
        if (!result && libMan) result = libMan->getInheritedColor();
        if (colour->code != 16 && colour->code != 24) result = colour;
    }
    return result;
}

bool TLinePath::equals(const TLinePath& other) const
{
    if (count != other.count) return false;
    for (int i = 0; i < count; i++) {
        if (items[i] != other.items[i]) return false;
    }
    return true;
}

TLDLine* TLinePath::lineInSubFile(const TLDSubFile* subFile) const
{
    const int at = indexInSubFile(subFile);
    return at >= 0 ? items[at] : nullptr;
}

bool TLinePath::replaceLine(TLDLine* oldLine, TLDLine* newLine, bool* refused)
{
    const int at = indexOf(oldLine);
    if (at < 0) return false;
    if ((count == 1 && at == 0) || newLine->subFile == oldLine->subFile) {
        items[at] = newLine;
    } else if (refused) {
        *refused = true;
    }
    // True even when the replacement was refused; only the flag tells, and it is never reset here.
    return true;
}

int TLinePath::copyUntilSubFile(const TLinePath& source, const TLDSubFile* subFile, bool include)
{
    clear();
    const int at = source.indexInSubFile(subFile);
    const int end = at < 0 ? source.count : (include ? at + 1 : at);
    for (int i = 0; i < end; i++) add(source.items[i]);
    return count;
}

void TLinePath::append(const TLinePath& other) { addArray(other); }

int TLinePath::indexInSubFile(const TLDSubFile* subFile) const
{
    for (int i = 0; i < count; i++) {
        if (items[i]->subFile == subFile) return i;
    }
    return -1;
}

bool TLinePath::combine(int from, int end, TMatrix& out) const
{
    out.setIdentity();
    // For lines A, B, C the product grows as A, B*A, C*B*A; an empty range leaves the identity and
    // succeeds.
    for (int i = from; i < end; i++) {
        const TMatrix* placement = items[i]->getPosOri();
        if (!placement) {
            out.setIdentity();
            return false;
        }
        // The deeper line's placement first, then what lies above it.
        out.setMul(*placement, out);
    }
    return true;
}

void clearPaths(TOwningArray<TLinePath>& paths) { paths.clear(); }
