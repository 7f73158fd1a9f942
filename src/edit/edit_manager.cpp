#include "edit/edit_manager.h"

TEditManager* editMan = nullptr;
