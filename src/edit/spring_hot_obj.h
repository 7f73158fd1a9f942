#pragma once
// TSpringHotObj: the hot interaction object of a spring part's own lines
// under the pointer (a point, an anchor, a section or a cap). It is selected
// and moved like any placed line; its hint says which end or which section
// of the spring the line is.
#include "edit/hot_line_obj.h"

class TSpringHotObj : public THotLineObj {
public:
    using THotLineObj::THotLineObj;

    // "Start spring point", "End spring anchor" (with the position), "Spring
    // section #2 in <wire colour>", "End cap using : <part at position>"; a
    // line of a group gives the group's hint instead.
    void describe(TInputState& state) override;

private:
    void describeEnd(TLDLine* line, const char* noun, TWideString& hint);
    void describeSection(TLDLine* line, TWideString& hint);
    void describeCap(TLDLine* line, TWideString& hint);
};
