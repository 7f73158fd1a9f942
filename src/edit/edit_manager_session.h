#pragma once
// TEditManagerSession: the editing session of one sub-file: its selection, its
// grid, its pick mode and the hot interaction objects under the pointer.
#include <vector>

#include "base/owning_array.h"
#include "base/wide_string.h"
#include "edit/edit_grid.h"
#include "edit/item_group.h"

class THotIntObj;
class TLDLine;
class TLDSubFile;

class TEditManagerSession {
public:
    explicit TEditManagerSession(TLDSubFile* subFile);
    TEditManagerSession(const TEditManagerSession&) = delete;
    TEditManagerSession& operator=(const TEditManagerSession&) = delete;
    // Deletes the hot object unless it is active or released, releases the
    // active one and purges the released ones.
    virtual ~TEditManagerSession();

    // Recomputes the level at which the session edits its sub-file: the
    // sub-file's level, 5 when the sub-file may not be edited.
    void updateEditLevel();

    // The group manager's membership stamp for the session.
    int getGroupingStamp() const { return groupingStamp; }

    // The number of building steps of the sub-file (its step lines + 1); 0
    // while it is not loaded.
    int getStepCount() const;
    // The step shown: the cached one, or, while none is known, the last step
    // (cached once the sub-file is loaded).
    int getCurStep();

    // Whether an edit may start now: only while no pick mode runs. A refusal
    // for a running pick mode is silent; tellUser is for the refusals that
    // need an explanation.
    bool checkCanEdit(bool tellUser) const;
    // Answers whether the mode changed.
    bool setPickMode(int mode);

    // The grabbed object keeps receiving input while it is dragged; the one
    // grabbed before is released.
    void setActiveIntObj(THotIntObj* object);
    // Moves the active object to the released list; it is deleted by the next
    // purge, never inside the input handler that released it.
    void releaseActiveIntObj();
    // Deletes every released object.
    void purgeReleased();

    TLDSubFile* subFile;
    TItemGroup selection;
    TEditGrid grid;
    int operationCounter = 0;   // 0 when no operation is in progress
    int groupingStamp = 0;
    int editLevel = 5;          // TLDSubFileLevel
    int curStep = 0;            // the step shown; 0 or below until computed
    bool showSteps = false;     // the view shows the model up to curStep
    int pickMode = 0;           // 0 none; 4 the selection is being moved
    THotIntObj* hotIntObj = nullptr;
    THotIntObj* activeIntObj = nullptr;
    TOwningArray<THotIntObj> releasedIntObjs;   // deleted at the next purge

    // Read by the render helper
    int interactionMode = 1;           // 0 view, 1 editing, 2 nested editing, 3 animation, 4 waiting
    std::vector<TLDLine*> hiddenLines; // nesting exclusions: drawn and picked without them and what lies below
    bool groupSelection = false;       // in animation mode, whole groups are hot and selected

    // Used by the session panel
    // Mode 0 always; 1 while the sub-file may be edited; 2 for an editable
    // model; 3 while an animation is current; any other mode never.
    bool isIntModeAvailable(int mode) const;
    // While the sub-file is still being read or prepared for rendering.
    bool isLoading() const;
    // envMan's busy text while one is shown, else the session's hint text;
    // whether the text is not empty.
    bool getNoticeText(TWideString& out) const;
    bool editPinWanted = true;
    bool editRectWanted = true;
    bool useBufExChg = true;
    bool docInfoWanted = true;
    bool aniCamsEnabled = true;
    bool autoHideAniPanel = false;
    bool useCompassInAniMode = false;
    int selGridWanted = 1;              // 0 no, 1 automatic, 2 yes
    int partInfoWanted = 2;             // 0 no, 1 automatic, 2 yes
    int dynPartsIntMode = 0;            // 0 normal, 1 high priority
    TLDSubFile* insSubFile = nullptr;   // where nested editing inserts; not owned
    int groupingLayer = 0;              // 0 or below: none
    TWideString hintText;

    // Used by the source window
    // Makes the step (clamped to the sub-file's steps) the one shown; false
    // when it already was or the sub-file has no steps yet.
    bool setCurStepNr(int step, bool byUser);
};
