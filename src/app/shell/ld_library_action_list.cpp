/*
 * Creates the library actions in index order and gives the library a maker function that builds a
 * new list on each call.
 */
#include "app/shell/ld_library_action_list.h"

#include "app/shell/ld_library_action.h"
#include "library/ld_library_actions.h"

TLDLibraryActionList::TLDLibraryActionList()
{
    for (int i = 0; i < libraryActionCount; i++) actions.add(new TLDLibraryAction(i));
}

void TLDLibraryActionList::install()
{
    TLDLibraryActions::installMaker(
        []() -> std::unique_ptr<TLDShellActionList> { return std::make_unique<TLDLibraryActionList>(); });
}
