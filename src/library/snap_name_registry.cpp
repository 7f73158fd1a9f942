/*
 * Turns snap names into small indices that stay valid for the whole run. Interning looks up a key
 * made of owner and folded name, and appends to three parallel lists when the pair is new; the
 * other methods read those lists by index. The mutex covers the lists and both maps.
 */
#include "library/snap_name_registry.h"

#include "ldraw/documents/ld_file.h"

TSnapNameRegistry snapIdRegistry;
TSnapNameRegistry snapGroupRegistry;

namespace {

// Stands between the owner and the name in a lookup key; no file name holds it.
constexpr wchar_t ownerSeparator = L'\n';

// Folds a copy, so the caller's text keeps the spelling that getText later returns.
std::wstring foldedName(const TWideString& text)
{
    TWideString folded = text;
    folded.setCase(-1);
    return folded.text;
}

}  // namespace

int TSnapNameRegistry::intern(const TWideString& text, const TWideString& owner)
{
    const std::wstring name = foldedName(text);
    // The owner is used exactly as given, so callers must pass it already folded, as snapNameOwner
    // returns it. The separator keeps "ab" with "c" apart from "a" with "bc".
    std::wstring key = owner.text;
    key += ownerSeparator;
    key += name;
    std::lock_guard lock(mutex);
    if (const auto found = byOwnerAndName.find(key); found != byOwnerAndName.end()) return found->second;
    const int index = names.add(text);
    owners.push_back(owner.text);
    // try_emplace keeps the first index of a name: if "Stud" of one owner has index 0 and "STUD"
    // of another has index 1, both store 0 here, and sameName(0, 1) holds.
    nameKeys.push_back(byName.try_emplace(name, index).first->second);
    byOwnerAndName.emplace(std::move(key), index);
    return index;
}

TWideString TSnapNameRegistry::getText(int index) const
{
    std::lock_guard lock(mutex);
    return index >= 0 && index < names.count() ? names[index] : TWideString();
}

bool TSnapNameRegistry::sameName(int index, int other) const
{
    // Equal indices match before the range test, so two references of -1 count as the same name.
    if (index == other) return true;
    if (index < 0 || other < 0) return false;
    std::lock_guard lock(mutex);
    const auto count = nameKeys.size();
    return size_t(index) < count && size_t(other) < count && nameKeys[size_t(index)] == nameKeys[size_t(other)];
}

void TSnapNameRegistry::collectNames(const TWideString& owner, TWideStringList& out,
                                     const TGrowArray<int>* indices) const
{
    std::lock_guard lock(mutex);
    if (indices) {
        names.copyTo(nullptr, out, indices);
        return;
    }
    for (int i = 0; i < names.count(); i++) {
        if (owners[size_t(i)] == owner.text) out.add(names[i]);
    }
}

void collectSnapIdNames(const TWideString& owner, TWideStringList& out, const TGrowArray<int>* indices)
{
    snapIdRegistry.collectNames(owner, out, indices);
}

void collectSnapGroupNames(const TWideString& owner, TWideStringList& out, const TGrowArray<int>* indices)
{
    snapGroupRegistry.collectNames(owner, out, indices);
}

TWideString snapNameOwner(const TLDFile* file)
{
    if (!file || !(isLibraryLocation(file->locationKind) || isTemplateLocation(file->locationKind))) {
        return TWideString();
    }
    TWideString owner = file->readName(file->libName);
    owner.setCase(-1);
    return owner;
}
