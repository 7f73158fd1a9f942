#pragma once
// TInfoLineSink: where a line writes its lines of information for the part
// information panel, which lives in a layer above the lines.
class TVec3d;
class TWideString;

class TInfoLineSink {
public:
    virtual ~TInfoLineSink() = default;
    // The text as the next line.
    virtual void addLine(const TWideString& text) = 0;
    // Three lines "X=", "Y=" and "Z=" of the position, each after indent - 1 blanks.
    virtual void addVectorLines(int indent, const TVec3d& pos) = 0;
};
