#include "script/macro_manager.h"

TMacroManager* macroMan = nullptr;
