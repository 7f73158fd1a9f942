/*
 * Keeps the owned sub-files in document order and, beside them, a hash table from normalised name
 * to the sub-files that bear it. Each sub-file carries its own entry, pointing at its table node
 * and its slot there, so leaving the index needs no search among the holders. Entry and table must
 * change together: add, take and nameChanged all go through indexUnder and unindex.
 */
#include "ldraw/documents/ld_sub_file_list.h"

#include <algorithm>

#include "ldraw/documents/ld_sub_file.h"

// Members are destroyed before the base class, so leaving the deletion to the base would run it
// after byName is gone.
TLDSubFileList::~TLDSubFileList() { TBase::clear(); }

TLDSubFile* TLDSubFileList::add(std::unique_ptr<TLDSubFile> subFile)
{
    TLDSubFile* added = subFile.get();
    TBase::add(std::move(subFile));
    added->listEntry.listed = true;
    indexUnder(added, keyOf(added->name));
    return added;
}

std::unique_ptr<TLDSubFile> TLDSubFileList::take(TLDSubFile* subFile)
{
    const int at = indexOf(subFile);
    if (at < 0) return nullptr;
    unindex(subFile);
    subFile->listEntry.listed = false;
    return TBase::take(at);
}

void TLDSubFileList::reserve(int count)
{
    TBase::ensureCapacity(count);
    // A negative count would turn into a huge size_t, hence the floor of 0.
    byName.reserve(static_cast<size_t>(std::max(count, 0)));
}

TLDSubFile* TLDSubFileList::find(const TWideString& name) const
{
    if (name.isEmpty()) {
        for (TLDSubFile* subFile : *this) {
            if (subFile->name.isEmpty()) return subFile;
        }
        return nullptr;
    }
    const auto found = byName.find(keyOf(name));
    if (found == byName.end()) return nullptr;
    const TLDSubFileNameHolders& named = found->second;
    if (named.others.empty()) return named.lead;
    // The lead need not come first in the document, because unindex moves holders around; with
    // repeated names the list order decides.
    for (TLDSubFile* subFile : *this) {
        if (subFile->listEntry.holders == &*found) return subFile;
    }
    return nullptr;
}

void TLDSubFileList::nameChanged(TLDSubFile* subFile)
{
    const TLDSubFileIndexEntry& entry = subFile->listEntry;
    if (!entry.listed) return;
    std::wstring key = keyOf(subFile->name);
    // A rename that changes only case or separators gives the same key and keeps its slot.
    if (entry.holders ? entry.holders->first == key : key.empty()) return;
    unindex(subFile);
    indexUnder(subFile, std::move(key));
}

std::wstring TLDSubFileList::keyOf(const TWideString& name)
{
    // "Parts\3001.DAT" becomes "parts/3001.dat"; letters outside A-Z stay as they are.
    std::wstring key = name.text;
    for (wchar_t& c : key) {
        if (c == L'\\') c = L'/';
        if (c >= L'A' && c <= L'Z') c += L'a' - L'A';
    }
    return key;
}

TLDSubFile*& TLDSubFileList::holderAt(TLDSubFileNameHolders& holders, int slot)
{
    return slot == 0 ? holders.lead : holders.others[static_cast<size_t>(slot - 1)];
}

void TLDSubFileList::indexUnder(TLDSubFile* subFile, std::wstring key)
{
    if (key.empty()) return;
    auto& node = *byName.try_emplace(std::move(key)).first;
    TLDSubFileNameHolders& holders = node.second;
    TLDSubFileIndexEntry& entry = subFile->listEntry;
    entry.holders = &node;
    if (!holders.lead) {
        holders.lead = subFile;
        entry.slot = 0;
    } else {
        holders.others.push_back(subFile);
        entry.slot = static_cast<int>(holders.others.size());
    }
}

void TLDSubFileList::unindex(TLDSubFile* subFile)
{
    TLDSubFileIndexEntry& entry = subFile->listEntry;
    if (!entry.holders) return;
    TLDSubFileNameHolders& holders = entry.holders->second;
    // The last holder takes the place of the one leaving.
    const int last = static_cast<int>(holders.others.size());
    // With lead A and others B, C, taking out B puts C into slot 1 and drops the tail. If the
    // leaving one is itself last, it is written over itself, which is why its entry is reset only
    // at the end.
    TLDSubFile* moved = holderAt(holders, last);
    holderAt(holders, entry.slot) = moved;
    moved->listEntry.slot = entry.slot;
    if (last == 0) {
        byName.erase(byName.find(entry.holders->first));
    } else {
        holders.others.pop_back();
    }
    entry.holders = nullptr;
    entry.slot = 0;
}
