#pragma once
// TLDSubFile: one model, part, data block or generated part of a TLDFile: a
// slice (first line, count) of the file's line array with the state derived
// from it. A sub-file never owns or frees lines.
#include <atomic>
#include <cstdint>
#include <memory>

#include <vector>

#include "base/bounding_box.h"
#include "base/grow_array.h"
#include "base/wide_string.h"
#include "ldraw/documents/flat_ref.h"
#include "ldraw/documents/ld_model_stats.h"
#include "ldraw/documents/ld_sub_file_header_info.h"
#include "ldraw/documents/ld_sub_file_list.h"
#include "ldraw/documents/rotated_box_cache.h"
#include "ldraw/documents/sub_file_snap_info.h"

class TByteBuffer;
class TContentHandler;
class TDependencySink;
class TEditManagerSession;
class THistoryList;
class TLDDataChunkMetaLine;
class TLDFile;
class TLDFileTypeInfo;
class TLDLine;
class TLDrawColor;
class TLDRenderWalk;
class TLinePath;
class TLogContext;
class TLogFileSection;
class TMirrorInfo;
class TMissingDepsList;
class TMutationList;
class TMatrix;
class TLDrawColorRef;
class TPickRay;
class TPickRegion;
class TPartUsageList;
class TPlacedLineList;
class TRenderData;
class TTexMapProjection;
class TVNKContentMetaLine;
class TWideStringList;
struct TShadowCleanupOptions;
class TShadowHeaderCfg;
struct TShadowValidationCounters;
struct TSubFileHeaderProps;

// The deepest nesting of references the check of a tree keeps: real models
// nest a few dozen levels, and a reference that would nest deeper is cut like
// one that closes a cycle, so that no walk over a checked tree descends as
// deep as a file chooses.
constexpr int maxRefDepth = 256;

// Load states.
enum TLDSubFileState : int {
    sfLoading = 0,       // queued or being read; the file belongs to its worker
    sfLoaded = 1,        // render preparation still needed
    sfPrepping = 2,      // render preparation requested or running
    sfPrepFailed = 3,
    sfReadFail = 4,
    sfMissing = 5,       // placeholder for a name nobody holds
    sfReady = 6
};

// Kinds, given at construction.
enum TLDSubFileKind : int {
    skModel = 0, skPart = 1, skData = 2, skPath = 3, skSpring = 4, skUnknown = 5
};

// Levels (getLevel) and session edit levels; slNone where a level is asked and
// there is none.
enum TLDSubFileLevel : int {
    slModel = 0, slPart = 1, slData = 2, slPath = 3, slSpring = 4, slNone = 5
};

// Render modes (set by the processing after load).
enum TLDRenderMode : int {
    rmUnknown = 0,
    rmData = 1,          // not drawn
    rmRefs = 2,          // drawn through its references
    rmSubPartMesh = 3,   // prepared mesh of a sub-part or primitive
    rmPartMesh = 4       // prepared mesh of a part
};

// BFC certification found by the processing.
enum TLDBfcStatus : int { bfcNone = 0, bfcCcw = 1, bfcCw = 2 };

// Resolved mirror information: the governing MIRROR_INFO line, the single
// referenced sub-file followed, the redirection target followed and whether
// a mirrored reference was passed.
struct TLDMirrorInfoCache {
    TLDLine* mirrorLine = nullptr;
    TLDSubFile* target = nullptr;
    TLDSubFile* redirection = nullptr;
    bool mirrored = false;
};

// The governing HINTS line and the sub-file that holds it.
struct TLDHintsCache {
    TLDSubFile* owner = nullptr;
    TLDLine* hintsLine = nullptr;
};

class TLDSubFile {
public:
    TLDSubFile(TLDFile* file, bool isNew, int state, int kind, int renderMode,
               const TSubFileHeaderProps* headerProps);
    TLDSubFile(const TLDSubFile&) = delete;
    TLDSubFile& operator=(const TLDSubFile&) = delete;
    // Frees the caches, the content handler and the render data; the lines stay
    // with the file.
    ~TLDSubFile();

    // ---- Lines ----

    // The line at a slice index; null outside 0..lineCount-1.
    TLDLine* getLine(int index) const;
    // End (exclusive, or inclusive of the GENERATED line) of the user content:
    // the content handler's GENERATED line when it is bound to one, else lineCount.
    int getUserContentEnd(bool inclusive = false) const;
    // Gives every line of the slice its index; a changed meta line marks the
    // header info dirty.
    void renumberLines(const TLDLine* changedLine);
    // A line was inserted into the file array inside this slice.
    void onLineInserted(int fileLineIndex, TLDLine* line);
    // Lines were taken out of this slice.
    void onLinesRemoved(int count);
    // How many times line objects have left a sub-file, deleted or replaced
    // by other objects, in any file and on any thread (noteLinesGone counts
    // one; the library manager keeps the count): whoever keeps pointers to
    // the lines it shows takes them anew when the count moved on since it
    // looked, without asking the lines it held.
    static unsigned linesGoneCount();
    static void noteLinesGone();

    // Resolves the reference of every active reference-like line again while
    // loading (only the user content of generated parts); lines are numbered
    // from the file start with fileLineNumbers.
    void resolveRefs(TLogFileSection* logSection, bool fileLineNumbers);
    // Moves every GROUP_NXT meta right in front of the line it applies to; a
    // meta that applies to no later line is marked removed.
    void fixGroupNxtPlacement();
    // The two visibility bits of every line of the user content with respect
    // to BUFEXCHG buffers; with post, channel 8 when any bit changed.
    void updateBufExchgVisibility(const TLDLine* stepLine, bool apply, bool post);
    // Adds the geometry of the active lines, through references as well (each
    // used sub-file counted once per reference; a circular one adds nothing).
    void countGeometry(int& triangles, int& quads, int& edges, int& condLines);

    // ---- Load state ----

    // The state a finished load leaves; starts the content handler listening.
    void settleLoadState();
    // Result of a render preparation: state 6 or 3.
    void setPrepResult(bool ok);
    // The render preparation job, run on a worker thread while the state is 2:
    // builds the mesh of a part-like sub-file (a model or data sub-file needs
    // none) and answers whether it succeeded (the GUI thread hands that to
    // setPrepResult).
    bool prepData();
    // Flattens this sub-file and everything it references into the mesh
    // being built: points placed by the matrix, colours 16 and 24 standing for
    // the parent colour, polygons turned to face outward where every sub-file
    // on the way has reliable winding (else the mesh loses culling), and
    // TEXMAP blocks textured with the inherited or their own projection.
    void addToRenderData(TRenderData* mesh, const TMatrix& matrix, const TLDrawColorRef& parentColour,
                         TTexMapProjection* inherited, bool invert, bool texturesActive);
    // Index of the substitute mesh drawn instead of this sub-file (0 loading,
    // 1 preparing, 2 missing, 3 read failure, 4 preparation failed), -1 for none.
    int getSubstituteRenderData() const;

    // ---- Classification ----

    int getLevel() const;
    // The level of the session's own sub-file; 5 without a session.
    int getSessionEditLevel() const;
    // Decimals written into a file (forFile) or onto the clipboard.
    int getDecimalCount(bool forFile) const;
    bool isEditable() const;
    bool isUnofficial();
    bool isOfficialPart();
    bool isUserModel() const;
    bool hasOfficialTypeLine();
    bool isSubpart();
    bool isPrimitive();
    bool isShortcut();
    bool isConfiguration();
    bool isMovedTo();
    bool qualifiesForEmbedding(const TLDFile* target, bool userModels, bool unofficial, bool official);

    // ---- Line queries (slice indices; -1 or null for not found) ----

    int findMetaLine(int metaId, bool headerOnly) const;
    int countMetaLines(int metaId, int& count, bool headerOnly) const;
    int findFirstMeta(int metaId) const;
    void findMetas(int from, int to, int metaId, TGrowArray<TLDLine*>& list, int max,
                   bool includeInactive) const;
    void findMetasInSteps(int fromStep, int toStep, int metaId, TGrowArray<TLDLine*>& list,
                          bool includeInactive);
    int countActiveMetasFrom(int metaId, int start) const;
    int getIndexAmongLike(const TLDLine* line) const;
    int getNthActiveLine(int n) const;
    int getNthLineOfType(int lineType, int n) const;
    int getNumberOf(const TLDLine* line) const;
    int getNthNumbered(int n) const;
    bool holdsShadowContent() const;
    int getShadowLineCount() const;
    TLDLine* getShadowLine(int i) const;
    bool isInShadowContent(int index) const;

    // ---- Line editing ----

    // Appends the line at the end of a step (0 or out of range: the content
    // end); -1 when the sub-file is not loaded.
    int addLine(TLDLine* line, int step, bool changed);
    // Inserts the line at an index, never in front of the FILE line.
    int insLine(int index, TLDLine* line, bool changed);
    // Append (position = step) or insert (position = index, advanced).
    int addOrInsLine(int& position, TLDLine* line, bool append, bool changed);
    // The index at which a line appended to the step goes.
    int getStepInsertIndex(int step);
    void resolveInsertStep(int& position, bool append, int& stepCounter);
    void advanceInsertStep(const TLDLine* line, int& position, bool append, int& stepCounter);
    // Places a line (or its copy) with the matrix and colour.
    bool placeLine(TLDLine* line, const TMatrix* matrix, TLDrawColor* colour, int& position,
                   bool append, int& stepCounter, TGrowArray<TLDLine*>& output, bool newOfSameKind,
                   bool& colourKept, bool copy);
    // Copies every accepted line of the list into this sub-file.
    int insertCopies(TPlacedLineList& placed, int& position, bool append, int& stepCounter,
                     TGrowArray<TLDLine*>& output, TLDLine** mainLine, bool keepAligned,
                     bool checkFlag);
    // A new type 1 line to the sub-file; null when the sub-file is not loaded.
    TLDLine* addRef(TLDSubFile* referenced, const TMatrix* matrix, TLDrawColor* colour,
                    int& position, bool append);
    // addRef for an inserted item: the new line goes to output and refAdded
    // is set; false when no line was added.
    bool addItemRef(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                    TGrowArray<TLDLine*>& output, bool& refAdded);
    // A new STEP line at a step number or line index; null when refused.
    TLDLine* addStepCore(int position, bool positionIsLineIndex);
    // Gives the sub-file a "FILE" line named "main.ldr" when it has none.
    bool ensureFileLine(bool quiet);
    void moveLine(int from, int to);
    // moveLine, refused across the shadow marker and for bad targets.
    bool moveLineChecked(TLDLine* line, int to);
    // Physical deletion (no undo).
    void deleteLine(int index, bool notify);
    void deleteLineObject(TLDLine* line, bool notify);
    void deleteGroupDefLine(TLDLine* line);
    void deleteListedLines(const TGrowArray<TLDLine*>& list, bool notify);
    void deleteTrailingEmptyLines();
    // Whether the line may be added to the sub-file; the reason goes to message.
    bool canAddLine(TLDLine* line, bool insertMode, TWideString* message, bool checkFlag);
    // First index behind the header block.
    int getHeaderEnd();

    // ---- Paste, import, templates and new lines ----

    // Whether a reference to the item may be made here (insert: a new item,
    // else replacing the item of existing lines); message (may be null) gets
    // the refusal or a warning that does not refuse.
    bool canUseSubFile(TLDSubFile* item, bool insert, TWideString* message);
    bool canPasteInto();
    // One line of LDraw text placed at the position; null when refused or not
    // active afterwards.
    TLDLine* addNewLine(const TWideString& text, int& position, bool append);
    // The paste of LDraw texts: placed lines go to output, corrected by the
    // paste options (the user's as they stand, or the plain ones); answers
    // the number of lines pasted.
    int addNewLinesOf(const TWideStringList& texts, int& position, bool append, int& stepCounter,
                      const TMatrix& workMatrix, TGrowArray<TLDLine*>& output, bool* ignoreWorkOri,
                      const TMatrix* targetMatrix, bool useUserOptions);
    // Uses a part, sub-model or template as an item at the position.
    bool insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                    int& stepCounter, TGrowArray<TLDLine*>& output, bool& cancelled, bool& refAdded);
    // Fills a fresh sub-file with copies of the template's lines and initialises it.
    void replicateLines(TLDSubFile* source);
    // New content never goes behind the shadow marker: a position there
    // becomes the marker's index in insert mode.
    void keepInFrontOfShadow(int& position, bool& append);

    // ---- Processing after load ----

    // One pass over the lines that derives the sub-file's kind, render mode,
    // BFC state, windings, inverted references, valid TEXMAP blocks, prefix
    // flags, group numbering and content handler; lines that break a rule are
    // ignored or removed with one message each. Line numbers in the messages
    // count from the file start with fileRelativeLines, else from the sub-file.
    void processLines(TLogFileSection* logSection, bool fileRelativeLines);
    // Whether the edit manager should open a session for the sub-file after a
    // load; consumeMark clears the mark of a gathered LDConfig file.
    bool wantsOwnSession(bool consumeMark);
    // The warning for a BFC statement met in BFC state 0, 1 or 3 (not certified).
    static void reportIgnoredBfcToken(int bfcState, TLogFileSection* logSection);

    // ---- Names and change propagation ----

    // Recomputes fileName, name, filePath, fullName and their sums from the
    // file, as a write of the file's names (TLDFile::writeNames).
    void updatePathDepsCore();
    // The same inside a write of names the caller is already making.
    void writePathNames();
    // Renames an MPD sub-file through its FILE line.
    void setMPDSubModelFileName(const TWideString& newName);
    // Repairs a name typed for this sub-file in place: ':', '\', '/', '?' and
    // '*' become '_', a missing extension (or a trailing dot) becomes ".dat"
    // for a part and ".ldr" otherwise, an extension is lowered (A-Z). True
    // when no other sub-file of the file has that name, ignoring case.
    bool fixSubFileName(TWideString& name) const;
    // Whether no other sub-file of the file has the name, ignoring case.
    bool isSubFileNameFree(const TWideString& name) const;
    // The one entry every change of the content goes through.
    void contentChanged(bool notify, bool dropMesh);
    // A MIRROR_INFO or HINTS meta of the sub-file changed (onDisplayInfoChanged).
    void metaInfoChanged();
    // Releases the render data and asks for a new preparation (state 1).
    void dropRenderData();
    // A line was removed (state 5) or restored by setRemoved.
    void onLineStateChanged(TLDLine* line, bool removed);
    // Called by a "Name:" line whose text no longer follows the name.
    void setSyncNameLine(bool flag);

    // ---- References, dependencies and change propagation ----

    // The reference name rules of getRefNameOf with whether the name is a
    // path; name may be null. Asked without `from`, a sub-file other than the
    // main one answers its (empty) fileName, not a path.
    void getRefName(const TLDSubFile* from, bool& isPath, TWideString* name) const;
    // getRefNameOf(this, null) with the prefix in front of its last component.
    TWideString getPrefixedRefName(const TWideString& prefix) const;
    // A proposed MPD sub-file name made usable: ':', '\', '/', '?' and '*'
    // become '_', and ".dat" (part level) or ".ldr" is added when there is no
    // extension. unique is false when another sub-file of the document has the
    // name (ignoring case). True when the name needed no change.
    bool fixMPDName(TWideString& name, bool& unique) const;
    // Puts name into the "Name:" line when that line follows the name.
    void updateNameLine();
    // Whether the sub-file is target or uses it, directly or (recursive)
    // through the sub-files it uses; false before its dependencies were
    // checked and for parts, prepared meshes, templates, missing files and data.
    bool references(const TLDSubFile* target, bool recursive);
    // Asks for the render preparation of every sub-file of the tree below that
    // is drawn from a prepared mesh and still needs one; wait blocks until the
    // workers are idle. True when no sub-file of the tree was still loading,
    // so that every one that needs a preparation has been asked for.
    bool requestPreparation(bool wait);
    // Clears the render mesh and puts the sub-file back to state 1.
    void discardMesh();
    // A MIRROR_INFO or HINTS line changed.
    void onDisplayInfoChanged();
    // Animation: a ready sub-file only (answers false otherwise).
    bool applyAnimationUpdate(bool reprepare, bool deferred);
    // reprepare releases the mesh and asks for a new one (deferred: through
    // the job results); the change is kept for the next save. Answers true.
    bool animationUpdate(bool reprepare, bool deferred);
    // Reference tree queries over the active lines of the user content.
    // Lines that use a generated part, each once (recursive: in the whole tree).
    void collectGeneratedRefs(TGrowArray<TLDLine*>& list, bool recursive);
    // Sessions of the sub-files used directly, each once.
    void collectRefSessions(TGrowArray<TEditManagerSession*>& list);
    // Sessions of the sub-files used, in line order with repeats.
    void collectRefSessionsDeep(TGrowArray<TEditManagerSession*>& list, bool recursive);
    // Files of the sub-files used directly, each once.
    void collectRefFiles(TGrowArray<TLDFile*>& list);
    // Points the lines that use oldTargets[k] at newTargets[k], and the TEXMAP
    // lines whose unresolved texture is textureNames[k] at textureTargets[k];
    // with mutations the changes become undoable records of that list instead.
    // Answers the number of lines concerned.
    int remapRefs(const TGrowArray<TLDSubFile*>& oldTargets, const TGrowArray<TLDSubFile*>& newTargets,
                  const TWideStringList& textureNames, const TGrowArray<TLDSubFile*>& textureTargets,
                  TMutationList* mutations);
    // Adds, each once, the sub-files used that belong to another file with
    // unsaved changes; without a list true at the first one.
    bool collectUnsavedDeps(TGrowArray<TLDSubFile*>* list);
    // Records every missing sub-file used, with this sub-file as its user
    // (recursive: through the sub-files used that are present).
    void collectMissingRefs(TMissingDepsList& list, bool recursive);
    // byFile: every line that uses a sub-file of files forgets it and the
    // sub-file goes to users (once); otherwise a line that uses one of
    // subFiles puts the sub-file into users. Answers whether anything was found.
    bool releaseRefsTo(const TGrowArray<TLDFile*>& files, const TGrowArray<TLDSubFile*>& subFiles,
                       TGrowArray<TLDSubFile*>& users, bool byFile);
    // The n-th (from 0) active type 1 line of the user content, or null.
    TLDLine* getNthRef(int n) const;
    // Follows the single reference of a redirection ("~Moved to", alias or
    // physical colour part), recursive through redirections it leads to: the
    // final target, the combined matrix and the colour to use. False when the
    // first reference is missing or not a plain rotation.
    bool resolveRedirect(TLDSubFile*& target, TMatrix& matrix, TLDrawColor*& colour, bool recursive);
    // Points the lines that use qualifying redirections at their targets;
    // answers the number of lines redirected.
    int replaceRedirects(bool movedTo, bool aliases, bool physicalColours);

    // ---- Header: texts, property record, canonical order, descriptive texts ----

    // Texts of the header lines; empty when the line is missing.
    TWideString getDescription();
    TWideString getNameLineText();
    TWideString getAuthorName();
    // The user name of the "Author:" line; without the line empty and an LDraw user.
    TWideString getAuthorUser(bool& userIsLDraw);
    TWideString getFileTypeText();
    // The !LDRAW_ORG record; a record of type 0 without the line.
    void getFileType(TLDFileTypeInfo& out);
    TWideString getLicense();
    TWideString getTheme();
    // The !CATEGORY text; without one (and unless explicitOnly) the first word
    // of the description behind its status prefix.
    TWideString getCategory(bool explicitOnly);
    TWideString getCmdLine();
    // The script file of the SCRIPT line; empty without one.
    TWideString getScriptFile();
    // 0 without a BFC certify line, else its certify value.
    int getBfcCertify();
    // Appends the keywords of every active !KEYWORDS line of the user content:
    // as written to current, in lower case to search; either may be null.
    void getKeywords(TWideStringList* current, TWideStringList* search, bool clear);
    // The !HELP lines of the header (active ones unless includeRemoved).
    void getHelpLines(TGrowArray<TLDLine*>& list, bool includeRemoved);
    // The texts of the active !HELP lines; the list is emptied first.
    void getHelpTexts(TWideStringList& list);
    // The !HISTORY lines of the header (active ones unless includeRemoved).
    void getHistoryLines(TGrowArray<TLDLine*>& list, bool includeRemoved);
    // Appends one entry per active !HISTORY line.
    void getHistory(THistoryList& history);
    // The active !KEYWORDS lines of the user content.
    void getKeywordsLines(TGrowArray<TLDLine*>& list);
    // Writes the record into the header lines, creating, changing and removing
    // lines; posts the header change. False for no record, a sub-file still
    // loading (unless initial) and always with initial (the constructor's call).
    bool applyHeaderProps(const TSubFileHeaderProps* props, bool initial);
    // The active empty lines of the leading header block.
    void collectHeaderEmptyLines(TGrowArray<TLDLine*>& list);
    // Moves the header lines into canonical order at the top, one empty line
    // between groups; false when there is no header line.
    bool reorderHeaderLines();
    // The sub-file's name in lists, menus and log lines.
    TWideString getListLabel(bool withMarks, bool withDescription);
    // The hint text of the sub-file with its state.
    void getStateText(const TLDSubFile* relativeTo, TWideString& out);
    // The mirror information that applies to the sub-file, as the referring
    // sub-file sees it: its own MIRROR_INFO meta, one inherited through single
    // references (resolveMirrorInfo), or the defaults. A static counterpart
    // inherited through a mirrored reference is the referenced part, named as
    // the referring sub-file names it.
    TMirrorInfo getMirrorInfo(TLDSubFile* referring);
    // Author, licence and history lines for exports; answers the list's count.
    int getCreditText(TWideStringList& list, bool clear);
    // Shows the help texts in the text view, captioned with the description.
    void showHelp();
    // After lines were moved here from another sub-file: a "Moved to" history
    // line behind the last history line among them (counted in addedCount).
    void addMovedToHistory(TGrowArray<TLDLine*>& lines, int& addedCount);
    // Resolves again every unresolved reference line of the user content.
    void resolveOpenRefs(TLogContext* log, bool includeRemoved);
    // Appends every active line that stands for an object.
    void collectObjectLines(TGrowArray<TLDLine*>& list);
    // Whether a reference to the sub-file may be replaced by its lines.
    bool isInlinable();

    // ---- Header meta line upkeep ----

    // Writes the keywords into the first !KEYWORDS line (made when missing) and
    // removes every further one; an empty list removes them all.
    void setKeywords(const TWideStringList& keywords);
    // The first active !KEYWORDS line of the content, made behind the header's
    // !CATEGORY position when there is none; all (may be null) receives every one.
    TLDLine* getKeywordsLine(TGrowArray<TLDLine*>* all);
    // The !HELP lines carry the texts in order; surplus lines are removed.
    void setHelpLines(const TWideStringList& texts);
    // The !HISTORY lines carry the entries in order; surplus lines are removed.
    void setHistory(const THistoryList& entries);
    // The SCRIPT line of the header, made (changed) behind the history lines
    // when there is none; null when the sub-file refuses the new line.
    TLDLine* getScriptLine();
    // Gives the SCRIPT line the script (without force only when it differs);
    // an empty text removes the line. False for sub-files that take no script
    // (data, generated content) and for an empty text without a SCRIPT line.
    bool setScript(const TWideString& path, bool force);
    // An active empty line at the index, inserted when missing; true when inserted.
    bool ensureEmptyLineAt(int index);
    // count active empty lines from the index on; removeSurplus removes the
    // ones directly behind them. True when anything was inserted or removed.
    bool ensureEmptyLines(int index, int count, bool removeSurplus);
    // An active empty last line, appended when missing; true when appended.
    bool ensureTrailingEmptyLine();

    // ---- Sub-file management ----

    // A copy of the sub-file: into a new file, or as a new MPD sub-file of the
    // same file; references to the k-th of detachList get newNames[k].
    TLDSubFile* duplicate(bool toNewFile, bool initialise, const TGrowArray<TLDSubFile*>* detachList,
                          const TWideStringList* newNames);
    // Models, data and generated parts outside the library may be duplicated.
    bool canDuplicate() const;
    // Points every active line that refers to from at to; answers the count.
    int retargetRefs(TLDSubFile* from, TLDSubFile* to);

    // ---- Generated content, mirror resolution, data blocks, texture targets, steps ----

    // The CONTENT line of a sub-file with a content handler: the handler's own
    // line, which replaces the one read from the file (keeping its settings and
    // place) or is inserted at the header end. Cached until the next processing.
    TVNKContentMetaLine* getContentMetaLine();
    // While the lines are processed, the read CONTENT line becomes the
    // handler's own at once; nothing is inserted when there is none.
    void adoptContentMetaLine();
    // The CONTENT line at the index as the handler's own class, which takes
    // the read line's place unless it is of that class already.
    TVNKContentMetaLine* adoptContentLine(int at);
    // Before the file is saved: a pending regeneration runs and a handler that
    // generates content writes its generated block behind its CONTENT line.
    void prepareContentForSave(TLogFileSection* logSection);
    // Rebuilds mirrorInfoCache: the sub-file's own MIRROR_INFO, else the one
    // inherited through a chain of single references (or found deep below).
    void resolveMirrorInfo();
    // The first inheritable MIRROR_INFO of a sub-file referenced without
    // mirroring or scaling, searched depth first; null when none.
    TLDLine* findMirrorInfoDeep();
    // The decoded bytes of a data block's "!:" lines (always true; a truncated
    // stream is reported to the log context when one is given).
    bool decodeData(TByteBuffer& out, TLogContext* log);
    // Writes the decoded bytes to the path; false for an empty path or a failed write.
    bool saveDataToFile(const TWideString& path);
    // The active "!:" lines of the content in line order; charCount (may be
    // null) gets their base64 characters, padding not counted.
    void collectDataLines(TGrowArray<TLDDataChunkMetaLine*>& list, int* charCount);
    // The byte size the "!:" lines decode to and their base64 character count.
    void getDecodedDataSize(int& byteSize, int& charCount);
    // Replaces the block's content by the base64 text of the bytes, 80
    // characters a line: existing "!:" lines are reused in order, new ones
    // appended, surplus ones removed (undoable); posts channel 28. False, with
    // nothing changed, for a sub-file that is no loaded data block or bytes
    // whose text would not fit the block's character count.
    bool encodeData(const unsigned char* bytes, int count);
    // Reads the file and encodes it. False, with nothing changed, when the
    // file is missing, unreadable, too large, or lies outside the document's
    // folder, the library roots and the search paths; an existing empty file
    // empties the block.
    bool setDataFromFile(const TWideString& path);
    // Removes the active empty lines between the block's start and its last
    // active "!:" line.
    void removeEmptyLinesBeforeData();
    // Points every active !TEXMAP line whose texture is the data sub-file at the
    // new name; answers the number of lines changed.
    int retargetTexMaps(TLDSubFile* dataSubFile, const TWideString& newName);
    // The BUFEXCHG visibility of the lines at the session's current step (all
    // lines shown without a session or with steps off); posts the change.
    void refreshStepVisibility();

    TVNKContentMetaLine* contentMetaLine = nullptr;   // cached CONTENT line; not owned

    // ---- Caches and render data ----

    void releaseRenderMesh(bool full);
    void releaseGLData();
    void freeRenderData(bool lockGL);
    void freeRenderDataForUpdate();
    // Deletes mirrorInfoCache and hintsCache.
    void freeCaches();

    // ---- Shadow header and shadow validation ----
    // Each works on the sub-file that holds the shadow marker and does nothing
    // (answers false) on any other. Positions are counted from the marker.

    // Whether the file's directory node is an official library location.
    bool isOfficialLinkedFile() const;
    // "Vornik shadow info for "<description or reference name>"", with
    // " {unofficial}" for an unofficial sub-file.
    void getShadowDescriptionText(TWideString& out);
    // Writes the shadow header (description, author, licence and, in the
    // official format, history) into its fixed layout behind the marker.
    void generateShadowHeader(const TShadowHeaderCfg& cfg);
    // The history part of the official shadow header from the index on:
    // answers the number of lines added.
    int generateShadowHistory(const TShadowHeaderCfg& cfg, int first);
    // Moves the shadow header lines present into the fixed layout.
    void reorderShadowHeader();
    bool hasOfficialShadowHeaderLayout();
    // True when no active, non-empty shadow line is one an official shadow
    // file may not hold; with a list every such line's position is added.
    bool collectForeignShadowLines(TGrowArray<int>* positions) const;
    // An active, non-empty line stands behind the marker.
    bool hasShadowContent() const;
    // The active !HISTORY lines between the first and the last shadow history line.
    void getShadowHistoryLines(TGrowArray<TLDLine*>& list);
    // Appends "<reference name> - <text>" with this sub-file as the item's object.
    void addShadowMessage(const TWideString& text, TWideStringList& messages);
    // Checks the shadow content, corrects what the options allow and reports
    // the rest; adds its counts to the counters. True when this file had a
    // correction or a problem.
    bool validateShadow(const TShadowCleanupOptions& options, TShadowValidationCounters& counters,
                        TWideStringList& messages);
    // The group and ID name indices of the active snap metas, each once, in
    // order of first use; nothing while the sub-file is loading.
    void collectSnapNameIndices(TGrowArray<int>& groups, TGrowArray<int>& ids) const;

    // ---- Geometry walks used by reference lines ----

    // Checks the reference tree for cycles and loading members (asks for the
    // render preparation in state 1), then points bounds at the box that
    // describes the sub-file now and brings that box up to date. True when the
    // tree is checked and the box is final.
    bool checkDependencies();
    // calcBoundingBox under the placement, without step limit or filter.
    bool calcBoundingBox(TBoundingBox& box, const TMatrix& posOri);
    // The ray pick through the render helper, which keeps the nearest hit and
    // its line path; the reference on top of the helper's line stack is the
    // one descending into this sub-file. Tests bounds before any line or mesh,
    // unless what the walk shows may stand out of them (showsBeyondBox).
    bool pick(TPickRay& ray, TLDRenderWalk* helper);
    // Whether handles the walk shows in or below the sub-file can stand out of
    // its box: those of a flexible part shown with them, and in nested editing
    // those of every flexible part inside a model.
    bool showsBeyondBox(const TLDRenderWalk* helper) const;
    // Picks the visible reference lines and snap lines of a prepared part.
    bool pickRefs(TPickRay& ray, TLDRenderWalk* helper);
    // Whether the selection region touches the sub-file; helper (may be null)
    // supplies the hidden mark, the session sub-file and the snap-info mode.
    bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper);
    // Draws bounds with the current GL state; colourMode above 0 takes the
    // theme's selection colour, below 0 its hot colour, 0 keeps the colour.
    void drawBounds(int colourMode);
    // Runs checkDependencies while pickCacheDirty is set (or the tree is not
    // checked) and clears the flag when it answers true; answers whether the
    // flag is clear.
    bool refreshBounds();
    // The pick walk of a sub-file drawn through its lines; parent is the
    // reference descending into it (null at the top, where the helper's step
    // limit applies).
    bool pickLines(TPickRay& ray, TLDRenderWalk* helper, const TLDLine* parent);
    bool renderSnapInfo(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour);
    // Picks the figures of the snap metas of the sub-file and of everything
    // it references, each meta entered on the helper's line stack; the faces
    // are left to the mesh.
    bool pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper);
    // The box of those figures, in the sub-file's frame, kept with its mesh
    // (which must be there).
    const TBoundingBox& snapFigureBox();
    bool collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix& posOri, bool exact);

    // ---- Steps, part usage and walks ----

    // The index of the STEP line that ends step n; the content end for a step
    // without one.
    int getStepEndLine(int n);
    // The first line of step n: behind the STEP line of step n-1 (a negative n:
    // behind the last STEP line), for step 1 behind the first active line; the
    // content end for n = 0 or beyond the last step.
    int getStepFirstLine(int n);
    // The lines of step n: first and count; openEnd (may be null) tells that
    // no STEP line ends the step. Answers the count.
    int getStepRange(int n, int& first, int& count, bool* openEnd);
    // Appends the active lines of step n; without includeSteps the walk stops
    // at the first STEP or ROTSTEP line.
    void collectStepLines(int n, TGrowArray<TLDLine*>& list, bool includeSteps);
    // Appends the active numbered lines of the content (of that line type
    // unless it is 0).
    void collectNumberedLines(TGrowArray<TLDLine*>& list, int lineType);
    // Counts the sub-files the references use per colour: codes 16 and 24 take
    // parentColour. step (0: all) limits the top level to one step; deep adds
    // what the used sub-files use; useVisibility skips hidden references;
    // modelsOnly walks models only and leaves out missing sub-models.
    void collectPartUsage(TPartUsageList& usage, TLDrawColor* parentColour, bool deep, int step,
                          bool useVisibility, bool modelsOnly);
    // Empties the list and adds every placeable line of the content with its
    // placement under parentMatrix and its colour (codes 16 and 24, and lines
    // without colour: parentColour, or the library's colour 16 for null).
    void collectPlacedLines(TPlacedLineList& list, const TMatrix& parentMatrix, TLDrawColor* parentColour);
    // Appends the lines being edited interactively, down the reference tree,
    // with their present placements; true when there was any.
    bool collectTrackedLines(TGrowArray<TLDLine*>& lines, std::vector<TMatrix>& matrices);
    // Ends every interactive edit down the reference tree, restoring the
    // placements and colours the lines had before, and shows the lines again.
    void revertTrackedEdits();
    // Hands the export job what the sub-file needs: the handler's content,
    // the prepared mesh, or the used sub-files and the reference states.
    void gatherDependencies(TDependencySink* exporter);
    // The content handler's own drawing of its handles or items, when it is active.
    bool drawContentHandler(bool flag);
    bool drawContentHandlerItems(TLDRenderWalk* helper);
    // Tells the user, once per notice kind, that edits of a file from a zipped
    // library or shadow location cannot be saved.
    void warnZippedLocation();

    // ---- Geometry queries and model information ----

    // The sub-file's extent under the matrix (null: none): a prepared part by
    // its mesh geometry, anything else by the active lines that report
    // geometry, walked up to maxStep (0: all); with hiddenMark at 0 or above
    // only lines visible in viewSubFile (null: this sub-file) count. The
    // answer tells whether the box is final: true for prepared parts and for
    // failed or missing sub-files with a checked tree, false for line walks.
    // The box of the whole content (all steps, every line) is kept per
    // rotation in extentCache until a change that may alter it.
    bool calcBoundingBox(TBoundingBox& box, const TMatrix* matrix, int maxStep = 0, int hiddenMark = -1,
                         const TLDSubFile* viewSubFile = nullptr);
    // Adds to list, each once, the sub-files the active reference lines use:
    // only those of one step (step above 0; a negative step collects nothing),
    // only resolvable ones, only parts and present sub-models (partsOnly, which
    // also skips parts and generated content as a source); recursive descends
    // into everything used, all steps.
    void collectUsedParts(TGrowArray<TLDSubFile*>& list, bool recursive, int step, bool partsOnly,
                          int currentStepBits, bool resolvableOnly);
    // Zeroes stats and counts the parts, sub-models and colours of the
    // selection of the sub-file's session, of the step (negative: every
    // step) and of the whole model, with the model's size.
    void getStatistics(TLDModelStats& stats, bool recursive, int step);
    // One level of the counting walk; path holds the sub-files being counted
    // (a sub-file on it is not entered again).
    void collectStatistics(TLDModelStats& stats, TLDModelStatLists& lists, bool recursive, bool countModel,
                           int step, int selectionMark, const TMatrix& matrix, TLDrawColor* colour,
                           TBoundingBox& sizeBox, TGrowArray<TLDSubFile*>& path);

    // ---- Header-derived answers and reference collections ----

    // The caption of the command that edits the sub-file: "Edit this
    // template", the content handler's caption, "Edit this part", empty for
    // prepared parts of full files, missing sub-files and data, else "Edit
    // this model".
    void getEditCaption(TWideString& out);
    // The HINTS line that governs the sub-file: its own, else (models only)
    // the first one found down its references in line order; null while the
    // sub-file is loading or its tree is not checked.
    TLDLine* findHintsLine();
    // Rebuilds hintsCache from findHintsLine.
    void updateHintsCache();
    // The orientation of the governing HINTS line; false when none governs.
    bool getHintsMatrix(TMatrix& out);
    // Whether exports give the sub-file a fake seam: the HINTS value when it
    // sets one, else true for part-level sub-files other than primitives,
    // sub-parts and flexible sections.
    bool usesFakeSeam();
    // The orientation the part bin shows the sub-file in: a HINTS orientation
    // other than the identity, else the rotation of the !PREVIEW line. False
    // (out untouched) when neither gives one, while loading or unchecked.
    bool getBinOrientation(TMatrix& out);
    // The position correction of the governing MIRROR_INFO line; zero without one.
    void getMirrorPosCorrection(TVec3d& out);
    // Appends the active lines of the user content that have a placement
    // (with all: every active line of the user content).
    void collectPlaceables(TGrowArray<TLDLine*>& list, bool all);
    // Adds, each once, the part-level sub-files the active lines of the user
    // content use; recursive descends into the used sub-files that are not
    // part level (each entered once).
    void collectPartLevelRefs(TGrowArray<TLDSubFile*>& list, bool recursive);
    // Appends the sub-file as one placed entry, or with expand, for a
    // sub-file that holds only references, one entry per active type 1 line
    // of it: colour 16 takes colour, the line's placement is followed by
    // matrix; unresolved references are left out. A sub-file without BFC
    // certification clears inversionOk, and with it every entry's inversion.
    static void flattenRefs(TGrowArray<TFlatRef>& out, int colour, const TMatrix& matrix, TLDSubFile* subFile,
                            bool& inversionOk, bool expand, bool inverted);

    // ---- Fields, in declaration order ----
    // Read by workers that resolve references while the GUI thread settles it.
    std::atomic<int> state;
    TLDLine* fileLine = nullptr;      // FILE or !DATA line opening the MPD block
    TLDFile* file;
    TWideString filePath;             // the file's folder + fileName
    TWideString fullName;             // document-wide identity
    int64_t filePathSum = 0;
    int64_t fullNameSum = 0;
    TWideString name;                 // MPD name, or the file's fileName
    TWideString fileName;             // the file's fileName for the main sub-file only
    // Where its file's sub-file list indexes it by name; kept by the list.
    TLDSubFileIndexEntry listEntry;
    bool hasOtherLines = false;
    bool isPartLevel = false;
    bool hasRedirectStatus = false;
    bool hasBarPrefix = false;
    bool isPhysicalColour = false;
    bool isData = false;
    bool hasTildePrefix = false;
    bool onlyReferences = false;
    bool hasTexMap = false;
    bool isNew;
    bool dependenciesOk;
    int refDepth = 0;                 // levels of references below, as the last check found
    bool prepOk = false;
    bool pickCacheDirty = true;
    bool syncNameLine = false;
    bool hasBufExchgRetrieve = false;
    bool isLDConfig = false;
    int firstLine = -1;
    int lineCount = 0;
    int renderMode;
    int bfcStatus = bfcNone;
    std::unique_ptr<TContentHandler> contentHandler;
    std::unique_ptr<TRenderData> renderData;
    // The snap points gathered by the last preparation; none when it found none.
    std::unique_ptr<TSubFileSnapInfo> snapInfo;
    std::unique_ptr<TLDMirrorInfoCache> mirrorInfoCache;   // rebuilt on demand
    std::unique_ptr<TLDHintsCache> hintsCache;             // rebuilt on demand
    TBoundingBox boundingBox;
    TBoundingBox* bounds = nullptr;              // not owned
    bool boundsBusy = false;                     // bounds are being brought up to date
    TRotatedBoxCache extentCache;                // calcBoundingBox of the whole content, per rotation
    TLDSubFileHeaderInfo headerInfo{this};
    TEditManagerSession* session = nullptr;      // not owned
};

// The first sub-file of the list with the name (ignoring case A-Z when asked).
TLDSubFile* findSubFileInList(const TGrowArray<TLDSubFile*>& list, const TWideString& name, bool ignoreCase);
// Keeps the file's own sub-files and the parts, templates, missing files and
// data blocks of the list, in order.
void dropForeignUserModels(TGrowArray<TLDSubFile*>& list, const TLDFile* file);

// Keeps the sub-files of the list that qualify for embedding into the file
// (qualifiesForEmbedding with the three flags), in order; the texture images
// that the examined sub-files use from outside the document are added to
// textureNames, once each.
void filterEmbeddable(TGrowArray<TLDSubFile*>& list, const TLDFile* file, TWideStringList& textureNames,
                      bool userModels, bool unofficial, bool official);

// The size of the file (0 when it cannot be read) and the number of base64
// characters its content is estimated to take in a "!DATA" block.
void estimateEncodedSize(const TWideString& path, int64_t& fileSize, int64_t& encodedSize);

// The name by which `from` (may be null) refers to the sub-file in a reference
// line, always with "\" separators.
TWideString getRefNameOf(const TLDSubFile* target, const TLDSubFile* from);

// collectUsedParts (recursive, all steps, resolvable references only) for
// each sub-file that is in the list when the call starts.
void collectUsedPartsOfAll(TGrowArray<TLDSubFile*>& list);
