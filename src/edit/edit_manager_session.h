#pragma once
// TEditManagerSession: the editing session of one sub-file: its interaction
// and pick modes, its building step, grouping layer, grid and stepping, work
// placement and insertion point, its selection and hidden items, the hot
// interaction objects under the pointer and its undo history. Every change of
// its state is announced on the hub (channels 66 to 84).
#include <memory>
#include <vector>

#include "base/event_listener.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/owning_array.h"
#include "base/vec3d.h"
#include "base/wide_string.h"
#include "edit/edit_grid.h"
#include "edit/edit_vocabulary.h"
#include "edit/insert_pos.h"
#include "edit/item_group.h"
#include "edit/mutation_list.h"
#include "edit/undo_history.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "ldraw/lines/line_path.h"
#include "snap/sel_snap_point_list.h"

class TEditView;
class TGLWin;
class TManualRotationInput;
class TSelCentreInput;
class THotIntObj;
class TMenuItem;
class TLDFile;
class TLDLine;
class TGroupItem;
class TLDSubFile;
class TLDrawColor;
class TMoveSteppingSet;
class TPlacedLineList;
class TWideStringList;
class TWorkPart;
class TRotateSteppingSet;
struct TSubFileHeaderProps;
struct TSubfileDetachOptions;
class TPathCapProps;
class TPathPointProps;
class TPathSkinProps;
class TPathPointPropsMutation;
class TSnapMetaProps;
class TSpringCapProps;
class TSpringSectionProps;
class TVNKPathPointMetaLine;
class TVNKPathSkinMetaLine;
struct TItemPropsRecord;
class TVNKPointMetaLine;
class TVNKSpringSectionMetaLine;
class TVNKSnapMetaLine;

// Where the session's settings came from.
enum TSettingsOrigin : int { soDefaults = 0, soStored = 1, soCopied = 2, soUser = 3 };

// Option codes of channel 83.
enum TSessionOption : int {
    soDocInfo = 0, soPartInfo = 1, soSelGrid = 2, soEditPin = 3, soEditRect = 4, soDynPartsIntMode = 5,
    soAutoHideAniPanel = 6, soAniCams = 7, soCompassInAniMode = 8, soBufExChg = 9, soStaticCentre = 10,
    soSnapMode = 11, soSnapToRotateGrid = 12
};

// Pick modes: the multi-click operation in progress.
enum TPickMode : int {
    pmNone = 0, pmPlacePartDrag = 1, pmPlacePartClick = 2, pmDragSel = 3, pmWidgetMove = 4, pmWidgetCentre = 5,
    pmWidgetRotate = 6, pmFloatCopies = 7, pmSourceDuplicate = 8, pmFloatPaste = 9, pmSourcePaste = 10
};

class TEditManagerSession : public TEventListener {
public:
    // Applies the defaults and subscribes to the undo-step channels and the
    // channels the session answers. A sub-file being loaded makes the session
    // wait; a sub-file made in the program starts it ready.
    explicit TEditManagerSession(TLDSubFile* subFile);
    TEditManagerSession(const TEditManagerSession&) = delete;
    TEditManagerSession& operator=(const TEditManagerSession&) = delete;
    // Frees the interaction objects at a safe point, the undo history and the
    // groups of the session, and clears the sub-file's back-pointer.
    ~TEditManagerSession() override;

    void onEvent(TEvent* event) override;

    // ---- settings ----
    void applyDefaults();
    // Reads (load) or writes the settings text; on a read every value that
    // changes is announced with its option code.
    void cfgIO(TWideString& text, bool load);
    void copySettingsFrom(const TEditManagerSession* other);
    // Only once in a session's life: copies the other session's settings, or
    // without one reads the stored state text the edit manager chooses.
    void adoptSettings(const TEditManagerSession* other);
    // Marks the settings as the user's and posts channel 83 with the code.
    void postOptionChanged(int optionCode);
    void setEditPinWanted(bool on);
    void setEditRectWanted(bool on);
    void setUseBufExChg(bool on);

    // ---- interaction mode ----
    // Answers whether the mode changed; see the session's state machine.
    bool setIntMode(int mode, bool normalise, bool notify, bool ask);
    void toggleAniMode(bool leave);
    // Leaving nested editing returns to the mode before it; entering asks for
    // nested editing.
    void toggleNesting(bool leave);
    bool isIntModeAvailable(int mode);
    bool canEdit();
    bool canNest();
    bool canAnimate();
    // The level at which the session edits its sub-file, once the sub-file
    // has started loading.
    void updateEditLevel();
    int getEditLevel();

    // ---- permission ----
    // In an editing mode: true when no pick mode runs and the session does not
    // wait, and, when position info is needed, the main selected item has it
    // (editable position info with useEditable). Refusals that need an
    // explanation are told to the user when asked.
    bool checkCanEdit(bool needPosInfo = false, bool tellUser = false, bool useEditable = false);
    // Whether the interaction mode is one of the editing modes.
    bool inEditingMode() const { return interactionMode == imEditNorm || interactionMode == imEditNest; }
    // The last line of the main selected item; null without one.
    const TLDLine* getMainItemLine() const;
    // Whether the main selected item has a placement of its own (that editing
    // may change, with editable).
    bool mainItemHasPosInfo(bool editable) const;
    bool isGroupingAllowed(bool tellUser);

    // ---- pick mode, steps, layer, waiting, hint ----
    bool setPickMode(int mode);
    bool pickModeHasTarget() const;
    // The work part is being placed: dragged in, or waiting for a click.
    bool placesWorkPart() const;
    bool selGridVisible(bool suppressAuto) const;
    // The sub-file's step lines + 1; 0 while it has not been loaded.
    int getStepCount() const;
    // The current step; the last step until one was chosen.
    int getCurStepNr();
    // Clamps into 1..step count; refused outside models. Posts channel 72.
    bool setCurStepNr(int step, bool userFlag);
    // relative adds the amount; absolute -1 is the last step.
    bool stepBy(int amount, bool relative, bool userFlag);
    // The step rotation in force at the current step, cached; null in ani mode.
    const TMatrix* getStepViewMatrix();
    void setGroupingLayer(int layer);
    TWideString getGroupingLayerCaption() const;
    int getGroupingStamp();
    // The line's group when its stamp is the present grouping pass; null
    // otherwise. The pass runs first, since it may stamp the line anew.
    TItemGroup* currentGroupOf(const TLDLine* line);
    // The render pass and the group manager report whether the sub-file is
    // still loading or being prepared (channels 66 and 67).
    void setWaiting(bool wait, bool deferred);
    void setHintText(const TWideString& text);
    void updateHintText();
    // Once the file is ready, and again when more are found before the
    // document is edited: when its load met problems the user was not told
    // of, the notice says how many and names the log that lists them.
    void reportLoadProblems();
    TWideString getHintText() const;

    // ---- hot interaction objects ----
    // The object for what the pointer is over (kind 0: nothing); the path is
    // owned by the call. Answers the hot object afterwards.
    THotIntObj* setHotIntObj(TLDLine* target, int kind, int hotId, TEditView* view, TLinePath* path);
    void changeHotIntObj(THotIntObj* object);
    // The hot object of the path's last line (the source window's pointer).
    void setHotIntObjFromPath(const TLinePath* path);
    // The grabbed object keeps receiving input while it is dragged; the one
    // grabbed before is released.
    void setActiveIntObj(THotIntObj* object);
    // Moves the active object to the released list; it is deleted by the next
    // purge, never inside the input handler that released it.
    void releaseActiveIntObj();
    // Deletes every released object.
    void purgeReleased();
    // Forgets (without deleting) the hot and active objects with the hot id.
    void forgetHotId(int hotId);
    // Idle work: the released objects go; once the session is ready, the
    // corrections its file's load made and the problems it met are told,
    // then a pending missing files check runs.
    void idleProcess();
    // A message box tells what the last load of the session's file
    // corrected and how often; the file counts as changed from then on.
    // False when the load corrected nothing (or was told already).
    bool reportLoadCorrections();
    // The menu to open over the view: the active object's, else the hot
    // object's, else the selection menu while something is selected; null
    // when none of them has one.
    TMenuItem* getContextMenu();

    // ---- grid and stepping ----
    void selectMoveStepping(int index);
    void selectRotateStepping(int index);
    // The current sets; null while the edit manager's list is empty.
    const TMoveSteppingSet* getMoveSet() const;
    const TRotateSteppingSet* getRotateSet() const;
    double getMoveStep(int axis) const;
    TWideString getMoveStepText(int axis, bool useDot) const;
    int getMoveFreq(int axis) const;
    double getSlideStep() const;
    double getRotateStep() const;
    TWideString getRotateStepText(bool useDot) const;
    int getRotateFreq() const;
    // The grid takes the main selected item's placement, or resets without one.
    void gridToSelection();
    // toggle: a grid at the identity goes to the selection, any other resets;
    // otherwise reset chooses. False when the session may not edit now.
    bool gridCommand(bool reset, bool toggle);
    // Origin and orientation of the grid, from the dialog.
    void setGrid(const TVec3d& position, const TMatrix& orientation);
    // Identity orientation, origin 0; channel 76 and the work placement resets.
    void resetGrid();
    void setGridPosOri(const TMatrix* placement, const TVec3d* dragPos, const TVec3d* planePos, bool quiet);
    // A drag enters the window, which becomes the drag's target: the
    // placement starts at the identity; from a source window the drag and
    // plane positions start at the position saved when the drag began.
    void resetGridPosOri(TGLWin* window);
    void gridFollowSelection();
    // The selection grid stands where the work part would go in: placed at
    // the work placement (world space) through the work position. A window
    // that places the work part without a pointer on the edit plane (the
    // source window) shows the part's place so.
    void gridToWorkPlacement();

    // ---- work placement and insertion point ----
    // The main selected item's position and orientation (a proper rotation
    // when its placement may not be edited), in grid coordinates with
    // gridLocal. False without a main item that has a placement.
    bool getMainItemPlacement(TVec3d& pos, TMatrix& ori, bool gridLocal) const;
    // Without arguments the main item's placement becomes the work placement;
    // a missing argument is taken from the main item.
    void workPlacementFromSel(const TVec3d* pos, const TMatrix* ori);
    // The main item path, the selection's parent sub-file, and with adopt the
    // work part and work colour follow the selection; so does the work
    // placement.
    void followSelection(bool adopt);
    // The line the sub-file's content reports for the selection when that
    // is one flexible-part end group alone; null otherwise.
    TLDLine* selectedEndGroupLine();
    // Inserting onto an end group: the work orientation becomes the end's,
    // the main item path's placement after the work part line's own.
    void workOriForInsert();
    // followSelection for an end group: its line becomes the work part,
    // marked as taken from an end.
    void followEndGroup(TLDLine* endLine, bool adopt);
    // Announces the parts and colours of lines just placed (channels 62, 63).
    void reportPlacedLines(const TGrowArray<TLDLine*>& lines);
    void setWorkOri(const TMatrix& matrix, bool follow, bool hold);
    void setWorkPlacement(const TVec3d& worldPos, const TMatrix& worldOri);
    void setWorkPlacementFromMatrix(const TMatrix& matrix, bool oriOnly);
    void resetWorkPlacement();
    TMatrix getWorkPosOri() const;
    bool workPartHasPosition() const;
    // Holds a copy of the position (null drops it).
    void setFloatInsertPos(const TInsertPos* position);
    // Where an insertion goes: the index (-1 none) and the step.
    void getInsertTarget(int& index, bool atEnd, int& step, const TInsertPos* position);
    TLDSubFile* getEditTargetSubFile() const;
    bool chooseInsertTarget(const TLinePath*& path, TLDSubFile*& subFile, bool refuseOwnSubFile) const;
    void setTempInsertTarget(const TLinePath& path, TLDSubFile* target);

    // ---- files closing ----
    // Drops everything else that points into the closing files: the nesting
    // exclusions, the insertion point and target, the kept item paths and the
    // hot and active interaction objects.
    void dropClosingFiles(const TGrowArray<TLDFile*>& files);

    // The sub-file goes before the session: nothing may reach back into it,
    // and nothing is edited any more.
    void forgetSubFile();

    // ---- sessions below ----
    // The sessions of the sub-files the session's sub-file references
    // directly, rebuilt when the library changed.
    const TGrowArray<TEditManagerSession*>& getChildSessions();

    // Group commands of the selection, each one undoable step
    // A new group on the grouping layer takes the selection's items; the user
    // chooses whether a custom selection centre becomes the group's centre.
    bool groupSelection();
    bool addSelToGroup();
    // The selected groups are replaced by their items.
    bool ungroupSelection();
    // Clears the selection and ends the session's groups on the grouping layer.
    bool dissolveLayerGroups();
    // The automatic end groups of generated content: made or refilled
    // (update) or dissolved. In nested editing every sub-file the session's
    // sub-file uses that has a session and is no part takes part as well.
    // True when any group changed.
    bool updateAutoGroups(bool update);
    // Makes the sub-file's automatic groups once, as soon as it has loaded.
    void firstRegen();

    std::unique_ptr<TMutationList> pendingPickStep;    // the paste placement's insertion

    TLDSubFile* subFile;
    TLDSubFile* insertSubFile = nullptr;       // receives new lines in nested editing
    TLDSubFile* selParentSubFile = nullptr;    // holds the main selected line
    TLDSubFile* savedInsertSubFile = nullptr;
    TLinePath nestingPath;                     // reference lines down to the insert sub-file
    TLinePath mainItemPath;
    std::unique_ptr<TLinePath> savedNestingPath;

    int pendingIntMode = imEditNorm;   // entered when the session stops waiting
    int returnMode = imEditNorm;       // the last mode that was neither nested nor ani
    int editLevel = 5;                 // TLDSubFileLevel; 5 until known
    bool editLevelStale = true;
    bool waiting = false;
    // Every part of the loaded tree has been asked for its preparation.
    bool preparationRequested = false;
    bool firstReadyReportPending = true;
    bool missingCheckPending = false;
    bool headerInfoPending = false;
    bool selBoxStale = true;

    TItemGroup selection{this, TWideString(), gkSelection};
    TGrowArray<TEditManagerSession*> childSessions;
    int childSessionsStamp = -1;       // the library's change count at the last build
    int groupingLayer = 1;             // 0 or less: grouping disabled

    // Selection grid placement.
    TMatrix selGridPlacement;
    TVec3d dragPos;
    TVec3d planePos;
    TVec3d savedPos;

    std::unique_ptr<TInsertPos> insertPos;
    THotIntObj* hotIntObj = nullptr;
    THotIntObj* activeIntObj = nullptr;
    TOwningArray<THotIntObj> releasedIntObjs;   // deleted at the next purge

    bool zipNoticeShown = false;
    bool selNewerThanWorkColor = false;
    bool autoGroupsMade = false;
    bool missingCheckDone = false;
    TWideString hintText;
    TWideString loadReport;            // the load's problems, until the first change
    int pickMode = pmNone;
    // While the floating lines are placed or taken out (endFloating).
    bool endingFloat = false;
    int curStep = 0;                   // 1-based; 0 until chosen
    int stepCountSeen = 0;             // the step count when the current step was last set
    std::unique_ptr<TMatrix> stepViewMatrix;
    bool showSteps = false;            // the views show the model up to the current step
    int operationCounter = 0;          // 0 when no operation is in progress

    TEditGrid grid{this};
    int snapMode = smRel;
    int stepMoveIndex = 0;
    int stepRotateIndex = 0;
    bool snapToRotateGrid = true;

    TVec3d workPos;                    // grid-local
    TMatrix workOri;                   // grid-local, no translation
    bool workPlacementHeld = false;

    bool editPinWanted = true;
    bool editRectWanted = true;
    bool useBufExChg = true;
    bool docInfoWanted = true;
    bool autoHideAniPanel = false;
    bool useCompassInAniMode = false;
    bool aniCamsEnabled = true;
    // A camera definition was applied to one of the session's views.
    bool cameraApplied = false;
    int selGridWanted = tsAuto;
    int partInfoWanted = tsYes;
    int dynPartsIntMode = dpNormal;
    int contentHandlerRegenMode = rgMajorBG;
    int settingsOrigin = soDefaults;

    // Read by the render helper
    int interactionMode = 1;           // 0 view, 1 editing, 2 nested editing, 3 animation, 4 waiting
    std::vector<TLDLine*> hiddenLines; // nesting exclusions: drawn and picked without them and what lies below
    bool aniGroupSelection = false;    // in animation mode, whole groups are hot and selected

    // Used by the session panel
    // While the sub-file is still being read or prepared for rendering.
    bool isLoading() const;
    // envMan's busy text while one is shown, else the session's hint text,
    // else the report of the load's problems; whether the text is not empty.
    bool getNoticeText(TWideString& out) const;

    // Undo history, selection and hidden items
    // Registers the built step with the undo history, which applies it.
    void registerStep(std::unique_ptr<TMutationList> step);
    // Registers a step whose changes were already made.
    void registerApplied(std::unique_ptr<TMutationList> step);
    // Undoes the newest change: lines still floating leave (nothing else
    // changes), otherwise the history's last step is undone.
    bool undoStep();
    bool redoStep();
    // Whether undoStep and redoStep have anything to take back or forward.
    bool canUndo() const;
    bool canRedo() const { return undoHistory.canRedo(); }
    void purgeUndoHistory(const TGrowArray<TLDFile*>& files);
    void truncateUndoHistory(int index);
    // The shown building step set again, clamped to the present step count.
    void refreshCurStep();
    // After lines came or went: a session that showed its last step shows
    // the last one again (a redo of appended steps shows what it brings
    // back), one in an earlier step stays there, within the steps there are.
    void followStepCount();
    TUndoHistory undoHistory{this};
    // The hide snapshots; bound to the selection, which it reads when hiding,
    // so it is made after it.
    TItemGroup hiddenItems{this, TWideString(), gkHiddenStack};

    // Used by the edit view
    // The selection's position in world coordinates; false without one.
    bool getSelPos(TVec3d& pos);
    bool hasSelection() const;
    // Applies the world transform to the selection as one undoable step (the
    // custom centre moves along with moveCentre); false with an empty selection.
    bool transformSelection(const TMatrix& transform, bool moveCentre);

    // Session commands and queries
    // Step commands; models only.
    bool gotoMainItemStep();
    bool askStep();
    bool editCurStep();
    // Asks first; there is no undo.
    bool removeUnusedGroupInfo();
    // Whether every selected line carries the hidden-items stack's stamp.
    bool allSelHidden();
    bool unhideAll();
    bool unhideLast();
    // The nesting exclusions: show clear excludes the selected lines' parents,
    // set includes the lines again. Channel 80 when the list changed.
    bool hideSelLines(bool show);
    void addHiddenLines(const TGrowArray<TLDLine*>& lines);
    bool hideGeneratedParts();
    bool showAllLines();
    bool execPropsCommand();
    bool editMainItemProps();
    // The property dialogs of the main item (edit_manager_session_item_props.cpp):
    // a reference or marker line the selection leads to, or the group the
    // selection's item holds; each accept is one undo step.
    bool editLineItemProps(TLDLine* line);
    bool editGroupItemProps(const TGroupItem& item);
    // The dialog of a snap meta line, filled from its properties record; its
    // accepted values become one undo step.
    bool editSnapMetaProps(TLDLine* line);
    // The dialog of a flexible part meta line (path point, skin, cap, path
    // anchor, spring point or anchor); its accepted values become one undo step.
    bool editFlexMetaProps(TLDLine* line);
    bool editPathPointProps(TVNKPathPointMetaLine* point);
    bool editPathSkinProps(TVNKPathSkinMetaLine* skin);
    bool editCapProps(TLDLine* cap);
    bool editEndPointProps(TVNKPointMetaLine* end);
    bool editSpringSectionProps(TVNKSpringSectionMetaLine* section);
    // The placement part of a property dialog's record: the line's absolute
    // placement (the main item's when the selection leads to the line), its
    // decimals, the selection's centre and the editing grid.
    void loadItemPlacement(TLDLine* line, TItemPropsRecord& record);
    // Tells the dependants of the session's sub-file (generated content) that
    // it changed, by the touched step's notice (channel 95); nothing is
    // registered for undo.
    void postSubfileTouched();
    // The header dialog; automatic: only as the "sfHeaderDlgShowKind"
    // setting says. True when it was not shown.
    bool editHeader(bool automatic, bool onSave);
    // Writes the record into the sub-file's header; true when it was
    // written, which ends the header's pending state.
    bool applyHeaderInfo(const TSubFileHeaderProps& props);
    // The missing files of the sub-file tree in the missing files dialog;
    // forced shows it also when nothing is missing, otherwise it runs once per
    // session. A file the user confirms there has its references selected
    // (channel 45, deferred). True when the dialog was shown.
    bool checkMissingFiles(bool forced);
    bool genShadowHeader();
    bool makeMainSubfile();
    // A change of the MPD structure: refused outside MPD files and while the
    // file loads; otherwise the question. True only on Yes.
    bool confirmMPDOperation(const TWideString& question);
    // Shows the main selected line's part in the part bin, or tells that the
    // bin does not hold it; true also when there is no part to look for.
    bool locateMainPartInBin();
    // The selection as LDraw text on the clipboard, each line as it would be
    // saved; the file is not changed. False for nothing copied.
    bool copyAsText();
    // owner: the sub-file holding the main line, else the one it references.
    bool openMainItemSubfile(bool owner);
    // The manual dialogs of the selection, each committing one undoable step
    // on "Accept": the movement, the custom centre (and whether it is static)
    // and the rotation, all typed in grid coordinates.
    bool runManualMoveDlg();
    bool runSelCenterDlg();
    bool runManualRotationDlg();
    // A point between the main item's frame and the session's sub-file
    // (toSession: into the sub-file), in grid coordinates with gridLocal; the
    // point itself without a main item.
    TVec3d convertMainItemPoint(const TVec3d& point, bool toSession, bool gridLocal);
    // The main item's new placement for the accepted rotation; false on a
    // page without a rotation or without a main item.
    bool manualRotationPlacement(const TManualRotationInput& input, TMatrix& out);
    // The frame rate of the animation manager's current animation when it
    // animates this session; refused while it plays.
    bool editAnimationFps();
    bool getStaticCentre() const;
    // The centre stays where it is while the flag changes; option 10.
    bool setStaticCentre(bool on);

    // ---- editing operations: each change is one undoable step ----
    // Inserting and placing (edit_manager_session_insert.cpp).
    // Inserts the edit manager's work part at the matrix (null: the work
    // placement) in the colour (null: the work colour); ends the pick mode.
    bool insertWorkPart(const TMatrix* matrix, TLDrawColor* colour, const TInsertPos* position);
    bool startInsert(bool fromLastSession);
    // Copies of the selected lines; without a position they float with the
    // pointer until finishPlaceNew places them.
    bool duplicateSel(const TInsertPos* position);
    bool finishPlaceNew(bool cancel, bool force);
    bool finishPlacePasted(bool cancel);
    // The floating lines are placed at the selection grid placement (false:
    // with cancel they were taken out again); lines gets them.
    bool endFloating(bool cancel, TGrowArray<TLDLine*>& lines);
    // endFloating's work, while the session knows the floating lines end.
    bool endFloatingLines(bool cancel, TGrowArray<TLDLine*>& lines);
    // The selection starts being dragged (pick mode 3); a drag out of the
    // source window needs no positions, one in an edit view does.
    bool startSelDrag(bool fromSourceWindow);
    // Ends the drag. A drop on a source window gives the insertion point the
    // lines move to; a drop in an edit view (no point) moves them by the
    // selection grid placement the pointer left there. Each move is one
    // step; false for a drop in an edit view that moved nothing.
    bool finishSelDrag(bool cancel, const TInsertPos* position);
    // While the selection is dragged in a path or spring edited here, the
    // part is shaped anew as if the dragged lines stood moved by the drag's
    // move (not in the "Manual" regeneration mode); with no move, as the
    // lines stand. Called as the session's views draw.
    void showDragInGeneratedPart(const TMatrix* move);
    bool cancelAction();
    bool deleteSel();
    // The selected lines with their placement in the session's sub-file and
    // the colour they are drawn in; with refsOnly only reference lines.
    void collectSelPlacedLines(TPlacedLineList& out, bool refsOnly);
    // A position with a path makes its sub-file the insertion target until
    // restoreInsertTarget; false when nothing was changed.
    bool useInsertPosTarget(const TInsertPos* position);
    void restoreInsertTarget();
    // Where new lines go: the nested insertion target, else the own sub-file.
    TLDSubFile* getNewLinesTarget() const;
    // A matrix of the session's space expressed in the new lines' target.
    void toTargetSpace(TMatrix& matrix) const;
    // Where new lines go in the target: append (position is a step) or insert
    // (position is a line index).
    void getNewLinesPosition(const TInsertPos* position, int& where, bool& append);
    // The new lines (reached through the nesting path) replace the selection.
    void selectNewLines(const TGrowArray<TLDLine*>& lines, int reason, const TLDLine* mainLine);

    // Transforming the selection (edit_manager_session_transform.cpp).
    void moveSel(const TVec3d& vector);
    bool moveSelToZero(bool gridOrigin);
    bool rotateSelStep(int axis, int direction);
    bool moveSelStep(int axis, int direction);
    bool snapSelToGrid(int planeKind, bool perItem);
    bool resetSelRotation();
    void moveSelCentre(const TVec3d& position, bool relative);
    void setSelCentreToGridPoint();
    bool stepSelCentre(int axis, int direction);
    bool resetSelCentre();
    // Moves the custom centre to the next (direction +1) or previous (-1)
    // snap point of the selected parts; with orientation the grid takes the
    // snap point's placement too. False without snap points.
    bool jumpSelCentre(int direction, bool withOrientation);
    TSelSnapPointList snapPoints;
    void setSelColor(TLDrawColor* colour);
    bool mirrorSel();

    // Mirroring (edit_manager_session_mirror.cpp). The three steps are made
    // on first use.
    struct TMirrorSteps {
        std::unique_ptr<TMutationList> placement;
        std::unique_ptr<TMutationList> names;
        std::unique_ptr<TMutationList> extra;
    };
    // Own-frame form: the line's own placement (or the given matrix) is
    // mirrored. Absolute form (path given): the absolute matrix is mirrored
    // across the grid's planes.
    void mirrorItem(const TMirrorRequest& options, TLDLine* line, const TLinePath* path, const TMatrix* matrix,
                    TMirrorSteps& steps, const TVec3d* centre);
    bool registerMirrorSteps(TMirrorSteps& steps);
    bool mirrorSubfile();
    TMirrorRequest mirrorOptions{1, true, true, true, false};

    // Building steps (edit_manager_session_steps.cpp).
    bool insertStep(bool insert, bool atSelection);
    bool deleteStep();
    bool moveSelToStep(int step);

    // Replacing (edit_manager_session_replace.cpp).
    void replaceSel(const TWorkPart* item, TLDrawColor* colour);
    bool removeRedirects();

    // Moving between sub-files (edit_manager_session_subfiles.cpp).
    bool moveSelToNewSubfile();
    bool moveSelToInsTarget();
    bool inlineSel();
    bool moveLinesToTarget(TPlacedLineList& list);

    // LDraw text (edit_manager_session_text.cpp).
    bool addText(const TWideString& text, const TInsertPos* position);
    bool pasteClipboard(bool sourceWindow, const TInsertPos* position);
    // False, changing nothing, when a name holds a control character.
    bool addFileRefs(const TWideStringList& names);

    // Property changes of the main selected line or group, as the property
    // and placement dialogs commit them (edit_manager_session_props.cpp).
    // relative: the matrix is the line's own, else the main item's absolute
    // placement (the rest of the selection follows rigidly).
    void applyLDRefPropsMutation(const TWideString& refName, const TMatrix& placement, int colourCode,
                                 const TVec3d* centre, bool relative);
    void applyGroupPropsMutation(TItemGroup* group, const TWideString& name, uint32_t layerBits, bool allLayers,
                                 const TMatrix& placement, const TVec3d* centre);
    // A cap's part, colour, own values and placement.
    void applyPathCapPropsMutation(const TWideString& refName, const TMatrix& placement, int colourCode,
                                   const TVec3d* centre, const TPathCapProps& props);
    void applySpringCapPropsMutation(const TWideString& refName, const TMatrix& placement, int colourCode,
                                     const TVec3d* centre, const TSpringCapProps& props);
    // A path skin's donor, colour and values; the values are a step even when
    // unchanged.
    void applyPathSkinPropsMutation(const TWideString& donorName, int colourCode, const TPathSkinProps& props);
    // The end a path anchor, spring point or spring anchor belongs to: the
    // other one of the first two of its kind takes the other end in the same step.
    void applyPathAnchorPropsMutation(const TMatrix& placement, const TVec3d* centre, int group);
    void applySpringPointPropsMutation(const TMatrix& placement, const TVec3d* centre, int group);
    void applySpringAnchorPropsMutation(const TMatrix& placement, const TVec3d* centre, int group);
    // Registered even when nothing differs.
    void applySpringSectionPropsMutation(const TSpringSectionProps& props);
    void applyPathPointPropsMutation(const TPathPointProps& props, const TMatrix& placement, const TVec3d* centre);
    // Registers (and so applies) a PATH_POINT step of the values; a live step
    // only asks for redraws until the handle drag ends. Answers the step's record.
    TPathPointPropsMutation* addPathPointPropsStep(TVNKPathPointMetaLine* line, const TPathPointProps& props,
                                                   bool live);
    void applyMarkerPropsMutation(const TWideString& name, bool isStatic, const TMatrix& placement,
                                  const TVec3d* centre);
    // The record is dropped when the call does not use it (refused, nothing
    // selected, the main line is another one).
    void applySnapMetaPropsMutation(const TMatrix& placement, const TVec3d* centre, TVNKSnapMetaLine* line,
                                    std::unique_ptr<TSnapMetaProps> props);
    void placeSelection(const TMatrix& placement, bool withCentre);
    bool setGroupCentre(bool reset);
    // Step builders: each adds its step to the container (registered on its
    // own without one); the colour step answers the colour in effect.
    TLDrawColor* addColourStep(TLDLine* line, int colourCode, TMutationList* container);
    void addRefFileNameStep(TLDLine* line, const TWideString& name, TMutationList* container, TLDrawColor* colour);
    void addSelPlacementStep(const TMatrix& placement, TMutationList* container, const TVec3d* centre,
                             bool withCentre);
    void addMainLinePlacementStep(const TMatrix& matrix, TMutationList* container);
    // The main line when it is the meta of the kind, else the out-of-sync
    // error is logged with the operation's name.
    TLDLine* mainMetaOrLog(int metaId, const char* where);
    // The common part of the two cap commits: colour, part, then the cap's
    // own values (the step given, when any), then the placement.
    void applyCapProps(TLDLine* cap, const TWideString& refName, const TMatrix& placement, int colourCode,
                       const TVec3d* centre, std::unique_ptr<TMutationList> valuesStep);
    // The common part of the three point group commits.
    void applyPointGroupProps(int metaId, int channel, const char* where, const TMatrix& placement,
                              const TVec3d* centre, int group);
    // The step goes into the container, or is registered without one.
    void addOrRegister(std::unique_ptr<TMutationList> step, TMutationList* container);

    // Script editing (edit_manager_session_script.cpp). In the editing modes
    // each change is a step applied at once and kept in the script batch, so
    // that one undo takes back everything a script event did; in animation
    // mode placements and colours go through the lines' edit trackers; view
    // mode and waiting refuse.
    bool addToScriptBatch(std::unique_ptr<TMutationList> step);
    bool scriptSetRefPosOri(TLDLine* line, const TMatrix& placement);
    bool scriptSetGroupPosOri(TItemGroup* group, const TMatrix& placement);
    // Codes 16 and 24 stand for the inherited colour.
    bool scriptSetLineColour(TLDLine* line, TLDrawColor* colour);
    bool scriptSetGroupColour(TItemGroup* group, TLDrawColor* colour);
    // Animation mode only: whether the animation shows the line, or every
    // line of the group (nested groups too); outside the undo history, like
    // everything an animation does to the model.
    bool setLineVisible(TLDLine* line, bool visible);
    bool setGroupVisible(TItemGroup* group, bool visible);
    // A negative line number appends; null without a colour is colour 16.
    TLDLine* scriptAddRef(TLDSubFile* target, int lineNumber, const TWideString& name, TLDrawColor* colour,
                          const TMatrix& placement);
    int scriptAddLines(TLDSubFile* target, int lineNumber, const TWideString& text, TLDLine*& lastLine);
    bool scriptDeleteLine(TLDLine* line);
    // The session's sub-file for an empty name or its own name (case
    // insensitive), else the first sub-file of that name it uses at any
    // depth; null when none.
    TLDSubFile* findSubfileByName(const TWideString& name);
    // The active edit window's view when it shows this session; null otherwise.
    TEditView* getActiveView() const;
    bool scriptMoveLine(TLDLine* line, int position);
    // The placements scripts and animations made in animation mode (while
    // playback is paused) become one undoable step; the session leaves
    // animation mode.
    bool applyAniPosOri();
    // The bracket around one script event: the change flags start clear; at
    // the end everything the event changed becomes one undo step (already
    // applied, so it is announced, not applied again), and a change the
    // script flagged makes cached data stale and the edit windows redraw.
    void beginScriptRun();
    void endScriptRun();
    std::unique_ptr<TMutationList> scriptBatch;   // the changes of the running script event
    bool scriptPlacementChanged = false;
    bool scriptColourChanged = false;
    bool scriptVisibilityChanged = false;

    // Embedding and detaching (edit_manager_session_embed.cpp).
    bool embedUnofficial();
    // Writes the selected embedded sub-files to files in the folder the
    // detachment options dialog names (the file's own folder to begin with),
    // their file names after its prefix.
    bool detachSelContent();

private:
    static void tellUser(const char* text);
    // The decimals the dialogs show numbers with: those of the file.
    int dialogDecimals() const;
    // The edit plane of the active editing view when it shows this session.
    int activeEditPlane() const;
    void loadCentreOffers(TSelCentreInput& input);
    void aimSnapPoints(bool withOrientation);
    // What the user hears when an action would change lines a content handler generates.
    static constexpr const char* generatedContentRefusal =
        "This operation is not supported / allowed on dynamic generated content.";
    // In an editing mode; otherwise the user hears so when asked.
    bool checkEditMode(bool tell) const;
    void postEvent(int channel);
    // An option read or copied: stored and announced when it differs.
    void takeOption(bool& field, bool value, int optionCode);
    void takeOption(int& field, int value, int optionCode);
    bool isNeverSaved() const;
    // The file conditions shared by nesting and animation.
    bool fileAllowsNestOrAni() const;
    THotIntObj* makeHotIntObj(TLDLine* target, int kind, int hotId, TEditView* view, TLinePath*& path);
    void refreshRenderRange();
    // The session's groups on every layer are dissolved and forget the session.
    void dissolveGroups();
    // Deselects the items whose top line lies in a step after the given one.
    void dropSelectionBeyondStep(int step);
    // A container step holding a removal list and then an insertion list,
    // for moves that take lines out of one place and put copies in another;
    // a first record is applied before both and undone after them.
    std::unique_ptr<TMutationList> makeRemoveInsertStep(TMutationList*& removal, TMutationList*& insertion,
                                                        std::unique_ptr<TMutation> first = nullptr);
};
