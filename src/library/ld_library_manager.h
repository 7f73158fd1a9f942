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

class TLDFile;
class TLDLine;
class TLDShadowLibrary;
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

    TLDLibraryManager() = default;
    TLDLibraryManager(const TLDLibraryManager&) = delete;
    TLDLibraryManager& operator=(const TLDLibraryManager&) = delete;
    // Frees the records.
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

    // Dependants and the hooks that documents call when their files or
    // meshes change.
    // The sub-files (state above 0, of loaded open files) that use the
    // sub-file, generation by generation, each once, and every active line
    // that makes one of them use a sub-file of the previous generation.
    void collectDependants(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& dependants,
                           TGrowArray<TLDLine*>& lines);
    // A job result for the sub-file (kind 1: render preparation requested).
    // No worker pool runs the jobs yet, so nothing is recorded.
    void postJobResult(TLDSubFile* subFile, int kind, int extra);
    // Returns once no job is queued or running; with no worker pool jobs
    // never wait, so it returns at once.
    void waitUntilIdle();
    // Adds (watch) or removes the file's paths on the file monitor; there is
    // no monitor to tell yet.
    void setFileWatch(TLDFile* file, bool watch);
    // The path relative to the library root that holds it; false (out
    // emptied) while no library location holds it.
    bool getRootRelativeName(const TWideString& path, TWideString& out);

    // Recent files and shadow libraries.
    // Moves an existing file's path to the front of recentFiles (at most 25
    // kept) and posts channel 24; nothing for an empty or missing path.
    void addRecentFile(const TWideString& path);
    TWideStringList recentFiles;                      // newest first
    TGrowArray<TLDShadowLibrary*> shadowLibraries;    // owned; only grows
};

// The process-wide library manager: set by the start-up sequence once the
// manager is built, reset to null by the shutdown sequence; null while none exists.
extern TLDLibraryManager* libMan;
