// What TEnvManager takes from the main frame and the canvas: pointer and key
// records, the question whether the frame may close, dropped files.
#include "app/env_manager.h"
#include "app/input_event.h"
#include "app/input_state.h"
#include "library/ld_library_manager.h"

void TEnvManager::onMouse(TInputState& state)
{
    mouseX = state.x;
    mouseY = state.y;
}

void TEnvManager::onKey(TInputEvent&) {}

bool TEnvManager::queryClose() { return true; }

bool TEnvManager::dropFiles(const TWideStringList&, bool) { return false; }

void TEnvManager::onBackgroundTick()
{
    if (libMan && libMan->processJobResults()) invalidateCanvas();
}
