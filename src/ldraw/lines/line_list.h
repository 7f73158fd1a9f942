#pragma once
// TLineList: lines in no particular order (a selection's lines, copied lines,
// the lines of a step). The list does not own its lines.
#include "base/grow_array.h"

class TLDFile;
class TLDLine;
class TLDSubFile;
class TMatrix;
class TWideString;

class TLineList : public TGrowArray<TLDLine*> {
public:
    // A STEP or ROTSTEP line is in the list.
    bool containsStep() const;
    // A line that cannot be placed is in the list; with ignoreSteps STEP and
    // ROTSTEP lines do not count.
    bool hasNonPlaceable(bool ignoreSteps) const;
    // A reference to a model is in the list.
    bool containsModelRef() const;
    // Moves every placed line: after applies the matrix after the placement (a
    // move in the parent's coordinates), otherwise before it (a move in the
    // line's own coordinates).
    void transformAll(const TMatrix& m, bool after);
    // The n-th line (from 0; negative counts as 0) whose referenced sub-file,
    // named as the relative sub-file refers to it, has the name (ignoring
    // case); null when there are fewer.
    TLDLine* findRefByName(const TWideString& name, int n, const TLDSubFile* relative) const;
    // How many lines findRefByName would find.
    int countRefsByName(const TWideString& name, const TLDSubFile* relative) const;
    // Some line's file is in the list.
    bool touchesAnyFile(const TGrowArray<TLDFile*>& files) const;

private:
    static bool isStep(const TLDLine* line);
    static bool refersByName(const TLDLine* line, const TWideString& name, const TLDSubFile* relative);
};
