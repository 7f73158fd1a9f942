// The frame rate commands: the default rate of all animations (an edit
// manager command) and the rate of the session's current animation.
#include "app/shell/env_manager.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "script/ani_manager.h"
#include "script/animation.h"

namespace {

const char* const fpsPrompt = "new fps";
const char* const fpsTitle = "Input";

}  // namespace

bool TEditManager::askDefaultFps()
{
    if (!aniMan || !envMan) return false;
    int rate = aniMan->defFPS;
    if (!envMan->runInput(rate, TWideString(fpsPrompt), TWideString(fpsTitle))) return false;
    aniMan->setDefFPS(rate);
    return true;
}

bool TEditManagerSession::editAnimationFps()
{
    TAnimation* animation = aniMan ? aniMan->current : nullptr;
    if (!animation || animation->session != this || !envMan) return false;
    // A running animation's timing would jump under the user's eyes.
    if (animation->active) {
        envMan->runMessage(TWideString("You can not change the fps setting while the animation is active."));
        return false;
    }
    int rate = animation->fps;
    if (!envMan->runInput(rate, TWideString(fpsPrompt), TWideString(fpsTitle))) return false;
    animation->setFPS(rate, TAnimation::fkUser);
    return true;
}
