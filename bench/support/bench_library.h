#pragma once
// A library manager of a benchmark set up as the program sets up one: the
// zipped official library as its only search path, the given number of
// workers started, the library's locations read and its textures made by the
// shell's texture maker.
#include <memory>
#include <string>

#include "app/shell/library_texture_maker.h"
#include "base/wide_string.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"

namespace vornik::bench {

// A shadow archive, when given, is merged into the library's files as the
// official one is.
inline void startLibrary(TLDLibraryManager& manager, const std::string& zipPath, int workers,
                         const std::string& shadowArchive = std::string())
{
    TLibraryTextureMaker::install();
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + zipPath, true));
    if (!shadowArchive.empty()) entry->setDefaultShadow(TWideString(shadowArchive, true), spkOff);
    manager.searchPaths.add(std::move(entry));
    manager.defThreadCount = workers;
    manager.threadManager->start();
    manager.initLocations(nullptr);
}

}  // namespace vornik::bench
