#pragma once
// TLinePagePool: the pages the line arenas fill, cut from large chunks of
// memory the pool maps itself.
//
// Loading the whole library makes more than a gigabyte of lines. Taken from
// the heap page by page, every page costs the kernel a fault the first time
// it is touched, and the heaps of several loading threads grow under one
// kernel lock. A chunk's memory is brought in whole by one call when it is
// mapped, outside the pool's lock. Huge pages are not asked for: where memory
// is fragmented the kernel compacts it to make one, inside the fault, and
// that cost the loading threads more than the faults it saved. Pages given
// back are handed out again, and a chunk whose pages are all back goes back
// to the kernel.
//
// The library manager owns the pool its loads draw from. Lines move between
// files and undo lists and are deleted on any thread, also after their
// manager is gone (a test's manager, a file a test keeps), so a block of
// lines remembers its pool and the owner only retires the pool: it goes at
// once when every page is back, else with the return of its last page.
#include <cstddef>
#include <memory>
#include <mutex>

class TLinePageChunk;

class TLinePagePool {
public:
    static constexpr size_t pageBytes = size_t(1) << 12;
    // 512 pages: one call maps and brings in the room of several files.
    static constexpr size_t chunkBytes = size_t(2) << 20;

    // The owner's handle: letting go of it retires the pool.
    struct TRetire {
        void operator()(TLinePagePool* pool) const;
    };
    using TOwner = std::unique_ptr<TLinePagePool, TRetire>;
    static TOwner create();

    TLinePagePool() = default;
    TLinePagePool(const TLinePagePool&) = delete;
    TLinePagePool& operator=(const TLinePagePool&) = delete;
    // Gives the chunks back to the kernel; every page must be back by then.
    ~TLinePagePool();

    // A page aligned to its size; null when the kernel has no memory to map.
    void* allocate();
    // Takes a page allocate() gave back.
    void release(void* page);
    // Pages handed out and not yet given back.
    size_t pagesInUse();

private:
    void link(TLinePageChunk* chunk);
    void unlink(TLinePageChunk* chunk);

    // Deletes a pool made by create() now when no page is out, else marks it
    // to go with its last page.
    void retire();

    std::mutex mutex;
    // Chunks with a page to hand out, most recently used first.
    TLinePageChunk* withRoom = nullptr;
    size_t inUse = 0;
    bool retired = false;
};
