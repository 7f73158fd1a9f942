#pragma once
// TLDLibraryManager: the one library manager of the process, here with the
// colour table that colour references resolve against and the open files that
// reference names resolve to.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/owning_array.h"
#include "base/vec4f.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/lines/line_page_pool.h"
#include "library/alt_ren_obj.h"
#include "library/cleanup_template_list.h"
#include "library/copy_paste_options.h"
#include "library/ld_cached_texture.h"
#include "library/ld_dir_cache_list.h"
#include "library/ld_library_actions.h"
#include "library/ld_open_file_list.h"
#include "library/ld_search_path_list.h"

class TEvent;
class TLDAvatar;
class TLDAvatarList;
class TFileChangeNotice;
class TFileCleanupTemplate;
class TGLTexture;
class TImage;
class TIniFile;
class TIniKeyList;
struct TInputEvent;
class TLDDirCache;
class TLDFile;
class TLDInventory;
class TLDJobResult;
class TLDLibLocation;
class TLDLine;
class TLDSearchPath;
class TLDBackgroundTask;
class TLDShadowLibrary;
class TLDThreadManager;
class TLogContext;
struct TShadowCleanupOptions;
class TLDGroupSync;
class TLDrawColor;
struct TLDInventoryEntry;
class TLDSubFile;
struct TSubFileHeaderProps;

class TLDLibraryManager : public TEventListener {
public:
    // Every colour met so far, sorted by code (as unsigned), each code once.
    TOwningArray<TLDrawColor> colorTable;
    // Guards colorTable and the records' values while they change; colour
    // lookups come from worker threads too.
    std::mutex colorMutex;

    // Decimals written by the line writers, per target (settings group "LDraw").
    int modelFileDecCnt = 6;
    int partFileDecCnt = 8;
    int snapMetaDecCnt = 8;
    int clipBoardDecCnt = 8;
    // How many times line objects have left a sub-file (TLDSubFile counts
    // them): loaders and workers count while the GUI thread reads.
    std::atomic<unsigned> linesGone{0};
    // Merge library shadow files into files loaded from now on.
    bool useShadowFiles = true;
    TCopyPasteOptions copyPasteOptions;
    // Grows on every colour change a reference line makes without the quiet flag.
    std::atomic<int> colorChangeCounter{0};
    // Grows on every change of library content (sub-file contents, preview lines).
    std::atomic<int> changeCount{0};
    // Grows with changeCount at each batch of job results that only moved
    // loads and preparations on (no preparation failed): such a batch leaves
    // the extent of a tree that had nothing loading as it was. changeCount
    // less this count rises with every change that may alter such an extent.
    std::atomic<int> progressBatchCount{0};

    // The placeholders drawn, picked and boxed instead of a sub-file without
    // a usable mesh, by kind (TAltRenObjKind); shared by every sub-file.
    TAltRenObj altRenObjs[TAltRenObj::kindCount]{TAltRenObj(arLoading), TAltRenObj(arPrepping),
                                                 TAltRenObj(arMissing), TAltRenObj(arLoadFail),
                                                 TAltRenObj(arPrepFail)};
    // The marker of the kind; null for a kind out of range.
    TAltRenObj* getAltRenObj(int kind)
    {
        return kind >= 0 && kind < TAltRenObj::kindCount ? &altRenObjs[kind] : nullptr;
    }
    // Counts the collections of every render helper: a mesh's bucket cache
    // (TRenderData::bucketStamp) is valid only for the collection that wrote it.
    int renderCollectionCount = 0;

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
    // The caller holds colorMutex. A record it makes is reported as table
    // growth (the job result list's lock is taken for that).
    TLDrawColor* findColorUnlocked(unsigned code, bool create);
    // The caller holds colorMutex and guarantees that the code is not in the
    // table; answers the record, now in the table.
    TLDrawColor* insertColorSorted(std::unique_ptr<TLDrawColor> color);
    // The record of code 16, under colorMutex.
    TLDrawColor* getInheritedColor();

    // ---- Colours, LDConfig files, materials and avatars ----
    // (ld_library_manager_colours.cpp, ld_library_manager_materials.cpp)
    // Position of the record of code 16 in colorTable; guarded by colorMutex.
    int inheritedColorIndex = -1;
    // The main sub-files of the gathered LDConfig files in entry order; null
    // until the first gathering and after every reset (the next idle tick
    // gathers again). GUI thread.
    std::unique_ptr<TGrowArray<TLDSubFile*>> ldConfigSubFiles;
    // Set by gathering, cleared by applying.
    bool ldConfigApplyPending = false;
    // The material list update runs at the next idle tick.
    bool materialsPending = true;
    // The avatars by lower-cased category; null until built and after being
    // freed (the next idle tick builds it). GUI thread.
    std::unique_ptr<TLDAvatarList> avatars;

    // Walking the table for the colour bin, each under colorMutex.
    int getColorCount();
    TLDrawColor* getColorAt(int index);
    // A copy of the record's values taken under colorMutex, for readers on a
    // worker thread while the GUI thread may redefine colours.
    TLDrawColor copyColor(const TLDrawColor* color);

    // GUI thread. Gathers the files of ldConfigEntries, queueing their loads;
    // with a log context it logs there, else in a section of its own.
    void gatherLDConfigs(TLogContext* log = nullptr);
    // The main sub-file of the file one entry names ("auto->name" searched in
    // the library locations, anything else a full path); null when none.
    TLDSubFile* chooseLDConfig(const TWideString& entry, TLogContext* log);
    // Completes a gathering once every gathered file has loaded; nothing while
    // one is still loading.
    void applyLDConfigs(TLogContext* log = nullptr);
    // A "!COLOUR" line changed: a gathered file's change updates the materials.
    void onColourLineChanged(TLDLine* line);
    // The idle tick's share: gathering, applying, materials and avatars as flagged.
    void runColourIdleWork();
    // Copies ldConfigSubFiles into the list (left empty without it).
    void getLDConfigSubFiles(TGrowArray<TLDSubFile*>& list) const;
    bool isLDConfigFile(const TLDSubFile* subFile) const;
    // Closing files: a gathered file among them makes the next idle tick gather again.
    void forgetClosedLDConfigs(const TGrowArray<TLDFile*>& files);

    // Turns the "!COLOUR" lines of the gathered files into table records, adds
    // the calculated colours the settings ask for and decodes the rest again.
    void updateMaterialList();
    // Rebuilds avatars from the "!AVATAR" lines of the gathered files.
    void updateAvatars();
    void freeAvatars();
    // An "!AVATAR" line of a gathered file changed: the list is built again.
    void onAvatarLineChanged(TLDLine* line);
    // The avatar stored under exactly that (lower-case) category; null when none.
    TLDAvatar* findAvatar(const TWideString& category) const;

    // Colour and material settings
    // The user's LDConfig entries in order ("LDrawMaterial").
    TWideStringList ldConfigEntries;
    bool calcMissingTransMaterial = false;
    bool calcMissingDitheredMaterial = false;

    // ---- Opening, finding and resolving files ----
    // Every operation answers the file's main sub-file unless it says otherwise.

    // A new unsaved file without a path, registered and completed at once.
    TLDSubFile* createFile(int kind, const TSubFileHeaderProps* headerProps);
    // Takes the file into openFiles and queues its load, or completes it at
    // once when queueLoad is false.
    void registerFile(std::unique_ptr<TLDFile> file, bool queueLoad);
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
    // The open file whose folder + fileName is the path; null when none.
    TLDFile* findOpenFileByPath(const TWideString& path);
    // The open file whose main path or (folder shadow) shadow path is the path;
    // isShadow tells which matched. Null when none.
    TLDFile* findOpenFileByDiskPath(const TWideString& path, bool& isShadow);
    // Caller holds openFiles.mutex: the placeholder of the name ("/" read as "",
    // case ignored), created on first use, with the warning "Could not locate
    // "%s"." when warn is set.
    TLDSubFile* getMissingFile(const TWideString& name, bool warn);
    // getMissingFile for a caller that does not hold openFiles.mutex.
    TLDSubFile* lockedMissingFile(const TWideString& name, bool warn);
    // The sub-file belongs to a registered file.
    bool isSubFileOpen(const TLDSubFile* subFile);

    // ---- Inventories (ld_library_manager_inventory.cpp) ----
    // The parts inventory (0) and the templates inventory (1), owned; null
    // for any other index.
    TLDInventory* getInventory(int index) const;
    // The parts inventory: the first entry whose description equals the text,
    // exactly or ignoring case; null when none.
    TLDInventoryEntry* findByDescription(const TWideString& text, bool ignoreCase);
    // Start-up, GUI thread: reads the cache files (with readCaches), validates
    // both inventories against the current listings and queues the header
    // loads of new and changed files as one batch, whose end is posted even
    // when nothing was queued. The parts inventory is validated on a worker
    // and handed over by a later processJobResults, loading until then.
    // Always true.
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
    std::unique_ptr<TLDInventory> inventories[2];

    // ---- Closing and reloading ----

    // Closes the registered files of the list once the workers are idle: the
    // references of other files into them are detached, the files deleted,
    // and the dependants resolve (and so reopen) what they still use. False
    // for an empty list.
    bool closeFiles(const TGrowArray<TLDFile*>& files);
    // closeFiles of the one file when it is registered, else false.
    bool closeFile(TLDFile* file);
    // Undo of a file an edit made: the registered file leaves the open files
    // whole, for the caller to keep (null when it is not registered), and
    // comes back as it was through restoreTakenFile.
    std::unique_ptr<TLDFile> takeOpenFile(TLDFile* file);
    void restoreTakenFile(std::unique_ptr<TLDFile> file);
    // A taken file that will not come back: the open files' lines that refer
    // into it (kept for undo) let go of it, then it is deleted.
    void dropTakenFile(std::unique_ptr<TLDFile> file);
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
    // releaseRenderData with the GL context made current around it.
    void releaseRenderDataInContext();
    void onEvent(TEvent* event) override;

    // The pages the lines of loaded files are stored in. Declared before the
    // files so that it is retired after them; lines still alive elsewhere by
    // then keep it until their last page comes back.
    TLinePagePool::TOwner linePages = TLinePagePool::create();
    // The open files in registration order, with the lock that guards them,
    // their names, missingFiles and the directory caches.
    TLDOpenFileList openFiles;
    // Missing-file placeholders by lower-cased name with "" separators; owned.
    TWideStringList missingFiles{true, true, false};
    // Files to reload after an outside change; not owned, each once.
    TGrowArray<TLDFile*> reloadQueue;
    // Sub-files whose BUFEXCHG visibility must be refreshed.
    TGrowArray<TLDSubFile*> fileUpdates;

    // The sub-files (state above 0, of loaded open files) that use the
    // sub-file, generation by generation, each once, and every active line
    // that makes one of them use a sub-file of the previous generation.
    void collectDependants(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& dependants,
                           TGrowArray<TLDLine*>& lines);
    // The generated parts (sub-files, state above 0, of loaded open files,
    // whose content handler makes geometry of its own) that use the
    // sub-file, however indirectly. Cheap where no such part is open: only
    // the generated parts' references are walked.
    void collectGeneratedUsers(TLDSubFile* subFile, TGrowArray<TLDSubFile*>& users);

    // Recent files and shadow libraries.
    static constexpr int maxRecentFiles = 25;
    // Moves an existing file's path to the front of recentFiles (at most
    // maxRecentFiles kept) and posts channel 24; nothing for an empty or missing path.
    void addRecentFile(const TWideString& path);
    TWideStringList recentFiles;                      // newest first
    TOwningArray<TLDShadowLibrary> shadowLibraries;   // only grows

    // Worker threads and job results (ld_library_manager_jobs.cpp).
    // The worker pool, owned: made by the constructor, stopped and deleted
    // before anything else by the destructor.
    std::unique_ptr<TLDThreadManager> threadManager;
    // Worker threads to start; 0 leaves it to the hardware. Read clamped to 0..25.
    int defThreadCount = 0;
    // Set at the end of init; colour notifications wait for it.
    std::atomic<bool> initialised{false};
    // Guards jobResults.
    std::mutex resultMutex;
    TOwningArray<TLDJobResult> jobResults;   // in posting order
    // Called under resultMutex whenever a result lands in an empty list, from
    // the posting thread: the main frame schedules a drain on the GUI thread
    // there, so a result is handled when it arrives rather than at the next
    // tick of the background timer. It must only schedule; null: none.
    std::function<void()> resultWaker;
    // GUI thread: the files announced by the batch being processed.
    TGrowArray<TLDFile*> loadedFiles;

    // Posting, from any thread. Kinds 0 to 2: nothing is added while a record
    // of the sub-file and kind is pending (that one keeps its extra).
    void postJobResult(TLDSubFile* subFile, int kind, int extra);
    // Kinds 4 and 5, 6 and 7: always appended.
    void postHeaderResult(TLDInventoryEntry* entry, int kind);
    void postGroupResult(TLDGroupSync* group, int kind);
    // Kind 3, once initialised: appended unless one is pending.
    void postNotification(int kind);
    // Sets or clears (null) the waker; a call in progress ends first.
    void setResultWaker(std::function<void()> waker);
    // The same without taking resultMutex; the caller holds it.
    void addSubFileResult(TLDSubFile* subFile, int kind, int extra);
    void addJobResult(TLDSubFile* subFile, TLDInventoryEntry* entry, TLDGroupSync* group, int kind);
    void addBackgroundResult(TLDBackgroundTask* task);
    // GUI thread: takes the task and queues its pieces on the workers; its
    // finish runs from processJobResults, then the task is deleted. A task
    // still queued when the workers stop is deleted unfinished with the manager.
    void runInBackground(std::unique_ptr<TLDBackgroundTask> task);
    // The background tasks queued and not yet finished, owned.
    std::vector<std::unique_ptr<TLDBackgroundTask>> backgroundTasks;
    // GUI thread: handles and deletes every pending result in posting order,
    // then tells the colour bin, the edit manager and the inventories what the
    // batch brought. True when the batch completed a load, queued a render
    // preparation or finished one.
    bool processJobResults();
    // Whether the workers have work queued or running, or results wait to be
    // processed, which may bring more.
    bool backgroundWorkPending();
    // GUI thread, when a header batch has finished: the inventories complete,
    // the changed ones are written to their cache files, and the part bin
    // starts its background sync (also when nothing changed).
    virtual void saveInventories();

    // ---- Library locations (ld_library_manager_locations.cpp) ----
    // The configured search paths, in search order.
    TLDSearchPathList searchPaths;
    // Opened zip archives in opening order; open until the manager goes.
    TOwningArray<TLDLibLocation> libLocations;
    // Every directory node, the search roots first; guarded by openFiles.mutex.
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
    // roots (under openFiles.mutex, which the caller must not hold). root gets the
    // location's folder, name the name relative to it ("" separators).
    bool splitFullPath(const TWideString& path, TWideString& root, TWideString& name, int& kind,
                       TLDDirCache** cache);
    bool templateLocationOf(const TWideString& path, TWideString& root, TWideString& name, int& kind,
                            TLDDirCache** cache) const;
    // The path relative to the root whose folder holds it ("/" kept); false
    // (out emptied) when the deepest node holding it is no root. Takes openFiles.mutex.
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
    // Writes the search order to the log; takes openFiles.mutex.
    void logSearchOrder(TLogContext* log);
    // The shadow library for a search path's shadow text, made when needed;
    // -1 for an empty text.
    int addShadowLibrary(const TLDSearchPath& searchPath, const TWideString& text);
    // The first shadow library whose folder is exactly the text, -1 when none.
    int findShadowLibrary(const TWideString& text) const;
    // The installation's default shadow archive in the user's shadow folder;
    // empty without one.
    static TWideString defaultShadowArchive();
    // The shadow library of the default shadow archive when a search path
    // uses it (the user named no shadow source of their own); null otherwise.
    TLDShadowLibrary* findDefaultShadowLibrary() const;
    // The program makes the default shadow archive itself (set before init):
    // the search paths are offered it also while it does not exist yet.
    bool generatesDefaultShadow = false;

    // ---- Textures and embedded images (ld_library_manager_textures.cpp) ----
    // One cache for library images and "!DATA" images: one texture per image
    // and wrap mode pair. The cache and the holders share each texture, so a
    // texture released here stays a valid (empty) object for a holder that
    // still has it; holders fetch again when texturesReleased changed.

    // The texture of a "!DATA" image sub-file, made on first use (a 128 x 128
    // placeholder linked to the sub-file when its content is no usable PNG);
    // null for no sub-file, one that is no data block or while no texture
    // maker is installed. Any thread.
    std::shared_ptr<TGLTexture> getDataTexture(TLDSubFile* subFile, bool repeatS, bool repeatT);
    // The texture of an image file on disk or in an opened archive, made on
    // first use (a placeholder named after the path when it cannot be read);
    // null for an empty path or while no texture maker is installed. Any thread.
    std::shared_ptr<TGLTexture> getFileTexture(const TWideString& path, bool repeatS, bool repeatT);
    // The image file of a TEXMAP texture name: "textures\" + name, then the
    // name, looked up from the referring sub-file as references are; empty,
    // with the error "Could not locate texture "%s".", when neither is a file.
    // Names that lead out of the folders looked in are not looked up.
    TWideString findTextureFile(const TWideString& name, TLDSubFile* refSubFile);
    // One lookup of a library-relative name ("\" or "/" separators) from the
    // referring sub-file's folder and the library roots: the full file name
    // ("/" separators), empty when no file of that name is found.
    TWideString locateFile(const TWideString& name, TLDSubFile* refSubFile);
    // Drops the textures made from the data sub-file; channel 29 with their
    // list when there were any.
    void releaseDataTextures(TLDSubFile* subFile);
    // Drops every texture (channel 29 when there were any).
    void freeTextures();
    // Notes a changed texture file for reloadChangedTextures; true when it was new.
    bool addChangedTexture(const TWideString& path);
    // Gives the textures of the noted files new images read from disk (their
    // pointers stay); channel 29 with the reloaded textures.
    void reloadChangedTextures();
    // Idle tick: hands the folders of the texture files read since to the file monitor.
    void watchNewTextures();
    // Whether the path is the image file of a cached texture and changed on
    // disk since it was read.
    bool isChangedTextureImage(const TWideString& path);
    // Deletes the GL objects of every texture (context current); they are
    // made again when next drawn.
    void releaseTextureGLData();
    // Whether embedding may read the file: it lies below the document's
    // folder (may be empty), a library root or a search path folder.
    bool isEmbeddableSource(const TWideString& path, const TWideString& documentFolder);

    std::vector<TLDCachedTexture> textures;   // in creation order
    // Guards textures, texturesToWatch and texturesToReload; never held
    // together with another lock.
    std::mutex textureMutex;
    // Grows with every texture released or reloaded.
    std::atomic<int> texturesReleased{0};
    TWideStringList texturesToWatch;    // folders with "/", each once
    TWideStringList texturesToReload;   // full file names, each once

    // ---- Library settings, their menu and the clean-up templates ----
    // (ld_library_manager_settings.cpp, ld_library_manager_menu.cpp,
    // ld_library_manager_templates.cpp)
    // Settings of the "LDraw" group besides those above; option values are
    // indexes into the vocabulary's name tables.
    int transparencyMethod = 1;                 // transparencyMethodNames
    bool doTwoSidedTrans = false;
    int drawEdges = 1;                          // edgeDrawNames
    int drawConEdges = 1;                       // edgeDrawNames
    int conEdgesRenderMethod = 1;               // conEdgeMethodNames
    bool useStaticEdgeCol = false;
    int aaKind = 1;                             // antiAliasNames; environment default
    TVec4f staticEdgeCol{0.3f, 0.3f, 0.3f, 1.0f};
    int selectionIndicationMethod = 1;          // selectionIndicationNames
    bool useLighting = true;
    bool useBFC = true;
    bool useTextures = true;
    double edgeMaxVisEditScrWidthMul = 3.5;
    double edgeMaxVisPartBinScrWidthMul = 7.0;
    bool reportMissing = false;
    int vertexProcessingMode = 2;               // vertexProcessingNames
    int vpmPotVCntWarn = 250000;
    int vpmPotVCntAutoDisable = 2500000;
    int vpmPotVCntLimit = 5000000;
    bool checkHisFiles = true;                  // only recent files that exist are read back
    TWideStringList themeNames;                 // "themeNames"
    // The library actions (ids 20000 to 20022), made by the shell.
    TLDLibraryActions actions;
    // Named file clean-up templates and the index of the default one (-1: none).
    TCleanupTemplateList cleanUpTemplates;
    int currentCleanUpTemplate = -1;

    // Reads or writes every library setting of main.cfg.
    void settingsIO(TIniFile& file, bool load);
    // Offers the key event to the library actions.
    void handleHotKey(TInputEvent& event);
    // Posts channel 27 with the setting number.
    void postSettingChanged(int setting);
    // Whether the renderer can draw conditional edges that way.
    bool isConEdgeMethodAvailable(int method) const;
    // An unavailable method switches conditional edges off altogether.
    void validateConEdgeMethod();
    // False when the method is the current one or unavailable; else sets it
    // and posts setting 7.
    bool setConEdgeMethod(int method);
    // The next (step above 0) or previous available method; false when there is none.
    bool cycleConEdgeMethod(int step);
    bool isMSAAAvailable() const;
    // False when the kind is current or unavailable; else sets it and posts setting 9.
    bool setAAKind(int kind);
    bool cycleAAKind(int step);
    // The multisample count the renderer uses for the anti-alias kind.
    int getAASampleCount(int kind) const;
    // The (negative) distance beyond which edges are not drawn in a view of
    // that width: the editors' or the part bin's multiplier.
    int calcEdgeMaxVisDist(int screenWidth, bool forPartBin) const;
    // The clean-up template store. Names are unique ignoring case.
    // The name of the template whose record it is; empty when none is.
    TWideString getCleanUpTemplateName(const TFileCleanupTemplate* record) const;
    // False for an empty name, an index outside the list or a name another
    // template has.
    bool renameCleanUpTemplate(int index, const TWideString& newName);
    // Adds every name, in list order, through out's own add.
    void copyCleanUpTemplateNames(TWideStringList& out, bool withRecords) const;
    // Overwrites the options of the template of that name (keeping its
    // spelling) or appends a copy under the name; answers its index.
    int storeCleanUpTemplate(const TWideString& name, const TFileCleanupTemplate& record);
    // The default keeps naming the same template, or none when it is deleted.
    void deleteCleanUpTemplate(int index);
    void clearCleanUpTemplates();
    // An index outside the list means no default.
    void setDefaultCleanUpTemplate(int index);
    // The default template's record; null when there is none.
    const TFileCleanupTemplate* getDefaultCleanUpTemplate() const;

    // ---- Shadow library clean-up and archive checks (ld_shadow_cleanup.cpp) ----
    // One clean-up run with those options: loads the library file of every
    // folder shadow file, validates each, rewrites the CONTRIBUTING.md tables
    // when asked and shows the results. Always true.
    bool runShadowCleanup(const TShadowCleanupOptions& options);
    // A message of the results picked: the sub-file's session becomes current
    // (made when needed); a sub-file no longer open gets the out-of-date notice.
    void openPickedSubFile(TLDSubFile* subFile);
    // Whether the archive is open and holds a "p" or "parts" folder; an archive
    // not registered is opened for the test only.
    bool isValidLibLocation(const TWideString& path);

private:
    // One batch of processJobResults; announcedFiles tells whether the editor
    // was told of loaded files, which may have posted further results.
    bool processJobBatch(bool& announcedFiles);

    // Caller holds resultMutex: appends the result, waking the drain when the
    // list was empty.
    void appendResult(std::unique_ptr<TLDJobResult> result);
    // Queues the load of a file just registered; answers its main sub-file.
    TLDSubFile* queueNewFile(TLDFile* file);
    // Caller holds the files lock: registers a file made for a name or path
    // (still to be loaded when loading is set); answers it.
    TLDFile* addOpenFileLocked(std::unique_ptr<TLDFile> file, bool loading);
    // Detaches the references of the remaining open files into the closed
    // files and drops the meshes built on them; answers the sub-files whose
    // references were detached.
    TGrowArray<TLDSubFile*> detachDependants(const TGrowArray<TLDFile*>& closed);
    // Attaches a reload handler to the notice when an open file changed on disk.
    void claimFileChange(TFileChangeNotice* notice);
    // Drops what the changed library setting invalidates and redraws.
    void onLibrarySettingChanged(int setting);
    // The clean-up templates and the name of the default one in main.cfg.
    void cleanUpTemplatesIO(TIniFile& file, TIniKeyList& keys, bool load);
};

// The process-wide library manager: set by the start-up sequence once the
// manager is built, reset to null by the shutdown sequence; null while none exists.
extern TLDLibraryManager* libMan;
