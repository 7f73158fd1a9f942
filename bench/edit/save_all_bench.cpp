// Saving every changed file of the open sessions, as the save all command
// does, on the largest real model (ten walkers, about 13,000 references, 92
// sub-models) against the official library. The model is a copy in a
// temporary folder; before each run every open file is marked changed
// (outside the timing), so each run writes the whole document through a
// temporary file and a rename.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/editing_world.h"

namespace {

using vornik::bench::TEditingWorld;

constexpr int saveWorkerCount = 4;
const char* const savedModelName = "scale-10x-atst.mpd";

void saveAllChanged(benchmark::State& state)
{
    const auto data = vornik::bench::benchDataDir();
    if (!data) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vornik-save-all-bench";
    std::filesystem::create_directories(folder);
    const std::filesystem::path model = folder / savedModelName;
    std::filesystem::copy_file(*data / "models" / savedModelName, model,
                               std::filesystem::copy_options::overwrite_existing);
    {
        TEditingWorld world(*data / "ldraw" / "complete.zip", saveWorkerCount);
        TEditManagerSession* session = world.open(model);
        if (!session) {
            state.SkipWithError("the model did not open");
            return;
        }
        TGrowArray<TLDFile*> files;
        world.edits.collectSessionFiles(files);
        for (auto _ : state) {
            state.PauseTiming();
            for (TLDFile* file : files) file->markLineChanged(nullptr);
            state.ResumeTiming();
            bool cancelled = false;
            if (!world.edits.saveAll(false, cancelled)) {
                state.SkipWithError("nothing was saved");
                break;
            }
        }
        state.counters["files"] = files.count;
        state.counters["lines"] = session->subFile->file->lines.count;
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(model));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(saveAllChanged)->Unit(benchmark::kMillisecond);

}  // namespace
