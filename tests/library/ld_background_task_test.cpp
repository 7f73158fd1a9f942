// Background tasks of the layers above the library: every piece runs once,
// the end is handled once on the processing thread, and the manager deletes
// the task afterwards. Without workers the pieces run at once on the caller.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "library/ld_background_task.h"
#include "library/ld_library_manager.h"
#include "support/scoped_global.h"

namespace {

struct TTaskRecord {
    std::vector<int> pieces;
    int finished = 0;
    bool deleted = false;
};

class TRecordingTask : public TLDBackgroundTask {
public:
    TRecordingTask(TTaskRecord& record, int count) : record(record), count(count) {}
    ~TRecordingTask() override { record.deleted = true; }
    int pieceCount() const override { return count; }
    void runPiece(int piece) override { record.pieces.push_back(piece); }
    void finish() override { record.finished++; }

    TTaskRecord& record;
    int count;
};

TEST(BackgroundTask, EveryPieceRunsOnceThenTheTaskFinishesOnceAndGoes)
{
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    for (int count : {3, 0}) {
        SCOPED_TRACE(count);
        TTaskRecord record;
        manager.runInBackground(std::make_unique<TRecordingTask>(record, count));
        EXPECT_EQ(record.pieces.size(), static_cast<size_t>(count));
        for (int piece = 0; piece < count; piece++) EXPECT_EQ(record.pieces[size_t(piece)], piece);
        // The end waits for the results to be processed.
        EXPECT_EQ(record.finished, 0);
        manager.processJobResults();
        EXPECT_EQ(record.finished, 1);
        EXPECT_TRUE(record.deleted);
        EXPECT_TRUE(manager.backgroundTasks.empty());
        manager.processJobResults();
        EXPECT_EQ(record.finished, 1);
    }
}

TEST(BackgroundTask, ATaskStillQueuedGoesWithTheManager)
{
    TTaskRecord record;
    {
        TLDLibraryManager manager;
        vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
        manager.runInBackground(std::make_unique<TRecordingTask>(record, 2));
    }
    EXPECT_EQ(record.finished, 0);
    EXPECT_TRUE(record.deleted);
}

}  // namespace
