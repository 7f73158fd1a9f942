#pragma once
// Transparent huge pages under the heap.
//
// The start touches a few hundred megabytes of fresh heap (the inventories,
// the model and its meshes, the software renderer's buffers). In 4 KiB pages
// every one of them costs a page fault, which takes a good part of the start.
// glibc backs its heap with huge pages when its tunable asks for it, but reads
// the tunables only as a process starts: the program starts itself again, in
// place, with the tunable added. Only worth it where the kernel gives huge
// pages on request alone ("madvise" mode); "always" gives them anyway.
#include <optional>
#include <string>
#include <string_view>

// The tunables to start with, given the current ones (null: unset): the
// current list with the heap's huge pages added; nothing when the list
// already says how the heap takes its pages (the user's choice, or the
// program's own restart).
std::optional<std::string> tunablesWithHugePageHeap(const char* current);

// Whether the kernel's transparent huge page mode, the text of its setting
// ("always [madvise] never"), gives huge pages only on request.
bool hugePagesNeedRequest(std::string_view modeSetting);

// Starts the running program again with the same arguments and huge pages
// under its heap. Returns when there is nothing to gain (a sanitizer's own
// allocator, a kernel mode that needs no request, the tunable already set) or
// the restart failed; the program then goes on as it is.
void restartWithHugePageHeap(char** argv);
