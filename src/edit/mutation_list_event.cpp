/*
 * Passes a listener's questions on to the step; an event without a step has no session and
 * concerns no sub-file.
 */
#include "edit/mutation_list_event.h"

#include "edit/mutation_list.h"

int TMutationListEvent::getGroup() const { return mutationListEventGroup; }

TEditManagerSession* TMutationListEvent::getSession() const { return step ? step->session : nullptr; }

bool TMutationListEvent::concernsSubfile(TLDSubFile* subFile) const
{
    return step && step->concernsSubfile(subFile);
}
