/*
 * Holds one folder's listing with an index over it, and finds names by going from node to child
 * node, listing each stale node again on the way. Derived classes tell when a listing is stale and
 * fill it. Lookup and collecting then work on entries and children, which run in parallel, so that
 * one index serves both. The shadow functions go through the root's shadowIndex and
 * shadowSubFolder.
 */
#include "library/ld_dir_cache.h"

#include <string>
#include <unordered_set>

#include "base/log_section.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "library/ld_library_manager.h"
#include "library/ld_shadow_library.h"

TLDDirCache::TLDDirCache(const TWideString& path, int isArchive, TLDDirCacheList* owner,
                         const TWideString& locationName)
    : isArchive(isArchive), owner(owner), path(path), locationName(locationName)
{
}

TWideString TLDDirCache::getArchivePath() const
{
    return TWideString();
}

void TLDDirCache::addEntry(const TWideString& name, TLDDirCache* child)
{
    entries.add(name);
    children.add(child);
}

void TLDDirCache::adoptFileEntries(TWideStringList& names)
{
    entries.items.addArray(names.items);
    // A null child marks the name as a file. The count is read from the source list, so the clear
    // has to stay last.
    for (int i = 0; i < names.count(); i++) children.add(nullptr);
    names.items.clear();
}

void TLDDirCache::refresh()
{
    // needsRefresh stores what it saw, so a true answer must lead to the listing at once; a second
    // call may already say no.
    if (!needsRefresh()) return;
    TLogSection section(logLevelProgress, TLogSection::endDone, "(re)caching file listing of \"%s\"",
                        path.toUTF8().c_str());
    // The keys are views into the entry texts, so the index goes before the entries and is filled
    // only when the listing is complete and no text moves any more.
    lookupIndex.clear();
    entries.clear();
    children.clear();
    listEntries(&section);
    lookupIndex.reserve(static_cast<size_t>(entries.count()));
    // emplace keeps the first of equal keys: with "Box.dat" at 3 and "BOX.DAT" at 7, a lookup
    // gives 3.
    for (int i = 0; i < entries.count(); i++) lookupIndex.emplace(entries[i].text, i);
    if (logAdmits(logLevelInfo)) {
        logMsg(&section, logLevelInfo, "Found %i files in directory \"%s\"", entries.count(), path.toUTF8().c_str());
    }
}

bool TLDDirCache::resolve(const TWideStringList& parts, TWideString& dir, TWideString& name)
{
    TWideString found;
    // A failed walk can leave half a name in found, so the caller's strings are set only after
    // success. Parts "s", "a.dat" give this node's path as dir and "s\a.dat" as name.
    if (parts.isEmpty() || !resolveParts(parts, 0, found)) return false;
    dir = path;
    name = found;
    return true;
}

bool TLDDirCache::resolveParts(const TWideStringList& parts, int depth, TWideString& found)
{
    refresh();
    const auto hit = lookupIndex.find(parts[depth].text);
    if (hit == lookupIndex.end()) return false;
    const int index = hit->second;
    found += entries[index];
    if (depth == parts.count() - 1) return true;
    // A file has nothing below it, so a name with parts left over fails here.
    if (!children[index]) return false;
    found += L'\\';
    return children[index]->resolveParts(parts, depth + 1, found);
}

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

TWideString TLDDirCache::getShadowFolder() const
{
    const TLDShadowLibrary* shadow = getShadowLibrary();
    if (!shadow || shadow->folder.isEmpty()) return TWideString();
    // With folder "/shadow/", archive "a.zip" and sub-folder "parts/" this gives
    // "/shadow/a.zip/parts/".
    if (shadow->isArchive()) return shadow->folder + shadow->archiveName + TWideString("/") + shadowSubFolder;
    return shadow->folder + shadowSubFolder;
}

namespace {

// A library-relative name with "/" separators, or empty when the name could
// leave the folder it is read from (absolute, a drive, or a ".." part): names
// come from reference lines of files, which must not reach other folders.
TWideString folderRelativeName(const TWideString& name)
{
    // The separators are turned first, so that the check judges the same text the callers join to
    // a folder.
    TWideString relative = name;
    relative.flipPathSeps(false);
    return relative.isEmpty() || leavesFolder(relative) ? TWideString() : relative;
}

}  // namespace

bool TLDDirCache::readLines(const TWideString& name, TWideStringList& lines, TLogContext*)
{
    lines.clear();
    const TWideString relative = folderRelativeName(name);
    return !relative.isEmpty() && lines.loadFromFile(path + relative);
}

TWideString TLDDirCache::getShadowFileName(const TWideString& name) const
{
    const TWideString folder = getShadowFolder();
    // A name that would leave the shadow folder has no shadow file.
    const TWideString relative = folderRelativeName(name);
    if (folder.isEmpty() || relative.isEmpty()) return TWideString();
    return folder + relative;
}

bool TLDDirCache::readShadowFile(const TWideString& name, TWideStringList& lines, TWideString& outPath,
                                 TLogContext* log) const
{
    TLDShadowLibrary* shadow = getShadowLibrary();
    const TWideString relative = folderRelativeName(name);
    if (!shadow || relative.isEmpty()) return false;
    return shadow->readFile(shadowSubFolder + relative, lines, outPath, log);
}

void TLDDirCache::collectFiles(TWideStringList& out, TLDDirCache* root, const TWideString& prefix,
                               std::unordered_set<std::wstring>& known)
{
    refresh();
    for (int i = 0; i < entries.count(); i++) {
        if (children[i]) continue;
        TWideString name = prefix + entries[i];
        name.flipPathSeps(true);
        // The test for known comes last, so that a name refused as no inventory file is not
        // entered there. Without a library manager nothing is collected.
        if (!libMan || !libMan->isInventoryFile(name) || !known.insert(name.text).second) continue;
        out.add(name, 0, root ? root : this);
    }
}

void TLDDirCache::collectPartFiles(TWideStringList& out, std::unordered_set<std::wstring>& known)
{
    // This call also refreshes the node, so the loop below sees a current listing.
    collectFiles(out, nullptr, TWideString(), known);
    for (int i = 0; i < entries.count(); i++) {
        if (children[i] && entries[i].compare("s", true) != 0) {
            children[i]->collectFiles(out, this, entries[i] + TWideString("/"), known);
        }
    }
}
