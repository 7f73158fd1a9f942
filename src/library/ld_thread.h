#pragma once
// TLDThread: the function object every worker thread runs, bound to the
// thread manager: it takes jobs until the manager stops.
struct TLDJob;
class TLDThreadManager;

class TLDThread {
public:
    explicit TLDThread(TLDThreadManager* manager) : manager(manager) {}

    // The worker loop: runs every job takeJob hands out, then returns, which
    // ends the thread.
    void operator()();
    // Runs one job with no lock held and reports its end to the manager.
    void runJob(const TLDJob& job);

private:
    TLDThreadManager* manager;
};
