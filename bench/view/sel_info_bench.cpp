// The selection information of a view with 1,000 selected parts: gathering
// the positions (only the first 25 take part, however many are selected)
// and rebuilding the chain's vertices and labels, as a view does once per
// selection change while the information is marked dirty.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/item_group.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/ld_library_manager.h"
#include "support/text_model.h"
#include "view/sel_info.h"

namespace {

constexpr int partCount = 1000;
constexpr int rowLength = 40;

// A model of partCount bricks on a grid.
std::string modelText()
{
    std::string text = "0 FILE main.ldr\r\n0 Main\r\n";
    for (int i = 0; i < partCount; i++) {
        text += "1 4 " + std::to_string(i % rowLength * 20) + " " + std::to_string(-(i / rowLength) * 24) +
                " 0 1 0 0 0 1 0 0 0 1 0 0 0 1 brick.dat\r\n";
    }
    text += "0 FILE brick.dat\r\n0 Brick\r\n0 Name: brick.dat\r\n0 !LDRAW_ORG Part\r\n";
    text += "4 16 -20 -24 -10 20 -24 -10 20 0 10 -20 0 10\r\n";
    return text;
}

struct TSelInfoBench {
    TSelInfoBench()
    {
        eventHub = &hub;
        libMan = &manager;
        file = vornik::bench::loadTextModel(modelText(), "vornik_sel_info_bench.mpd");
        editMan = &edits;
        session = edits.newSession(file->subFiles[0], false);
        TLDSubFile* main = file->subFiles[0];
        for (int i = 0; i < main->lineCount; i++) {
            TLDLine* line = main->getLine(i);
            if (line->lineType != ltRef) continue;
            TLinePath linePath;
            linePath.add(line);
            session->selection.selectItem(linePath, nullptr, true, 0, false);
        }
        view.toGridLocal = [this](const TVec3d& p) { return session->grid.world2LocalPos(p); };
        view.toWindow = [](const TVec3d& eye, float& x, float& y) {
            x = static_cast<float>(eye.x);
            y = static_cast<float>(eye.y);
            return true;
        };
        info.flags = sifShown | selInfoDefFlags | sifTriangleAngles;
    }

    TEventHub hub;
    TLDLibraryManager manager;
    std::unique_ptr<TLDFile> file;
    TEditManager edits;
    TEditManagerSession* session = nullptr;
    TSelInfoView view;
    TSelInfo info;
};

TSelInfoBench& bench()
{
    static TSelInfoBench instance;
    return instance;
}

void BM_SelInfoRebuild1000Selected(benchmark::State& state)
{
    TSelInfoBench& b = bench();
    if (b.session->selection.itemCount() < partCount) return state.SkipWithError("the model did not load");
    for (auto _ : state) {
        TVec3d selPos;
        const bool hasPos = b.session->getSelPos(selPos);
        b.info.gatherPoints(b.session->selection, hasPos ? &selPos : nullptr);
        b.info.rebuild(b.view);
        benchmark::DoNotOptimize(b.info.labels.data());
    }
    state.counters["selected"] = static_cast<double>(b.session->selection.itemCount());
    state.counters["labels"] = static_cast<double>(b.info.labels.size());
}
BENCHMARK(BM_SelInfoRebuild1000Selected)->Unit(benchmark::kMicrosecond);

}  // namespace
