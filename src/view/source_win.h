#pragma once
// TSourceWin: the source window, which shows a model's lines as rows. It keeps
// the line path of every row it shows.
#include "base/owning_array.h"

class TGLTextBlock;
class TLDLine;
class TLinePath;

class TSourceWin {
public:
    TSourceWin();
    TSourceWin(const TSourceWin&) = delete;
    TSourceWin& operator=(const TSourceWin&) = delete;
    // Deletes the row paths.
    virtual ~TSourceWin();

    // Deletes the row paths and forgets them.
    void clearRows();
    // Writes the line's row in the window's text format.
    void writeRow(const TLDLine& line, TGLTextBlock& block) const;

    TOwningArray<TLinePath> rowPaths;
    int format = 0;                    // 1 leaves reference placements out
};
