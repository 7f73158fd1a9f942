#pragma once
// TSnapInfoList: the snap info items of a sub-file and of everything it
// references, placed in the sub-file's own frame, in the order they were
// gathered. A part or sub-part fills its list while its mesh is prepared on
// a worker thread and keeps it while it holds an item; afterwards the list
// is read on the GUI thread only.
#include <functional>

#include "base/grow_array.h"
#include "ldraw/documents/sub_file_snap_info.h"

class TLDLine;
class TLDSubFile;
class TLogContext;
class TMatrix;
class TSnapInfo;

class TSnapInfoList : public TSubFileSnapInfo {
public:
    explicit TSnapInfoList(TLDSubFile* owner = nullptr, TLogContext* log = nullptr);
    TSnapInfoList(const TSnapInfoList&) = delete;
    TSnapInfoList& operator=(const TSnapInfoList&) = delete;
    ~TSnapInfoList() override;

    // Makes the sub-files' preparations gather their lists.
    static void install();
    // The list of a prepared sub-file; null while it is not ready or when it
    // has no snap information.
    static const TSnapInfoList* of(const TLDSubFile* subFile);

    // Empties the list, deleting every item first when asked.
    void clear(bool deleteItems);
    void setLogContext(TLogContext* log) { logContext = log; }
    // An active snap meta adds what it contributes under the matrix; false
    // for any other line.
    bool addMetaLine(TLDLine* line, const TMatrix& matrix) override;
    // Appends the other list's items (ownership moves) and empties it.
    void takeItems(TSnapInfoList& other);
    // What a preparation of the sub-file would gather, placed by the matrix:
    // its snap metas and, each in a level of its own, those of the sub-files
    // it references. A sub-file with generated content counts from its
    // generated block, as its mesh is built from it.
    void addSubFile(TLDSubFile* subFile, const TMatrix& matrix);
    // Every snap item the sub-file brings where it is placed by the matrix,
    // as a part set into a model brings them: its own list's, or, without
    // one, those of the sub-files it references (a model's parts, the part
    // an alias such as 30244 stands for), each with the placement of the
    // sub-file whose list holds it.
    using TItemVisit = std::function<void(const TSnapInfo& item, const TMatrix& placement)>;
    static void visitItems(const TLDSubFile* subFile, const TMatrix& matrix, const TItemVisit& visit);
    // A copy of every item of the other list placed by the matrix; a scale in
    // the matrix moves the copies but leaves their shapes as they are.
    void addPlacedCopies(const TSnapInfoList& other, const TMatrix& matrix);
    // Both negative: every item; otherwise the items of the ID or the group.
    void removeByIdOrGroup(int idIndex, int groupIndex);
    // "Subfile has %i snap info points." or "Subfile has no snap info.".
    void logSummary(TLogContext* log) const override;
    // Draws every item in the current OpenGL matrix: the render passes call
    // it with a part's placement.
    void drawGL() const;

    std::unique_ptr<TSubFileSnapInfo> newLevel() const override;
    void takeLevel(TSubFileSnapInfo& level) override;
    int itemCount() const override { return items.count; }
    void copyItem(int index, TSnapInfoCopy& out) const override;
    void clearLogContext() override { logContext = nullptr; }

    TLDSubFile* owner;                   // not owned
    TGrowArray<TSnapInfo*> items;        // owned
    // The SNAP_INCL metas being expanded, outermost first: one met again
    // leads back to itself and adds nothing.
    TGrowArray<const TLDLine*> includePath;
    TLogContext* logContext;             // while filled; null for none
};
