#pragma once
// TLDSubFile: one model, part, data or generated block of a TLDFile: a slice
// of the file's line array with the state derived from it.
#include "base/wide_string.h"
#include "ldraw/lines/ld_step_list.h"
#include "render/bounding_box.h"

class TContentHandler;
class TLDFile;
class TLDLine;
class TLDrawColor;
class TLDSubFileRenderHelper;
class TLinePath;
class TMirrorInfo;
class TMatrix;
class TPickRay;
class TPickRegion;

// Load states of a sub-file.
enum TLDSubFileLoadState : int {
    sfLoading = 0, sfLoadPrepFailed = 3, sfLoadReadFail = 4, sfLoadMissing = 5, sfLoadReady = 6
};

// Session edit levels (getSessionEditLevel) and sub-file levels.
enum TLDSubFileLevel : int {
    slModel = 0, slPart = 1, slData = 2, slGenerated = 3, slGeneratedAlt = 4, slNoSession = 5
};

// The cached header information of a sub-file.
struct TLDSubFileHeaderInfo {
    bool stale = true;
    TLDLine* descriptionLine = nullptr;   // the first active line when it is a comment
    TLDLine* nameLine = nullptr;          // the first active "Name:" line
    TLDLine* authorLine = nullptr;        // the first active "Author:" line
    TLDLine* mirrorInfoLine = nullptr;    // the last active MIRROR_INFO meta
    TLDLine* hintsLine = nullptr;         // the last active HINTS meta
    TLDStepList steps;                    // the active STEP and ROTSTEP lines
};

class TLDSubFile {
public:
    TLDSubFile(TLDFile* file, const TWideString& name) : file(file), name(name) {}
    TLDSubFile(const TLDSubFile&) = delete;
    TLDSubFile& operator=(const TLDSubFile&) = delete;
    virtual ~TLDSubFile() = default;

    // The line at a sub-file index (no range check beyond 0..lineCount-1: null outside).
    TLDLine* getLine(int index) const;

    // Marks the content changed; countFlag grows the library's change counter,
    // prepareFlag invalidates the render data.
    void contentChanged(bool countFlag, bool prepareFlag);
    // contentChanged(true, true) unless the kind is 1.
    void metaInfoChanged();
    // A line was removed or restored by an edit.
    void lineRemovedChanged(TLDLine* line, bool removed);
    // Marks the line changed in the file, deletes it and removes its place.
    void deleteLine(int index, bool notify);
    void deleteLine(TLDLine* line, bool notify);
    // The decimal count for writing into a file or onto the clipboard.
    int getDecimalCount(bool forFile) const;
    // The level at which an editing session edits the sub-file; 5 for none.
    int getSessionEditLevel() const;
    bool isEditable() const;
    // The text of the description line; empty when none.
    TWideString getDescription() const;
    // The mirror information that applies to the sub-file, as the referring
    // sub-file sees it: its own MIRROR_INFO meta, or the defaults; the record's
    // sub-file is this one.
    TMirrorInfo getMirrorInfo(TLDSubFile* referring);
    // Appends the hint text of the sub-file: its description with its name as
    // the other sub-file refers to it, and its state.
    void getStateText(const TLDSubFile* relativeTo, TWideString& out) const;
    // The position of the line among the active numbered lines (before the
    // content handler's own line, when there is one); -1 when not among them.
    int getNumberedIndex(const TLDLine* line) const;
    // Frees the derived records (header information, bounding box).
    void freeDerivedRecords();
    // Rebuilds the header information from the active lines when it is stale.
    void updateHeaderInfo();
    // The end (exclusive sub-file index) of the user content: the content
    // handler's own line when there is one, else the line count.
    int userContentEnd() const;
    // Whether the line at the sub-file index lies behind the file's shadow
    // offset line (in merged shadow content).
    bool isInShadowContent(int lineIndex) const;
    // Whether the name follows the "Name:" line of the header.
    void setNameTagSync(bool sync) { nameSync = sync; }

    // Walks of the active lines for the lines that descend into the sub-file.
    // Checks the references for cycles once; false when a cycle was cut.
    bool checkDependencies();
    // Adds the extent of the active lines under the matrix to the box.
    bool calcBoundingBox(TBoundingBox& box, const TMatrix& posOri);
    // Picks the active lines (pickItem); true when one was hit.
    bool pick(TPickRay& ray, TLDSubFileRenderHelper* helper);
    // Picks the snap information of the active reference lines.
    bool pickRefs(TPickRay& ray, TLDSubFileRenderHelper* helper);
    bool hitTestRegion(TPickRegion& region, TLDSubFileRenderHelper* helper);
    // Draws the snap information of the active snap metas and reference lines.
    bool renderSnapInfo(TLDSubFileRenderHelper* helper, const TMatrix& posOri, TLDrawColor* colour);
    // Collects the snap information extent of the active snap metas and reference lines.
    bool collectSnapInfo(TBoundingBox& box, TLinePath* path, const TMatrix& posOri, bool exact);

    TLDFile* file;
    TWideString name;
    int firstLine = 0;            // offset of the first line in the file's line array
    int lineCount = 0;
    int loadState = 0;            // sfLoadMissing for a missing file
    int level = slModel;          // TLDSubFileLevel
    int kind = 0;
    int origin = 0;               // header kind from the file type line (3, 4 native parts)
    int sessionEditLevel = slNoSession;  // set by the editing session that holds it
    int headerChangeCount = 0;
    int contentChangeCount = 0;
    int contentLineIndex = -1;    // index of the content handler's own line
    TContentHandler* contentHandler = nullptr;  // null for plain content
    TLDSubFileHeaderInfo headerInfo;
    TBoundingBox boundingBox;     // the sub-file's own box
    bool headerChangeCounted = false;
    bool isPart = false;
    bool isData = false;
    bool isRedirect = false;
    bool nameSync = false;
    bool renderDataValid = false;
    bool depsUnchecked = true;
};

// The name by which the referring sub-file (or, for null, the library) refers
// to the sub-file: a sub-model of the same multi-part document by its name,
// anything else by its library name (its path relative to the library folder)
// or, without one, its name.
TWideString getRefNameOf(const TLDSubFile* subFile, const TLDSubFile* referring);
