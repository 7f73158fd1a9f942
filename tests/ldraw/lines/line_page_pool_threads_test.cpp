// Lines are made on loading threads and deleted on whichever thread drops
// them: the pool hands pages out and takes them back on many threads at
// once, and its owner may let go of it meanwhile. Runs under the thread
// sanitizer.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "ldraw/lines/line_page_pool.h"

namespace {

constexpr int threadCount = 8;
constexpr int pagesPerThread = 300;

std::vector<void*> takePages(TLinePagePool& pool, int count)
{
    std::vector<void*> pages;
    for (int i = 0; i < count; i++) {
        void* page = pool.allocate();
        if (!page) break;
        std::memset(page, i & 0xFF, TLinePagePool::pageBytes);
        pages.push_back(page);
    }
    return pages;
}

TEST(LinePagePoolThreads, PagesGoBackOnOtherThreadsWhileOthersAreTaken)
{
    TLinePagePool pool;
    std::vector<std::vector<void*>> first(threadCount);
    std::vector<std::vector<void*>> second(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; t++) {
        threads.emplace_back([&pool, &first, t] { first[t] = takePages(pool, pagesPerThread); });
    }
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    // Each thread gives back the pages of its neighbour while it takes new ones.
    for (int t = 0; t < threadCount; t++) {
        threads.emplace_back([&pool, &first, &second, t] {
            for (void* page : first[(t + 1) % threadCount]) {
                pool.release(page);
                second[t].push_back(pool.allocate());
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<void*> distinct;
    for (const auto& pages : second) {
        for (void* page : pages) {
            ASSERT_NE(page, nullptr);
            distinct.insert(page);
        }
    }
    EXPECT_EQ(distinct.size(), size_t(threadCount * pagesPerThread));
    EXPECT_EQ(pool.pagesInUse(), size_t(threadCount * pagesPerThread));
    for (const auto& pages : second) {
        for (void* page : pages) pool.release(page);
    }
    EXPECT_EQ(pool.pagesInUse(), 0u);
}

// The owner lets go of the pool while other threads give their pages back:
// whichever page comes back last takes the pool with it, once.
TEST(LinePagePoolThreads, RetiredPoolGoesWithTheLastPageOfAnyThread)
{
    TLinePagePool::TOwner owner = TLinePagePool::create();
    TLinePagePool* const pool = owner.get();
    std::vector<std::vector<void*>> pages(threadCount);
    for (auto& taken : pages) taken = takePages(*pool, pagesPerThread);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; t++) {
        threads.emplace_back([pool, &pages, t] {
            for (void* page : pages[t]) pool->release(page);
        });
    }
    owner.reset();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace
