#include "base/timer.h"

#include <vector>

void TTimer::start()
{
    startTime = std::chrono::system_clock::now();
}

double TTimer::getElapsedMS() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - startTime)
        .count();
}

void TTimer::reset()
{
    startTime = {};
}

namespace {

// The stopwatch stack of the GUI thread; made on first use so that it exists
// whenever a push can happen.
std::vector<TTimer>& timerStack()
{
    static std::vector<TTimer> stack;
    return stack;
}

}  // namespace

void pushTimer()
{
    timerStack().emplace_back().start();
}

double popTimer()
{
    std::vector<TTimer>& stack = timerStack();
    if (stack.empty()) {
        return 0.0;
    }
    const double elapsed = stack.back().getElapsedMS();
    stack.pop_back();
    return elapsed;
}
