#pragma once
// TLDOpenFileList: the files the library manager holds open, their index by
// path, and the one lock under which both are read and changed.
//
// Reference lookups run on worker threads and compare the names and paths of
// open files while the GUI thread renames a file, saves it under a new name or
// adds, moves and deletes its sub-files. So every such write of a registered
// file goes through write(), which makes it under the same lock the lookups
// hold; a file knows the list it is registered with (TLDFile::openList) and
// routes its writes there (TLDFile::writeNames).
//
// Unless a method says otherwise the caller holds `mutex`.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/wide_string.h"

class TLDDirCache;
class TLDFile;
class TLDSubFile;

class TLDOpenFileList {
public:
    TLDOpenFileList() = default;
    TLDOpenFileList(const TLDOpenFileList&) = delete;
    TLDOpenFileList& operator=(const TLDOpenFileList&) = delete;
    // Deletes the files still open.
    ~TLDOpenFileList();

    // Guards the list, the index and every name, path and sub-file list of a
    // registered file; the library manager's directory nodes and placeholders
    // are guarded by it too.
    std::mutex mutex;

    // Walks the files in registration order as plain pointers.
    class TIterator {
    public:
        using TBase = std::vector<std::unique_ptr<TLDFile>>::const_iterator;
        explicit TIterator(TBase at) : at(at) {}
        TLDFile* operator*() const { return at->get(); }
        TIterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!=(const TIterator& other) const { return at != other.at; }

    private:
        TBase at;
    };
    TIterator begin() const { return TIterator(files.begin()); }
    TIterator end() const { return TIterator(files.end()); }
    int count() const { return static_cast<int>(files.size()); }
    bool isEmpty() const { return files.empty(); }
    TLDFile* at(int index) const { return files[index].get(); }
    bool contains(const TLDFile* file) const;
    // Takes the lock itself: the files as they are now, for a walk on the GUI
    // thread that must not hold the lock while workers may register files
    // (only the GUI thread closes them, so none goes away meanwhile).
    std::vector<TLDFile*> snapshot();

    // Takes the file over, registers it with the list and indexes its path; a
    // file still to be loaded is its worker's until markLoadCompleted.
    void add(std::unique_ptr<TLDFile> file, bool loading);
    // Hands a registered file back to the caller, its index entries dropped;
    // null for a file the list does not hold.
    std::unique_ptr<TLDFile> take(const TLDFile* file);
    // Deletes every file, at the owner's shutdown (no worker runs any more).
    void clear();
    // Takes the lock itself: the file's sub-files are no longer its worker's.
    void markLoadCompleted(const TLDFile* file);
    bool isLoading(const TLDFile* file) const { return loading.count(file) > 0; }

    // The first sub-file whose fullName, or main sub-file whose filePath,
    // equals the path exactly; null when none.
    TLDSubFile* findSubFile(const TWideString& path) const;
    // The loaded file of the directory node whose reference name is the name
    // (or the one indexed under the node's path + name); null when none.
    TLDSubFile* findInDirCache(const TWideString& name, const TLDDirCache* cache) const;
    // The file whose folder + fileName is the path; null when none.
    TLDFile* findByPath(const TWideString& path) const;
    // The file whose main path or (folder shadow) shadow path is the path;
    // isShadow tells which matched.
    TLDFile* findByDiskPath(const TWideString& path, bool& isShadow) const;

    // Takes the lock itself: runs a write of the file's names, paths or
    // sub-file list under the lock and indexes the file's path afresh. The
    // write must not take the lock again.
    void write(TLDFile& file, const std::function<void()>& change);

private:
    // The path a file is indexed under: its folder + fileName.
    static std::wstring indexKey(const TLDFile& file);
    // Whether the file's path is still the key, without putting it together.
    static bool isIndexKey(const TLDFile& file, const std::wstring& key);
    // Indexes the file under its path; forget drops the entry under the key
    // it was indexed by, unless another file has taken that key since.
    void index(TLDFile& file);
    void forget(const TLDFile* file);
    // Counts the paths findSubFile can match in a loaded file, or uncounts
    // those counted for it.
    void countNames(const TLDFile& file);
    void uncountNames(const TLDFile* file);
    static size_t nameKey(const std::wstring& name);

    std::vector<std::unique_ptr<TLDFile>> files;   // registration order
    // An open file by its path, with its main sub-file as it was indexed.
    struct TIndexed {
        TLDFile* file;
        TLDSubFile* main;
    };
    std::unordered_map<std::wstring, TIndexed> byPath;
    // The key each file was indexed under.
    std::unordered_map<const TLDFile*, std::wstring> indexedKeys;
    // Files whose load has not completed: their sub-files change on a worker,
    // so only their indexed path may be compared.
    std::unordered_set<const TLDFile*> loading;
    // How many sub-files of loaded files answer to each path (a sub-file's
    // fullName, a main sub-file's filePath), counted by the path's hash, and
    // the hashes counted per file. A hash counted nowhere is open nowhere:
    // most lookups of a path not open yet end here instead of walking every
    // open file; two paths sharing a hash only cost that walk. Hashes, not
    // copies of the paths: a document may have a hundred thousand sub-files.
    std::unordered_map<size_t, int> nameCounts;
    std::unordered_map<const TLDFile*, std::vector<size_t>> countedNames;
};
