/*
 * Collects the source folders of the folder shadow libraries that the directory caches refer to,
 * skipping archives.
 */
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "library/ld_dir_cache.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_shadow_library.h"

void TLDDirCacheList::listShadowSourceFolders(TWideStringList& out, bool officialOnly) const
{
    for (const TLDDirCache* cache : *this) {
        const TLDShadowLibrary* shadow = cache->getShadowLibrary();
        if (!shadow || shadow->isArchive()) continue;
        const bool official = isOfficialLocation(cache->kind);
        // officialOnly narrows the choice to official locations; otherwise each library location
        // counts.
        if (officialOnly ? !official : !isLibraryLocation(cache->kind)) continue;
        shadow->addSourceFolders(out);
    }
}
