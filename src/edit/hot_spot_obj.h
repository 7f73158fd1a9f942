#pragma once
// THotSpotObj: the hot interaction object of a spot of generated content that
// has no line of its own: the dead space of a path (kind 12) or the place
// holder of a spring (kind 17). It only highlights and explains itself.
#include "edit/hot_int_obj.h"

class THotSpotObj : public THotIntObj {
public:
    THotSpotObj(TEditManagerSession* session, TEditView* view, int kind, TLDLine* target);

    bool tracks(const TLDLine* line) const override;
    // Keeps the object for the same target, hot id and view; the path's last
    // line is the target, the path itself is deleted.
    void retarget(TLinePath* path, int newHotId, TEditManagerSession* newSession, TEditView* newView) override;
    bool takeChange() override;
    void describe(TInputState& state) override;
    int getKind() const override { return kind; }
    int getHotId() const override { return hotId; }
    TLDLine* getTarget() const override { return target; }

private:
    int kind;
    bool changed = true;
    TLDLine* target;   // not owned
    int lastHotId = 0;
    int hotId = 0;
};
