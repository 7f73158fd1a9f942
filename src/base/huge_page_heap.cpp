/*
 * Decides whether the process should run again with huge pages under its heap, and does so by
 * changing the environment and calling execv. The new process inherits the longer list, finds the
 * tunable in it and goes on without a second restart. If execv fails, the old environment is put
 * back.
 */
#include "base/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "base/sanitizer_build.h"

namespace {

const char* const tunablesVariable = "GLIBC_TUNABLES";
const char* const hugePageTunable = "glibc.malloc.hugetlb";
// 1: the heap asks the kernel for transparent huge pages.
const char* const hugePageRequest = "glibc.malloc.hugetlb=1";
const char* const hugePageModeFile = "/sys/kernel/mm/transparent_hugepage/enabled";
const char* const ownExecutable = "/proc/self/exe";

bool setsTunable(std::string_view list, std::string_view name)
{
    while (!list.empty()) {
        // Names are compared whole: "a=1:bc=2" yields the names "a" and "bc", so a search for "b"
        // finds nothing.
        const size_t end = list.find(':');
        const std::string_view item = list.substr(0, end);
        if (item.substr(0, item.find('=')) == name) return true;
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return false;
}

std::string kernelHugePageMode()
{
    // A file that cannot be opened leaves the mode empty, which hugePagesNeedRequest answers with
    // false, so no restart follows.
    std::ifstream file(hugePageModeFile);
    std::string mode;
    std::getline(file, mode);
    return mode;
}

}  // namespace

std::optional<std::string> tunablesWithHugePageHeap(const char* current)
{
    const std::string_view list = current ? current : "";
    if (setsTunable(list, hugePageTunable)) return std::nullopt;
    if (list.empty()) return std::string(hugePageRequest);
    return std::string(list) + ":" + hugePageRequest;
}

bool hugePagesNeedRequest(std::string_view modeSetting)
{
    return modeSetting.find("[madvise]") != std::string_view::npos;
}

void restartWithHugePageHeap(char** argv)
{
    // A sanitizer's own allocator leaves the tunable nothing to act on.
    if (sanitizerBuild || !hugePagesNeedRequest(kernelHugePageMode())) return;
    const char* const current = std::getenv(tunablesVariable);
    const std::optional<std::string> tunables = tunablesWithHugePageHeap(current);
    if (!tunables) return;
    // Copied before setenv, which may invalidate the text getenv pointed to.
    const std::optional<std::string> previous = current ? std::optional<std::string>(current) : std::nullopt;
    setenv(tunablesVariable, tunables->c_str(), 1);
    execv(ownExecutable, argv);
    // Still here: the program runs on unchanged, its environment as it was.
    if (previous) {
        setenv(tunablesVariable, previous->c_str(), 1);
    } else {
        unsetenv(tunablesVariable);
    }
}
