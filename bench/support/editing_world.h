#pragma once
// The managers an editing session needs, set up as the program sets them up:
// the event hub, the edit manager and a library manager on the zipped
// official library with its workers running.
#include <filesystem>

#include "base/event_hub.h"
#include "base/wide_string.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "support/bench_library.h"

namespace vornik::bench {

struct TEditingWorld {
    TEditingWorld(const std::filesystem::path& archive, int workers)
    {
        eventHub = &hub;
        libMan = &library;
        editMan = &edits;
        startLibrary(library, archive.string(), workers);
    }
    ~TEditingWorld()
    {
        library.threadManager->stop();
        edits.sessions.clear();
        editMan = nullptr;
        libMan = nullptr;
        eventHub = nullptr;
    }
    TEditingWorld(const TEditingWorld&) = delete;
    TEditingWorld& operator=(const TEditingWorld&) = delete;

    // Opens the model and makes its main session current; null when it did
    // not open.
    TEditManagerSession* open(const std::filesystem::path& model)
    {
        TLDSubFile* main = library.openFilePath(TWideString(model.string(), true), false);
        if (!main) return nullptr;
        TEditManagerSession* session = edits.newSession(main, true);
        if (session) edits.setCurSession(session, true);
        return session;
    }

    TEventHub hub;
    TLDLibraryManager library;
    TEditManager edits;
};

}  // namespace vornik::bench
