#pragma once
// Handing the heap's free memory back to the system.
//
// A burst of background work (a model's files parsed and its parts prepared
// on the worker threads) frees much of what it allocated, spread over the
// workers' heaps. The allocator keeps those pages for later allocations, so
// they stay resident and counted against the program until handed back.
#include <functional>
#include <utility>

// Returns the pages of every free block of the heap to the system; the blocks
// stay free for later allocations.
void releaseFreeHeapPages();

// Releases the free heap pages once after each burst of background work,
// when the workers have fallen idle: by then the burst's temporaries are free.
class TIdleHeapRelease {
public:
    explicit TIdleHeapRelease(std::function<void()> release = releaseFreeHeapPages)
        : release(std::move(release)) {}

    // After a frame was drawn: changeCount counts the batches of
    // results handled so far, workPending tells whether the workers still
    // have work or results wait. Releases when the workers have fallen idle
    // since the last release.
    void afterFrame(int changeCount, bool workPending);

private:
    std::function<void()> release;
    int releasedAtChange = 0;  // the change count of the last release
};
