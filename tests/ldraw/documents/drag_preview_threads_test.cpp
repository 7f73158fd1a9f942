// The drag a generated part is shaped with, shown on the GUI thread while a
// worker's preparation takes it.
#include <gtest/gtest.h>

#include <thread>

#include "base/matrix.h"
#include "ldraw/documents/drag_preview.h"

namespace {

TEST(DragPreviewThreads, AWorkerTakesWholeStatesWhileTheDragMoves)
{
    constexpr int moves = 2000;
    const TLDLine* dragged = reinterpret_cast<const TLDLine*>(0x10);
    TDragPreview preview;
    std::thread worker([&] {
        for (int i = 0; i < moves; i++) {
            const TDraggedLines taken = preview.take();
            // A state is taken whole: a move always comes with its line.
            if (!taken.lines.empty()) EXPECT_EQ(taken.move[12], -taken.move[14]);
        }
    });
    for (int i = 1; i <= moves; i++) preview.show({{dragged}, TMatrix::translation(TVec3d(i, 0, -i))});
    worker.join();
    EXPECT_EQ(preview.take().move[12], moves);
    EXPECT_FALSE(preview.outdated());
}

}  // namespace
