#pragma once
// TSnapHotObject: the hot interaction object of a snap meta under the pointer
// (shown while snap information is on). The hint names the meta's kind.
// Clicks and drags select and move what the user can select of its path: the
// meta itself in a part opened for editing; in a model the model's line that
// reaches the part holding it, never a line inside that part.
#include "edit/hot_line_obj.h"

class TSnapHotObject : public THotLineObj {
public:
    // Takes the path over; its last line is the meta.
    TSnapHotObject(TEditManagerSession* session, TEditView* view, TLinePath* path);

    // The meta's description, completed with its group.
    void describe(TInputState& state) override;
    int getKind() const override;

protected:
    // The path up to its line in the session's sub-file; empty when none lies there.
    TLinePath selectedPath() const override;
};
