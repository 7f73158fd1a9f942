#pragma once
// A fixture for the worker pool and the job result list: an enabled log whose
// text the test reads, a library manager whose thread manager the test can
// replace by one it drives itself, recording stand-ins for the managers that
// hear about finished work, and LDraw files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/log_main_context.h"
#include "base/logger.h"
#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_job_result.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "support/byte_files.h"
#include "support/test_data.h"
#include "support/test_library.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"

namespace vornik::test {

// A thread manager whose start the test controls: the hardware count it
// reports, whether the platform refuses every thread, and whether the workers
// are real or leave at once, so that queued jobs stay queued until the test
// takes them itself with takeJob.
class TDrivenThreadManager : public TLDThreadManager {
public:
    using TLDThreadManager::TLDThreadManager;

    int hardware = 4;
    bool refuse = false;
    bool realWorkers = false;

    std::vector<TLDSubFile*> queuedPreps()
    {
        std::lock_guard lock(mutex);
        return std::vector<TLDSubFile*>(prepQueue.begin(), prepQueue.end());
    }
    bool holdsPreps()
    {
        std::lock_guard lock(mutex);
        return prepHold;
    }
    bool isRunning()
    {
        std::lock_guard lock(mutex);
        return running;
    }

protected:
    int hardwareThreads() const override { return hardware; }
    std::thread spawnWorker() override
    {
        if (refuse) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return realWorkers ? TLDThreadManager::spawnWorker() : std::thread([] {});
    }
};

// Counts the finished header batches.
class TRecordingLibraryManager : public TLDLibraryManager {
public:
    void saveInventories() override { inventoriesSaved++; }
    int inventoriesSaved = 0;
};

// Records the announced files.
class TRecordingEditManager : public TEditManager {
public:
    void onFileLoaded(TLDFile* file) override { loaded.push_back(file); }
    std::vector<TLDFile*> loaded;
};

// Records its calls and whether the result list was free at the time.
class TRecordingColorBinManager : public TColorBinManager {
public:
    explicit TRecordingColorBinManager(TLDLibraryManager& manager) : manager(manager) {}
    void updateFilterGroups() override
    {
        calls++;
        if (manager.resultMutex.try_lock()) {
            resultListFree = true;
            manager.resultMutex.unlock();
        }
    }
    TLDLibraryManager& manager;
    int calls = 0;
    bool resultListFree = false;
};

class JobFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string(), true)));
    }
    void TearDown() override
    {
        manager.threadManager->stop();
    }

    // Replaces the manager's thread manager by a driven one (not started).
    TDrivenThreadManager* drive()
    {
        auto pool = std::make_unique<TDrivenThreadManager>(&manager);
        TDrivenThreadManager* driven = pool.get();
        manager.threadManager = std::move(pool);
        return driven;
    }
    // A driven thread manager, started with idle workers.
    TDrivenThreadManager* startDriven()
    {
        TDrivenThreadManager* pool = drive();
        pool->start();
        return pool;
    }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }

    // A file with the lines on disk, registered with the manager (which owns
    // it), not loaded.
    TLDFile* fileOnDisk(const std::string& name, const std::string& content)
    {
        std::ofstream(dir / name, std::ios::binary) << content;
        return registered(dir / name);
    }
    TLDFile* registered(const std::filesystem::path& path)
    {
        return vornik::test::addOpenFile(
            manager, std::make_unique<TLDFile>(TWideString(path.string(), true), TWideString(), lkNormal, skModel,
                                               false));
    }
    // A small loaded model whose main sub-file waits for its render preparation.
    TLDSubFile* loadedSubFile(const std::string& name)
    {
        TLDFile* file = fileOnDisk(name, "0 " + name + "\r\n3 4 0 0 0 1 0 0 0 1 0\r\n");
        file->load();
        file->finishLoad();
        file->subFiles[0]->state = sfLoaded;
        return file->subFiles[0];
    }

    // The kinds of the pending results, in posting order, and copies of them.
    std::vector<int> pendingKinds()
    {
        std::lock_guard lock(manager.resultMutex);
        std::vector<int> kinds;
        for (const TLDJobResult* result : manager.jobResults) kinds.push_back(result->kind);
        return kinds;
    }
    std::vector<TLDJobResult> pendingResults()
    {
        std::lock_guard lock(manager.resultMutex);
        std::vector<TLDJobResult> results;
        for (const TLDJobResult* result : manager.jobResults) results.push_back(*result);
        return results;
    }

    vornik::test::TempDir dir;
    TRecordingLibraryManager manager;
    TRecordingEditManager edits;
    TRecordingColorBinManager colors{manager};
    TPartBinManager partBin;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    vornik::test::TScopedGlobal<TColorBinManager> useColors{colorBinMan, &colors};
    vornik::test::TScopedGlobal<TPartBinManager> usePartBin{partBinMan, &partBin};
    TScopedLog log;
};

}  // namespace vornik::test
