#pragma once
// TLDFile: one LDraw file known to the program (a model or part on disk, a file
// of a library location, a new unsaved file or a placeholder for a name nobody
// holds). It owns one array of all its lines in file order and the sub-files
// that slice that array; every change of the lines goes through the editing
// operations below, which keep the slices consistent.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/file_utils.h"
#include "base/grow_array.h"
#include "base/wide_string.h"
#include "ldraw/documents/ld_line_list.h"
#include "ldraw/documents/ld_sub_file_list.h"
#include "ldraw/lines/line_correction.h"

class TEvent;
class TLDDirCache;
class TLDLine;
class TLDOpenFileList;
class TLDRefAnswers;
class TLineArena;
class TLDShadowLibrary;
class TFileCleanupTemplate;
class TLDSubFile;
class TLogContext;
class TLogFileSection;
class TMutationList;
class TWideStringList;
class TShadowHeaderCfg;
struct TSubFileHeaderProps;

// Library location kinds of a file (the code names are libraryLocationNames).
enum TLDLocationKind : int {
    lkNormal = 0,           // any file outside the library
    lkOffLibPrims = 1,
    lkOffLibParts = 2,
    lkUnOffLibPrims = 3,
    lkUnOffLibParts = 4,
    lkUsrSrc = 5,
    lkDefTemplate = 6,
    lkUsrTemplate = 7,
    lkDonors = 8
};

// Kinds 1 to 4 and 8 are library locations, 6 and 7 template locations.
bool isLibraryLocation(int locationKind);
bool isTemplateLocation(int locationKind);
// The official parts and primitives folders.
bool isOfficialLocation(int locationKind);

class TLDFile {
public:
    // A file with a path: the path is split into folder and file name. A new
    // file (isNew) starts loaded and unsaved with a ready main sub-file of
    // newKind; any other file gets a main sub-file in state 0 to be loaded.
    TLDFile(const TWideString& fullPath, const TWideString& libName, int locationKind, int newKind,
            bool isNew, bool headerOnly = false, const TSubFileHeaderProps* headerProps = nullptr,
            TLDDirCache* dirCache = nullptr);
    // A placeholder for a name nobody holds, or a scratch file: the name is kept
    // as given; the main sub-file of the kind is missing (state 5).
    TLDFile(const TWideString& name, int kind);
    TLDFile(const TLDFile&) = delete;
    TLDFile& operator=(const TLDFile&) = delete;
    ~TLDFile();

    // ---- Sub-files and classification ----

    // First sub-file of that name ignoring case (A-Z only); on a hit the caller's
    // text takes the stored spelling. Null when none.
    TLDSubFile* findSubFile(TWideString& name) const;
    // False when a sub-file other than except has that name (ignoring case).
    bool isSubFileNameFree(const TWideString& name, const TLDSubFile* except) const;
    // The sub-file belongs to this file and the file has more than one.
    bool hasOtherSubFiles(const TLDSubFile* subFile) const;
    // The shadow location of the file's directory node; null without one.
    TLDShadowLibrary* getShadowLocation() const;
    // True while any sub-file is loading (0) or being prepared (2).
    bool isBusy() const;
    // True when any sub-file is held by an editing session.
    bool isInSession() const;
    // Whether the file or its shadow file changed on disk since the last load
    // or save: its stamp now differs from the one recorded then.
    bool isChangedOnDisk(bool checkMain, bool checkShadow) const;
    // fileStamp and shadowStamp from the disk.
    void updateFileStamps();
    // Hands a library event to every line while the file is loaded.
    void forwardEvent(TEvent* event);
    // Tells every line to stop listening (before a reload).
    void stopListening();

    // ---- Change bookkeeping ----

    // Without a line: mainChanged and needsSave; with a line: onLineChanged.
    void markLineChanged(TLDLine* line);
    // The library's reaction to a changed meta line, the sub-file's mirror and
    // hints caches dropped, then the change flag of the line's area and, for a
    // line changed by editing, needsSave.
    void onLineChanged(TLDLine* line);
    // One more line corrected by parsing, of the kind (TLineCorrection);
    // counted while the file loads.
    void noteCorrection(int what);
    // The corrections counted since the last load, as the lines of a notice
    // ("%i %s" per kind), and the count set back to none; false when there
    // were none.
    bool takeLoadCorrections(TWideString& out);
    // Every reference line to the sub-file (every one for null) resolves again.
    void reresolveRefs(TLDSubFile* subFile);
    // Marks every active line after the shadow marker removed.
    void clearShadowContent();
    // On the GUI thread after the load job: loaded, lines listening, load states settled.
    void finishLoad();
    // freeRenderData(false) on every sub-file.
    void freeRenderData();

    // ---- References, dependencies and change propagation ----

    // Moves or renames the file: the names of every sub-file follow; with
    // notify the library name and every reference are resolved again and the
    // rename is announced (channel 20). Nothing for the same path.
    void setPath(const TWideString& fullPath, bool notify);
    // The part of setPath that changes the file itself: the names, the name
    // lines, the change flags; the file watch is dropped. False (nothing
    // done) for the same path.
    bool movePath(const TWideString& fullPath);
    // The part of setPath that follows the path: the library name, every
    // reference resolved again and the missing ones retried.
    void resolveForPath();
    // The last part of setPath: the file watch taken up and the rename
    // announced.
    void announcePath(int oldLocationKind);
    // Every reference line whose sub-file is missing resolves its name again.
    void retryMissingRefs();
    // The library name of the file's path, empty outside the library locations.
    void refreshLibName();
    // contentChanged(notify, true) on every sub-file.
    void contentChangedAll(bool notify);
    // discardMesh on every sub-file.
    void discardAllMeshes();
    // The other sub-files' TEXMAP lines that use the data sub-file take the
    // new name; a changed sub-file that was prepared drops its render data.
    void dropRenderDataOfUsers(TLDSubFile* dataSubFile, const TWideString& newName);
    // animationUpdate(reprepare, false) on every ready sub-file; true only when
    // every sub-file was ready and every update succeeded.
    bool applyAnimationUpdate(bool reprepare);
    // The active lines of the user content of every sub-file that use one of
    // the targets, in order.
    void collectRefsTo(const TGrowArray<TLDSubFile*>& targets, TGrowArray<TLDLine*>& out) const;
    // The sub-files in order (the list is emptied first).
    void copySubFileList(TGrowArray<TLDSubFile*>& list) const;
    // TLDSubFile::remapRefs on every sub-file; answers the lines concerned.
    int remapRefs(const TGrowArray<TLDSubFile*>& oldTargets, const TGrowArray<TLDSubFile*>& newTargets,
                  const TWideStringList& textureNames, const TGrowArray<TLDSubFile*>& textureTargets,
                  TMutationList* mutations);
    // Whether a sub-file uses one of another file with unsaved changes; with
    // a list, every such sub-file is added and the answer is whether it grew.
    bool hasUnsavedDeps(TGrowArray<TLDSubFile*>* list);
    // TLDSubFile::releaseRefsTo on every sub-file; with byFile the sub-files
    // kept for undo forget those references too (without becoming users).
    void releaseRefsTo(const TGrowArray<TLDFile*>& files, const TGrowArray<TLDSubFile*>& subFiles,
                       TGrowArray<TLDSubFile*>& users, bool byFile);

    // ---- Line editing (sub-file indices unless said otherwise) ----

    // Inserts the line into its owner sub-file at the index (outside 0..count:
    // appended); with changed its text is cleared so it is written from its
    // fields. Answers the index used.
    int insertLine(TLDLine* line, int index, bool changed);
    // Inserts behind another line of the owner sub-file (without one at the
    // start or the end).
    void addLineAfter(TLDLine* line, TLDLine* after, bool changed, bool atStart);
    // Inserts in front of another line of the owner sub-file (without one at index 0).
    void addLineBefore(TLDLine* line, TLDLine* before, bool changed);
    // Puts the line into the file array at a file index; raw skips every
    // sub-file update (bulk builders set the slices themselves). Answers the
    // file index used.
    int insertLineAt(int fileIndex, TLDLine* line, bool raw);
    // insertLineAt at the sub-file index without clamping or change counting.
    int insertLineInSubFile(TLDSubFile* subFile, int index, TLDLine* line);
    // Takes the sub-file's lines first..last out of the array (not deleted).
    void removeLines(TLDSubFile* subFile, int first, int last);
    // Moves a line of the sub-file so that it ends in front of the line at `to`.
    void moveLine(TLDSubFile* subFile, int from, int to);
    // Moves the line at `from` to `to` (from < to), the lines between one place forward.
    void moveLineInSubFile(TLDSubFile* subFile, int from, int to);
    // Turns the file into an MPD document (once).
    void makeMPD();
    // Turns an MPD document whose main sub-file is its only one back into a
    // plain file; unless kept, the main FILE line is removed (kept for undo,
    // and answered for restoreMPD) and the main sub-file takes the file's
    // name again. False, nothing done, for a plain file or one with other
    // sub-files.
    bool dropMPD(bool keepFileLine, TLDLine*& removedFileLine);
    // Takes dropMPD back with the FILE line it removed, if any.
    void restoreMPD(TLDLine* mainFileLine);

    // ---- Saving ----

    // Save result codes: the notice the caller shows (none for saveNothingLeft).
    static constexpr int saveMainInArchive = 11;    // main content inside a zip archive, not written
    static constexpr int saveShadowUnsaved = 12;    // shadow content not written, or its old file not deleted
    static constexpr int saveBothUnsaved = 13;
    static constexpr int saveNothingLeft = 16;
    // Writes the changed main content to folder + fileName and the changed shadow
    // content to shadowPath (deleting a shadow file left without useful lines).
    // False when a write failed (errorText, when given, says which file and
    // the system's reason; every flag stays). Content in an archive cannot be written: its change flags
    // stay set and resultCode (when given) names it.
    bool save(bool addToRecentFiles, TWideString* errorText, int* resultCode);
    // save under a new path (save as): the file keeps the new path only when
    // the write succeeded; a failed one leaves the path, the change flags and
    // the lines' change states as they were, and nothing is announced.
    // adjust, when given, is called with true once the file has the new path
    // (changes the copy's content should carry), and with false after a
    // failed write, to take them back.
    bool saveAs(const TWideString& fullPath, bool addToRecentFiles, TWideString* errorText, int* resultCode,
                const std::function<void(bool)>& adjust = {});
    // Empties the list, then adds the saved text of every written line of the
    // main content, or of the shadow content (the lines after the marker).
    void collectSaveLines(TWideStringList& list, bool shadowPart) const;
    // Whether the shadow content holds an active line worth a shadow file: any
    // line but empty lines, plain comments, "Author:", !LICENSE and !HISTORY.
    bool hasUsefulShadowContent() const;
    // Removes, in place and in order, every file without a change to save.
    static void keepChangedFiles(TGrowArray<TLDFile*>& files);

    // ---- Shadow header and shadow saving ----
    // generateShadowHeader of the main sub-file.
    void generateShadowHeader(const TShadowHeaderCfg& cfg);
    // Writes only the shadow content, as save does; the main content and its
    // flags are left as they are. False when the write failed.
    bool saveShadowContent(TWideString* errorText);

    // ---- Sub-file management ----

    // Moves the sub-file's block to the front and makes it the main sub-file;
    // false for a sub-file of another file or the main one itself.
    bool setMainSubFile(TLDSubFile* subFile);
    // Takes the sub-file out of the document (its lines removed, kept for
    // undo); false for a foreign sub-file or the only one.
    bool deleteSubFile(TLDSubFile* subFile);
    // Puts a sub-file deleteSubFile took out back in its place, the listed
    // lines of it active again; references by its name find it again. False
    // when it is no deleted sub-file of this file.
    bool restoreSubFile(TLDSubFile* subFile, const TGrowArray<TLDLine*>& activeLines);
    // Clean-up modes of removeUnusedSubFiles.
    static constexpr int removeNotUsedByMain = 1;
    static constexpr int removeUnusedEmbeddedParts = 2;
    static constexpr int removeEmbeddedParts = 3;
    // Deletes the sub-files the mode names; answers how many.
    int removeUnusedSubFiles(int mode);
    // Moves the sub-file into a new file of its own (references follow it);
    // null when it could not be taken out.
    TLDSubFile* detachSubFile(TLDSubFile* subFile);
    // Writes each sub-file (a model's lines, a data block's bytes) as a file
    // inside the folder, named by the name of the same index (references
    // between them name the new files). A name that would lead outside the
    // folder is refused with a log line (see makeDetachPath); sub-folders it
    // names are made. Written sub-files go to written; the caller removes
    // them. False when nothing could be tried.
    bool detachSubFilesToFiles(const TGrowArray<TLDSubFile*>& subFiles, const TWideString& folder,
                               const TWideStringList& names, TGrowArray<TLDSubFile*>& written);
    // The path inside the folder that a sub-file name becomes: "\" is read as
    // "/" and the folders the name holds are kept. False with a message for an
    // empty name, one that is absolute, holds a drive, "..", ":", "?", "*" or
    // a control character, ends in a folder, or leads outside the folder
    // through a link.
    static bool makeDetachPath(const TWideString& folder, const TWideString& name, TWideString& path,
                               TWideString& message);
    // Writes the data sub-file's bytes to the path (nothing for an empty path),
    // points the texture maps of the other sub-files that used it at the
    // written file and deletes it from the document. False, with errorText set
    // when the user should be told, when it is no data sub-file of this file,
    // the path's name is no plain file name, the user keeps an existing file
    // or the write failed; the sub-file then stays.
    bool detachDataSubFile(TLDSubFile* subFile, const TWideString& path, TWideString& errorText);

    // ---- Loading ----

    // Reads the file (only its leading comment and meta lines for a header-only
    // file), appends the lines of its shadow file when shadow files are in use,
    // splits the lines into sub-files and resolves their references. Runs
    // where the file's sub-files are still loading; answers readOk. The lines
    // are stored in arena when given (a worker's, filled across its loads),
    // else in an arena of the load's own.
    bool load(TLineArena* arena = nullptr);
    // Creates, parses and appends the line of one text line; false only for a
    // shadow line that may not stand in shadow content (it is kept, ignored).
    // rest: scratch for the line's text behind its type, one string for all
    // the lines of a file.
    bool textToLine(TLogFileSection* logSection, const TWideString& text, bool inShadow, TLineArena* arena,
                    TWideString& rest);
    // Divides the lines into MPD blocks (repairing or ignoring misplaced FILE,
    // NOFILE and GENERATED lines) and makes and processes a sub-file per block.
    void splitMPD(TLogFileSection* logSection);
    // Makes the sub-file of one block (the main sub-file while reuseMain is
    // set, which clears it) and hands it the block's lines; nothing for a
    // dropped block (first line below 0).
    void attachBlock(int firstLineIndex, int count, bool& reuseMain, bool ready);
    // A new, empty MPD sub-file of kind 0 model, 1 part or 2 data with a unique
    // name made from the base name; null for a file that may not get one.
    TLDSubFile* addNewMPDSubFileCore(int kind, const TWideString& baseName, bool tryPlainFirst,
                                     const TSubFileHeaderProps* headerProps, bool keepState);
    // The first of base + extension (when trying it first), base + "-1" +
    // extension, base + "-2" + extension ... (without the dash with useDash
    // off) that no sub-file of the file uses.
    void makeUniqueSubFileName(const TWideString& base, const TWideString& extension, bool tryPlainFirst,
                               bool useDash, TWideString& out) const;
    // Processes, resolves and settles the listed sub-files from the first
    // position on (sub-files added by import, duplication or paste) and opens a
    // session for those that want one.
    void processAddedSubFiles(const TGrowArray<TLDSubFile*>& added, int first, TLogFileSection* logSection);

    // ---- Embedding ----

    // Copies of the sources (sub-files of other files) become MPD sub-files of
    // this document, the prefix in front of the last component of each name;
    // references among the sources follow their copies. False, with nothing
    // changed, for a file that cannot take them.
    bool embedSubFiles(const TGrowArray<TLDSubFile*>& sources, TGrowArray<TLDSubFile*>& newSubFiles,
                       const TWideString& prefix);
    // Each file becomes a !DATA sub-file named prefix + its file name; false
    // at the first file that cannot be read.
    bool embedDataFiles(const TWideStringList& paths, TGrowArray<TLDSubFile*>& newSubFiles,
                        const TWideString& prefix);
    // Whether embedding may add sub-files to this file (logs the refusal).
    bool canEmbedInto() const;
    // The bytes of the file (from its library archive when it lies in one)
    // into the data sub-file; false when they could not be read or taken.
    bool readDataInto(TLDSubFile* subFile, const TWideString& path);

    // ---- File clean-up ----

    // Tidies the whole document with the template's options: redirects
    // replaced, unused sub-files deleted, used library parts and their
    // textures embedded, MPD sub-files renamed by prefix, headers rewritten.
    // Records no undo steps; false only for a file that is not loaded.
    bool cleanUp(const TFileCleanupTemplate& options);
    // What cleanUp with the options would do, one line a change, for the
    // user to see before it runs; empty when it would change nothing that
    // can be told ahead.
    void describeCleanUp(const TFileCleanupTemplate& options, TWideStringList& out) const;

    // ---- Sub-file name prefix ----

    // The longest prefix of at least minLength characters that the base names
    // of at least minItems sub-files share (empty with one sub-file); false
    // only for a file that is not loaded (out unchanged) or without such a prefix.
    bool getCommonNamePrefix(TWideString& out, int minItems, int minLength) const;

    // ---- Builders for files put together in memory ----

    // Appends a new sub-file (owned) that starts at the end of the line array;
    // its kind is unknown, its state ready.
    TLDSubFile* addSubFile(const TWideString& name);
    // Appends a line to the last sub-file; the line takes that sub-file.
    void appendLine(TLDLine* line);
    // Parses every text into a line object and appends it; lines left
    // corrected set mainChanged.
    void loadLines(const TWideString* texts, int count, TLogContext* log);
    // Every line as saved (its text as written, change state 0); flags cleared.
    void commitSave();

    // ---- Names and paths ----
    // Runs a write of the file's folder, file name, library name, the names of
    // its sub-files or its sub-file list: under the lock of the open-file list
    // while the file is registered (lookups on worker threads read them), at
    // once otherwise. The write must not register or rename another file.
    void writeNames(const std::function<void()>& change);
    // A copy of one of those names taken under the same lock, for the GUI
    // thread while a worker may still be loading the file.
    TWideString readName(const TWideString& name) const;

    // ---- Fields, in declaration order ----
    TWideString folder;        // with a trailing "/"; empty without a path
    TWideString fileName;      // last component of the path
    TWideString shadowPath;    // the shadow file in the shadow location; empty when none
    int locationKind = lkNormal;
    TLDDirCache* dirCache = nullptr;   // directory node the file was found in; not owned
    TWideString libName;       // library-relative name with "\"; empty outside the library
    bool loaded = false;       // content present
    bool isPlaceholder = false;
    bool readOk = true;
    bool headerOnly = false;   // temporary object of an inventory header read
    bool fileWatched = false;  // its disk paths are on the file monitor
    bool mainChanged = false;
    bool shadowChanged = false;
    bool needsSave = false;    // an edit (not only a parse correction) is unsaved
    // Lines corrected by parsing in the last load, per TLineCorrection.
    int corrections[lcCount] = {};
    bool countingCorrections = false;   // while load runs
    bool isMPD = false;
    // The problems of the last load: lines that could not be used, names
    // that lead out of the library, references cut as circular. Counted by
    // the loading worker and by the dependency checks on the GUI thread,
    // which may find a cycle only once the file is drawn.
    std::atomic<int> loadProblems{0};
    int loadProblemsTold = 0;        // how many of them the user was told of
    // Set once the document is edited: a problem found after that is none
    // of the load's.
    bool loadReportClosed = false;
    // The disk stamps of folder + fileName and of shadowPath as the last load
    // read them or the last save left them; empty for content in a zip
    // archive, for a file without a shadow file in a folder, and for a file
    // given a new path.
    TFileStamp fileStamp;
    TFileStamp shadowStamp;
    TLDLineList lines;
    TLDSubFileList subFiles;                 // element 0 is the main sub-file
    std::vector<std::unique_ptr<TLDSubFile>> deletedSubFiles;   // removed by editing, kept for undo
    TLDLine* shadowMarker = nullptr;         // every line after it is shadow content
    // The list that holds the file while it is open; set and cleared by that list.
    TLDOpenFileList* openList = nullptr;
    // While load resolves the references of the sub-files: the library's
    // answers so far, owned by load; null otherwise.
    TLDRefAnswers* refAnswers = nullptr;

private:
    // The slices of the deleted sub-files starting at or behind the file
    // index move by delta lines.
    void shiftDeletedSubFiles(int at, int delta);
    // The main sub-file's names follow its FILE line, or the file's name
    // without one, and the new name is announced.
    void followMainName();
    // The end of a save: the written content's lines clean and its flags cleared;
    // content that stayed unsaved keeps both.
    void finishSave(bool mainUnsaved, bool shadowUnsaved);
    // Creates and appends the main sub-file of a new, placeholder or to-be-loaded file.
    void createMainSubFile(int kind, const TSubFileHeaderProps* headerProps);
    // Loading: appends the shadow marker and, when the shadow file can be read
    // and every own line may be combined with it, the shadow file's lines.
    void appendShadowLines(TLogFileSection* logSection, TWideStringList& text);
    // The stamps the disk has now for folder + fileName and for shadowPath,
    // empty where fileStamp and shadowStamp stay empty.
    TFileStamp mainDiskStamp() const;
    TFileStamp shadowDiskStamp() const;
};
