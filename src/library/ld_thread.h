#pragma once
// TLDThread: the function object every worker thread runs, bound to the
// thread manager: it takes jobs until the manager stops.
#include <functional>

struct TLDJob;
class TLDThreadManager;
class TLineArena;

class TLDThread {
public:
    explicit TLDThread(TLDThreadManager* manager) : manager(manager) {}

    // The worker loop: runs every job takeJob hands out, then returns, which
    // ends the thread. The lines of all the files the worker loads fill one
    // arena, page after page: no file ends on a page of its own, and no
    // file's size needs estimating first.
    void operator()();
    // Runs one job with no lock held and reports its end to the manager. A
    // job that throws (an allocation failure on a huge file) fails with a log
    // line: a file load as a read failure, a render preparation as failed;
    // the worker goes on with the next job. A file load stores its lines in
    // arena when given, else in an arena of its own.
    void runJob(const TLDJob& job, TLineArena* arena = nullptr);

private:
    // Runs the job's work; false, with the error logged, when it threw.
    static bool runGuarded(const TLDJob& job, const std::function<void()>& work);
    static void logJobFailure(const TLDJob& job, const char* reason);

    TLDThreadManager* manager;
};
