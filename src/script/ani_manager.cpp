#include "script/ani_manager.h"

#include <algorithm>

#include "script/animation.h"

TAniManager* aniMan = nullptr;

namespace {

// The low three bits of a hot key code hold its modifier combination.
constexpr int hotKeyModifierBits = 7;

}  // namespace

TAniManager::TAniManager() { aniMan = this; }

TAniManager::~TAniManager()
{
    if (aniMan == this) aniMan = nullptr;
}

bool TAniManager::isInteractiveActive() const
{
    return mode == apmPlaying && current && current->active && current->interactive;
}

bool TAniManager::setMonitoredKeyState(int hotKeyCode, bool keyIsUp)
{
    const auto key = monitoredKeyUp.find(hotKeyCode & ~hotKeyModifierBits);
    if (key == monitoredKeyUp.end()) return false;
    key->second = keyIsUp;
    return true;
}

bool TAniManager::hasAnimations(const TEditManagerSession* session) const
{
    return session && current && current->session == session;
}

void TAniManager::setDefFPS(int rate) { defFPS = std::clamp(rate, minFps, maxFps); }

void TAniManager::setPlayMode(int newMode, bool reverse)
{
    mode = newMode;
    reversed = reverse && newMode != apmStopped;
}
