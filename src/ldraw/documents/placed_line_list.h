#pragma once
// TPlacedLineList: a flat list of lines, each with an absolute placement matrix
// and a colour; what flattening a group gives, and what copy, paste and
// mirroring hand on.
#include <vector>

#include "base/grow_array.h"
#include "base/matrix.h"

class TLDLine;
class TLDSubFile;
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
    // Drops the rows of the listed lines.
    void removeLines(const TGrowArray<TLDLine*>& lines);
    // Drops the row at a valid index.
    void removeAt(int index);
    // The index within its sub-file of the first line lying in the sub-file; -1 when none.
    int findLineIndexIn(const TLDSubFile* subFile) const;
    // Whether every line lies in the sub-file (true for an empty list).
    bool allIn(const TLDSubFile* subFile) const;
    // Every matrix multiplied by the matrix: applied before the row's own
    // placement with before, after it otherwise.
    void transformAll(const TMatrix& matrix, bool before);
    // Drops the lines of generated content (sub-files with a content handler).
    void removeGenerated();
    // Moves the row at a valid index to another valid index.
    void move(int from, int to);
    // Whether a line has geometry of its own or a placement is mirrored or scaled.
    bool hasGeometryOrSkew() const;

    std::vector<TPlacedLine> rows;
};
