// Hover picking on a large model: the model is opened and drawn until every
// part is prepared (outside the timing), then a pointer position becomes the
// line under it the way an edit view finds its hot line: a ray through the
// pixel, the render helper's pick walk over the model's tree with the real
// meshes, and the line path of the nearest hit. The pointer visits a grid of
// positions over the model's box as a tilted orthographic view shows it.
//
// Figures: median and 95th percentile latency of one pointer position (all
// positions, and the positions that found a line), the share of positions
// that hit, and the instances of the model.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/bounding_box.h"
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/pick_ray.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/render_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"
#include "support/gl_test_context.h"
#include "support/shipped_shaders.h"

namespace {

constexpr int viewSize = 800;
constexpr int gridSide = 40;   // pointer positions per row and column
constexpr auto frameWait = std::chrono::milliseconds(1);
// The view's tilt: as an edit view's default turned view.
constexpr double turnDegrees = 30.0;
constexpr double tiltDegrees = 25.0;
// Room around the model in the view.
constexpr double margin = 1.1;

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * double(values.size())));
    return values[at];
}

// A tilted orthographic view whose frustum holds the whole box.
void frameBox(const TBoundingBox& box, TGLViewTransform& view, TFrustum& frustum)
{
    const TVec3d centre = box.centre;
    const double radius = 0.5 * box.extent().length() * margin;
    view.modelView.setRotate(true, turnDegrees, 0, 1, 0);
    view.modelView.mulRotateAB(true, tiltDegrees, 1, 0, 0);
    TMatrix toCentre;
    toCentre.setIdentity();
    toCentre[12] = -centre.x;
    toCentre[13] = -centre.y;
    toCentre[14] = -centre.z;
    TMatrix turned = view.modelView;
    view.modelView.setMul(toCentre, turned);
    const float r = static_cast<float>(radius);
    frustum = TFrustum(-r, r, -r, r, -r, r);
    frustum.getOrtho(view.projection);
    view.viewportWidth = viewSize;
    view.viewportHeight = viewSize;
}

// The window rectangle (x0, y0, x1, y1) the box's corners cover.
void screenRect(const TBoundingBox& box, const TGLViewTransform& view, int rect[4])
{
    rect[0] = rect[1] = viewSize;
    rect[2] = rect[3] = 0;
    for (int c = 0; c < TRenderBox::cornerCount; c++) {
        int x = 0;
        int y = 0;
        view.projectToWindow(x, y, false, box.corner(c));
        rect[0] = std::min(rect[0], x);
        rect[1] = std::min(rect[1], y);
        rect[2] = std::max(rect[2], x);
        rect[3] = std::max(rect[3], y);
    }
}

void hoverPick(benchmark::State& state, const char* model)
{
    const auto dir = vornik::bench::benchDataDir();
    if (!dir) {
        state.SkipWithError("VORNIK_TEST_DATA not set");
        return;
    }
    vornik::test::TGLTestContext gl(64, 64);
    if (!gl.isValid() || glewInit() != GLEW_OK) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    vornik::bench::TShippedShaders shaders;
    auto render = std::make_unique<TRenderManager>();
    renMan = render.get();
    auto manager = std::make_unique<TLDLibraryManager>();
    libMan = manager.get();
    render->checkPlatform();
    vornik::bench::startLibrary(*manager, (*dir / "ldraw" / "complete.zip").string(), 8);
    TLDSubFile* main = manager->openFilePath(TWideString((*dir / "models" / model).string(), true), false);
    // The edit view's helper: a session view that picks lines of its sub-file.
    TLDSubFileRenderHelper helper(nullptr, main, true, true, false);
    helper.editedSubFile = main;
    bool complete = false;
    while (main && !complete) {
        manager->processJobResults();
        complete = helper.render(nullptr, nullptr, nullptr);
        if (!complete) std::this_thread::sleep_for(frameWait);
    }
    if (!main || !main->refreshBounds() || !main->bounds) {
        state.SkipWithError("the model did not load");
        return;
    }
    TGLViewTransform view;
    TFrustum frustum;
    frameBox(*main->bounds, view, frustum);
    int rect[4];
    screenRect(*main->bounds, view, rect);

    std::vector<double> all;
    std::vector<double> hits;
    for (auto _ : state) {
        for (int row = 0; row < gridSide; row++) {
            for (int column = 0; column < gridSide; column++) {
                const int x = rect[0] + (2 * column + 1) * (rect[2] - rect[0]) / (2 * gridSide);
                const int y = rect[1] + (2 * row + 1) * (rect[3] - rect[1]) / (2 * gridSide);
                const auto start = std::chrono::steady_clock::now();
                TPickRay ray(x, y, view, frustum, false);
                const bool hit = helper.pickSubFile(ray, helper.hiddenMark);
                TLDLine* hotLine = hit && helper.pickPath.count > 0 ? helper.pickPath[0] : nullptr;
                benchmark::DoNotOptimize(hotLine);
                const double us =
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
                all.push_back(us);
                if (hotLine) hits.push_back(us);
            }
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(all.size()));
    state.counters["instances"] = helper.itemsInUse;
    state.counters["medianUs"] = percentile(all, 0.5);
    state.counters["p95Us"] = percentile(all, 0.95);
    state.counters["hitMedianUs"] = percentile(hits, 0.5);
    state.counters["hitP95Us"] = percentile(hits, 0.95);
    state.counters["hitShare"] = all.empty() ? 0.0 : double(hits.size()) / double(all.size());
    manager->threadManager->stop();
    render->shutdown();
    libMan = nullptr;
    manager.reset();
    renMan = nullptr;
    render.reset();
}
BENCHMARK_CAPTURE(hoverPick, scaleAtst, "scale-10x-atst.mpd")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(hoverPick, atst, "10174-1-ImperialAT-ST-UCS.mpd")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
