// The pages line arenas fill: each page handed out is aligned, writable and
// distinct from every other page in use, also beyond the first chunk; pages
// given back are handed out again, and the pool's count of pages in use
// comes back to where it started. Runs under the address sanitizer in the
// test build, which also sees a page written after it went back.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "ldraw/lines/line_page_pool.h"

namespace {

// More pages than one chunk holds, so that the pool maps several.
constexpr int manyPages = 1500;

bool isPageAligned(const void* page)
{
    return reinterpret_cast<uintptr_t>(page) % TLinePagePool::pageBytes == 0;
}

std::vector<char*> takePages(TLinePagePool& pool, int count)
{
    std::vector<char*> pages;
    for (int i = 0; i < count; i++) {
        auto* page = static_cast<char*>(pool.allocate());
        if (!page) break;
        // Each page marked all through with its own number.
        std::memset(page, i & 0xFF, TLinePagePool::pageBytes);
        pages.push_back(page);
    }
    return pages;
}

TEST(LinePagePool, PagesAreDistinctAlignedAndKeepTheirContent)
{
    TLinePagePool pool;
    const std::vector<char*> pages = takePages(pool, manyPages);
    ASSERT_EQ(pages.size(), size_t(manyPages));
    EXPECT_EQ(pool.pagesInUse(), size_t(manyPages));
    EXPECT_EQ(std::set<char*>(pages.begin(), pages.end()).size(), pages.size());
    EXPECT_TRUE(std::all_of(pages.begin(), pages.end(), isPageAligned));
    for (size_t i = 0; i < pages.size(); i++) {
        const char mark = static_cast<char>(i & 0xFF);
        const char* page = pages[i];
        ASSERT_TRUE(std::all_of(page, page + TLinePagePool::pageBytes, [mark](char c) { return c == mark; }))
            << "page " << i << " was overwritten by another";
    }
    for (char* page : pages) pool.release(page);
    EXPECT_EQ(pool.pagesInUse(), 0u);
}

TEST(LinePagePool, PagesGivenBackAreHandedOutAgain)
{
    TLinePagePool pool;
    std::vector<char*> pages = takePages(pool, manyPages);
    ASSERT_EQ(pages.size(), size_t(manyPages));
    // Every other page back, in no particular order: their room is used
    // again before the pool maps more.
    std::vector<char*> back;
    std::vector<char*> kept;
    for (size_t i = 0; i < pages.size(); i++) (i % 2 ? back : kept).push_back(pages[i]);
    std::shuffle(back.begin(), back.end(), std::mt19937(11));
    for (char* page : back) pool.release(page);
    EXPECT_EQ(pool.pagesInUse(), kept.size());
    const std::vector<char*> again = takePages(pool, static_cast<int>(back.size()));
    EXPECT_EQ(std::set<char*>(again.begin(), again.end()), std::set<char*>(back.begin(), back.end()));
    for (char* page : kept) pool.release(page);
    for (char* page : again) pool.release(page);
    EXPECT_EQ(pool.pagesInUse(), 0u);
}

TEST(LinePagePool, EmptiedChunksAreMappedAfreshWhenNeeded)
{
    TLinePagePool pool;
    // Filled, emptied (chunks go back to the kernel) and filled again: the
    // pages of the second round are as usable as the first.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        const std::vector<char*> pages = takePages(pool, manyPages);
        ASSERT_EQ(pages.size(), size_t(manyPages));
        EXPECT_EQ(std::set<char*>(pages.begin(), pages.end()).size(), pages.size());
        for (auto page = pages.rbegin(); page != pages.rend(); ++page) pool.release(*page);
        EXPECT_EQ(pool.pagesInUse(), 0u);
    }
}

// A chunk whose pages all came back goes back to the kernel, which may map
// anything there next (the loader maps libraries into such holes): memory
// mapped at the same place afterwards is plain memory, also to the address
// sanitizer.
TEST(LinePagePool, MemoryMappedWhereAChunkWasIsPlainMemory)
{
    TLinePagePool pool;
    const int perChunk = static_cast<int>(TLinePagePool::chunkBytes / TLinePagePool::pageBytes);
    // Two chunks at least; the pages of the first go back, so it is unmapped.
    std::vector<char*> pages = takePages(pool, perChunk + 1);
    ASSERT_EQ(pages.size(), size_t(perChunk + 1));
    const uintptr_t first = reinterpret_cast<uintptr_t>(pages.front()) & ~(TLinePagePool::chunkBytes - 1);
    std::vector<char*> later;
    for (char* page : pages) {
        if ((reinterpret_cast<uintptr_t>(page) & ~(TLinePagePool::chunkBytes - 1)) == first) {
            pool.release(page);
        } else {
            later.push_back(page);
        }
    }
    void* again = mmap(reinterpret_cast<void*>(first), TLinePagePool::chunkBytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    ASSERT_EQ(again, reinterpret_cast<void*>(first)) << "the chunk was not given back to the kernel";
    auto* bytes = static_cast<char*>(again);
    std::memset(bytes, 1, TLinePagePool::chunkBytes);
    EXPECT_EQ(bytes[TLinePagePool::chunkBytes / 2], 1);
    munmap(again, TLinePagePool::chunkBytes);
    for (char* page : later) pool.release(page);
    EXPECT_EQ(pool.pagesInUse(), 0u);
}

// The owner lets go of the pool with pages still out: they stay usable until
// they come back, and the last one back takes the pool with it (the address
// sanitizer reports a pool kept or gone too early) and its chunks too.
TEST(LinePagePool, RetiredPoolGoesWithItsLastPage)
{
    for (const int pagesOut : {0, 1, manyPages}) {
        SCOPED_TRACE(pagesOut);
        TLinePagePool::TOwner owner = TLinePagePool::create();
        TLinePagePool* const pool = owner.get();
        std::vector<char*> pages = takePages(*pool, std::max(pagesOut, 1));
        const uintptr_t firstChunk = reinterpret_cast<uintptr_t>(pages.front()) & ~(TLinePagePool::chunkBytes - 1);
        if (pagesOut == 0) {
            pool->release(pages.front());
            pages.clear();
        }
        owner.reset();
        for (size_t i = 0; i < pages.size(); i++) {
            const char mark = static_cast<char>(i & 0xFF);
            ASSERT_TRUE(std::all_of(pages[i], pages[i] + TLinePagePool::pageBytes, [mark](char c) { return c == mark; }))
                << "page " << i << " changed after its pool was retired";
        }
        for (char* page : pages) pool->release(page);
        void* again = mmap(reinterpret_cast<void*>(firstChunk), TLinePagePool::chunkBytes, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        EXPECT_EQ(again, reinterpret_cast<void*>(firstChunk)) << "the pool kept its chunk";
        if (again != MAP_FAILED) munmap(again, TLinePagePool::chunkBytes);
    }
}

}  // namespace
