// What TEnvManager takes from the main frame and the canvas: dropped files
// (pointer and key records are routed in env_manager_input.cpp).
#include "app/env_manager.h"
#include "app/input_event.h"
#include "app/input_state.h"

bool TEnvManager::dropFiles(const TWideStringList&, bool) { return false; }
