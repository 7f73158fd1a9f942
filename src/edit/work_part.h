#pragma once
// TWorkPart: names what new content is made of: a sub-file (a part or a
// sub-model) or the kind of a template line. The edit manager holds one as its
// work part.
class TLDLine;
class TLDSubFile;

class TWorkPart {
public:
    // Kind 1 is a sub-file; 0 nothing; any other value is a line's item kind.
    static constexpr int kindSubFile = 1;

    // Kind 1 with the sub-file, or kind 0 for null.
    void setSubfile(TLDSubFile* newSubFile);
    // Kind = the line's item kind; a reference line names its sub-file instead
    // of itself; null gives kind 0.
    void setLine(TLDLine* newLine);
    // Kind 0 is equal to nothing; otherwise the kinds match and, for kind 1, the
    // sub-files too.
    bool equals(const TWorkPart* other) const;

    int kind = 0;
    TLDSubFile* subFile = nullptr;   // kind 1 only
    TLDLine* line = nullptr;         // template lines only; not owned
};
