#include "edit/placed_line_list.h"

#include <algorithm>

#include "ldraw/lines/ld_line.h"

namespace {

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
