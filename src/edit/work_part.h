#pragma once
// TWorkPart: names what new content is made of: a sub-file (a part or a
// sub-model) or the kind of a template line. The edit manager holds one as its
// work part; the part bin, the selection filters and the previews name parts
// and line kinds with it.
#include <memory>

#include "base/grow_array.h"
#include "base/wide_string.h"

class TLDFile;
class TLDLine;
class TLDSubFile;

class TWorkPart {
public:
    // Kind 1 is a sub-file; 0 nothing; any other value is a line's item kind.
    static constexpr int kindSubFile = 1;

    TWorkPart();
    TWorkPart(const TWorkPart& other);
    TWorkPart& operator=(const TWorkPart& other);
    ~TWorkPart();

    // Kind 0, everything null; the private document goes.
    void clear();
    // Kind 1 with the sub-file, or kind 0 for null.
    void setSubfile(TLDSubFile* newSubFile);
    // Kind = the line's item kind; a reference line names its sub-file instead
    // of itself; null gives kind 0.
    void setLine(TLDLine* newLine);
    // Copies the other (null clears); a private line is made anew, a template
    // line is shared.
    void assign(const TWorkPart* other);
    // As assign, but a template line is replaced by a default line of its kind
    // in a private document, so the descriptor outlives the line's file.
    void assignPrivate(const TWorkPart* other);
    void freeOwnedCopy();

    // Kind 0 is equal to nothing; otherwise the kinds match and, for kind 1, the
    // sub-files too.
    bool equals(const TWorkPart* other) const;
    bool refersToSubfile(const TLDSubFile* other) const;
    bool matchesLine(const TLDLine* other) const;
    // A sub-file always; a template line when it can be placed in a model.
    bool isPlaceable() const;
    // The template line when it is a comment or meta line, else null.
    TLDLine* getMetaTemplate() const;
    // For a template line that cannot be placed, the hint of the placement
    // pick (release: the drag from the part bin) and true; otherwise false.
    bool getHint(TWideString& hint, bool release) const;
    // Forgets what lies in the closing files: a sub-file there is dropped; a
    // template line there is dropped when a sub-file remains, else replaced by
    // the edit manager's prototype line of its kind; kind 0 when nothing is left.
    void dropClosingFiles(const TGrowArray<TLDFile*>& files);

    int kind = 0;
    TLDSubFile* subFile = nullptr;   // kind 1 only
    TLDLine* line = nullptr;         // template lines only; not owned unless private
    bool option = false;             // made from the line that owns a flexible-part end group
    std::unique_ptr<TLDFile> privateDoc;
};

// A new unsaved scratch model named "dummy" that is never listed among the
// open files; holds lines that are made only to be looked at.
std::unique_ptr<TLDFile> makeScratchFile();
// A default line of the item kind appended to the scratch file's first
// sub-file; null when the kind has no line class.
TLDLine* addScratchLine(TLDFile* file, int itemKind);
