#pragma once
// TFlexHotObj: the hot interaction object of a flexible part's own lines
// under the pointer: a spring's point, anchor, section or cap, a path's cap
// or skin. It is selected and moved like any placed line; its hint says
// which end, section or skin of the part the line is.
#include "edit/hot_line_obj.h"

class TFlexHotObj : public THotLineObj {
public:
    using THotLineObj::THotLineObj;

    // "Start spring point", "End spring anchor" (with the position), "Spring
    // section #2 in <wire colour>", "End cap using : <part at position>",
    // "Path skin section #1 using : <donor part in the skin's colour>"; a
    // line of a group gives the group's hint instead.
    void describe(TInputState& state) override;

private:
    void describeEnd(TLDLine* line, const char* noun, TWideString& hint);
    void describeSection(TLDLine* line, TWideString& hint);
    void describeCap(TLDLine* line, TWideString& hint);
    void describeSkin(TLDLine* line, TWideString& hint);
};
