// The shadow library clean-up run started from the library menu.
#include "library/ld_library_manager.h"

// Nothing of the folder shadow libraries is processed here yet: the run ends
// at once, which the menu reports as done.
bool TLDLibraryManager::runShadowCleanup() { return true; }
