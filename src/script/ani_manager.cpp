#include "script/ani_manager.h"

#include <algorithm>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_key_list.h"
#include "script/animation.h"
#include "script/shell_scripting_client.h"

TAniManager* aniMan = nullptr;

namespace {

// The low three bits of a hot key code hold its modifier combination.
constexpr int hotKeyModifierBits = 7;

}  // namespace

TAniManager::TAniManager()
{
    aniMan = this;
    // The shell asks whether an animation plays through the scripting layer's answers.
    TShellScriptingClient::install();
}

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

void TAniManager::configIO(TIniFile& file, bool load)
{
    TIniKeyList& keys = file.getKeyGroup(TWideString("animation"))->keys;
    keys.intIO(load, TWideString("defFPS"), defFPS, defFPS);
    if (load) setDefFPS(defFPS);
}

void TAniManager::setPlayMode(int newMode, bool reverse)
{
    mode = newMode;
    reversed = reverse && newMode != apmStopped;
}
