// The part bin's display filter over the whole search group of the zipped
// official library (every entry of the parts and templates inventories as a
// part item): the time from a keystroke in the filter text, which sets the
// level's text and parses it again, to the list of the items that show. Each
// case is the text after one more keystroke while "brick 2 x 4" is typed.
// The inventories and the items are made once, outside the timing.
//
// Figures: wall time per keystroke, the items tested and the items shown.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_entry.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_inventory.h"
#include "support/bench_data.h"
#include "support/loaded_library.h"

namespace {

// The search group's items over the loaded library.
struct TSearchItems {
    vornik::bench::TLoadedLibrary library;
    TPartBinBasicGroup group{TWideString("all"), TWideString("bench"), pbgkSearch};
    std::vector<std::unique_ptr<TPartBinPartItem>> items;

    explicit TSearchItems(const std::filesystem::path& archive) : library(archive, "vornik-display-filter-bench")
    {
        for (int index = pbsiParts; index < pbsiCount; index++) {
            const TLDInventory* inventory = library.manager->getInventory(index);
            if (!inventory) continue;
            for (int i = 0; i < inventory->count(); i++) {
                items.push_back(std::make_unique<TPartBinPartItem>(&group, TPartBinEntry(*inventory->getEntry(i)),
                                                                   partBinNoColorCode, index));
            }
        }
    }
};

TSearchItems* searchItems(benchmark::State& state)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return nullptr;
    }
    static TSearchItems search(*dir / "ldraw" / "complete.zip");
    return &search;
}

void keystroke(benchmark::State& state, std::string text)
{
    TSearchItems* search = searchItems(state);
    if (!search) return;
    TPartBinViewFilter filter(nullptr);
    std::vector<TPartBinItem*> shown;
    shown.reserve(search->items.size());
    for (auto _ : state) {
        filter.setText(TWideString(text, true));
        shown.clear();
        for (const auto& item : search->items) {
            if (filter.passes(*item)) shown.push_back(item.get());
        }
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["items"] = static_cast<double>(search->items.size());
    state.counters["shown"] = static_cast<double>(shown.size());
}
BENCHMARK_CAPTURE(keystroke, b, std::string("b"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(keystroke, brick, std::string("brick"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(keystroke, brick2, std::string("brick 2"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(keystroke, brick2x, std::string("brick 2 x"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(keystroke, brick2x4, std::string("brick 2 x 4"))->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(keystroke, twoByFour, std::string("2 x 4"))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
