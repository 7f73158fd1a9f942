#pragma once
// TFolderLoopGuard: the chain of folders a recursive walk is inside, so that a
// link back to one of them (a folder loop) is not followed again and again.
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

class TFolderLoopGuard {
public:
    // Enters the folder (UTF-8 path); false when it cannot be examined or is
    // already part of the chain. Every true result is paired with leave().
    bool enter(const std::string& folder);
    void leave() { chain.pop_back(); }

private:
    std::vector<std::pair<dev_t, ino_t>> chain;
};
