#pragma once
// A library manager of a benchmark set up as the program sets up one: the
// zipped official library as its only search path, the given number of
// workers started and the library's locations read.
#include <memory>
#include <string>

#include "base/wide_string.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"

namespace vornik::bench {

inline void startLibrary(TLDLibraryManager& manager, const std::string& zipPath, int workers)
{
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + zipPath, true));
    manager.searchPaths.add(std::move(entry));
    manager.defThreadCount = workers;
    manager.threadManager->start();
    manager.initLocations(nullptr);
}

}  // namespace vornik::bench
