#include "base/cell_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

uint32_t asCoord(int32_t cell) { return static_cast<uint32_t>(cell); }

}  // namespace

TEST(CellIndex, CellCoordRoundsHalvesAwayFromZeroAndSaturates)
{
    const struct {
        float value;
        uint32_t coord;
    } cases[] = {
        {0.0f, 0},
        {-0.0f, 0},
        {0.49999997f, 0},   // the float just below a half
        {-0.49999997f, 0},
        {0.5f, 1},
        {-0.5f, asCoord(-1)},
        {1.5f, 2},
        {2.5f, 3},           // not to the even neighbour
        {-2.5f, asCoord(-3)},
        {8388607.5f, 8388608},  // the last half a float holds, 2^23 - 0.5
        {8388609.0f, 8388609},  // beyond 2^23 every float is an integer
        {2147483520.0f, 2147483520u},  // the largest float below 2^31
        {2147483648.0f, 0x7FFFFFFFu},
        {1e20f, 0x7FFFFFFFu},
        {infinity, 0x7FFFFFFFu},
        {-2147483648.0f, 0x80000000u},
        {-1e20f, 0x80000000u},
        {-infinity, 0x80000000u},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TCellIndex::cellCoord(c.value), c.coord) << c.value;
}

TEST(CellIndex, CellCoordAgreesWithRoundfBesideEveryQuarter)
{
    // The halves and the floats on either side of them are where a rounding
    // without roundf goes wrong first.
    for (int quarter = -4000; quarter <= 4000; quarter++) {
        const float at = static_cast<float>(quarter) / 4.0f;
        for (const float v : {std::nextafter(at, -infinity), at, std::nextafter(at, infinity)}) {
            EXPECT_EQ(TCellIndex::cellCoord(v), asCoord(static_cast<int32_t>(std::roundf(v)))) << v;
        }
    }
}
