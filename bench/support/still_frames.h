#pragma once
// The still frame of an edit view timed as the user sees it redrawn (cleared,
// drawn, finished), then counted once: its draw calls, buffer binds and
// state queries.
#include <GL/glew.h>

#include <benchmark/benchmark.h>

#include "support/gl_call_counter.h"
#include "view/edit_view.h"

namespace vornik::bench {

inline void timeStillFrames(benchmark::State& state, TEditView& view)
{
    bool another = false;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        view.render(another);
        glFinish();
    }
    vornik::test::TGLCallCounter counter;
    view.render(another);
    const vornik::test::TGLCallCounts counts = counter.counts();
    state.counters["drawCalls"] = counts.drawCalls;
    state.counters["bufferBinds"] = counts.bufferBinds;
    state.counters["stateQueries"] = counts.stateQueries;
}

}  // namespace vornik::bench
