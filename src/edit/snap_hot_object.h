#pragma once
// TSnapHotObject: the hot interaction object of a snap meta under the pointer
// (shown while snap information is on). Clicks and drags select and move the
// meta as any line; the hint names the meta's kind.
#include "edit/hot_line_obj.h"

class TSnapHotObject : public THotLineObj {
public:
    // Takes the path over; its last line is the meta.
    TSnapHotObject(TEditManagerSession* session, TEditView* view, TLinePath* path);

    // The meta's description, completed with its group.
    void describe(TInputState& state) override;
    int getKind() const override;
};
