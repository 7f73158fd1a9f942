#pragma once
// TUnhurriedScriptManager: the script manager of the tests that are not about
// the limit on a script call's duration. Under the sanitizers on a loaded
// machine an ordinary call can outlast the limit's 250 ms of wall time, and
// the call would then fail for the machine's sake, not the script's.
#include "script/script_manager.h"

namespace vornik::test {

struct TUnhurriedScriptManager : TScriptManager {
    TUnhurriedScriptManager() { enforceMaxExecTime = false; }
};

}  // namespace vornik::test
