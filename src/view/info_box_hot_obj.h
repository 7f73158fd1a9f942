#pragma once
// TInfoBoxHotObj: the session's hot object while the pointer is over an
// active box of an edit view: a left press clicks the box, and its hint is
// the box's.
#include "edit/hot_int_obj.h"

class TViewInfoBox;

class TInfoBoxHotObj : public THotIntObj {
public:
    TInfoBoxHotObj(TEditManagerSession* session, TEditView* view, TViewInfoBox* box);

    void retarget(TLinePath* path, int hotId, TEditManagerSession* newSession, TEditView* newView) override;
    void handleInput(TInputState& state) override;
    void describe(TInputState& state) override;
    // The box's menu.
    TMenuItem* getContextMenu() override;
    int getKind() const override { return hkInfoBox; }
    int getHotId() const override { return hotId; }

    TViewInfoBox* box;   // not owned; the view's container keeps it
    int hotId;
};
