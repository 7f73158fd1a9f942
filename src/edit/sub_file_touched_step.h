#pragma once
// TSubFileTouchedStep: a step without records (channel 95) that the session
// posts so that generated parts depending on its sub-file refresh.
#include "edit/mutation_list.h"

class TSubFileTouchedStep : public TMutationList {
public:
    explicit TSubFileTouchedStep(TEditManagerSession* session)
        : TMutationList(session, hubChannelChangeSubFileTouched) {}

    // Whether the sub-file is the session's.
    bool concernsSubfile(TLDSubFile* subFile) const override;
};
