#pragma once
// TLinePath: the address of a line inside a model tree: element 0 is a line of
// the top sub-file (the session's), each further element a line of the
// sub-file that the element before it references, the last element the
// addressed line itself. An empty path addresses nothing. The path does not
// own its lines.
#include "base/grow_array.h"
#include "base/owning_array.h"

class TLDLine;
class TLDSubFile;
class TLDrawColor;
class TMatrix;

class TLinePath : public TGrowArray<TLDLine*> {
public:
    TLinePath() = default;
    TLinePath(const TLinePath& other) = default;
    TLinePath& operator=(const TLinePath& other) = default;

    // The placement of the last line relative to the sub-file (null: the top):
    // the placement of the first line in the sub-file, with each following
    // line's placement applied before it. False with the identity for an empty
    // path, a last line that is no placed item, no line in the sub-file or a
    // line on the way without a placement.
    bool getPosOri(TMatrix& out, TLDSubFile* subFile) const;
    // A matrix in top coordinates expressed in the sub-file's coordinates
    // (null: the last line's sub-file): the start matrix, then the inverse of
    // the combined placement of the lines above that sub-file.
    bool getPosOriUpTo(const TMatrix& start, TMatrix& out, TLDSubFile* subFile) const;
    // The combined placement of every line but the last.
    bool getParentPosOri(TMatrix& out) const;
    // Applies to the matrix the placements from the first line in the sub-file
    // (null: the last line) up to element 0; the start line's own placement
    // only with include. False when a line has no placement.
    bool transformToTop(TMatrix& m, TLDSubFile* subFile, bool include) const;
    // The colour the last line is drawn in: codes 16 and 24 inherit the colour
    // of the line above; a missing start colour is the library's code 16.
    TLDrawColor* getEffectiveColour(TLDrawColor* start) const;
    // Same lines in the same order.
    bool equals(const TLinePath& other) const;
    // The first line that lies in the sub-file; null when none.
    TLDLine* lineInSubFile(const TLDSubFile* subFile) const;
    // Replaces the old line when it is the only line or the new one lies in the
    // same sub-file; otherwise sets the refused flag. False when the old line is
    // not on the path.
    bool replaceLine(TLDLine* oldLine, TLDLine* newLine, bool* refused);
    // This path becomes the source's lines up to the first line in the
    // sub-file (that line too with include; every line when none lies in it).
    // Answers the new count.
    int copyUntilSubFile(const TLinePath& source, const TLDSubFile* subFile, bool include);
    // Appends the other path's lines.
    void append(const TLinePath& other);

private:
    // Index of the first line in the sub-file; -1 when none.
    int indexInSubFile(const TLDSubFile* subFile) const;
    // The placements of the elements from..end-1 combined, the deeper one
    // applied first; false with the identity when one has none.
    bool combine(int from, int end, TMatrix& out) const;
};

// Deletes every path of the list and empties it.
void clearPaths(TOwningArray<TLinePath>& paths);
