#pragma once
// TEditManagerSession: the editing session of one sub-file: its selection, its
// grid, its pick mode and the hot interaction objects under the pointer.
#include "base/owning_array.h"
#include "edit/edit_grid.h"
#include "edit/item_group.h"
#include "base/vec3d.h"

class THotIntObj;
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

    // Used by the edit view
    // The selection's position in world coordinates; false without one.
    bool getSelPos(TVec3d& pos) const;
    bool hasSelection() const;
    // The current move step of a grid axis and rotation step (degrees) with
    // its freq.
    double getMoveStep(int axis) const;
    double getRotateStep() const;
    int getRotateFreq() const;
    // Applies the world transform to the selection as one undoable step.
    bool transformSelection(const TMatrix& transform, bool moveCentre);
    bool snapToRotateGrid = true;
    int snapMode = 1;          // 0 off, 1 relative, 2 absolute
    TVec3d workPos;            // grid-local
};
