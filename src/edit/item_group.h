#pragma once
// TItemGroup: every set of model items the editor works on, told apart by its
// kind: the model groups a model declares in its group metas, the selection of
// a session, the hide snapshots and the hidden-items stack, the end groups of
// flexible parts and the item sets of animation controls. An item is a line
// reached through reference lines, or a whole nested group.
//
// Membership is never tested by walking the items: lines carry stamps. A line
// counts as selected while its selection stamp equals the selection's stamp,
// and every change of the selection renews that stamp, so stale stamps never
// match and nothing has to be cleared.
#include <cstdint>
#include <unordered_set>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "base/vec3d.h"
#include "base/wide_string.h"
#include "edit/group_item.h"

class TAniControl;
class TEditManagerSession;
class TLDFile;
class TLDLine;
class TLDSubFile;
class TLinePath;
class TVNKGroupDefMetaLine;
class TWideStringList;
class TLDrawColor;
class TSelFilter;
class TWorkPart;

// Group kinds.
enum TItemGroupKind : int {
    gkModel = 0, gkSelection = 1, gkHideSnapshot = 2, gkHiddenStack = 3, gkFlexEnd = 4,
    gkAniControl = 5
};

// The ends of a flexible part that have end groups.
enum TFlexEnd : int { feNone = -1, fePathStart = 0, fePathEnd = 1, feSpringStart = 2, feSpringEnd = 3 };
constexpr int flexEndCount = 4;
// The names of the ends as group metas write them ("pathStart" ...), and as
// the user reads them ("Path start" ...), indexed by TFlexEnd.
extern const char* const flexEndCodeNames[flexEndCount];
extern const char* const flexEndDisplayNames[flexEndCount];
// The end of a code name, ignoring case; feNone for an unknown name.
int flexEndFromCodeName(const TWideString& name);

// Layer numbers with a meaning of their own for setLayerMask.
constexpr int groupLayerAllBits = 256;   // every one of the 32 layer bits
constexpr int groupLayerAnywhere = 257;  // the all-layers flag
constexpr int groupLayerCount = 32;

// Why the selection changed (the reason of the selection change event).
enum TSelChangeReason : int {
    scrNothingSelected = 0, scrReplaced = 1, scrAdded = 2, scrRemoved = 3, scrCleared = 4,
    scrPickMode = 5, scrSelectAll = 6, scrInvert = 7, scrDuplicated = 8, scrFromText = 9,
    scrMainItem = 10, scrByPart = 11, scrByPartColour = 12, scrByColour = 13, scrInStep = 14,
    scrSameSteps = 15, scrMissing = 16, scrByFileProperty = 17, scrLimitToStep = 18,
    scrInserted = 19, scrBeyondStep = 20, scrHidden = 22, scrUnhidden = 23, scrDragged = 24
};

// How far a selection's centre may lie from its main position and still count
// as the same.
constexpr double selCentreTolerance = 1e-4;

class TItemGroup : public TEventListener {
public:
    // A group of the session. A persisted group gets a random global id and a
    // GROUP_DEF meta in the session's sub-file, which it keeps while it exists.
    explicit TItemGroup(TEditManagerSession* session = nullptr, const TWideString& name = TWideString(),
                        int kind = gkModel, int layer = 0, bool persist = false);
    // A model group read from a GROUP_DEF meta: its global id, name, layers
    // and centre; the meta is the group's first definition.
    explicit TItemGroup(TVNKGroupDefMetaLine* definition);
    TItemGroup(const TItemGroup&) = delete;
    TItemGroup& operator=(const TItemGroup&) = delete;
    // A hidden-items stack ends its snapshots first, quietly. The GROUP_DEF
    // metas forget the group; the document is not touched.
    ~TItemGroup() override;

    void onEvent(TEvent* event) override;

    // ---- centre and placement ----
    // The selection's centre is absolute while it is static or custom; every
    // other centre lives in the frame of the main item and moves with it.
    virtual bool isCenterRelative() const;
    virtual bool getCenter(TVec3d& out);
    virtual bool setCenter(const TVec3d& point);
    virtual bool getMatrix(TMatrix& out);
    bool getMainMatrix(TMatrix& out);
    bool getMainPos(TVec3d& out);
    bool getCenterOrMainPos(TVec3d& out);
    // Sets a custom centre when the point is away from the main position (or
    // always where the centre is absolute) and writes it to the GROUP_DEFs.
    void setCenterChecked(const TVec3d& point);
    // The centre read from a GROUP_DEF (main-item frame); zero means none.
    void setCenterFromMeta(const TVec3d& centre);

    // ---- layers and names ----
    // 1..32 set that layer, 256 all 32 bits, 257 the all-layers flag, anything
    // else nothing.
    void setLayerMask(int layer);
    // Whether the group is shown on the grouping layer.
    bool isOnLayer(int layer) const;
    void setName(const TWideString& newName);
    void setLayers(uint32_t bits, bool anywhere);
    void renewGID();
    // Puts back an id that renewGID replaced (a save as that failed): the
    // definitions take it without being marked changed.
    void takeBackGID(uint64_t id);

    // ---- items ----
    // With post the group is marked dirty and announces its content (37).
    // Additions and removals are written to the group metas of a persisted group.
    bool addItem(std::unique_ptr<TGroupItem> item, bool unique, bool post);
    bool addGroupItem(TItemGroup* group, bool unique, bool post);
    bool addLineItem(TLDLine* line, bool unique, bool post);
    bool addItemCopy(const TGroupItem& item, bool unique, bool post);
    // Removes and deletes the item; false for an index out of range.
    bool removeItemAt(int index, bool post);
    bool removeLine(TLDLine* line, bool post);
    bool removeGroup(TItemGroup* group, bool post);
    bool removeItemEqual(const TGroupItem& item, bool post);
    // Removes and deletes the line items and/or the group items.
    bool removeItems(bool lines, bool groups, bool post);
    bool replaceLine(TLDLine* oldLine, TLDLine* newLine, bool post);
    // Items read from the group metas, in the order of their item numbers
    // (before equal numbers): a number below 0 gives index -number - 1 and
    // makes the item the main item, any other number gives number - 1. A
    // GROUP_DEF meta as the member line stands for its group, which becomes
    // a group item; no events.
    void addItemPath(int number, const TLinePath& path);
    // Deletes every item and its item number without mirroring or events.
    void clearItems();
    // An end group follows the ordered lines a flexible part reports for its
    // end: items are moved, inserted, appended and cut to match. A line that
    // belongs to a model group of the same session (its grouping stamp is
    // current) stops the refill with conflict set. Whether anything changed.
    bool refillFromLines(const TGrowArray<TLDLine*>& lines, int groupingStamp, bool& conflict);

    // ---- queries (a dirty group is rebuilt first) ----
    int itemCount() const { return items.count; }
    const TGroupItem* getItem(int index) const { return items[index]; }
    TGroupItem* getItem(int index) { return items[index]; }
    int getItemNr(int index) const { return itemNrs[index]; }
    const TGroupItem* getMainItem();
    const TGroupItem* getMainItem() const { return mainItem; }
    TLDLine* getMainLine();
    int getTotalLineCount();
    int getTotalLineCount() const { return totalLines; }
    // The main item followed down through nested groups to a line item; the
    // last group item met when a nested group has no main item.
    const TGroupItem* getDeepMainItem();
    // The whole path down to the main line (the caller owns it); null when
    // the group is empty.
    std::unique_ptr<TLinePath> getMainLinePath();
    // The innermost group (this one or a nested one) holding a line item
    // that ends with the line; null when none.
    TItemGroup* findGroupOfLine(const TLDLine* line);
    // Appends each nested group once, depth first with recursive.
    void collectGroups(TGrowArray<TItemGroup*>& out, bool recursive) const;
    int indexOfItem(const TGroupItem& item) const;
    int indexOfGroup(const TItemGroup* group) const;
    // The first item whose line item ends with the line; with deep, group items
    // whose nested group holds it count too.
    int findItemOfLine(const TLDLine* line, bool deep) const;
    bool holdsLine(const TLDLine* line) const { return findItemOfLine(line, true) >= 0; }
    // Every member line once, through nested groups.
    void collectLines(TGrowArray<TLDLine*>& out) const;
    // Every item as a line item whose path runs from this group's sub-file.
    void flattenItems(TOwningArray<TGroupItem>& out) const;
    // Whether any item reaches into one of the files.
    bool touchesFiles(const TGrowArray<TLDFile*>& files) const;
    // Main item and counts are rebuilt lazily.
    void update();
    TLDSubFile* getSessionSubfile() const;

    // ---- selection ----
    bool selectItem(const TLinePath& path, TItemGroup* group, bool add, int reason, bool makeMain);
    bool selectLine(TLDLine* line, bool add, int reason);
    bool selectItems(const TOwningArray<TLinePath>& paths, bool add, int reason);
    bool deselectItem(const TLinePath& path, int reason);
    // The nested group's content becomes copies of the paths and the group
    // stands in this group as one group item, shown selected with it; without
    // paths the group leaves this group. Announced as an addition, without
    // paths only when something left. A preview that lives while the user
    // drags, never part of the history.
    void setSubGroupItems(TItemGroup* nested, const TOwningArray<TLinePath>* paths);
    // Deselects the item holding the path's line, or selects it.
    bool toggleItem(const TLinePath& path);
    bool clearSel(int reason);
    // The session's interaction mode changed: a selection of a session in a
    // mode up to animation is cleared. The session tells its own selection;
    // with one session per sub-model, every selection hearing of every
    // session's mode took time growing with the square of their number.
    void followIntMode();
    bool setMainItem(const TLinePath& path);
    // Writes the selection's stamp into every member line.
    void stampLines();
    void postChange(int channel);
    void postSelChange(const TGroupItem* previousMain, int reason, bool renew);

    // ---- selection as LDraw text (item_group_text.cpp) ----
    // Appends one LDraw text line per selected line, as saving writes it, each
    // placed and coloured as it shows in the session's sub-file; flat leaves
    // the lines of nested groups out. With userOptions the user's copy options
    // apply (their dialog runs when one needs an answer). Answers the number
    // of lines written; 0 when there were none or the dialog was cancelled.
    // The document is not touched.
    int writeAsLDrawText(TWideStringList& out, bool flat, bool userOptions);

    // ---- views of the selection for other operations (item_group_views.cpp) ----
    // The point mirroring works about: the custom centre, else the centre of
    // the part the main line uses, placed where it shows, else the main
    // position. Answers whether the custom centre was used.
    bool getMirrorCentre(TVec3d& out);
    // Appends every member line that passes the enabled tests.
    void collectMemberLines(TGrowArray<TLDLine*>& out, bool ownSubFileOnly, bool refsOnly, bool colouredOnly,
                            bool placedOnly) const;

    // ---- filtered selection (item_group_filters.cpp) ----
    // The lines of the session's model up to the current step that pass the
    // filter are added (mode 1), removed (-1) or toggled (0). Each command
    // answers whether the selection changed and refuses while a pick runs or
    // outside the editing modes.
    bool selectByFilter(const TSelFilter& filter, int reason, int mode);
    bool selectAll(bool visibleOnly, bool ask);
    bool invertSel(bool visibleOnly);
    bool selectByColour(TLDrawColor* colour, bool useWorkColour);
    bool selectByPart(const TWorkPart* part, bool useWorkPart);
    bool selectByPartAndColour(const TWorkPart* part, TLDrawColor* colour, bool useWorkItems);
    bool selectSameSteps(bool visibleOnly);
    bool selectInStep(bool invert, bool visibleOnly);
    // Step 0 or less: the current step.
    bool limitToStep(int step, bool visibleOnly);
    bool selectMissing(const TLDSubFile* target);
    bool selectByOrigin(int origin);
    bool selectUnofficial();
    bool selectAliases();
    bool selectShortcuts();
    bool selectMoved();
    bool selectPhysColour();
    // Drops the items that lie behind the current building step; a group
    // stays while any of its lines is shown.
    bool dropBeyondStep();
    // The colours and parts a filter looks for: the given one, the edit
    // manager's work item when asked, else those of the selected lines.
    void fillColours(TSelFilter& filter, TLDrawColor* colour, bool useWorkColour) const;
    void fillParts(TSelFilter& filter, const TWorkPart* part, bool useWorkPart) const;

    // ---- hidden items (on the hidden-items stack) ----
    bool hideSel();
    bool unhideLast(bool selectionEmpty);
    bool unhideAll(bool selectionEmpty);
    bool showSelected();
    // The stamp every line the session keeps out of view carries: the lines
    // of the hide snapshots and the session's nesting exclusions. Stamps
    // anew when the hide generation moved on since the last stamping, with a
    // value no stamping used before, so lines that left both sets match no
    // longer and a line in both stays out until both let it go.
    int hiddenStamp();
    bool isHidden(const TLDLine* line);
    // Whether a hide command took every one of the lines out of view: each
    // lies in a snapshot, whatever else keeps it hidden too. Walks the
    // snapshots, so it is for commands, not for drawing.
    bool holdsAll(const TGrowArray<TLDLine*>& lines) const;
    // The session's nesting exclusions changed: the next query stamps anew.
    void exclusionsChanged() { bumpHideGeneration(); }
    void endSnapshot(int index, bool remove, bool post);
    void endAllSnapshots();
    // Replaces the selection by copies of the items of the newest or all snapshots.
    bool selectSnapshots(TItemGroup* stack, bool all, int reason);
    bool hasVisibleLines();
    bool hasOtherLines();

    // ---- group metas ----
    // The GROUP_DEF metas of the group, one per sub-file that holds members.
    int groupDefCount() const { return groupDefs.count; }
    TVNKGroupDefMetaLine* getGroupDef(int index) const { return groupDefs[index]; }
    // Takes over a GROUP_DEF read with the document (counted once for itself).
    void addGroupDef(TVNKGroupDefMetaLine* definition);
    // The metas forget the group; the document is not changed.
    void releaseGroupDefs();
    // Removes the GROUP_DEF lines behind the first keep from their sub-files.
    void dropGroupDefs(int keep);
    bool hasMetaMirror() const { return mirrored; }

    // ---- lifecycle ----
    // A group still alive is emptied, announced as dissolved (38) and handed
    // to the group manager, which retires it.
    void dissolveIfAlive();

    TEditManagerSession* session = nullptr;
    int kind = gkModel;   // TItemGroupKind
    uint64_t globalId = 0;   // shared by the group's GROUP_DEF lines in every sub-file
    TWideString name;
    uint32_t layerBits = 0;
    bool allLayers = false;
    TVec3d customCenter;
    bool hasCustomCenter = false;
    int centreChangeCounter = 0;
    bool staticCentre = false;   // selection: the centre stays where it was put
    int stamp = 0;               // selection stamp of the member lines
    TAniControl* aniControl = nullptr;   // the control of an animation item set; not owned
    bool alive = true;   // false once retired; a retired group ignores everything
    bool dirty = true;
    int flexEnd = feNone;   // flexible-part end group: the end it stands for (TFlexEnd)

    // Removes the items that end with the paths' last lines; false when none did.
    bool deselectItems(const TOwningArray<TLinePath>& paths, int reason);

    // Adds the references of the session's sub-file, up to the current step,
    // to missing files (only to the target when given); reason 16.
    bool selectMissing(TLDSubFile* target);

    // ---- group commands on the selection, transforms ----
    // Each command is one undoable step of the session. The selection's items
    // move into the group, whose main item becomes the selection's; with
    // useCentre a custom centre of the selection becomes the group's centre.
    // The selection then holds the group, reached through the path's lines.
    bool moveIntoGroup(TItemGroup* group, const TLinePath& path, bool useCentre);
    // The other selected items move into the first selected group item's group.
    bool addSelToGroup();
    // Every selected group is replaced by its items and ends.
    bool endGroupsIntoSel();
    // The same without an undo step, for the selected group items of the
    // given group only (every one with null); whether any ended.
    bool expandGroups(const TItemGroup* only);
    // Undo of an ungroup: when the selection holds every item of the group,
    // those items make way for the group; whether they did.
    bool collapseIntoGroup(TItemGroup* group);
    // The group ends: its items go to the receiver, each path behind the
    // prefix, or are deleted without a receiver; memberships and definitions
    // leave the documents (channel 39) and the group manager deletes it.
    void endInto(TItemGroup* receiver, const TLinePath& prefix);
    // A group brought back by undo takes its former identity: global id,
    // layers and centre (main-item frame); its definitions are written again.
    void restoreIdentity(uint64_t gid, uint32_t bits, bool anywhere, bool customCentre, const TVec3d& centre);
    // The item at the index becomes the main item; the group metas get the
    // new numbers. No events.
    void setMainIndex(int index);
    int getMainIndex() const { return items.indexOf(mainItem); }
    // The frame the next applyTransform starts from: the main matrix, moved
    // to the custom centre when there is one.
    void beginTransform();
    // Places the group by the new matrix: the delta from the start frame is
    // applied to the placements the lines had before the tracked edits.
    void applyTransform(const TMatrix& matrix);
    // Ends the tracked edit of every member line, keeping the tracker.
    void finishEdits();
    TMatrix transformStart;     // the frame beginTransform took
    TMatrix transformInverse;   // maps world coordinates into that frame

private:
    // A copy of the main item that outlives a change, for the change notice.
    std::unique_ptr<TGroupItem> copyMainItem() const;
    // Takes the item out (its membership leaves the group metas) without deleting it.
    std::unique_ptr<TGroupItem> takeItemAt(int index);
    // Applies a world-space delta to every member, nested groups in their frame.
    void applyDelta(const TMatrix& delta);
    bool inEditingMode() const;
    // A fresh selection stamp, written into every member line at once, so
    // that lines tested before any drawing already answer right.
    void renewStamp();
    bool pickRunning() const;
    // Emptying the selection before a replacing select.
    void emptySelection();
    // Writes the membership of the item at the index into the group metas
    // (add) or takes it out.
    void mirrorItem(int index, bool add);
    // The GROUP_DEF of the group in the sub-file, or -1.
    int indexOfDefIn(const TLDSubFile* subFile) const;
    // Adds or removes the membership: in the GROUP_NXT in front of the holder
    // line, or for an end group (no holder) in the GROUP_OBJ that names it.
    void recordMembership(TLDLine* holder, const TGroupItem* item, TVNKGroupDefMetaLine* definition, int itemNr,
                          bool add);
    // Writes the item's present number (negative for the main item) into its
    // membership meta.
    void renumberItem(int index);
    void syncGroupDefs(bool quiet);
    // The selection item for a path: a group item of the line's group while
    // the line is grouped on the session's layer, else a line item.
    std::unique_ptr<TGroupItem> itemForPath(const TLinePath& path) const;
    void markChanged();
    void collectLinesInto(TGrowArray<TLDLine*>& out, std::unordered_set<const TLDLine*>& seen) const;
    void handleStepEvent(TEvent* event);
    // The selection's own channels: a group's layers (42) and a request to
    // select missing references (45). Whether the event was the selection's alone.
    bool handleSelectionEvent(TEvent* event);
    void handleGroupGone(TItemGroup* group);
    // Files are closing: the selection and the hide snapshots forget every
    // item that reaches into them, so no pointer into a closed file stays.
    void dropItemsInFiles(const TGrowArray<TLDFile*>& files);
    // On the stack: the selection's lines all lie in snapshots and are
    // shown everywhere, so hiding them again would change nothing.
    bool holdsAllShown(const TItemGroup& selection) const;
    void bumpHideGeneration();
    void countVisible();

    TOwningArray<TGroupItem> items;
    TGrowArray<int> itemNrs;   // parallel to items: the numbers read from the group metas
    TGroupItem* mainItem = nullptr;   // one of the items, or null
    int lineItems = 0;
    int groupItems = 0;
    int totalLines = 0;
    bool mirrored = false;   // persisted: additions are written to the group metas
    TGrowArray<TVNKGroupDefMetaLine*> groupDefs;
    TGrowArray<int> groupDefCounts;   // parallel: how many reasons keep each meta
    int visibleCount = -1;
    int otherCount = -1;
    int hiddenGenerationStamped = -1;   // hidden-items stack: the generation last stamped
    int hiddenStampValue = -2;          // hidden-items stack: the stamp its lines carry now
    TItemGroup* stack = nullptr;        // hide snapshot: the stack that holds it

    TOwningArray<TItemGroup> snapshots;   // hidden-items stack: the snapshots its items stand for
};

// The next value of the process-wide selection stamp counter.
int nextSelectionStamp();

