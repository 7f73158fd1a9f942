#pragma once
// TLDDirCache: the cached listing of one library folder, either a real folder
// (TLDFolderCache) or a folder inside a zip archive (TLDZipFolderCache). Files
// found in the library point to the node they were found in; it tells them
// whether they may be written and where their shadow file lives. Every use of
// a node that belongs to the library manager's list runs under its files lock
// (openFiles.mutex).
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/folded_key.h"
#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TLDDirCacheList;
class TLDShadowLibrary;
class TLogContext;

class TLDDirCache {
public:
    TLDDirCache(const TLDDirCache&) = delete;
    TLDDirCache& operator=(const TLDDirCache&) = delete;

    // Whether the listing is out of date; the test remembers what it saw.
    virtual bool needsRefresh() = 0;
    // Fills entries and children from the folder.
    virtual void listEntries(TLogContext* log) = 0;
    virtual ~TLDDirCache() = default;
    // ---- Reading files ----
    // Reads the file of the library-relative name ("\" or "/" separators) into
    // the list through the list's line hook; false when it cannot be read.
    // Here the node is a real folder; an archive node reads its entry instead.
    virtual bool readLines(const TWideString& name, TWideStringList& lines, TLogContext* log);
    // The archive file holding the node; empty for a real folder.
    virtual TWideString getArchivePath() const;

    // Lists the folder again when needsRefresh says so.
    void refresh();
    // Looks the parts of a lower-cased reference name up below this node. On
    // success dir gets this node's path and name the found name in the real
    // case of the listings ("\" separators); on failure neither changes.
    bool resolve(const TWideStringList& parts, TWideString& dir, TWideString& name);

    // The shadow library of the root (through shadowIndex); null without one.
    TLDShadowLibrary* getShadowLibrary() const;
    // Whether the root's shadow library is an archive or a folder; both false without one.
    bool hasZippedShadow() const;
    bool hasFolderShadow() const;
    // The folder of the shadow library that mirrors this root, and the shadow
    // file of a library-relative name in it; empty without a shadow library.
    TWideString getShadowFolder() const;
    TWideString getShadowFileName(const TWideString& name) const;
    // Reads the shadow file of a library file found in this root node: the name
    // behind the root's shadow sub-folder in its shadow library. False without
    // a shadow library or shadow file; outPath gets the shadow file's path.
    bool readShadowFile(const TWideString& name, TWideStringList& lines, TWideString& outPath,
                        TLogContext* log) const;

    // Adds the inventory files of the folder to out as prefix + name ("\"
    // separators), each once, with root (this node when null) as object;
    // known holds the names out has, and gets those added.
    void collectFiles(TWideStringList& out, TLDDirCache* root, const TWideString& prefix,
                      std::unordered_set<std::wstring>& known);
    // The inventory files of a root and of its direct sub-folders but "s",
    // with known as above.
    void collectPartFiles(TWideStringList& out, std::unordered_set<std::wstring>& known);

    int isArchive;                // 0 a folder, 1 a folder inside an archive
    TLDDirCacheList* owner;       // the list holding the node; null for a node on its own
    TWideString path;             // with a trailing "/"
    int kind = 0;                 // location kind of a root; 0 for other nodes
    TWideString locationName;     // lower-cased name of the root's search path
    TWideString shadowSubFolder;  // the root's folder inside its shadow library ("parts/", "p/")
    int shadowIndex = -1;         // index into the library manager's shadowLibraries; -1 for none
    TWideStringList entries;      // files and sub-folders as listed, real case, no trailing "/"
    // Each name (the text of its entry) to its first index in entries,
    // ignoring case (A-Z): a library folder holds thousands of names, and
    // every reference asks. Keyed by the entries themselves, so that listing
    // a folder copies no name.
    std::unordered_map<std::wstring_view, int, TFoldedKey::Hash, TFoldedKey::Equal> lookupIndex;
    TGrowArray<TLDDirCache*> children;  // per entry: the sub-folder's node, null for a file

protected:
    TLDDirCache(const TWideString& path, int isArchive, TLDDirCacheList* owner, const TWideString& locationName);
    // Appends an entry with its child node.
    void addEntry(const TWideString& name, TLDDirCache* child);
    // Appends every name of the list as a file entry, taking the names over:
    // the list is left empty.
    void adoptFileEntries(TWideStringList& names);

private:
    bool resolveParts(const TWideStringList& parts, int depth, TWideString& found);
};
