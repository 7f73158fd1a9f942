/*
 * Compares the sub-file held by a record's line, or that sub-file's file; a record without a line
 * never matches.
 */
#include "edit/mutation.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"

bool TMutation::concernsSubfile(TLDSubFile* subFile) const { return line && line->subFile == subFile; }

bool TMutation::concernsAnyFile(const TGrowArray<TLDFile*>& files) const
{
    return line && line->subFile && files.indexOf(line->subFile->file) >= 0;
}
