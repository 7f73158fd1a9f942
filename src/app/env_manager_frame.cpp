// What TEnvManager takes from the main frame and the canvas: pointer and key
// records.
#include "app/env_manager.h"
#include "app/input_event.h"
#include "app/input_state.h"

void TEnvManager::onMouse(TInputState& state)
{
    lastMouseX = state.x;
    lastMouseY = state.y;
    const bool press = state.kind == ptrLeftDown || state.kind == ptrRightDown || state.kind == ptrMiddleDown;
    if (press && menuPressHook) menuPressHook(state.hotWin);
}

void TEnvManager::onKey(TInputEvent&) {}

