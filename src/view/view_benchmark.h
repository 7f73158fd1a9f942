#pragma once
// TViewBenchmark: a rendering benchmark of a perspective view: the view turns
// once about Y over a fixed number of frames while the frame times are
// recorded; the result is shown as frames per second.
#include <string>

#include "base/matrix.h"

class TViewBenchmark {
public:
    static constexpr int defaultFrameCount = 100;
    // Frames faster than this count as this long, so that the rates never
    // divide by zero.
    static constexpr double minFrameMs = 1.0;

    // Starts running from the orientation the view has now.
    TViewBenchmark(const TMatrix& startOri, int frameCount = defaultFrameCount);

    // The orientation of the next frame: the start orientation turned about Y
    // by frames done * 360 / frame count degrees.
    void getFrameOri(TMatrix& out) const;
    // Records the time of one frame; the last frame stops the run and turns
    // the sum into the average.
    void addFrame(double ms);
    // "MIN:%i AVG:%i MAX:%i" in frames per second: from the longest, the
    // average and the shortest frame.
    std::string resultText() const;

    TMatrix startOri;
    int frameCount;
    int framesDone = 0;
    double shortestMs = 0.0;
    double longestMs = 0.0;
    double sumMs = 0.0;     // the average once done
    bool running = true;
    bool done = false;
};
