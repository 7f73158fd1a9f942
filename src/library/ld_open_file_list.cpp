/*
 * Owns the open files in registration order and answers lookups of them by path or name. A path
 * index gives the quick answer. Behind it stand a count of name hashes, which can rule a path out,
 * and a walk over the files. Both are derived from the files' names, so add, take, write and
 * markLoadCompleted have to keep them in step. Snapshot, markLoadCompleted and write lock the
 * mutex themselves, and it is not recursive: calling them with it held would deadlock.
 */
#include "library/ld_open_file_list.h"

#include <algorithm>

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_dir_cache.h"

TLDOpenFileList::~TLDOpenFileList()
{
    clear();
}

bool TLDOpenFileList::contains(const TLDFile* file) const
{
    return std::any_of(files.begin(), files.end(), [file](const auto& held) { return held.get() == file; });
}

std::vector<TLDFile*> TLDOpenFileList::snapshot()
{
    std::lock_guard lock(mutex);
    std::vector<TLDFile*> out;
    out.reserve(files.size());
    for (const auto& file : files) out.push_back(file.get());
    return out;
}

void TLDOpenFileList::add(std::unique_ptr<TLDFile> file, bool isLoading)
{
    // Indexing reads the main sub-file, so a file must already have one when it is added, even if
    // it is still loading.
    file->openList = this;
    if (isLoading) {
        loading.insert(file.get());
    } else {
        countNames(*file);
    }
    index(*file);
    files.push_back(std::move(file));
}

std::unique_ptr<TLDFile> TLDOpenFileList::take(const TLDFile* file)
{
    const auto at = std::find_if(files.begin(), files.end(), [file](const auto& held) { return held.get() == file; });
    if (at == files.end()) return nullptr;
    // Ownership moves out before the slot is erased; erasing a slot that still held the file would
    // delete it.
    std::unique_ptr<TLDFile> taken = std::move(*at);
    files.erase(at);
    forget(file);
    uncountNames(file);
    loading.erase(file);
    taken->openList = nullptr;
    return taken;
}

void TLDOpenFileList::clear()
{
    // The lookup tables hold plain pointers into the files, so they are emptied before the first
    // file is deleted.
    byPath.clear();
    indexedKeys.clear();
    loading.clear();
    nameCounts.clear();
    countedNames.clear();
    // In registration order.
    for (auto& file : files) file.reset();
    files.clear();
}

void TLDOpenFileList::markLoadCompleted(const TLDFile* file)
{
    // A repeated call changes nothing: erase then returns 0, so the names are not counted twice.
    std::lock_guard lock(mutex);
    // A file taken back while it loaded is no longer this list's to count.
    if (loading.erase(file) > 0) countNames(*file);
}

TLDSubFile* TLDOpenFileList::findSubFile(const TWideString& path) const
{
    // Nearly every lookup is of a file open under its path. A file still
    // loading is matched by that path alone; an MPD block is found by the walk.
    const auto hit = byPath.find(path.text);
    if (hit != byPath.end()) {
        // The indexed entry may lag behind a loaded file, so its main sub-file is compared again;
        // a mismatch falls through to the walk.
        const TIndexed& open = hit->second;
        if (isLoading(open.file)) return open.main;
        TLDSubFile* main = open.file->subFiles[0];
        if (main == open.main && main->filePath == path) return main;
    }
    if (nameCounts.find(nameKey(path.text)) == nameCounts.end()) return nullptr;
    // The sum is a cheap filter: different sums prove different texts, while equal sums still need
    // the full comparison, as "ab" and "ba" show.
    const int64_t sum = path.codePointSum();
    for (const auto& file : files) {
        if (isLoading(file.get())) continue;
        for (int i = 0; i < file->subFiles.count; i++) {
            TLDSubFile* subFile = file->subFiles[i];
            if (subFile->fullNameSum == sum && subFile->fullName == path) return subFile;
            if (i == 0 && subFile->filePathSum == sum && subFile->filePath == path) return subFile;
        }
    }
    return nullptr;
}

TLDSubFile* TLDOpenFileList::findInDirCache(const TWideString& name, const TLDDirCache* cache) const
{
    // A hit counts only if the file belongs to this cache; otherwise the loaded files are compared
    // by reference name.
    const auto hit = byPath.find((cache->path + name).text);
    if (hit != byPath.end() && hit->second.file->dirCache == cache) return hit->second.main;
    for (const auto& file : files) {
        if (isLoading(file.get())) continue;
        if (file->dirCache == cache && getRefNameOf(file->subFiles[0], nullptr) == name) return file->subFiles[0];
    }
    return nullptr;
}

TLDFile* TLDOpenFileList::findByPath(const TWideString& path) const
{
    for (const auto& file : files) {
        if (file->folder + file->fileName == path) return file.get();
    }
    return nullptr;
}

TLDFile* TLDOpenFileList::findByDiskPath(const TWideString& path, bool& isShadow) const
{
    // The first file in registration order wins, so an earlier file's shadow path beats a later
    // file's main path.
    isShadow = false;
    for (const auto& file : files) {
        if (file->folder + file->fileName == path) return file.get();
        if (file->dirCache && file->dirCache->hasFolderShadow() && file->shadowPath == path) {
            isShadow = true;
            return file.get();
        }
    }
    return nullptr;
}

void TLDOpenFileList::write(TLDFile& file, const std::function<void()>& change)
{
    std::lock_guard lock(mutex);
    const bool counted = !isLoading(&file);
    // Uncounting uses the hashes stored for the file, not its present names, so it removes exactly
    // what was added.
    if (counted) uncountNames(&file);
    change();
    // Nearly every change keeps the file's path (a sub-file is added or
    // renamed): the key it is indexed under is compared, not put together
    // again, and its entry stays where it is.
    const auto known = indexedKeys.find(&file);
    if (known != indexedKeys.end() && isIndexKey(file, known->second)) {
        // The change may have put another sub-file first, so the entry is refreshed even though
        // the key is the same.
        byPath[known->second] = TIndexed{&file, file.subFiles[0]};
    } else {
        // The old entry must go before index overwrites the remembered key, or the old path would
        // go on leading to this file.
        forget(&file);
        index(file);
    }
    if (counted) countNames(file);
}

std::wstring TLDOpenFileList::indexKey(const TLDFile& file)
{
    return (file.folder + file.fileName).text;
}

bool TLDOpenFileList::isIndexKey(const TLDFile& file, const std::wstring& key)
{
    // For folder "parts/" and name "3001.dat" the key must have 6 + 8 = 14 characters, compared as
    // 0 to 5 and 6 to 13.
    const std::wstring& folder = file.folder.text;
    const std::wstring& name = file.fileName.text;
    return key.size() == folder.size() + name.size() && key.compare(0, folder.size(), folder) == 0 &&
           key.compare(folder.size(), name.size(), name) == 0;
}

void TLDOpenFileList::index(TLDFile& file)
{
    std::wstring key = indexKey(file);
    // A second file with the same path takes the entry over; forget on the first then leaves it
    // alone.
    byPath[key] = TIndexed{&file, file.subFiles[0]};
    indexedKeys[&file] = std::move(key);
}

void TLDOpenFileList::forget(const TLDFile* file)
{
    const auto known = indexedKeys.find(file);
    if (known == indexedKeys.end()) return;
    const auto hit = byPath.find(known->second);
    if (hit != byPath.end() && hit->second.file == file) byPath.erase(hit);
    indexedKeys.erase(known);
}

size_t TLDOpenFileList::nameKey(const std::wstring& name) { return std::hash<std::wstring>()(name); }

void TLDOpenFileList::countNames(const TLDFile& file)
{
    // A file with three sub-files yields four hashes: three full names and the main file path.
    // Equal ones are counted twice and later uncounted twice.
    std::vector<size_t>& keys = countedNames[&file];
    keys.reserve(static_cast<size_t>(file.subFiles.count) + 1);
    for (int i = 0; i < file.subFiles.count; i++) {
        const TLDSubFile* subFile = file.subFiles[i];
        keys.push_back(nameKey(subFile->fullName.text));
        if (i == 0) keys.push_back(nameKey(subFile->filePath.text));
    }
    for (const size_t key : keys) nameCounts[key]++;
}

void TLDOpenFileList::uncountNames(const TLDFile* file)
{
    const auto counted = countedNames.find(file);
    if (counted == countedNames.end()) return;
    for (const size_t key : counted->second) {
        const auto hit = nameCounts.find(key);
        // A count that reaches zero is erased, because findSubFile takes the mere presence of a
        // hash as a possible match.
        if (hit != nameCounts.end() && --hit->second == 0) nameCounts.erase(hit);
    }
    countedNames.erase(counted);
}
