#include "ldraw/lines/line_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "ldraw/lines/line_page_pool.h"

// The header at the start of a block.
class TLineArenaBlock {
public:
    explicit TLineArenaBlock(TLinePagePool* pool) : pool(pool) {}
    std::atomic<long> holds{1};   // the arena's own while it fills the block
    TLinePagePool* const pool;    // whose page the block is; null: from the heap
};

namespace {

// Lines hold pointers and 32-bit values; their stored texts start with a
// 32-bit count.
constexpr size_t alignment = alignof(void*);
// The largest block, and the alignment of every block: a page. Whole pages
// come from the page pool; the smaller last block of a file comes from the
// heap, which hands it out aligned from its own memory, cheaply and without
// waste.
constexpr size_t blockAlignment = TLinePagePool::pageBytes;
constexpr size_t minBlockBytes = 256;

constexpr size_t roundUp(size_t bytes, size_t to)
{
    return (bytes + to - 1) & ~(to - 1);
}

constexpr size_t headerBytes = roundUp(sizeof(TLineArenaBlock), alignment);

TLineArenaBlock* blockOf(void* object)
{
    return reinterpret_cast<TLineArenaBlock*>(reinterpret_cast<uintptr_t>(object) & ~(blockAlignment - 1));
}

}  // namespace

TLineArena::TLineArena(size_t expectedBytes, TLinePagePool* pool) : pool(pool), expectedLeft(expectedBytes) {}

TLineArena::~TLineArena()
{
    if (current) releaseBlock(current);
}

void TLineArena::startBlock(size_t minBytes)
{
    if (current) releaseBlock(current);
    // Each block takes what the estimate still expects, up to a page, so
    // that the last block of a file ends close to its last line. Past the
    // estimate, lines of unknown number follow: whole pages for them, rather
    // than a block for each line.
    const size_t wanted = expectedLeft >= minBytes ? expectedLeft + headerBytes : blockAlignment;
    const size_t bytes = std::clamp(wanted, minBlockBytes, blockAlignment);
    void* storage = bytes == blockAlignment && pool ? pool->allocate() : nullptr;
    TLinePagePool* const owner = storage ? pool : nullptr;
    if (!storage && posix_memalign(&storage, blockAlignment, bytes) != 0) throw std::bad_alloc();
    current = new (storage) TLineArenaBlock(owner);
    next = static_cast<char*>(storage) + headerBytes;
    end = static_cast<char*>(storage) + bytes;
}

void* TLineArena::allocate(size_t bytes)
{
    bytes = roundUp(bytes, alignment);
    if (bytes > blockAlignment - headerBytes) return nullptr;
    if (!current || static_cast<size_t>(end - next) < bytes) startBlock(bytes);
    void* place = next;
    next += bytes;
    // The room left at the end of a block is not what the lines still to
    // come need: only what they are given counts against the estimate.
    expectedLeft -= std::min(expectedLeft, bytes);
    current->holds.fetch_add(1, std::memory_order_relaxed);
    return place;
}

void TLineArena::release(void* object)
{
    releaseBlock(blockOf(object));
}

void TLineArena::releaseBlock(TLineArenaBlock* block)
{
    if (block->holds.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    TLinePagePool* const pool = block->pool;
    block->~TLineArenaBlock();
    if (pool) {
        pool->release(block);
    } else {
        std::free(block);
    }
}
