#pragma once
// TPathAnchorHotObj: the hot interaction object of a PATH_ANCHOR under the
// pointer. It is selected and moved like any placed line; its hint names the
// end of the path it marks.
#include "edit/hot_line_obj.h"

class TPathAnchorHotObj : public THotLineObj {
public:
    using THotLineObj::THotLineObj;

    // "Start path anchor" or "End path anchor".
    void describe(TInputState& state) override;
};
