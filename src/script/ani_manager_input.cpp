// The animation manager's side of interactive playback: the event that
// control and key handlers read, the keys scripts capture or watch, and the
// plane the pointer may be redirected onto.
#include <algorithm>

#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "base/pick_ray.h"
#include "script/ani_manager.h"
#include "script/animation.h"

namespace {

// The pick kind of a redirect plane: it is never a model item.
constexpr int redirectPickKind = 0;

// What is left without the modifier part is the form in which monitored keys are stored, so a
// watched key still matches while a modifier is held.
int plainKey(int code) { return code - hotKeyModifiers(code); }

}  // namespace

void TAniManager::setEventContext(int kind, TAniControl* control, const TInputState* input, const TInputEvent* key)
{
    eventContext.kind = kind;
    eventContext.control = control;
    eventContext.input = input ? *input : TInputState();
    eventContext.key = key ? *key : TInputEvent();
}

void TAniManager::clearEventContext() { eventContext = TAniEventContext(); }

// Capturing a known code again swaps its handler but keeps its position, so indexes a script
// already holds stay valid. Capturing codes 65, 66 and 65 again returns 0, 1 and 0.
int TAniManager::captureKey(int code, const std::string& function, const std::string& table)
{
    captureTable[code] = {function, table};
    const auto known = std::find(capturedCodes.begin(), capturedCodes.end(), code);
    if (known != capturedCodes.end()) return static_cast<int>(known - capturedCodes.begin());
    capturedCodes.push_back(code);
    return static_cast<int>(capturedCodes.size()) - 1;
}

int TAniManager::getCurrentKeyIndex() const
{
    // The key comes from the context that dispatchKey fills, so the index describes the current
    // key only while a key handler runs.
    const auto known = std::find(capturedCodes.begin(), capturedCodes.end(), eventContext.key.hotKey);
    return known == capturedCodes.end() ? -1 : static_cast<int>(known - capturedCodes.begin());
}

int TAniManager::monitorKey(int code)
{
    const auto known = std::find_if(monitoredKeys.begin(), monitoredKeys.end(),
                                    [code](const TMonitoredKey& key) { return key.code == code; });
    // A repeated request leaves the recorded up or down state as it is.
    if (known != monitoredKeys.end()) return static_cast<int>(known - monitoredKeys.begin());
    monitoredKeys.push_back({code, false});
    return static_cast<int>(monitoredKeys.size()) - 1;
}

bool TAniManager::setMonitoredKeyState(int hotKeyCode, bool keyIsUp)
{
    const int code = plainKey(hotKeyCode);
    const auto known = std::find_if(monitoredKeys.begin(), monitoredKeys.end(),
                                    [code](const TMonitoredKey& key) { return key.code == code; });
    if (known == monitoredKeys.end()) return false;
    known->down = !keyIsUp;
    return true;
}

std::vector<uint8_t> TAniManager::getMonitoredKeyStates() const
{
    std::vector<uint8_t> states;
    states.reserve(monitoredKeys.size());
    for (const TMonitoredKey& key : monitoredKeys) states.push_back(key.down ? 1 : 0);
    return states;
}

bool TAniManager::dispatchKey(TInputEvent& event)
{
    if (event.handled || captureTable.empty() || !current) return false;
    const bool character = event.hotKey == noHotKey;
    // Without this check, an event with neither hot key nor character would find the handler
    // registered under noHotKey for typed characters.
    if (character && event.character == 0) return false;
    const auto entry = captureTable.find(event.hotKey);
    if (entry == captureTable.end() || entry->second.function.empty()) return false;
    // A copy: the handler may capture further keys and so change the table.
    const TAniKeyHandler handler = entry->second;
    // The context must be filled before the handler runs, since getCurrentKeyIndex reads the key
    // from it. It holds a copy of the event.
    setEventContext(character ? aekCharacter : aekHotKey, nullptr, nullptr, &event);
    current->runEvent(handler.function, handler.table);
    clearEventContext();
    // The key counts as handled even when the script function fails, because the result of
    // runEvent is not consulted.
    event.handled = true;
    return true;
}

void TAniManager::startPlaneRedirect(const TVec3f& point, const TVec3f& normal)
{
    redirectPoint = point;
    redirectNormal = normal;
    redirectActive = true;
}

bool TAniManager::handlePlaneRedirect(TPickRay& ray)
{
    if (!redirectActive) return false;
    // A miss returns before the assignment, so redirectHit keeps the last point that was met.
    if (!ray.pickPlane(redirectPoint, redirectNormal, redirectPickKind, nullptr, 0)) return false;
    redirectHit = ray.worldHit;
    return true;
}

void TAniManager::endInteractive()
{
    redirectActive = false;
    // Undoes the key monitoring that TAnimation::beginInteraction switched on.
    if (envMan) envMan->setKeyMonitoring(false);
    // The table and the code list go together, so positions start from 0 again in the next run.
    captureTable.clear();
    capturedCodes.clear();
    monitoredKeys.clear();
}
