#include "edit/placed_line_list.h"

#include <algorithm>

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

// Orientation kinds of TMatrix that mirror.
bool isMirroring(int oriKind) { return oriKind == 1 || oriKind == 3; }

// Generated content, primitives and subparts are no whole parts, nor are
// sub-files that place primitives, subparts or mirrored references directly.
bool usableAsWholePart(TLDSubFile* subFile)
{
    if (subFile->contentHandler || subFile->isPrimitive() || subFile->isSubpart()) return false;
    for (int i = 0; i < subFile->lineCount; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive || !line->isRef()) continue;
        TLDSubFile* target = line->getRefSubFile();
        if (target && (target->isPrimitive() || target->isSubpart())) return false;
        const TMatrix* placement = line->getPosOri();
        if (placement && isMirroring(placement->getOriKind())) return false;
    }
    return true;
}

TPlacedLine makeRow(TLDLine* line, const TMatrix& matrix, TLDrawColor* colour)
{
    return TPlacedLine{line, matrix, colour || !line ? colour : line->getColour()};
}

}  // namespace

void TPlacedLineList::add(TLDLine* line, const TMatrix& matrix, TLDrawColor* colour)
{
    rows.push_back(makeRow(line, matrix, colour));
}

void TPlacedLineList::insert(int index, TLDLine* line, const TMatrix& matrix, TLDrawColor* colour)
{
    index = std::clamp(index, 0, count());
    rows.insert(rows.begin() + index, makeRow(line, matrix, colour));
}

void TPlacedLineList::removeLines(const TGrowArray<TLDLine*>& lines)
{
    std::erase_if(rows, [&](const TPlacedLine& row) { return lines.indexOf(row.line) >= 0; });
}

void TPlacedLineList::removeAt(int index) { rows.erase(rows.begin() + index); }

int TPlacedLineList::findLineIndexIn(const TLDSubFile* subFile) const
{
    for (const TPlacedLine& row : rows) {
        if (row.line && row.line->subFile == subFile) return row.line->index;
    }
    return -1;
}

bool TPlacedLineList::allIn(const TLDSubFile* subFile) const
{
    return std::all_of(rows.begin(), rows.end(),
                       [&](const TPlacedLine& row) { return row.line && row.line->subFile == subFile; });
}

void TPlacedLineList::transformAll(const TMatrix& matrix, bool before)
{
    for (TPlacedLine& row : rows) {
        if (before)
            row.matrix.setMul(matrix, row.matrix);
        else
            row.matrix.setMul(row.matrix, matrix);
    }
}

void TPlacedLineList::removeGenerated()
{
    std::erase_if(rows, [](const TPlacedLine& row) {
        return row.line && row.line->subFile && row.line->subFile->contentHandler;
    });
}

void TPlacedLineList::removeNonParts()
{
    std::erase_if(rows, [](const TPlacedLine& row) {
        TLDSubFile* target = row.line ? row.line->getRefSubFile() : nullptr;
        return !target || !usableAsWholePart(target);
    });
}

void TPlacedLineList::move(int from, int to)
{
    TPlacedLine row = rows[from];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, row);
}

bool TPlacedLineList::hasGeometryOrSkew() const
{
    return std::any_of(rows.begin(), rows.end(), [](const TPlacedLine& row) {
        return (row.line && row.line->hasOwnGeometry()) || row.matrix.getOriKind() != 0;
    });
}
