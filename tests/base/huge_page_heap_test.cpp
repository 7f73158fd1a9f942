#include "base/huge_page_heap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TTunablesCase {
    const char* current;
    std::optional<std::string> expected;
};

TEST(HugePageHeapTest, TheTunableJoinsTheListOnceAndLeavesAChoiceAlone)
{
    const TTunablesCase cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        // The user's own choice, and the restarted program's list, stay as they are.
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
        {"glibc.malloc.hugetlb=1", std::nullopt},
        // A name that only starts like it is another tunable.
        {"glibc.malloc.hugetlbx=0", "glibc.malloc.hugetlbx=0:glibc.malloc.hugetlb=1"},
    };
    for (const TTunablesCase& c : cases) {
        EXPECT_EQ(tunablesWithHugePageHeap(c.current), c.expected) << (c.current ? c.current : "(unset)");
    }
}

TEST(HugePageHeapTest, OnlyTheRequestModeIsWorthARestart)
{
    EXPECT_TRUE(hugePagesNeedRequest("always [madvise] never"));
    EXPECT_FALSE(hugePagesNeedRequest("[always] madvise never"));
    EXPECT_FALSE(hugePagesNeedRequest("always madvise [never]"));
    // No such setting (no huge pages in this kernel, or no /sys).
    EXPECT_FALSE(hugePagesNeedRequest(""));
}

}  // namespace
