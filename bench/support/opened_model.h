#pragma once
// A model of the benchmark data opened against the zipped official library,
// its loads finished, with an editing session on its main sub-file; null
// members when the data is missing or the model did not open.
#include <memory>

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/wide_string.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "support/bench_data.h"
#include "support/bench_library.h"

namespace vornik::bench {

struct TOpenedModel {
    TEventHub hub;
    // The environment the steps ask, when the benchmark gives one.
    std::unique_ptr<TEnvManager> env;
    std::unique_ptr<TLDLibraryManager> manager;
    TLDSubFile* main = nullptr;
    std::unique_ptr<TEditManagerSession> session;

    bool open(const char* modelName, std::unique_ptr<TEnvManager> givenEnv = nullptr)
    {
        const auto dir = benchDataDir();
        if (!dir) return false;
        eventHub = &hub;
        env = std::move(givenEnv);
        if (env) envMan = env.get();
        manager = std::make_unique<TLDLibraryManager>();
        libMan = manager.get();
        startLibrary(*manager, (*dir / "ldraw" / "complete.zip").string(), 8);
        main = manager->openFilePath(TWideString((*dir / "models" / modelName).string(), true), false);
        manager->threadManager->waitForFileLoads();
        manager->processJobResults();
        if (!main) return false;
        session = openSession(main);
        return true;
    }
    // A session on the sub-file that edits at once: the model is loaded, and
    // a waiting session refuses every selection.
    std::unique_ptr<TEditManagerSession> openSession(TLDSubFile* subFile) const
    {
        auto made = std::make_unique<TEditManagerSession>(subFile);
        made->setWaiting(false, false);
        return made;
    }
    ~TOpenedModel()
    {
        session.reset();
        libMan = nullptr;
        manager.reset();
        if (env) envMan = nullptr;
        eventHub = nullptr;
    }
};

}  // namespace vornik::bench
