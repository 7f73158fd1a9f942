// What files dropped on the canvas do to the current session.
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"

bool TEditManager::hasCurrentSubFile() const { return curSession && curSession->subFile; }

bool TEditManager::currentSubFileIsData() const { return hasCurrentSubFile() && curSession->subFile->isData; }

bool TEditManager::setCurrentDataFromFile(const TWideString& path)
{
    return currentSubFileIsData() && curSession->subFile->setDataFromFile(path);
}
