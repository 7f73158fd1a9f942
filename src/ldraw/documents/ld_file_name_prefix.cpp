/*
 * Looks for a prefix shared by the base names of a loaded file's sub-files.
 */
#include "base/path_utils.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

bool TLDFile::getCommonNamePrefix(TWideString& out, int minItems, int minLength) const
{
    if (!loaded) return false;
    out = TWideString();
    // Fewer than two names succeed with an empty prefix, whereas an unloaded file fails with out
    // untouched.
    if (subFiles.count <= 1) return true;
    TWideStringList names;
    for (const TLDSubFile* subFile : subFiles) names.add(extractFileBaseName(subFile->name));
    return names.commonPrefix(out, minItems, minLength);
}
