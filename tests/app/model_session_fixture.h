#pragma once
// A model loaded from its lines and edited in a session of the editor under
// the main frame, as the program has it once a document is open: the
// session edits in the normal mode. The environment is the manager the test
// needs (one with a clipboard of its own, say).
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/document_fixture.h"
#include "support/scoped_global.h"

namespace vornik::test {

template <class TEnv = TEnvManager>
class TModelSessionFixture : public DocumentFixture {
protected:
    // Called from the test's set-up, after the fixture's own.
    void openModel(const std::string& name, const std::vector<std::string>& lines)
    {
        frame = new TMainFrame(nullptr);
        file = loadText(name, lines);
        session = edits.newSession(file->subFiles[0], false);
        // The document is loaded already: the session stops waiting and edits.
        session->setWaiting(false, false);
        session->interactionMode = imEditNorm;
    }
    void TearDown() override
    {
        edits.closeSession(session);
        delete frame;
        DocumentFixture::TearDown();
    }

    TMainFrame* frame = nullptr;
    TEnv env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edits;
    TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDFile* file = nullptr;
    TEditManagerSession* session = nullptr;
};

}  // namespace vornik::test
