// What TEnvManager takes from the main frame and the canvas: pointer and key
// records.
#include "app/env_manager.h"
#include "app/input_event.h"
#include "app/input_state.h"

void TEnvManager::onMouse(TInputState& state)
{
    lastMouseX = state.x;
    lastMouseY = state.y;
}

void TEnvManager::onKey(TInputEvent&) {}

