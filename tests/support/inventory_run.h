#pragma once
// The parts inventory of a library as a start of the program builds it: the
// archive as the manager's only (official) search path, its workers started,
// the inventories validated and their header batch run to its end, where the
// GUI thread's result processing marks the loaded entries current.
// Header-only: only programs that link the library include it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_thread_manager.h"

namespace vornik::test {

inline void installArchiveLibrary(TLDLibraryManager& manager, const std::filesystem::path& archive)
{
    auto entry = std::make_unique<TLDSearchPath>();
    entry->parseLine(TWideString("off -> " + archive.string(), true));
    manager.searchPaths.add(std::move(entry));
    manager.threadManager->start();
    manager.initLocations(nullptr);
}

// Takes the results, as the GUI thread's timer does, until the parts
// inventory validated on a worker has been handed over and its header loads
// queued; their results are not taken yet.
inline void awaitInventoryHandover(TLDLibraryManager& manager)
{
    while (!manager.backgroundTasks.empty()) {
        manager.processJobResults();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Answers the header loads the batch queued; changed caches are written at
// its end.
inline int runInventories(TLDLibraryManager& manager, bool readCaches)
{
    manager.loadInventories(readCaches);
    awaitInventoryHandover(manager);
    const TLDInventory& parts = *manager.getInventory(0);
    int queued = 0;
    for (int i = 0; i < parts.count(); i++) queued += parts.getEntry(i)->state == iesPending ? 1 : 0;
    do {
        manager.threadManager->waitUntilIdle();
        manager.processJobResults();
    } while (parts.loading);
    return queued;
}

}  // namespace vornik::test
