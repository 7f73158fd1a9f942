#pragma once
// THotLineObj: the hot interaction object of a line reached through a line
// path while the pointer is over it: its hover hint, its reaction to clicks,
// drags and double clicks, and its link to the control of an interactive
// animation the line belongs to.
#include <memory>

#include "edit/hot_int_obj.h"

class TItemGroup;

// Press states: what a left button press started.
enum THotLinePressState : int {
    psIdle = 0,
    psUnselected = 1,   // pressed on a line that was not selected
    psSelected = 2      // pressed on a selected line: a drag or a click decides
};

class THotLineObj : public THotIntObj {
public:
    // Takes the path over; hotId is the part of the line the pick recorded.
    THotLineObj(TEditManagerSession* session, TEditView* view, TLinePath* path, int hotId);

    // ---- overrides, in slot order ----
    TLDLine* getTargetLine() const override;
    bool tracks(const TLDLine* line) const override;
    ~THotLineObj() override;
    bool takesPath() const override;
    // Keeps the object for the same hot id, session, view and lines (deleting the
    // new path); otherwise re-targets it.
    void retarget(TLinePath* newPath, int newHotId, TEditManagerSession* newSession, TEditView* newView) override;
    bool takeChange() override;
    void hotChanged(bool changed, bool leaving) override;
    void handleInput(TInputState& state) override;
    void describe(TInputState& state) override;
    int getKind() const override;
    int getHotId() const override;
    TLDLine* getPathLine() const override;
    TLinePath* getPath() const override;

    // Pointer travel, in pixels on either axis, that a press must exceed
    // before it becomes a drag.
    static constexpr int dragThreshold = 3;

    int lastHotId = 0;
    int hotId;
    bool changed = true;
    int pressState = psIdle;   // THotLinePressState
    int pressX = 0;
    int pressY = 0;
    std::unique_ptr<TLinePath> path;
    TItemGroup* aniGroup = nullptr;    // the animation item set under the pointer

protected:
    // The lines a click selects, a drag moves and a double click opens, and
    // whose animation control the pointer reaches: the whole path here.
    virtual TLinePath selectedPath() const;

private:
    // The hovered line's animation item set valid in the session; null when none.
    TItemGroup* findAniGroup() const;
    // Whether the group is still listed by the group manager with its control.
    static bool isLiveAniGroup(const TItemGroup* group);
    void handlePress(TInputState& state);
    void handleRelease(TInputState& state);
    void handleMotion(TInputState& state);
    void handleDoubleClick();
};
