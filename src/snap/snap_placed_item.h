#pragma once
// TPlacedSnapItem: a cylinder or clip item as it stands in the model, its
// axis from where the shape starts (a stud's base, a hole's mouth) to where
// it ends, or a generic item (a ball, a socket) at its centre, and what two
// such items of other genders take of each other.
// Used to tell the places another part already takes and how many of the
// moving parts' items a snapped placement seats at once.
#include <cstdint>

#include "base/matrix.h"
#include "base/vec3d.h"

class TSnapInfo;

struct TPlacedSnapItem {
    // False for fingers (they hold nothing along an axis) and for cylinders
    // and clips without length; a generic item stands at its centre.
    bool place(const TSnapInfo* item, const TMatrix& absolute);

    const TSnapInfo* info = nullptr;
    TVec3d start;
    TVec3d end;
    TVec3d axis;   // unit, start to end
    double length = 0.0;
};

// What a male and a female item of one group and of sizes that fit take of
// each other when they lie on one axis and overlap along it: the male when
// it stands wholly in the female, the female when the male reaches one of
// its ends. Two generic items take each other wholly where their centres
// meet.
struct TSnapItemsJoin {
    bool joined = false;
    bool maleTaken = false;
    bool femaleTaken = false;
    // One stands wholly within the other: a pin home in its hole, not
    // reaching out of it into the gap beside.
    bool seated = false;
};
TSnapItemsJoin joinOf(const TPlacedSnapItem& male, const TPlacedSnapItem& female);

// Whether two cylinders of sizes that meet stand in one place, on one axis
// and overlapping along it: two studs where one stands, two axles through
// one hole. Their parts would fill each other.
bool sameSpace(const TPlacedSnapItem& a, const TPlacedSnapItem& b);

// The cells of one stud pitch that the box round an item's axis touches,
// with the tolerance of joinOf added, as keys for sorted lookups.
class TSnapCellRange {
public:
    explicit TSnapCellRange(const TPlacedSnapItem& item);

    // A shape crossing very many cells (a very long slanted axle) is not
    // looked at; it would cost more than it is worth.
    bool tooLarge() const;
    template <class F>
    void forEach(F&& visit) const
    {
        for (long x = low[0]; x <= high[0]; x++) {
            for (long y = low[1]; y <= high[1]; y++) {
                for (long z = low[2]; z <= high[2]; z++) visit(key(x, y, z));
            }
        }
    }

private:
    static std::uint64_t key(long x, long y, long z);
    long low[3];
    long high[3];
};
