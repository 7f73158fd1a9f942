#pragma once
// TLDLibraryManager: the one library manager of the process, here with the
// colour table that colour references resolve against and the open files that
// reference names resolve to.
#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/grow_array.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "base/event_listener.h"
#include "library/copy_paste_options.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_search_path_list.h"

class TEvent;
class TFileChangeNotice;
class TLDDirCache;
class TLDFile;
class TLDInventory;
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
struct TSubFileHeaderProps;

class TLDLibraryManager : public TEventListener {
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
    ~TLDLibraryManager() override;

    // Starts the workers, establishes the library locations (asking the user
    // on the first start), logs the search order, then listens to the hub.
    void init();

    // The record of the code under colorMutex; with create a decoded record is
    // made when there is none.
    TLDrawColor* getColor(int code, bool create);
    // The caller holds colorMutex.
    TLDrawColor* findColorUnlocked(unsigned code, bool create);
    // The caller holds colorMutex and guarantees that the code is not in the table.
    void insertColorSorted(TLDrawColor* color);
    // The record of code 16, under colorMutex.
    TLDrawColor* getInheritedColor();

    // ---- Opening, finding and resolving files ----
    // Every operation answers the file's main sub-file unless it says otherwise.

    // A new unsaved file without a path, registered and completed at once.
    TLDSubFile* createFile(int kind, const TSubFileHeaderProps* headerProps);
    // Appends the file to openFiles and queues its load, or completes it at
    // once when queueLoad is false.
    void registerFile(TLDFile* file, bool queueLoad);
    // Resolves a reference name (any thread): the referring document's own MPD
    // sub-files, the referring file's folder, the library roots, then the open
    // files; a file found on disk but not open yet is registered and queued
    // (never with noCreate). A name nobody holds gives the missing placeholder
    // with createMissing, else null. outName (may be null) receives the name
    // in the spelling the resolver settled on.
    TLDSubFile* getSubFile(const TWideString& name, const TWideString& refFolder, TLDSubFile* refSubFile,
                           TWideString* outName, bool createMissing, bool noCreate);
    // getSubFile relative to the referring sub-file's file folder.
    TLDSubFile* getRefSubFile(const TWideString& name, TLDSubFile* refSubFile, TWideString* outName,
                              bool createMissing = true);
    // A file named by a full path: inside a library root it resolves as a
    // reference, otherwise an open file of that path or a new one. A path that
    // does not exist gives null, or with createMissing the placeholder.
    TLDSubFile* openFilePath(const TWideString& path, bool createMissing);
    // An entry of a zip archive opened as a new file; null when no cache of the
    // archive holds it.
    TLDSubFile* openFileInLocation(const TWideString& name, TLDLibLocation* location);
    // The open file of that reference name in the directory node, else a new one.
    TLDSubFile* openFileInDirCache(const TWideString& name, TLDDirCache* cache);
    // The open file of the inventory entry's path, else a new one; null for no entry.
    TLDSubFile* openInventoryEntry(TLDInventoryEntry* entry);
    // Caller holds filesMutex: the first sub-file whose fullName, or main
    // sub-file whose filePath, equals the path exactly; null when none.
    TLDSubFile* findOpenSubFile(const TWideString& path) const;
    // The open file whose folder + fileName is the path; null when none.
    TLDFile* findOpenFileByPath(const TWideString& path);
    // The open file whose main path or (folder shadow) shadow path is the path;
    // isShadow tells which matched. Null when none.
    TLDFile* findOpenFileByDiskPath(const TWideString& path, bool& isShadow);
    // Caller holds filesMutex: the placeholder of the name ("/" read as "",
    // case ignored), created on first use, with the warning "Could not locate
    // "%s"." when warn is set.
    TLDSubFile* getMissingFile(const TWideString& name, bool warn);
    // getMissingFile for a caller that does not hold filesMutex.
    TLDSubFile* lockedMissingFile(const TWideString& name, bool warn);
    // The sub-file belongs to a registered file.
    bool isSubFileOpen(const TLDSubFile* subFile);

    // The path of a texture image named by a TEXMAP line, looked up from the
    // folder (with its trailing '/') as "textures/" + name, then as the name
    // itself; empty, with the error "Could not locate texture "%s"." in the
    // main log, when neither is a file there. A name that would lead out of
    // the folder is not looked up.
    TWideString findTexture(const TWideString& name, const TWideString& folder) const;

    // ---- Inventories (ld_library_manager_inventory.cpp) ----
    // The parts inventory (0) and the templates inventory (1), owned; null
    // for any other index.
    TLDInventory* getInventory(int index) const;
    // The parts inventory: the first entry whose description (its lower-cased
    // copy with lowerCased) equals the text, compared case-sensitively; null
    // when none.
    TLDInventoryEntry* findByDescription(const TWideString& text, bool lowerCased);
    // Start-up, GUI thread: reads the cache files (with readCaches), validates
    // both inventories against the current listings and queues the header
    // loads of new and changed files as one batch, whose end is posted even
    // when nothing was queued. Always true.
    bool loadInventories(bool readCaches);
    // The files the parts inventory lists: those of every parts, unofficial
    // parts and donors root and of its direct sub-folders but "s", each once,
    // with its root as object. out is emptied first.
    void listPartFiles(TWideStringList& out);
    // The template files (".ldr", ".dat") of the default template folder and
    // its sub-folders, then of each user template folder (without
    // sub-folders) unless the name is listed already; each with a new
    // temporary folder node of its kind as object. out is emptied first.
    void listTemplateFiles(TWideStringList& out);
    // The root node of the folder (storage 0 a folder, 1 inside the registered
    // archive archivePath) when its kind and storage are the given ones; null
    // otherwise.
    TLDDirCache* findRootDirCache(int kind, int storage, const TWideString& folder,
                                  const TWideString& archivePath);
    // The categories (keywords) of the parts and then the templates
    // inventory, each text once; list is emptied first.
    void getInventoryCategories(TWideStringList& list) const;
    void getInventoryKeywords(TWideStringList& list) const;
    // The cache file of an inventory in the configuration folder; empty when
    // the folder is not known.
    static TWideString inventoryCachePath(int index);
    TLDInventory* inventories[2];

    // ---- Closing and reloading ----

    // Closes the registered files of the list once the workers are idle: the
    // references of other files into them are detached, the files deleted,
    // and the dependants resolve (and so reopen) what they still use. False
    // for an empty list.
    bool closeFiles(const TGrowArray<TLDFile*>& files);
    // closeFiles of the one file when it is registered, else false.
    bool closeFile(TLDFile* file);
    // Queues the file for a reload (once); true when it was added.
    bool scheduleReload(TLDFile* file);
    // Idle tick: closes the queued files and reopens those shown in a session,
    // unless background work is running.
    void reloadScheduledFiles();

    // ---- Changes and notifications ----

    // The sub-file's BUFEXCHG visibility is refreshed by the next flushFileUpdates.
    void queueFileUpdate(TLDSubFile* subFile);
    // GUI thread, when a load result is processed: the file's sub-files are
    // no longer its worker's.
    void markLoadCompleted(const TLDFile* file);
    // Refreshes the queued sub-files at their sessions' current steps; empties the queue.
    void flushFileUpdates();
    // Adds (watch) or removes the file's disk paths on the file monitor.
    void setFileWatch(TLDFile* file, bool watch);
    // Frees the render data of every open file and placeholder (caller made
    // the GL context current).
    void releaseRenderData();
    void onEvent(TEvent* event) override;

    // Open files, owned, in registration order; guarded by filesMutex together
    // with missingFiles and the directory caches.
    TGrowArray<TLDFile*> openFiles;
    std::mutex filesMutex;
    // Missing-file placeholders by lower-cased name with "" separators; owned.
    TWideStringList missingFiles{true, true, false};
    // Files to reload after an outside change; not owned, each once.
    TGrowArray<TLDFile*> reloadQueue;
    // Sub-files whose BUFEXCHG visibility must be refreshed.
    TGrowArray<TLDSubFile*> fileUpdates;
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
    // Set at the end of init; colour notifications wait for it.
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
    // GUI thread, when a header batch has finished: the inventories complete,
    // the changed ones are written to their cache files, and the part bin
    // starts its background sync (also when nothing changed).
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

private:
    // Queues the load of a file just registered; answers its main sub-file.
    TLDSubFile* queueNewFile(TLDFile* file);
    // Caller holds filesMutex: appends the file and indexes its main path;
    // a file still to be loaded is its worker's until its load completes.
    void addOpenFileLocked(TLDFile* file, bool loading);
    // Caller holds filesMutex: drops the index entries of a closed file.
    void forgetOpenFilePath(TLDFile* file);
    // An open file by the path it was opened under, with its main sub-file
    // as it was then.
    struct TOpenPath {
        TLDFile* file;
        TLDSubFile* main;
    };
    // Guarded by filesMutex: the open files by path, and the files whose
    // load has not completed (their sub-files change on a worker; only
    // their path may be compared).
    std::unordered_map<std::wstring, TOpenPath> openFilesByPath;
    std::unordered_set<const TLDFile*> filesLoading;
    // Detaches the references of the remaining open files into the closed
    // files and drops the meshes built on them; answers the sub-files whose
    // references were detached.
    TGrowArray<TLDSubFile*> detachDependants(const TGrowArray<TLDFile*>& closed);
    // Attaches a reload handler to the notice when an open file changed on disk.
    void claimFileChange(TFileChangeNotice* notice);
    // Drops what the changed library setting invalidates and redraws.
    void onLibrarySettingChanged(int setting);
};

// The process-wide library manager: set by the start-up sequence once the
// manager is built, reset to null by the shutdown sequence; null while none exists.
extern TLDLibraryManager* libMan;
