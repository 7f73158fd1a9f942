// Reading the header and text metas (type-0 lines other than BFC, STEP and the
// own metas) through the factory and their parsers, as loading does.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "support/bench_data.h"

namespace {

// The type-0 lines of the test models (whose packed forms hold whole library
// parts), or a fixed set of typical header lines without the test data.
std::vector<TWideString> headerLines()
{
    std::vector<TWideString> lines;
    if (const auto dir = vornik::bench::benchDataDir()) {
        for (const char* model : {"10174-1-ImperialAT-ST-UCS-packed.mpd", "7140-1-X-wingFighter-packed.mpd"}) {
            std::ifstream in(*dir / "models" / model, std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.rfind("0 ", 0) == 0 && line.rfind("0 BFC", 0) != 0 && line.rfind("0 STEP", 0) != 0)
                    lines.emplace_back(line, true);
            }
        }
    }
    if (lines.empty()) {
        for (const char* l : {"0 Brick  2 x  4", "0 Name: 3001.dat", "0 Author: James Jessiman",
                              "0 !LDRAW_ORG Part UPDATE 2004-03",
                              "0 !LICENSE Licensed under CC BY 4.0 : see CAreadme.txt",
                              "0 !HISTORY 2002-06-11 [PTadmin] Official Update 2002-03",
                              "0 !KEYWORDS Bricklink 3001, Set 6080", "0 !CATEGORY Brick", "0 // comment"}) {
            lines.emplace_back(l);
        }
    }
    return lines;
}

void BM_HeaderLines(benchmark::State& state)
{
    const std::vector<TWideString> lines = headerLines();
    TWideString rest;
    for (auto _ : state) {
        for (const TWideString& text : lines) {
            TLDLine* line = createLineFromText(nullptr, nullptr, text, rest);
            line->parseText(rest, false, nullptr);
            benchmark::DoNotOptimize(line->state);
            delete line;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_HeaderLines)->Unit(benchmark::kMillisecond);

}  // namespace
