#include "edit/mutation_list.h"

void TMutationList::add(std::unique_ptr<TMutation> mutation) { mutations.add(std::move(mutation)); }

bool TMutationList::concernsSubfile(TLDSubFile* subFile) const
{
    for (const TMutation* mutation : mutations) {
        if (mutation->concernsSubfile(subFile)) return true;
    }
    return false;
}
