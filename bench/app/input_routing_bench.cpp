// Routing of pointer records through envMan's window list of 50 windows: 40
// docked windows in a grid, 10 floating ones above them. The window under
// the pointer is found from the top of the list down, so the docked window
// at the bottom of the list is the farthest to reach.
//
// Figures: time per routed pointer event, and events per second
// (items_per_second), for a pointer that stays over one window, one that
// goes to another window at every event (leave, enter and the hub's
// notification), and a press-drag-release over two windows.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/gl/gl_win.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "base/event_hub.h"

namespace {

constexpr int benchCanvasWidth = 1000;
constexpr int benchCanvasHeight = 800;
constexpr int dockedColumns = 8;
constexpr int dockedRows = 5;
constexpr int floatingCount = 10;
constexpr int floatingSize = 60;

// Takes every event it is given, as a window that handles its input would.
class TBenchWin : public TGLWin {
public:
    TBenchWin(int layer, const TRect& area) : layer(layer) { rect = area; }
    void releaseGL() override {}
    void render() override {}
    int getLayer() const override { return layer; }
    void mouseInput(TInputState& event, int x, int y) override
    {
        event.handled = true;
        benchmark::DoNotOptimize(x + y);
    }

    int layer;
};

// Has a canvas without the toolkit.
class TBenchEnv : public TEnvManager {
public:
    bool hasCanvas() const override { return true; }
    void invalidateCanvas() override {}
};

struct TRoutingBench {
    TRoutingBench()
    {
        eventHub = &hub;
        envMan = &env;
        env.setCanvasSize(benchCanvasWidth, benchCanvasHeight);
        const int width = benchCanvasWidth / dockedColumns;
        const int height = benchCanvasHeight / dockedRows;
        for (int row = 0; row < dockedRows; ++row) {
            for (int column = 0; column < dockedColumns; ++column) {
                env.addGLWin(std::make_unique<TBenchWin>(wlDocked,
                                                         TRect(column * width, row * height, width, height)));
            }
        }
        // Floating windows along the top edge, away from the docked window
        // the pointer visits.
        for (int i = 0; i < floatingCount; ++i) {
            env.addGLWin(std::make_unique<TBenchWin>(
                wlFloating, TRect(i * floatingSize, benchCanvasHeight - floatingSize, floatingSize, floatingSize)));
        }
    }
    ~TRoutingBench()
    {
        envMan = nullptr;
        eventHub = nullptr;
    }

    void route(int kind, int x, int y, bool leftDown)
    {
        state.clearOutputs();
        state.prevX = state.x;
        state.prevY = state.y;
        state.x = x;
        state.y = y;
        state.kind = kind;
        state.leftDown = leftDown;
        env.onMouse(state);
    }

    TEventHub hub;
    TBenchEnv env;
    TInputState state;
};

// The pointer moves inside the bottom-left docked window, the first of the list.
void BM_RouteMoveWithinOneWindow(benchmark::State& bench)
{
    TRoutingBench routing;
    int step = 0;
    for (auto _ : bench) {
        routing.route(ptrMotion, 10 + step % 50, 10 + step % 40, false);
        ++step;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_RouteMoveWithinOneWindow);

// Every event lands on the next docked window.
void BM_RouteMoveToAnotherWindow(benchmark::State& bench)
{
    TRoutingBench routing;
    const int width = benchCanvasWidth / dockedColumns;
    const int height = benchCanvasHeight / dockedRows;
    int step = 0;
    for (auto _ : bench) {
        const int cell = step % (dockedColumns * (dockedRows - 1));
        routing.route(ptrMotion, (cell % dockedColumns) * width + 5, (cell / dockedColumns) * height + 5, false);
        ++step;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_RouteMoveToAnotherWindow);

// Press in one window, eight moves into its neighbour with the button held,
// release there: ten events per iteration, all for the pressed window.
void BM_RouteCapturedDrag(benchmark::State& bench)
{
    constexpr int movesPerDrag = 8;
    TRoutingBench routing;
    for (auto _ : bench) {
        routing.route(ptrLeftDown, 20, 20, true);
        for (int i = 1; i <= movesPerDrag; ++i) routing.route(ptrMotion, 20 + i * 20, 20, true);
        routing.route(ptrLeftUp, 200, 20, false);
    }
    bench.SetItemsProcessed(bench.iterations() * (movesPerDrag + 2));
}
BENCHMARK(BM_RouteCapturedDrag);

}  // namespace
