// Regenerating a spring while one of its ends is dragged: a spring of 100
// turns (a solid turn and a half at each end, 97 stretched turns between) is
// shaped between its two points by the length rule, its wire tube built
// section by section and filled into one render mesh per section, once per
// drag step. The aim is to stay inside one 16.7 ms frame. The floor: copying
// the finished tubes' vertex and index arrays.
#include <benchmark/benchmark.h>

#include <vector>

#include "flex/spring_geometry.h"
#include "flex/spring_section_mesh.h"
#include "ldraw/documents/render_data.h"
#include "library/ldraw_color_ref.h"

namespace {

std::vector<TSpringSectionProps> hundredTurns()
{
    std::vector<TSpringSectionProps> sections(3);
    sections[0].windingCnt = sections[2].windingCnt = 1.5;
    sections[0].proportion = sections[2].proportion = 0;
    sections[1].windingCnt = 97;
    return sections;
}

TMatrix endAt(double length)
{
    TMatrix m;
    m.m[13] = -length;
    return m;
}

// Shapes the spring and builds its tubes, and the meshes when asked.
size_t regenerate(const TSpringContentProps& settings, double length, bool meshes, std::vector<TSpringTube>& tubes)
{
    static const std::vector<TSpringSectionProps> sections = hundredTurns();
    TSpringGeometry geometry;
    geometry.compute(settings, TMatrix(), endAt(length), sections, nullptr);
    TSpringTubeBuilder builder(geometry, settings.wRes, settings.cRes, geometry.startFrame);
    tubes.resize(builder.sectionCount());
    size_t quads = 0;
    for (int i = 0; i < builder.sectionCount(); i++) {
        const std::array<int, 6> counts = builder.countsOf(i);
        tubes[i].clear();
        builder.buildNext(tubes[i]);
        quads += tubes[i].quads.size();
        if (!meshes) continue;
        TRenderData mesh(nullptr, true, true);
        fillSpringSectionMesh(mesh, tubes[i], counts, settings.wCol, nullptr);
        benchmark::DoNotOptimize(mesh.quadCount);
    }
    return quads;
}

void dragEnd(benchmark::State& state, int wireRes, int coilRes, bool meshes)
{
    TSpringContentProps settings;
    settings.wRes = wireRes;
    settings.cRes = coilRes;
    std::vector<TSpringTube> tubes;
    int step = 0;
    size_t quads = 0;
    for (auto _ : state) {
        // The drag stretches the spring by a little each step.
        quads = regenerate(settings, 600 + (step++ % 20) * 2.5, meshes, tubes);
        benchmark::DoNotOptimize(tubes.data());
    }
    state.counters["quads"] = static_cast<double>(quads);
}

// The render resolution of a new spring: rings of 8 points, 16 steps a turn.
void BM_Spring100TurnsDragStep(benchmark::State& state) { dragEnd(state, 8, 16, true); }
BENCHMARK(BM_Spring100TurnsDragStep)->Unit(benchmark::kMillisecond);

// Finer: rings of 16 points, 32 steps a turn (four times the faces).
void BM_Spring100TurnsDragStepFine(benchmark::State& state) { dragEnd(state, 16, 32, true); }
BENCHMARK(BM_Spring100TurnsDragStepFine)->Unit(benchmark::kMillisecond);

// Without the meshes: shaping and building the tubes only.
void BM_Spring100TurnsTubesOnly(benchmark::State& state) { dragEnd(state, 8, 16, false); }
BENCHMARK(BM_Spring100TurnsTubesOnly)->Unit(benchmark::kMillisecond);

// Floor: copying the finished tubes of the render resolution.
void BM_SpringFloorCopyTubes(benchmark::State& state)
{
    TSpringContentProps settings;
    std::vector<TSpringTube> tubes;
    regenerate(settings, 600, false, tubes);
    for (auto _ : state) {
        std::vector<TSpringTube> copy = tubes;
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_SpringFloorCopyTubes)->Unit(benchmark::kMillisecond);

}  // namespace
