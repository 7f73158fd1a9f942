#pragma once
// Reading the header of a library file for the inventories: only as much of
// the file as its header needs. The header ends at the first line that is
// neither blank nor a type-0 line, which the list's line hook reports by
// asking to stop (THeaderLineList); an archive entry is then inflated no
// further, so a header costs a few kilobytes of the largest part.
#include "base/wide_string.h"

class TLDDirCache;
class TLogContext;
class TWideStringList;

// Reads the library-relative name ("\" or "/" separators) below the node
// through the list's line hook; false when it cannot be read.
bool readLibraryHeader(TLDDirCache& cache, const TWideString& name, TWideStringList& lines, TLogContext* log);
