/*
 * Answers questions about the configured search paths by linear scans in list order, so the
 * earliest matching entry wins. The uniqueness and overlap tests compare path texts; a caller
 * passes skipIndex to leave one listed entry out of the comparison.
 */
#include "library/ld_search_path_list.h"

void TLDSearchPathList::assign(const TLDSearchPathList& other)
{
    // Without this test, clear() would destroy the entries that are about to be copied.
    if (&other == this) return;
    clear();
    for (const TLDSearchPath* entry : other) add(std::make_unique<TLDSearchPath>(*entry));
}

bool TLDSearchPathList::isUniqueOfKind(const TLDSearchPath& entry, bool ignoreCase, int skipIndex) const
{
    for (int i = 0; i < count; i++) {
        const TLDSearchPath& other = *(*this)[i];
        if (i != skipIndex && other.kind == entry.kind && other.path.compare(entry.path, ignoreCase) == 0) {
            return false;
        }
    }
    return true;
}

bool TLDSearchPathList::isUniquePath(const TWideString& path, bool ignoreCase, int skipIndex) const
{
    for (int i = 0; i < count; i++) {
        if (i != skipIndex && (*this)[i]->path.compare(path, ignoreCase) == 0) return false;
    }
    return true;
}

// Folder paths end with "/", so the prefix test respects whole folder names: "C:/LDraw/" overlaps
// "C:/LDraw/parts/" but not "C:/LDraw2/". Equal paths overlap too.
bool TLDSearchPathList::findOverlap(const TLDSearchPath& entry, bool ignoreCase, TWideString* other,
                                    int skipIndex) const
{
    for (int i = 0; i < count; i++) {
        const TLDSearchPath& earlier = *(*this)[i];
        if (i == skipIndex) continue;
        // An archive lying inside the new folder is no overlap: the folder's
        // listing never reaches into the archive.
        if (entry.path.startsWith(earlier.path, ignoreCase) ||
            (!earlier.zipped && earlier.path.startsWith(entry.path, ignoreCase))) {
            if (other) *other = earlier.path;
            return true;
        }
    }
    return false;
}

bool TLDSearchPathList::overlapsAny(const TLDSearchPath* entry, bool ignoreCase, TWideString* other,
                                    int skipIndex) const
{
    return entry && !entry->zipped && findOverlap(*entry, ignoreCase, other, skipIndex);
}

TLDSearchPath* TLDSearchPathList::findContaining(TWideString& name) const
{
    for (TLDSearchPath* entry : *this) {
        if (entry->containsFile(name)) return entry;
    }
    return nullptr;
}
