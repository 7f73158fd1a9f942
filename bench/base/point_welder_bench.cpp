// Welding a mesh-like cloud of one million points: the vertices of a grid of
// quads where every corner is emitted once per face that uses it (about four
// times), each copy with a small jitter, as a mesh builder sees them.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "base/point_welder.h"

namespace {

constexpr int kPoints = 1000000;

std::vector<TVec3f> meshCloud()
{
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> jitter(-0.004f, 0.004f);
    std::vector<TVec3f> points;
    points.reserve(kPoints);
    // A wavy sheet of 500 x 500 corners, 0.4 units apart, 200 units wide.
    constexpr int side = 500;
    while (static_cast<int>(points.size()) < kPoints) {
        for (int i = 0; i + 1 < side && static_cast<int>(points.size()) < kPoints; ++i)
            for (int j = 0; j + 1 < side && static_cast<int>(points.size()) < kPoints; ++j) {
                const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
                for (const auto& c : corners) {
                    const float x = c[0] * 0.4f - 100.0f;
                    const float z = c[1] * 0.4f - 100.0f;
                    const float y = static_cast<float>((c[0] % 7) * 0.3 + (c[1] % 5) * 0.2);
                    points.emplace_back(x + jitter(rng), y + jitter(rng), z + jitter(rng));
                }
            }
    }
    points.resize(kPoints);
    return points;
}

void BM_PointWelderMeshCloud(benchmark::State& state)
{
    const std::vector<TVec3f> cloud = meshCloud();
    int unique = 0;
    for (auto _ : state) {
        TPointWelder welder;
        int index = 0;
        for (const TVec3f& p : cloud) welder.add(p, index);
        unique = welder.count();
        benchmark::DoNotOptimize(index);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cloud.size()));
    state.counters["unique"] = unique;
}
BENCHMARK(BM_PointWelderMeshCloud)->Unit(benchmark::kMillisecond);

} // namespace
