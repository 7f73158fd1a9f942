#pragma once
// TLDLine: the root of every class that stands for one line of an LDraw file.
// Documents own and order lines, worker threads parse them, the render code draws
// and picks them, editing sessions change them, the source window writes them.
// The virtual interface below is the whole root interface, in slot order; the
// non-virtual operations after it are shared by every line class.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "base/wide_string.h"
#include "ldraw/lines/ld_line_runtime.h"
#include "ldraw/lines/line_text.h"

class TBoundingBox;
class TContentHandler;
class TCopyPasteOptions;
class TEditManagerSession;
class TEvent;
class THotIntObj;
class TItemGroup;
class TLDFile;
class TLDLineEditTracker;
class TLineArena;
class TLDrawColor;
class TLDSubFile;
class TLDRenderWalk;
class TLinePath;
class TLogContext;
class TMatrix;
struct TMirrorRequest;
class TMutationList;
class TInfoLineSink;
class TPickRay;
class TPickRegion;
class TSourceTextWriter;

// Line types (LDraw type + 2, with 1 for every line that has no type number).
enum TLDLineType : int {
    ltEmpty = 1,      // empty line, or text without a type number 0..5
    ltMeta = 2,       // comment or meta (LDraw type 0)
    ltRef = 3,        // reference line (type 1)
    ltEdge = 4,       // type 2
    ltTriangle = 5,   // type 3
    ltQuad = 6,       // type 4
    ltCondLine = 7    // conditional edge (type 5)
};

// Line states. Only active lines are drawn, picked, counted or numbered; lines
// in states 1 and 2 are saved exactly as read.
enum TLDLineState : int {
    lsCreated = 0,     // not in a sub-file yet
    lsMalformed = 1,   // the parser could not read the line
    lsUnusable = 2,    // read, but a value is unknown, unsupported or invalid
    lsIgnored = 3,     // not allowed where it stands
    lsActive = 4,
    lsRemoved = 5      // taken out by an edit, kept for undo
};

// Change states: whether the line is written from its fields when saved.
enum TLDChangeState : int {
    csClean = 0,       // written back as read
    csCorrected = 1,   // normalised while parsing; the file must be saved to keep it
    csChanged = 2      // changed by editing
};

// Item kinds: the numbers by which dialogs, scripts and createLineOfKind name a
// line kind.
enum TLDItemKind : int {
    ikNone = 0, ikRef = 1, ikEdge = 2, ikTriangle = 3, ikQuad = 4, ikConLine = 5,
    ikEmpty = 6, ikComment = 7,
    ikBfcCertify = 8, ikBfcWinding = 9, ikBfcClip = 10, ikBfcInvertNext = 11,
    ikColour = 12, ikStep = 13, ikRotStep = 14,
    ikBufExchgStore = 15, ikBufExchgRetrieve = 16,
    ikName = 17, ikAuthor = 18, ikFileType = 19, ikLicense = 20,
    ikHistoryComment = 21, ikHistoryInitialOfficial = 22, ikHistoryInitialUnofficial = 23,
    ikHistoryMadeOfficial = 24,
    ikPrint = 25, ikWrite = 26, ikPause = 27, ikSave = 28, ikClear = 29,
    ikCmdLine = 30, ikHelp = 31, ikMLCadGroup = 32, ikKeywords = 33, ikTheme = 34,
    ikCategory = 35, ikAvatar = 36, ikPreview = 37,
    ikTexMapStart = 38, ikTexMapNext = 39, ikTexMapFallback = 40, ikTexMapEnd = 41,
    ikMLCad = 42, ikSynth = 43, ikLPub = 44, ikVornikUnknown = 45, ikScript = 46,
    ikSnapClear = 47, ikSnapCyl = 48, ikSnapClp = 49, ikSnapFgr = 50, ikSnapGen = 51,
    ikSnapIncl = 52, ikMirrorInfo = 53, ikHints = 54,
    ikMarkerTemp = 55, ikMarker = 56,
    ikPathAnchor = 57, ikPathPoint = 58, ikPathPointAlt = 59, ikPathSkin = 60, ikPathLength = 61,
    ikSpringPoint = 62, ikSpringSection = 63, ikSpringAnchor = 64
};
constexpr int itemKindCount = 65;

class TLDLine {
public:
    // Stores the four values and copies the text; state 4 with a sub-file, else 0.
    TLDLine(TLDFile* file, const TWideString& text, int lineType, TLDSubFile* subFile);
    TLDLine(const TLDLine&) = delete;
    TLDLine& operator=(const TLDLine&) = delete;

    // ---- virtual interface, in slot order ----

    // Reads the class's fields from the rest of the text; reports problems to the
    // log context (may be null); sets the state (4 accepted, 1 or 2 rejected) and
    // calls markCorrected when it normalised the text. The text may be consumed.
    virtual void parseLine(TWideString& text, TLogContext* log) = 0;
    // False for lines that are never saved.
    virtual bool isPersistent() const;
    // Writes the LDraw text from the fields into out (replacing its content);
    // numbers use getDecimalCount(forFile) decimals.
    virtual void writeLineText(TWideString& out, bool forFile, bool force) const = 0;
    // Ends the line's hub subscriptions (before a reload).
    virtual void stopListening();
    // A hub event forwarded by the file.
    virtual void handleNotification(TEvent* event);
    // A copy by text in the file and sub-file, with the placement and colour
    // applied when given and the copy has them. The caller owns the copy.
    virtual TLDLine* duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* file,
                               TLDSubFile* subFile);
    // A fresh default line of the same class; null for classes never made by kind.
    virtual TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) = 0;
    // The source-window row of the line.
    virtual void writeSourceText(TSourceTextWriter& block, int format) const;
    virtual bool isHotTrackable() const;
    // Marks cached derived data stale.
    virtual void invalidateCache();
    virtual TLDLineEditTracker* createEditTracker();
    // Deletes the edit tracker.
    virtual ~TLDLine();
    // 8 without a sub-file, else the sub-file's setting for file or clipboard.
    virtual int getDecimalCount(bool forFile) const;
    // Empties the raw text, sets state 4 and marks the line changed: from then on
    // the text is written from the fields.
    virtual void clearText();
    virtual bool isHeaderLine(int index, int endIndex, bool placedAllowed) const;
    virtual bool isPolygon() const;
    virtual bool isAllowedInShadow() const;
    virtual bool isAllowedInShadowMerge() const;
    virtual bool hasOwnGeometry() const;
    virtual bool isSelectable() const;
    virtual bool isPlaceableVariant() const;
    virtual bool isCopyable() const;
    virtual int getItemKind() const = 0;
    virtual bool isInPartEditing() const;
    virtual bool isModelItem() const;
    virtual bool isStep() const;
    virtual bool isGroupable() const;
    virtual bool isTransferable() const;
    virtual bool canTransform(const TMirrorRequest& request) const;
    virtual void addPathPoints(TEditManagerSession* session, TMutationList* mutations);
    virtual bool isModelRef() const;
    virtual bool isIncludable() const;
    virtual bool isPlaceable() const;
    virtual bool renderSnapInfo(TLDRenderWalk* helper, const TMatrix& posOri,
                                TLDrawColor* colour);
    virtual bool render(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour);
    virtual void drawGL(int highlight, bool selected, THotIntObj* hotObj, bool applyPosOri);
    virtual bool isSnapInfo() const;
    // A snap meta's indices into the snap name registries (its "ID" and
    // "group" names, -1 for none); false, leaving both alone, for any other line.
    virtual bool getSnapNameIndices(int& idIndex, int& groupIndex) const;
    // Sets box to the line's cached box (null: none) and answers whether it is
    // up to date.
    virtual bool getBoundingBox(TBoundingBox*& box);
    virtual bool addToBoundingBox(TBoundingBox& box, const TMatrix* posOri);
    virtual bool collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix* posOri,
                                 bool exact);
    virtual bool isFlexShapeItem() const;
    virtual int getHotKind() const;
    // Whether the line refers to a part (or a missing file), handing out the
    // referenced sub-file (null when none).
    virtual bool refersToPart(TLDSubFile*& subFile) const;
    virtual bool pick(TPickRay& ray, TLDRenderWalk* helper);
    virtual bool pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper);
    virtual bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper,
                               const TMatrix* posOri);
    virtual bool isMirrorInfo() const;
    virtual TMutationList* mirrorInfoFor(TLDLine* workPart, TEditManagerSession* session);
    // Whether the part information panel shows the line; the line's colour
    // decides.
    virtual bool showsInfoText() const;
    // True when the panel shows only where the line is (the pointer's grid
    // position); a line with information of its own answers false and writes
    // it with writeInfoText.
    virtual bool infoTextNeedsPlacement() const;
    // Appends the line's information lines to the panel; none.
    virtual void writeInfoText(TInfoLineSink& panel);
    virtual bool isNumbered() const;
    virtual void getDescription(TWideString& out) const = 0;
    virtual void getDescriptionVariant(TWideString& out) const;
    // Whether the line may stand in the sub-file; on refusal the reason goes to
    // message when one is given.
    virtual bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const;
    virtual bool isAllowedForPaste(const TCopyPasteOptions& options, bool copying) const;
    virtual bool isObject() const;
    virtual bool isRemovableByCleanup() const;
    virtual bool becomesMainSelection() const;
    virtual bool isRef() const;
    virtual bool isRefResolvable() const;
    virtual TLDSubFile* getRefSubFile() const;
    virtual void setRefSubFile(TLDSubFile* subFile);
    // Stores the text as the referenced name without resolving it.
    virtual void getRefNameText(const TWideString& name);
    virtual bool canMirror() const;
    virtual TWideString getRefName() const;
    // Resolves the present name again without change notification.
    virtual void setRefName(TLogContext* log);
    virtual void setRefNameQuiet(const TWideString& name);
    virtual void resolveRef();
    virtual bool hasColour() const;
    virtual bool isColourEditable() const;
    virtual bool hotListsOnSelect() const;
    // The line's placement (owned by the line), null when it has none.
    virtual TMatrix* getPosOri();
    virtual void setPosOri(const TMatrix& posOri);
    virtual bool isScalable() const;
    virtual TLDrawColor* getColour() const;
    virtual void setColour(TLDrawColor* colour, bool quiet);
    virtual bool isAllowedInTexMap() const;
    virtual bool isTexMapNextTarget() const;
    virtual void getSaveText(TWideString& out) const;
    // Opens the line's property dialog; the base tells the user there is none.
    virtual bool createPropertyPanel(TEditManagerSession* session);

    // ---- common operations ----

    // Change marking.
    void markChanged();
    // Change state 1 unless an edit changed the line; the file counts the
    // correction by its kind (TLineCorrection). notify: the file learns of
    // the change at once.
    void markCorrected(bool notify, int what);
    void notifyFileOfChange();
    void notifySubFileChanged(bool reprepare);

    // Change state 0, parseLine, and after an edit clearText.
    // The text is consumed by the parser.
    void parseText(TWideString& text, bool afterEdit, TLogContext* log);

    // Removal (state 5) and restoration (state 4).
    void setRemoved(bool removed, bool notify, bool force);

    // Position and identity.
    int getFileLineIndex() const;
    void assignToSubFile(TLDSubFile* subFile, int index);
    int getMetaId() const;
    TLDLine* asMeta(int metaId);
    int getNumberedIndex() const;
    bool isShadowContent() const;
    bool isRefMissing() const;
    bool refersToModel(TLDSubFile*& subFile) const;
    TContentHandler* getContentHandler() const;
    // Links the reference to the missing placeholder of the empty name, so
    // that the line draws as missing.
    void clearRefSubFile();

    // GROUP_NXT link and group membership.
    TLDLine* getGroupNxtMeta() const;
    void setGroupNxtMeta(TLDLine* meta);
    void ensureGroupNxtFirst();
    void setGroupMembership(int groupLocalId, int itemNr, bool member);

    // Shared bodies of checkAllowedIn.
    static bool checkModelsOnly(TLDSubFile* subFile, TWideString* message);
    static bool checkPartsOnly(TLDSubFile* subFile, TWideString* message);
    static bool checkPartsAndModels(TLDSubFile* subFile, TWideString* message);
    static bool checkNativePartsOnly(TLDSubFile* subFile, TWideString* message);

    // Tracked edits (interactive dragging, scripts, animation).
    bool trackedSetPosOri(const TMatrix& posOri);
    bool trackedSetColour(TLDrawColor* colour);
    bool getPosOriIfTracked(TMatrix& out);
    void finishEditTracking(bool placementOnly, bool end);
    // The line's tracker, made on the first tracked edit.
    TLDLineEditTracker& trackerForEdit();

    // Drawing and picking one line through the render helper.
    bool renderItem(TLDRenderWalk* helper, const TMatrix& posOri, TLDrawColor* colour);
    bool pickItem(TPickRay& ray, TLDRenderWalk* helper);

    // Text for saving and copying: the raw text unless the line must be written
    // from its fields.
    void getLineText(TWideString& out, bool forFile, bool force) const;
    // The shared meta writer: "0", each keyword id except kwNone, then the
    // parameter text when not empty, separated by single blanks.
    static TWideString& writeMetaLine(TWideString& out, const int* keywordIds, int count,
                                      const TWideString& params);
    // The line's text as saved becomes its raw text; change state 0.
    void commitSavedText();
    // The source window's row of the line: the "0 !:" prefix of geometry inside
    // a TEXMAP block, then writeSourceText.
    void writeSourceRow(TSourceTextWriter& block, int format) const;

    // Copies.
    TLDLine* cloneByText(TLDFile* file, TLDSubFile* subFile) const;
    TLDLine* cloneInto(const TMatrix* posOri, TLDSubFile* subFile, TLDrawColor* colour, int newKind,
                       int lineIndex);

    // ---- rarely used runtime state (held apart, see TLDLineRuntime) ----
    // Readers answer the defaults while the line has none; writers make it.
    TLDLineRuntime& runtimeState();
    TLDLine* groupNxtOwner() const { return runtime ? runtime->groupNxtOwner : nullptr; }
    TItemGroup* group() const { return runtime ? runtime->group : nullptr; }
    int groupStamp() const { return runtime ? runtime->groupStamp : -1; }
    int groupingStamp() const { return runtime ? runtime->groupingStamp : -1; }
    int hiddenMark() const { return runtime ? runtime->hiddenMark : -1; }
    TLDLineEditTracker* editTracker() const { return runtime ? runtime->editTracker.get() : nullptr; }
    void setGroupStamp(int stamp);
    void setHiddenMark(int mark);
    void setGroup(TItemGroup* group, int groupingStamp);
    // Drops the GROUP_NXT link in both directions (the line is going away).
    void unlinkGroupNxt();

    // ---- bulk storage ----
    // Lines made by a loader live in its arena (see TLineArena), their raw
    // text right behind them; any other line is allocated on its own.
    // Deleting a line works the same for both.
    struct TArenaPlace {
        TLineArena* arena;
        TLineText::TLayout textLayout;   // of the raw text stored behind the object
        size_t extraBytes;               // room asked for behind the object
        bool inArena = false;            // set by the allocation: false when the line was too large
        char* extra = nullptr;           // set by the allocation
    };
    static void* operator new(size_t size);
    static void* operator new(size_t size, TArenaPlace& place);
    // Only when a constructor throws.
    static void operator delete(void* storage);
    static void operator delete(void* storage, TArenaPlace& place);
    static void operator delete(TLDLine* line, std::destroying_delete_t);
    // Called once by the maker of a line placed with TArenaPlace.
    void adoptArenaPlace(const TArenaPlace& place, const TWideString& rawText);

    // ---- fields ----
    TLDFile* file;                       // the file whose line array holds the line; may be null
    TLDSubFile* subFile;                 // null while not assigned
    TLineText text;                      // raw text as read or last saved
    int index = -1;                      // position in the sub-file
    int renderPassMark = -1;             // render helper pass mark
    const uint8_t lineType;              // TLDLineType; fixed by the constructor
    uint8_t state;                       // TLDLineState
    uint8_t changeState = csClean;       // TLDChangeState
    uint8_t texMapGeo = 0;               // read with the "0 !: " prefix
    uint8_t visible = 1;                 // cleared by scripts and animations
    uint8_t showFlags = 3;               // bit 0 hot-item pass, bit 1 in the edited sub-file
    bool pickable = true;                // cleared for lines the pointer must pass through

private:
    bool inArena = false;                      // the line's storage is an arena's
    std::unique_ptr<TLDLineRuntime> runtime;   // made on first use
};

// A new line of class T, placed when a place is given and on its own otherwise.
template <class T, class... Args>
T* makeLine(TLDLine::TArenaPlace* place, Args&&... args)
{
    return place ? new (*place) T(std::forward<Args>(args)...) : new T(std::forward<Args>(args)...);
}
