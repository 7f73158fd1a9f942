#pragma once
// The walks over the lines of a sub-file that use other sub-files, shared by
// the reference queries and the reference upkeep of files and sub-files.
#include "base/grow_array.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

class TLDFile;
class TLDrawColor;

// Calls visit(line, used) for every active line of the user content that
// uses a sub-file, in order.
template <class Visit>
void forEachUse(const TLDSubFile* subFile, Visit visit)
{
    const int end = subFile->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->state != lsActive) continue;
        if (TLDSubFile* used = line->getRefSubFile()) visit(line, used);
    }
}

// Whether a walk may enter a sub-file that would sit level references below
// where it started: not deeper than maxRefDepth, which only a tree that the
// reference check has not cut yet reaches. A refusal is logged.
bool mayEnter(int level, const TLDSubFile* subFile);

// Codes 16 and 24 (and no colour) take the colour of the referring line.
bool isInheritedColour(const TLDrawColor* colour);

// Whether the sub-file is drawn from a mesh of its own that the workers prepare.
bool hasPreparedMesh(const TLDSubFile* subFile);

// Parts, generated content and prepared meshes: they answer for themselves,
// their lines are not walked as a model's are.
bool answersForItself(const TLDSubFile* subFile);

// Walked as a model: answers not for itself and its reference tree is checked.
bool walksAsModel(const TLDSubFile* subFile);

// Sub-files that use others the way a model does: not parts, prepared
// meshes, templates, missing files or data.
bool usesLikeModel(const TLDSubFile* subFile);

// A missing sub-file that would have been a model: not part level, no
// generated content.
bool isMissingModel(const TLDSubFile* subFile);

// The line looks the name it writes up again (a TEXMAP line its texture).
void resolveAgain(TLDLine* line);

// Every line of the sub-file, in any state, that uses a sub-file of the files
// forgets it and keeps the name it writes; answers whether there was one.
bool forgetRefsInto(TLDSubFile* subFile, const TGrowArray<TLDFile*>& files);
