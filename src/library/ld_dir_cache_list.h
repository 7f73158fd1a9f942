#pragma once
// TLDDirCacheList: every directory node of the library manager, owned. The
// first rootCount nodes are the search roots in search order; sub-folders met
// while resolving and the folders of referencing files follow them. Every
// operation runs under the library manager's files lock (openFiles.mutex).
#include "base/owning_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TLDDirCache;
class TLDFile;
class TLDFolderCache;
class TLDLibLocation;
class TLDSearchPath;
class TLDSubFile;
class TLDZipFolderCache;
class TLogContext;

class TLDDirCacheList : public TOwningArray<TLDDirCache> {
public:
    TLDDirCacheList();
    TLDDirCacheList(const TLDDirCacheList&) = delete;
    TLDDirCacheList& operator=(const TLDDirCacheList&) = delete;
    ~TLDDirCacheList() override;

    // Deletes every node; no roots are left.
    void clearAll();
    // New nodes appended behind everything.
    TLDFolderCache* addFolderCache(const TWideString& folder, const TWideString& locationName);
    TLDZipFolderCache* addZipCache(TLDLibLocation* archive, const TWideString& subPath,
                                   const TWideString& locationName);
    // A root for searchPath.path + subFolder when that folder exists (else a
    // warning with the log given); a folder shadow library's sub-folder that
    // does not exist is warned about and dropped. True when the root was made.
    bool addFolderRoot(const TLDSearchPath& searchPath, const TWideString& locationName,
                       const TWideString& subFolder, const TWideString& shadowSubFolder, int shadowIndex, int kind,
                       TLogContext* log);
    // A root for a folder inside the archive, made without checks and listed.
    void addZipRoot(TLDLibLocation* archive, const TWideString& locationName, const TWideString& subFolder,
                    int shadowIndex, int kind);

    // The node whose path equals the path exactly; with rootsOnly among the roots.
    TLDDirCache* findByPath(const TWideString& path, bool rootsOnly) const;
    // The node with the longest path that begins the path; isRoot tells
    // whether it is a root. Null when none.
    TLDDirCache* findDeepest(const TWideString& path, bool& isRoot) const;
    TLDDirCache* findDeepestRoot(const TWideString& path) const;
    // The last root (in search order) whose path begins the path: rel (may be
    // null) gets the rest with "\" separators, kind its kind, root (may be
    // null) the node.
    bool findRootOf(const TWideString& path, TWideString* rel, int& kind, TLDDirCache** root) const;
    // findRootOf with the root's path in root; without a root, root gets the
    // folder of the path (with "/"), rel its file name and kind 0; cache is
    // then left alone.
    bool splitLibraryPath(const TWideString& path, TWideString& root, TWideString& rel, int& kind,
                          TLDDirCache** cache) const;
    // The folder holding the first library root; empty when there is none.
    TWideString getLibraryFolder() const;
    // The archive's node holding the entry name (relative to its internal
    // root); name becomes relative to that node. Null when the folder is a
    // real folder's node.
    TLDDirCache* findZipCacheOf(TLDLibLocation* archive, TWideString& name);
    // Writes the roots in search order, with their shadow folders, to the log.
    void logSearchOrder(TLogContext* log) const;
    // The folders holding the shadow files to clean up: for every node with a
    // folder shadow library, of a library kind (only the official kinds with
    // officialOnly), its shadow library's "parts/" and "p/", each once.
    void listShadowSourceFolders(TWideStringList& out, bool officialOnly) const;

    // Resolves a reference name (see ld_dir_cache_list_resolve.cpp): from is
    // the referencing sub-file (may be null), baseFolder its file's folder
    // (may be empty). Found in the same multi-part document: subFile is set
    // and dir is the document's path + "?". Found in a folder: dir is the
    // folder, name the found name in its real case, kind the location kind and
    // cache the node.
    bool resolveReference(TLDSubFile* from, const TWideString& baseFolder, TWideString& dir, TWideString& name,
                          TLDSubFile*& subFile, int& kind, TLDDirCache*& cache);

    int rootCount = 0;
    // The folders of the search paths (an archive as its path + "/"): absolute
    // and parent-relative reference names may reach into them besides the
    // roots and the referencing file's own folder.
    TWideStringList searchFolders;

private:
    // A sub-file of the document; subFile is set also for a data block, which
    // is refused (false).
    static bool resolveInDocument(TLDFile& document, TWideString& dir, TWideString& name, TLDSubFile*& subFile);
    // The absolute, normalised path an absolute or parent-relative name
    // stands for; false when it leads outside the roots, the search folders
    // and the referencing file's folder.
    bool anchorName(const TWideString& name, const TWideString& baseFolder, TWideString& absolute) const;
    bool staysInLibrary(const TWideString& path, const TWideString& baseFolder) const;
    // The node to start at for an absolute path; name becomes the rest below it.
    TLDDirCache* startAtAbsolute(const TWideString& absolute, TWideString& name);
    // A name found below a library root but through another node is expressed
    // relative to that root.
    void reExpressInRoot(TLDDirCache*& cache, TWideString& dir, TWideString& name) const;
};
