#pragma once
// TNestedMutation: a record that holds a whole inner step, so that one user
// action can combine steps of several kinds; each posts its own channel.
#include <memory>

#include "edit/mutation_list.h"

class TNestedMutation : public TMutation {
public:
    explicit TNestedMutation(std::unique_ptr<TMutationList> inner) : inner(std::move(inner)) {}

    void apply() override;
    // Undoes the inner step; counts as a change whatever it reports.
    bool undo() override;
    bool concernsSubfile(TLDSubFile* subFile) const override;
    bool concernsAnyFile(const TGrowArray<TLDFile*>& files) const override;
    bool changesPartUsage() const override;

    std::unique_ptr<TMutationList> inner;
};
