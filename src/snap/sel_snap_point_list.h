#pragma once
// TSelSnapPointList: the snap points of a session's selection, for jumping
// the selection centre (and the grid) from one to the next: the distinct
// positions and orientations of the snap information of the selected parts,
// placed by the parts' absolute placements, as (position, orientation)
// entries sorted by Y, then X, then Z, with a current entry. The points come
// from the snap info lists the parts keep once they are prepared.
#include <utility>
#include <vector>

#include "base/matrix.h"
#include "base/vec3d.h"

class TLDSubFile;
class TSnapInfoList;

class TSelSnapPointList {
public:
    // A referenced sub-file and the placement of its reference in the session.
    using TPlacedRef = std::pair<TLDSubFile*, TMatrix>;

    // Builds the entries again when the placed references or their parts'
    // prepared lists differ from those of the last build; a rebuild forgets
    // the current entry. A part not prepared yet adds nothing.
    void update(const std::vector<TPlacedRef>& refs);
    void clear();
    // One entry for the placement's position and orientation.
    void addPoint(const TMatrix& placement);
    // Every item of the list under the matrix; the number added.
    int addListPoints(const TSnapInfoList& list, const TMatrix& matrix);

    // The first entry at the position (compared by the library's decimals),
    // else the first entry, -1 when empty.
    void locate(const TVec3d& position);
    // As locate; then the first of the entries at the position with the
    // orientation, when there is one.
    void locateWithOri(const TVec3d& position, const TMatrix& orientation);
    // Moves by one entry in the direction, cyclically, past the entries at
    // the same position (with orientation: the same position and
    // orientation), at most once around. Without a current entry the first
    // becomes current. False for direction 0 or an empty list.
    bool step(int direction, bool withOrientation);

    bool hasCurrent() const { return current >= 0; }
    int count() const { return static_cast<int>(entries.size()); }
    // The current entry's position and orientation; the origin and the
    // identity without one.
    TVec3d currentPosition() const;
    TMatrix currentOrientation() const;

    int current = -1;

private:
    struct TEntry {
        int position;
        int orientation;
    };
    int positionIndex(const TVec3d& position, int decimals) const;
    int orientationIndex(const TMatrix& orientation) const;
    bool samePlace(const TEntry& a, const TEntry& b, bool withOrientation) const;

    std::vector<TPlacedRef> builtFor;
    std::vector<const TSnapInfoList*> builtLists;   // the prepared lists of builtFor's parts
    std::vector<TVec3d> positions;
    std::vector<TMatrix> orientations;
    std::vector<TEntry> entries;
};
