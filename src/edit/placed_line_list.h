#pragma once
// TPlacedLineList: a flat list of lines, each with an absolute placement matrix
// and a colour; what copy and paste hand to a sub-file.
#include <vector>

#include "base/matrix.h"

class TLDLine;
class TLDrawColor;

struct TPlacedLine {
    TLDLine* line = nullptr;
    TMatrix matrix;
    TLDrawColor* colour = nullptr;
};

class TPlacedLineList {
public:
    void clear() { rows.clear(); }
    // Appends a row; a null colour takes the line's own.
    void add(TLDLine* line, const TMatrix& matrix, TLDrawColor* colour);
    // Inserts a row at the index clamped to 0..count.
    void insert(int index, TLDLine* line, const TMatrix& matrix, TLDrawColor* colour);
    int count() const { return static_cast<int>(rows.size()); }

    std::vector<TPlacedLine> rows;
};
