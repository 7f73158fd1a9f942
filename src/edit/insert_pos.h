#pragma once
// TInsertPos: where new lines go: a line index in a sub-file, or relative to a
// line reached through a path of reference lines.
#include <memory>

#include "ldraw/lines/line_path.h"

class TLDFile;
class TLDSubFile;

class TInsertPos {
public:
    TInsertPos() = default;
    TInsertPos(const TInsertPos& other) { copy(other); }
    TInsertPos& operator=(const TInsertPos& other);

    // Takes the path over (null: no position). where > 0: after the path's
    // last line, < 0: before it; 0: at the end of the user content of the
    // sub-file that the last line references.
    void setFromPath(TLinePath* newPath, int where);
    void releasePath() { path.reset(); }
    void copy(const TInsertPos& from);
    // Whether the position points into one of the files (its sub-file or any
    // line of its path).
    bool touchesFiles(const TGrowArray<TLDFile*>& files) const;

    TLDSubFile* subFile = nullptr;   // null when the position is relative to a line
    std::unique_ptr<TLinePath> path;
    int lineIndex = -1;
};
