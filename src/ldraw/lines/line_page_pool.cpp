#include "ldraw/lines/line_page_pool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VORNIK_POISON(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define VORNIK_UNPOISON(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define VORNIK_POISON(address, bytes) ((void)(address), (void)(bytes))
#define VORNIK_UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

namespace {

constexpr size_t chunkBytes = TLinePagePool::chunkBytes;
constexpr size_t pagesPerChunk = chunkBytes / TLinePagePool::pageBytes;

}  // namespace

// The bookkeeping of a chunk, in its first page (which is never handed out).
class TLinePageChunk {
public:
    static TLinePageChunk* map();
    static TLinePageChunk* of(void* page)
    {
        return reinterpret_cast<TLinePageChunk*>(reinterpret_cast<uintptr_t>(page) & ~(chunkBytes - 1));
    }
    void unmap()
    {
        // The range may hold anything next, a library the loader maps there
        // included: the sanitizer must not still see it as given-back pages.
        VORNIK_UNPOISON(this, chunkBytes);
        munmap(this, chunkBytes);
    }

    bool hasRoom() const { return freeCount > 0 || untouched < pagesPerChunk; }
    void* take()
    {
        const size_t index = freeCount > 0 ? freePages[--freeCount] : untouched++;
        used++;
        return reinterpret_cast<char*>(this) + index * TLinePagePool::pageBytes;
    }
    void giveBack(void* page)
    {
        const auto offset = static_cast<size_t>(static_cast<char*>(page) - reinterpret_cast<char*>(this));
        freePages[freeCount++] = static_cast<uint16_t>(offset / TLinePagePool::pageBytes);
        used--;
    }
    bool isUnused() const { return used == 0; }

    TLinePageChunk* previous = nullptr;   // in the pool's list of chunks with room
    TLinePageChunk* next = nullptr;
    bool linked = false;

private:
    size_t used = 0;
    size_t untouched = 1;                  // pages from here on were never handed out
    size_t freeCount = 0;
    uint16_t freePages[pagesPerChunk];     // pages given back, the last one first out
};
static_assert(sizeof(TLinePageChunk) <= TLinePagePool::pageBytes, "chunk bookkeeping fits its first page");

TLinePageChunk* TLinePageChunk::map()
{
    // Mapped twice as large and trimmed, so that the chunk starts on a chunk
    // boundary: a page finds its chunk by rounding its address down.
    void* region = mmap(nullptr, 2 * chunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(region);
    const uintptr_t aligned = (start + chunkBytes - 1) & ~(chunkBytes - 1);
    if (aligned > start) munmap(region, aligned - start);
    const uintptr_t tail = aligned + chunkBytes;
    munmap(reinterpret_cast<void*>(tail), start + 2 * chunkBytes - tail);
    auto* chunk = reinterpret_cast<void*>(aligned);
#ifdef MADV_POPULATE_WRITE
    // One call instead of a fault for each page; on a kernel without it the
    // pages simply come in as they are touched.
    madvise(chunk, chunkBytes, MADV_POPULATE_WRITE);
#endif
    VORNIK_POISON(static_cast<char*>(chunk) + TLinePagePool::pageBytes, chunkBytes - TLinePagePool::pageBytes);
    return new (chunk) TLinePageChunk;
}

TLinePagePool::TOwner TLinePagePool::create()
{
    return TOwner(new TLinePagePool);
}

void TLinePagePool::TRetire::operator()(TLinePagePool* pool) const
{
    pool->retire();
}

TLinePagePool::~TLinePagePool()
{
    // With every page back, each chunk left has room and so is on the list.
    while (withRoom) {
        TLinePageChunk* chunk = withRoom;
        unlink(chunk);
        chunk->unmap();
    }
}

void TLinePagePool::retire()
{
    bool unused = false;
    {
        std::lock_guard lock(mutex);
        retired = true;
        unused = inUse == 0;
    }
    if (unused) delete this;
}

void TLinePagePool::link(TLinePageChunk* chunk)
{
    chunk->previous = nullptr;
    chunk->next = withRoom;
    if (withRoom) withRoom->previous = chunk;
    withRoom = chunk;
    chunk->linked = true;
}

void TLinePagePool::unlink(TLinePageChunk* chunk)
{
    if (chunk->previous) chunk->previous->next = chunk->next;
    if (chunk->next) chunk->next->previous = chunk->previous;
    if (withRoom == chunk) withRoom = chunk->next;
    chunk->previous = chunk->next = nullptr;
    chunk->linked = false;
}

void* TLinePagePool::allocate()
{
    void* page = nullptr;
    {
        std::unique_lock lock(mutex);
        if (!withRoom) {
            // Mapping a chunk and bringing its memory in takes a while: the
            // other threads go on taking pages meanwhile.
            lock.unlock();
            TLinePageChunk* fresh = TLinePageChunk::map();
            lock.lock();
            if (fresh) link(fresh);
            if (!withRoom) return nullptr;
        }
        TLinePageChunk* chunk = withRoom;
        page = chunk->take();
        if (!chunk->hasRoom()) unlink(chunk);
        inUse++;
    }
    VORNIK_UNPOISON(page, pageBytes);
    return page;
}

void TLinePagePool::release(void* page)
{
    VORNIK_POISON(page, pageBytes);
    TLinePageChunk* chunk = TLinePageChunk::of(page);
    bool lastOfRetired = false;
    {
        std::lock_guard lock(mutex);
        inUse--;
        chunk->giveBack(page);
        if (!chunk->linked) link(chunk);
        // An empty chunk goes back to the kernel unless it is the only one
        // with room, so that a page taken and given back over and over maps
        // nothing.
        if (chunk->isUnused() && (chunk->previous || chunk->next)) {
            unlink(chunk);
            chunk->unmap();
        }
        lastOfRetired = retired && inUse == 0;
    }
    // Nobody else can reach a retired pool once its last page is back.
    if (lastOfRetired) delete this;
}

size_t TLinePagePool::pagesInUse()
{
    std::lock_guard lock(mutex);
    return inUse;
}
