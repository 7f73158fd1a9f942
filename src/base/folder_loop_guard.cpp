#include "base/folder_loop_guard.h"

#include <algorithm>

#include <sys/stat.h>

bool TFolderLoopGuard::enter(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return false;
    }
    const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
    if (std::find(chain.begin(), chain.end(), id) != chain.end()) {
        return false;
    }
    chain.push_back(id);
    return true;
}
