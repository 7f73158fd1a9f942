#pragma once
// TSnapInfoList: the snap information gathered for a sub-file with its render
// mesh; one record per snap point the matching can use.
#include "base/grow_array.h"

class TLDLine;
class TLDSubFile;
class TMatrix;
class TSnapInfo;

class TSnapInfoList {
public:
    TSnapInfoList() = default;
    TSnapInfoList(const TSnapInfoList&) = delete;
    TSnapInfoList& operator=(const TSnapInfoList&) = delete;
    ~TSnapInfoList();

    // Empties the list, deleting every item first when asked.
    void clear(bool deleteItems);

    // Gathers the snap points of the sub-file and of every sub-file it
    // references, placed by the matrix, in line order. A SNAP_CLEAR drops
    // what was gathered before it within its own sub-file; a SNAP_INCL takes
    // over the snap metas written directly in its target.
    void collect(TLDSubFile* subFile, const TMatrix& matrix);
    // An active snap meta adds its items under the matrix; false for any
    // other line.
    bool addMetaLine(TLDLine* line, const TMatrix& matrix);
    // Appends the other list's items (ownership moves) and empties it.
    void takeItems(TSnapInfoList& other);
    // Both negative: every item; otherwise the items of the ID or the group.
    void removeByIdOrGroup(int idIndex, int groupIndex);

    TGrowArray<TSnapInfo*> items;
    bool ownsItems = true;
    // The SNAP_INCL being expanded at the outermost level, against includes
    // that lead back to themselves.
    const TLDLine* includeGuard = nullptr;

private:
    void collectLevel(TLDSubFile* subFile, const TMatrix& matrix, int depth);
    void addInclude(TLDLine* line, const TMatrix& matrix);
};
