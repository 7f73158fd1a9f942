// Picking one ray against 10,000 boxes: a 100 x 100 grid of bricks under a
// turned perspective camera, the ray under the middle of the view. The walk
// does what a model's pick walk does per part: push the part's placement,
// offer its bounding box (bounding sphere first, then the faces) and pop.
// A second run offers the same boxes already placed in world space.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/bounding_box.h"
#include "base/frustum.h"
#include "base/gl_view_transform.h"
#include "base/matrix.h"
#include "base/pick_ray.h"

namespace {

constexpr int gridSide = 100;
constexpr int boxCount = gridSide * gridSide;
constexpr int viewSize = 800;

struct TScene {
    TScene()
    {
        frustum = TFrustum(-1, 1, -1, 1, 1, 20000);
        frustum.getPerspective(view.projection);
        view.modelView.setRotate(true, 30, 0, 1, 0);
        view.modelView.mulRotateAB(true, 25, 1, 0, 0);
        view.modelView.mulTranslateAB(0, 0, -3000);
        view.viewportWidth = viewSize;
        view.viewportHeight = viewSize;
        brick.addPoint(TVec3d(-20, -4, -10));
        brick.addPoint(TVec3d(20, 24, 10));
        for (int i = 0; i < gridSide; i++) {
            for (int j = 0; j < gridSide; j++) {
                TMatrix m;
                m.setRotate(true, (i * 7 + j * 13) % 360, 0, 1, 0);
                m[12] = (i - gridSide / 2) * 50.0;
                m[14] = (j - gridSide / 2) * 30.0;
                placements.push_back(m);
                TBoundingBox placed;
                placed.setFromTransformedBox(brick, m);
                worldBoxes.push_back(placed);
            }
        }
    }
    TFrustum frustum;
    TGLViewTransform view;
    TBoundingBox brick;
    std::vector<TMatrix> placements;
    std::vector<TBoundingBox> worldBoxes;
};

const TScene& scene()
{
    static const TScene s;
    return s;
}

void BM_PickRayPlacedBoxes(benchmark::State& state)
{
    const TScene& s = scene();
    int hits = 0;
    for (auto _ : state) {
        TPickRay ray(viewSize / 2, viewSize / 2, s.view, s.frustum, false);
        for (int i = 0; i < boxCount; i++) {
            ray.pushTransform(s.placements[i], true);
            if (s.brick.pick(ray, 1, nullptr, i)) hits++;
            ray.popTransform();
        }
        benchmark::DoNotOptimize(ray.hitId);
    }
    state.counters["boxesHitPerPass"] = double(hits) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * boxCount);
}
BENCHMARK(BM_PickRayPlacedBoxes)->Unit(benchmark::kMicrosecond);

void BM_PickRayWorldBoxes(benchmark::State& state)
{
    const TScene& s = scene();
    int hits = 0;
    for (auto _ : state) {
        TPickRay ray(viewSize / 2, viewSize / 2, s.view, s.frustum, false);
        for (int i = 0; i < boxCount; i++) {
            if (s.worldBoxes[i].pick(ray, 1, nullptr, i)) hits++;
        }
        benchmark::DoNotOptimize(ray.hitId);
    }
    state.counters["boxesHitPerPass"] = double(hits) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * boxCount);
}
BENCHMARK(BM_PickRayWorldBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace
