#include "edit/mutation_list.h"

TMutationList::~TMutationList()
{
    for (TMutation* mutation : mutations) delete mutation;
}

void TMutationList::add(TMutation* mutation)
{
    mutations.add(mutation);
}

bool TMutationList::concernsSubfile(TLDSubFile* subFile) const
{
    for (const TMutation* mutation : mutations) {
        if (mutation->concernsSubfile(subFile)) return true;
    }
    return false;
}
