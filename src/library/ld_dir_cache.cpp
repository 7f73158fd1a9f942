#include "library/ld_dir_cache.h"

#include "base/wide_string_list.h"

#include "library/ld_library_manager.h"
#include "library/ld_shadow_library.h"

TLDShadowLibrary* TLDDirCache::getShadowLibrary() const
{
    if (!libMan || shadowIndex < 0 || shadowIndex >= libMan->shadowLibraries.count) return nullptr;
    return libMan->shadowLibraries[shadowIndex];
}

bool TLDDirCache::hasZippedShadow() const
{
    const TLDShadowLibrary* shadow = getShadowLibrary();
    return shadow && shadow->isArchive();
}

bool TLDDirCache::hasFolderShadow() const
{
    const TLDShadowLibrary* shadow = getShadowLibrary();
    return shadow && !shadow->isArchive();
}

namespace {

// A library-relative name with "/" separators, or empty when the name could
// leave the folder it is read from (absolute, a drive, or a ".." part): names
// come from reference lines of files, which must not reach other folders.
TWideString folderRelativeName(const TWideString& name)
{
    TWideString relative = name;
    relative.flipPathSeps(false);
    if (relative.isEmpty() || relative.isAbsPath()) return TWideString();
    int start = 0;
    while (start <= relative.length()) {
        int end = relative.findChar(L'/', start);
        if (end < 0) end = relative.length();
        if (end - start == 2 && relative[start] == L'.' && relative[start + 1] == L'.') return TWideString();
        start = end + 1;
    }
    return relative;
}

}  // namespace

bool TLDDirCache::readLines(const TWideString& name, TWideStringList& lines, TLogContext*)
{
    lines.clear();
    const TWideString relative = folderRelativeName(name);
    return !relative.isEmpty() && lines.loadFromFile(path + relative);
}

bool TLDDirCache::readShadowFile(const TWideString& name, TWideStringList& lines, TWideString& outPath,
                                 TLogContext* log) const
{
    TLDShadowLibrary* shadow = getShadowLibrary();
    const TWideString relative = folderRelativeName(name);
    if (!shadow || relative.isEmpty()) return false;
    return shadow->readFile(shadowSubFolder + relative, lines, outPath, log);
}
