// The dragged lines a generated part is shaped with: which placements move,
// and when the part is to be prepared again.
#include <gtest/gtest.h>

#include "base/matrix.h"
#include "ldraw/documents/drag_preview.h"
#include "ldraw/lines/ld_line.h"

namespace {

TEST(DragPreview, APreparationTakesTheLatestDragAndOnlyAChangeAsksForAnother)
{
    const TLDLine* dragged = reinterpret_cast<const TLDLine*>(0x10);
    const TLDLine* kept = reinterpret_cast<const TLDLine*>(0x20);
    TDraggedLines state{{dragged}, TMatrix::translation(TVec3d(10, 0, -20))};
    const TMatrix at = TMatrix::translation(TVec3d(1, 2, 3));
    EXPECT_EQ(state.placed(dragged, at)[12], 11);
    EXPECT_EQ(state.placed(dragged, at)[14], -17);
    EXPECT_EQ(state.placed(kept, at)[12], 1);

    TDragPreview preview;
    EXPECT_FALSE(preview.outdated()) << "a part nobody dragged is as prepared";
    preview.show(state);
    EXPECT_TRUE(preview.outdated());
    EXPECT_EQ(preview.take().lines, state.lines);
    EXPECT_FALSE(preview.outdated());
    // The same drag again asks for nothing; a further move does.
    preview.show(state);
    EXPECT_FALSE(preview.outdated());
    state.move = TMatrix::translation(TVec3d(20, 0, -20));
    preview.show(state);
    EXPECT_TRUE(preview.outdated());
    EXPECT_EQ(preview.take().move[12], 20);
    // The end of the drag shapes the part as its lines stand, once.
    preview.show(TDraggedLines());
    EXPECT_TRUE(preview.outdated());
    EXPECT_TRUE(preview.take().lines.empty());
    preview.show(TDraggedLines());
    EXPECT_FALSE(preview.outdated());
}

}  // namespace
