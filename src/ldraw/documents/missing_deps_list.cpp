/*
 * Both users and their missing files are searched front to back, so the order found is kept and no
 * separate index has to stay in step.
 */
#include "ldraw/documents/missing_deps_list.h"

bool TMissingDepsList::add(TLDSubFile* user, TLDSubFile* missing)
{
    if (!missing) return false;
    // The cast only lifts the const that find adds.
    auto* entry = const_cast<TEntry*>(find(user));
    if (!entry) entry = entries[entries.add(std::unique_ptr<TEntry>(new TEntry{user, {}}))];
    if (entry->missing.indexOf(missing) >= 0) return false;
    entry->missing.add(missing);
    return true;
}

const TMissingDepsList::TEntry* TMissingDepsList::find(const TLDSubFile* user) const
{
    for (const TEntry* entry : entries) {
        if (entry->user == user) return entry;
    }
    return nullptr;
}
