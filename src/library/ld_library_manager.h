#pragma once
// TLDLibraryManager: the one library manager of the process, here with the
// colour table that colour references resolve against and the open files that
// reference names resolve to.
#include <atomic>
#include <mutex>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "library/copy_paste_options.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_search_path_list.h"

class TLDDirCache;
class TLDFile;
class TLDJobResult;
class TLDLibLocation;
class TLDLine;
class TLDSearchPath;
class TLDShadowLibrary;
class TLDThreadManager;
class TLogContext;
class TPartBinGroup;
class TLDrawColor;
struct TLDInventoryEntry;
class TLDSubFile;

class TLDLibraryManager {
public:
    // Every colour met so far, sorted by code (as unsigned), each code once; owned.
    TGrowArray<TLDrawColor*> colorTable;
    // Guards colorTable and the records' values while they change; colour
    // lookups come from worker threads too.
    std::mutex colorMutex;

    // Decimals written by the line writers, per target (settings group "LDraw").
    int modelFileDecCnt = 6;
    int partFileDecCnt = 8;
    int snapMetaDecCnt = 8;
    int clipBoardDecCnt = 8;
    // Merge library shadow files into files loaded from now on.
    bool useShadowFiles = true;
    TCopyPasteOptions copyPasteOptions;
    // Grows on every colour change a reference line makes without the quiet flag.
    std::atomic<int> colorChangeCounter{0};
    // Grows on every change of library content (sub-file contents, preview lines).
    std::atomic<int> changeCount{0};

    // Creates the thread manager (no worker started yet).
    TLDLibraryManager();
    TLDLibraryManager(const TLDLibraryManager&) = delete;
    TLDLibraryManager& operator=(const TLDLibraryManager&) = delete;
    // Stops the workers first, then frees the records.
    virtual ~TLDLibraryManager();

    // The record of the code under colorMutex; with create a decoded record is
    // made when there is none.
    TLDrawColor* getColor(int code, bool create);
    // The caller holds colorMutex.
    TLDrawColor* findColorUnlocked(unsigned code, bool create);
    // The caller holds colorMutex and guarantees that the code is not in the table.
    void insertColorSorted(TLDrawColor* color);
    // The record of code 16, under colorMutex.
    TLDrawColor* getInheritedColor();

    // Reference names and files.
    // Resolves a reference name: a sub-model of the referring sub-file's
    // multi-part document, else an open file of that name, else a missing-file
    // placeholder (load state 5). Never null; resolvedName gets the spelling under
    // which the sub-file is known.
    TLDSubFile* getSubFile(const TWideString& name, const TWideString& referringFileFullName,
                           TLDSubFile* referring, TWideString& resolvedName);
    // As getSubFile, relative to the referring sub-file's file; out (may be null)
    // gets the resolved name.
    TLDSubFile* getRefSubFile(const TWideString& name, TLDSubFile* referring, TWideString* out);
    // The main sub-file of the open file of that name, or of a new registered
    // missing-file placeholder; with warn "Could not locate "%s"." is logged.
    TLDSubFile* findFile(const TWideString& name, bool warn);
    // Takes an open file over (owned, deleted with the manager).
    void addOpenFile(TLDFile* file);
    // The path of a texture image named by a TEXMAP line, looked up from the
    // folder (with its trailing '/') as "textures/" + name, then as the name
    // itself; empty, with the error "Could not locate texture "%s"." in the
    // main log, when neither is a file there. A name that would lead out of
    // the folder is not looked up.
    TWideString findTexture(const TWideString& name, const TWideString& folder) const;

    // The inventory: the first entry whose description (its lower-cased copy
    // with lowerCased) equals the text, compared case-sensitively; null when none.
    TLDInventoryEntry* findByDescription(const TWideString& text, bool lowerCased);
    // Under filesMutex: the main sub-file of the entry's open file, or of a new
    // file registered for the entry; null for no entry.
    TLDSubFile* getEntrySubFile(TLDInventoryEntry* entry);
    // Inventory entries, owned; a file's inventory index points into it.
    TGrowArray<TLDInventoryEntry*> inventory;

    // Opening and loading files. Until the worker threads exist a file is
    // loaded on the calling thread, right where its load would be queued.
    // Appends the file to openFiles and loads it (queueLoad) or completes it
    // at once (finishLoad).
    void registerFile(TLDFile* file, bool queueLoad);
    // The main sub-file of the file at the full path: an open one, else a new
    // file, registered and loaded. A path that does not exist gives null, or
    // with createMissing the placeholder of that name.
    TLDSubFile* openFilePath(const TWideString& path, bool createMissing);

    // Open files, owned; guarded by filesMutex.
    TGrowArray<TLDFile*> openFiles;
    std::mutex filesMutex;
    // Sub-files whose derived data must be refreshed.
    TGrowArray<TLDSubFile*> fileUpdateQueue;
    // The avatar list and the colour definition sub-files it was built from.
    bool avatarListBuilt = false;
    TGrowArray<TLDSubFile*> colourDefSubFiles;
    // Set when colour definition files must be applied again on the next idle pass.
    bool colourDefsChanged = false;

    // The sub-files (state above 0, of loaded open files) that use the
    // sub-file, generation by generation, each once, and every active line
    // that makes one of them use a sub-file of the previous generation.
    void collectDependants(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& dependants,
                           TGrowArray<TLDLine*>& lines);

    // Recent files and shadow libraries.
    // Moves an existing file's path to the front of recentFiles (at most 25
    // kept) and posts channel 24; nothing for an empty or missing path.
    void addRecentFile(const TWideString& path);
    TWideStringList recentFiles;                      // newest first
    TGrowArray<TLDShadowLibrary*> shadowLibraries;    // owned; only grows

    // Worker threads and job results (ld_library_manager_jobs.cpp).
    // The worker pool, owned: made by the constructor, stopped and deleted
    // before anything else by the destructor.
    TLDThreadManager* threadManager = nullptr;
    // Worker threads to start; 0 leaves it to the hardware. Read clamped to 0..25.
    int defThreadCount = 0;
    // Set by init once the library is ready; colour notifications wait for it.
    std::atomic<bool> initialised{false};
    // Guards jobResults.
    std::mutex resultMutex;
    TGrowArray<TLDJobResult*> jobResults;   // owned, in posting order
    // GUI thread: the files announced by the batch being processed.
    TGrowArray<TLDFile*> loadedFiles;

    // Posting, from any thread. Kinds 0 to 2: nothing is added while a record
    // of the sub-file and kind is pending (that one keeps its extra).
    void postJobResult(TLDSubFile* subFile, int kind, int extra);
    // Kinds 4 and 5, 6 and 7: always appended.
    void postHeaderResult(TLDInventoryEntry* entry, int kind);
    void postGroupResult(TPartBinGroup* group, int kind);
    // Kind 3, once initialised: appended unless one is pending.
    void postNotification(int kind);
    // The same without taking resultMutex; the caller holds it.
    void addSubFileResult(TLDSubFile* subFile, int kind, int extra);
    void addJobResult(TLDSubFile* subFile, TLDInventoryEntry* entry, TPartBinGroup* group, int kind);
    // GUI thread: handles and deletes every pending result in posting order,
    // then tells the colour bin, the edit manager and the inventories what the
    // batch brought. True when the batch completed a load, queued a render
    // preparation or finished one.
    bool processJobResults();
    // GUI thread, when a header batch has finished: the inventories complete
    // and are written here.
    virtual void saveInventories();

    // ---- Library locations (ld_library_manager_locations.cpp) ----
    // The configured search paths, in search order.
    TLDSearchPathList searchPaths;
    // Opened zip archives in opening order, owned; open until the manager goes.
    TGrowArray<TLDLibLocation*> libLocations;
    // Every directory node, the search roots first; guarded by filesMutex.
    TLDDirCacheList dirCaches;
    // The user's template folders (each with a trailing "/").
    TWideStringList templateLocations;
    // Lower-case extensions of the files the parts inventory lists.
    TWideStringList partInvExt;

    // Establishes the search paths (asking for the official library when there
    // is none) and builds every root; once, at start-up, on the GUI thread.
    void initLocations(TLogContext* log);
    // The first start: asks for the official library and appends it as a
    // search path; false when the user gave none.
    bool askOfficialLibrary(TLogContext* log);
    // The roots of one search path, appended to the roots of caches.
    void addSearchPathRoots(TLDDirCacheList& caches, const TLDSearchPath& searchPath, TLogContext* log);
    // A saved file's location: template locations first, then the library
    // roots (under filesMutex, which the caller must not hold). root gets the
    // location's folder, name the name relative to it ("" separators).
    bool splitFullPath(const TWideString& path, TWideString& root, TWideString& name, int& kind,
                       TLDDirCache** cache);
    bool templateLocationOf(const TWideString& path, TWideString& root, TWideString& name, int& kind,
                            TLDDirCache** cache) const;
    // The path relative to the root whose folder holds it ("/" kept); false
    // (out emptied) when the deepest node holding it is no root. Takes filesMutex.
    bool getRootRelativeName(const TWideString& path, TWideString& out);
    // The folder has sub-folders "parts" and "p" (any case).
    static bool isUnpackedLibrary(const TWideString& folder);
    // The name's extension is one the parts inventory lists.
    bool isInventoryFile(const TWideString& name) const;
    // ".ldr", ".mpd" or ".dat" in any case; ext gets the extension.
    static bool isLDrawFileName(const TWideString& name, TWideString& ext);
    // The archive registered under exactly that path, -1 when none.
    int findLocationIndex(const TWideString& path) const;
    // The registered archive of the path, or a new one opened and registered
    // (which may be closed when it cannot be read); never null.
    TLDLibLocation* getLibLocation(const TWideString& path);
    // The first archive whose library root holds the path; rel gets the rest.
    TLDLibLocation* findLocationOfPath(const TWideString& path, TWideString& rel) const;
    // The same, relative to the archive's top.
    TLDLibLocation* findArchiveOfPath(const TWideString& path, TWideString& entryName) const;
    // Writes the search order to the log; takes filesMutex.
    void logSearchOrder(TLogContext* log);
    // The shadow library for a search path's shadow text, made when needed;
    // -1 for an empty text.
    int addShadowLibrary(const TLDSearchPath& searchPath, const TWideString& text);
    // The first shadow library whose folder is exactly the text, -1 when none.
    int findShadowLibrary(const TWideString& text) const;
};

// The process-wide library manager: set by the start-up sequence once the
// manager is built, reset to null by the shutdown sequence; null while none exists.
extern TLDLibraryManager* libMan;
