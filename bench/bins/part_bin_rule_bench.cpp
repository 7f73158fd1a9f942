// The filter rules of the part bin over the whole parts inventory of the
// zipped official library, as a group sync runs them: one category group's
// rules ("include category brick"), the same narrowed by a description rule,
// and a catList's sync that gives every category of the inventory its group
// and runs each group's rules over every entry. The inventory and the part
// bin's copies of its entries, which the rules read, are made once, outside
// the timing.
//
// Figures: wall time per pass, the entries tested and the entries accepted.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bins/part_bin_entry.h"
#include "bins/part_bin_rule_list.h"
#include "bins/part_bin_rule_vocabulary.h"
#include "library/ld_inventory.h"
#include "support/bench_data.h"
#include "support/loaded_library.h"

namespace {

using TEntries = std::vector<std::unique_ptr<TPartBinEntry>>;

// The part bin's copies of the parts inventory's entries.
const TEntries* partsEntries(benchmark::State& state)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return nullptr;
    }
    static vornik::bench::TLoadedLibrary library(*dir / "ldraw" / "complete.zip", "vornik-rule-bench");
    static const TEntries entries = [] {
        TEntries copies;
        const TLDInventory& parts = library.inventory();
        for (int i = 0; i < parts.count(); i++) copies.push_back(std::make_unique<TPartBinEntry>(*parts.getEntry(i)));
        return copies;
    }();
    return &entries;
}

std::unique_ptr<TPartBinRuleList> partRules(const std::vector<std::string>& lines)
{
    auto list = std::make_unique<TPartBinRuleList>(frcPart);
    for (const std::string& line : lines) {
        TWideString text(line, true);
        list->parseLine(text, nullptr);
    }
    return list;
}

// Runs each list over every entry; answers the entries accepted.
int evaluateAll(const TEntries& entries, const std::vector<std::unique_ptr<TPartBinRuleList>>& lists)
{
    int accepted = 0;
    for (const auto& list : lists) {
        for (const auto& entry : entries) accepted += list->evaluate(TPartBinRuleCandidate(*entry));
    }
    return accepted;
}

void run(benchmark::State& state, const TEntries& entries, const std::vector<std::unique_ptr<TPartBinRuleList>>& lists)
{
    int accepted = 0;
    for (auto _ : state) {
        accepted = evaluateAll(entries, lists);
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["tested"] = static_cast<double>(entries.size()) * static_cast<double>(lists.size());
    state.counters["accepted"] = accepted;
}

void oneCategory(benchmark::State& state, std::vector<std::string> lines)
{
    const TEntries* entries = partsEntries(state);
    if (!entries) return;
    std::vector<std::unique_ptr<TPartBinRuleList>> lists;
    lists.push_back(partRules(lines));
    run(state, *entries, lists);
}
BENCHMARK_CAPTURE(oneCategory, brick, std::vector<std::string>{"include category brick"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(oneCategory, brickTwoByFour,
                  std::vector<std::string>{"include category brick", "exclude !description 2 x 4"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void everyCategory(benchmark::State& state)
{
    const TEntries* entries = partsEntries(state);
    if (!entries) return;
    std::set<std::string> categories;
    for (const auto& entry : *entries) categories.insert(entry->categoryLower.toUTF8());
    std::vector<std::unique_ptr<TPartBinRuleList>> lists;
    for (const std::string& category : categories) {
        if (!category.empty()) lists.push_back(partRules({"include category " + category}));
    }
    state.counters["groups"] = static_cast<double>(lists.size());
    run(state, *entries, lists);
}
BENCHMARK(everyCategory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
