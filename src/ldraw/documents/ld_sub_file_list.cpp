#include "ldraw/documents/ld_sub_file_list.h"

#include "ldraw/documents/ld_sub_file.h"

TLDSubFileList::~TLDSubFileList() { TBase::clear(); }

TLDSubFile* TLDSubFileList::add(std::unique_ptr<TLDSubFile> subFile)
{
    TLDSubFile* added = subFile.get();
    TBase::add(std::move(subFile));
    indexUnder(added, keyOf(added->name));
    return added;
}

std::unique_ptr<TLDSubFile> TLDSubFileList::take(TLDSubFile* subFile)
{
    const int at = indexOf(subFile);
    if (at < 0) return nullptr;
    unindex(subFile);
    return TBase::take(at);
}

TLDSubFile* TLDSubFileList::find(const TWideString& name) const
{
    const auto found = byName.find(keyOf(name));
    if (found == byName.end()) return nullptr;
    const std::unordered_set<TLDSubFile*>& named = found->second;
    if (named.size() == 1) return *named.begin();
    for (TLDSubFile* subFile : *this) {
        if (named.count(subFile)) return subFile;
    }
    return nullptr;
}

void TLDSubFileList::nameChanged(TLDSubFile* subFile)
{
    const auto indexed = keys.find(subFile);
    if (indexed == keys.end()) return;
    std::wstring key = keyOf(subFile->name);
    if (indexed->second == key) return;
    unindex(subFile);
    indexUnder(subFile, std::move(key));
}

std::wstring TLDSubFileList::keyOf(const TWideString& name)
{
    std::wstring key = name.text;
    for (wchar_t& c : key) {
        if (c == L'\\') c = L'/';
        if (c >= L'A' && c <= L'Z') c += L'a' - L'A';
    }
    return key;
}

void TLDSubFileList::indexUnder(TLDSubFile* subFile, std::wstring key)
{
    byName[key].insert(subFile);
    keys.emplace(subFile, std::move(key));
}

void TLDSubFileList::unindex(TLDSubFile* subFile)
{
    const auto indexed = keys.find(subFile);
    if (indexed == keys.end()) return;
    const auto named = byName.find(indexed->second);
    std::unordered_set<TLDSubFile*>& holders = named->second;
    holders.erase(subFile);
    if (holders.empty()) byName.erase(named);
    keys.erase(indexed);
}
