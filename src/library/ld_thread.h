#pragma once
// TLDThread: the function object every worker thread runs, bound to the
// thread manager: it takes jobs until the manager stops.
#include <functional>

struct TLDJob;
class TLDThreadManager;

class TLDThread {
public:
    explicit TLDThread(TLDThreadManager* manager) : manager(manager) {}

    // The worker loop: runs every job takeJob hands out, then returns, which
    // ends the thread.
    void operator()();
    // Runs one job with no lock held and reports its end to the manager. A
    // job that throws (an allocation failure on a huge file) fails with a log
    // line: a file load as a read failure, a render preparation as failed;
    // the worker goes on with the next job.
    void runJob(const TLDJob& job);

private:
    // Runs the job's work; false, with the error logged, when it threw.
    static bool runGuarded(const TLDJob& job, const std::function<void()>& work);
    static void logJobFailure(const TLDJob& job, const char* reason);

    TLDThreadManager* manager;
};
