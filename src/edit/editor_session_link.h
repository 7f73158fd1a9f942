#pragma once
// TEditorSessionLink: the editor's side of what a sub-file asks of its
// editing session; each call answers from the session it is handed.
#include "ldraw/documents/sub_file_session_link.h"

class TEditorSessionLink final : public TSubFileSessionLink {
public:
    // Installs the one implementation; every session installs it as it is
    // made, so it is in place whenever a sub-file has a session.
    static void install();

    void releaseSubFile(TEditManagerSession* session, const TLDSubFile* subFile) override;
    bool showsSteps(const TEditManagerSession* session) const override;
    int currentStep(TEditManagerSession* session) const override;
    int editLevel(const TEditManagerSession* session) const override;
    int updateEditLevel(TEditManagerSession* session) const override;
    int selectionStamp(const TEditManagerSession* session) const override;
};
