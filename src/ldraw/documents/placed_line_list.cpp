/*
 * Edits and queries a vector of rows that point at lines without owning them, so dropping a row
 * leaves its line alone. New rows go through makeRow, which settles the colour once, at insertion.
 */
#include "ldraw/documents/placed_line_list.h"

#include <algorithm>

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

namespace {

TPlacedLine makeRow(TLDLine* line, const TMatrix& matrix, TLDrawColor* colour)
{
    // With neither colour nor line the colour stays null.
    return TPlacedLine{line, matrix, colour || !line ? colour : line->getColour()};
}

}  // namespace

void TPlacedLineList::add(TLDLine* line, const TMatrix& matrix, TLDrawColor* colour)
{
    rows.push_back(makeRow(line, matrix, colour));
}

void TPlacedLineList::insert(int index, TLDLine* line, const TMatrix& matrix, TLDrawColor* colour)
{
    // With 3 rows, 9 becomes 3 (append) and -2 becomes 0.
    index = std::clamp(index, 0, count());
    rows.insert(rows.begin() + index, makeRow(line, matrix, colour));
}

void TPlacedLineList::removeLines(const TGrowArray<TLDLine*>& lines)
{
    // A line placed several times loses all its rows.
    std::erase_if(rows, [&](const TPlacedLine& row) { return lines.indexOf(row.line) >= 0; });
}

void TPlacedLineList::removeAt(int index) { rows.erase(rows.begin() + index); }

int TPlacedLineList::findLineIndexIn(const TLDSubFile* subFile) const
{
    for (const TPlacedLine& row : rows) {
        // Answers the line's own index, not the row's; rows without a line are passed over.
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

void TPlacedLineList::move(int from, int to)
{
    TPlacedLine row = rows[from];
    rows.erase(rows.begin() + from);
    // The target counts in the list after the removal: moving 0 to 2 in A B C gives B C A.
    rows.insert(rows.begin() + to, row);
}

bool TPlacedLineList::hasGeometryOrSkew() const
{
    return std::any_of(rows.begin(), rows.end(), [](const TPlacedLine& row) {
        return (row.line && row.line->hasOwnGeometry()) || row.matrix.getOriKind() != 0;
    });
}
