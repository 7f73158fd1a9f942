// The view benchmark's frame statistics and turning orientation.
#include <gtest/gtest.h>

#include <cmath>

#include "view/view_benchmark.h"

namespace {

TEST(ViewBenchmark, RatesFromFrameTimes)
{
    struct Case {
        const char* what;
        std::vector<double> frames;
        const char* text;
    };
    // The average is frames over total time, not the mean of the rates: 10+20+40+10 ms is 80 ms
    // for 4 frames, so 50. In the last case the instant frames count as 1 ms each, giving 4 frames
    // in 7 ms, so 571.
    const Case cases[] = {
        {"ordinary frames", {10.0, 20.0, 40.0, 10.0}, "MIN:25 AVG:50 MAX:100"},
        {"frames under a millisecond count as one", {0.0, 0.2, 0.0, 0.5}, "MIN:1000 AVG:1000 MAX:1000"},
        {"one slow frame among instant ones", {0.0, 0.0, 0.0, 4.0}, "MIN:250 AVG:571 MAX:1000"},
    };
    for (const Case& c : cases) {
        // The run length equals the number of frames fed, so the last one must end the run.
        TViewBenchmark bench{TMatrix(), int(c.frames.size())};
        for (double ms : c.frames) {
            EXPECT_TRUE(bench.running) << c.what;
            bench.addFrame(ms);
        }
        EXPECT_FALSE(bench.running) << c.what;
        EXPECT_TRUE(bench.done) << c.what;
        EXPECT_EQ(bench.resultText(), c.text) << c.what;
        // Frames after the end change nothing.
        bench.addFrame(1000.0);
        EXPECT_EQ(bench.resultText(), c.text) << c.what;
    }
}

TEST(ViewBenchmark, TurnsOnceAboutYOverTheRun)
{
    TViewBenchmark bench{TMatrix(), 4};
    struct Expect {
        double xx, xz;
    };
    // Four frames make one full turn, so each step is 90 degrees, starting unturned.
    const Expect turns[] = {{1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}, {0.0, 1.0}};
    for (const Expect& e : turns) {
        TMatrix ori;
        bench.getFrameOri(ori);
        EXPECT_NEAR(ori[0], e.xx, 1e-9) << bench.framesDone;
        // Only the size of this element is compared, so either turning direction passes.
        EXPECT_NEAR(std::fabs(ori[2]), std::fabs(e.xz), 1e-9) << bench.framesDone;
        bench.addFrame(16.0);
    }
}

}  // namespace
