#pragma once
// The order in which several open files are saved in one go: every file after
// the files it references, so that a file is never written before a file it
// needs.
#include <vector>

#include "base/grow_array.h"

class TLDFile;

// Reorders the files in place so that each comes after the files of the list
// it references directly or through other files of the list. Files that need
// no reordering keep their relative order, and so do files that reference
// each other around a cycle. No file is lost or doubled.
void sortFilesByDependency(TGrowArray<TLDFile*>& files);

// The order behind sortFilesByDependency, on positions: dependencies[i] lists
// the positions item i needs before itself (others are ignored). Answers the
// positions in their new order: an item comes after all it needs, and among
// the items free to go next the one that stood first goes first. Items that
// need each other around a cycle go together, in their old order, after what
// the cycle needs from outside.
std::vector<int> orderAfterDependencies(const std::vector<std::vector<int>>& dependencies);
