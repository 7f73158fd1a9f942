/*
 * Joins model items into one clickable object and runs script functions for the pointer events on
 * it. Items are linked and functions set first; rebuildGroup then makes the item group from them,
 * and dropGroup dissolves it. Pointer events come in through dispatchEvent and focus changes
 * through fireFocusEvent; both set the event context on aniMan, run the function through the
 * animation and clear the context again.
 */
#include "script/ani_control.h"

#include <algorithm>

#include "app/shell/input_state.h"
#include "base/wide_string.h"
#include "ldraw/lines/ld_line.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/script_editing.h"

namespace {

// In the order of TControlEventSlot: setEvent takes the position of a name as its slot.
constexpr const char* controlEventNames[TAniControl::cesCount] = {"enter", "leave", "move", "down", "up"};

const char* const msgNotLinked = "Can not add non linked item to control.";
const char* const msgNotTopLevel = "Can only add top level items to control.";

// The pointer kinds that reach a control, with their event slot and the
// event kind the script reads.
struct TPointerRoute {
    int pointerKind;
    int slot;
    int eventKind;
};
constexpr TPointerRoute pointerRoutes[] = {{ptrLeftDown, TAniControl::cesDown, aekLeftDown},
                                           {ptrLeftUp, TAniControl::cesUp, aekLeftUp},
                                           {ptrMotion, TAniControl::cesMove, aekMove}};

TEditManagerSession* sessionOf(const TAnimation* animation)
{
    // An animation without a session of its own works on the current one.
    if (animation && animation->session) return animation->session;
    TScriptEditing* editing = TScriptEditing::current();
    return editing ? editing->currentSession() : nullptr;
}

}  // namespace

TAniControl::TAniControl(int number, TAnimation* animation) : animation(animation), number(number)
{
    resetEventFrames();
}

TAniControl::~TAniControl() { dropGroup(); }

// shownFrame never returns less than 0, so -1 matches no frame.
void TAniControl::resetEventFrames() { std::fill(std::begin(lastEventFrame), std::end(lastEventFrame), -1); }

TLDSubFile* TAniControl::ownSubFile() const
{
    TScriptEditing* editing = TScriptEditing::current();
    TEditManagerSession* session = sessionOf(animation);
    return editing && session ? editing->sessionSubFile(session) : nullptr;
}

bool TAniControl::addRefLine(TLDLine* line, const char*& message)
{
    if (!line) {
        message = msgNotLinked;
        return false;
    }
    // A line without a sub-file has to be refused by itself: ownSubFile can be null too, and two
    // nulls would compare equal.
    if (!line->subFile || line->subFile != ownSubFile()) {
        message = msgNotTopLevel;
        return false;
    }
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    return true;
}

bool TAniControl::addGroup(TItemGroup* added, const char*& message)
{
    TScriptEditing* editing = TScriptEditing::current();
    if (!added || !editing) {
        message = msgNotLinked;
        return false;
    }
    TLDSubFile* home = editing->groupSubFile(added);
    if (!home || home != ownSubFile()) {
        message = msgNotTopLevel;
        return false;
    }
    if (std::find(groups.begin(), groups.end(), added) == groups.end()) groups.push_back(added);
    return true;
}

bool TAniControl::setEvent(const std::string& event, const std::string& function, const std::string& table)
{
    for (int slot = 0; slot < cesCount; slot++) {
        if (event != controlEventNames[slot]) continue;
        eventFunctions[slot] = function;
        eventTables[slot] = table;
        return true;
    }
    return false;
}

void TAniControl::rebuildGroup()
{
    // Dissolving the old group first lets this be called again after the items changed, without a
    // second group staying behind.
    dropGroup();
    TScriptEditing* editing = TScriptEditing::current();
    if ((lines.empty() && groups.empty()) || !editing) return;
    TScriptEditing& edit = *editing;
    TEditManagerSession* session = edit.currentSession();
    if (!session) return;
    const TWideString name = TWideString("Animation control #") + TWideString(number + 1);
    group = edit.makeControlGroup(session, this, name, lines, groups);
}

void TAniControl::dropGroup()
{
    TScriptEditing* editing = TScriptEditing::current();
    if (group && editing) editing->dissolveControlGroup(group);
    group = nullptr;
}

int TAniControl::shownFrame() const
{
    const TAnimation* shown = aniMan ? aniMan->current : nullptr;
    if (!shown) return 0;
    // While curFrame is negative the interval start counts: intStart 24 gives 24, and intStart -1
    // gives 0.
    return shown->curFrame >= 0 ? shown->curFrame : std::max(shown->intStart, 0);
}

// Unlike in dispatchEvent, no once-per-frame limit applies here, and a failing function does not
// reset the animation.
void TAniControl::fireFocusEvent(bool entered)
{
    if (!enabled || !animation) return;
    const int slot = entered ? cesEnter : cesLeave;
    if (aniMan) aniMan->setEventContext(entered ? aekEnter : aekLeave, this, nullptr, nullptr);
    animation->runEvent(eventFunctions[slot], eventTables[slot]);
    if (aniMan) aniMan->clearEventContext();
}

bool TAniControl::dispatchEvent(TInputState& state)
{
    if (state.handled || !animation) return false;
    const auto route = std::find_if(std::begin(pointerRoutes), std::end(pointerRoutes),
                                    [&state](const TPointerRoute& r) { return r.pointerKind == state.kind; });
    if (route == std::end(pointerRoutes)) return false;
    const int slot = route->slot;
    if (eventFunctions[slot].empty()) return false;
    // Each event runs at most once per frame: moves run at the frame rate.
    const int frame = shownFrame();
    if (frame == lastEventFrame[slot]) return false;
    // A disabled control reports the event as consumed, but leaves state.handled and the frame
    // mark alone.
    if (!enabled) return true;
    // Marked per slot and before the function runs: a down and an up can both run at frame 12, a
    // second down at frame 12 cannot.
    lastEventFrame[slot] = frame;
    if (aniMan) aniMan->setEventContext(route->eventKind, this, &state, nullptr);
    const bool ran = animation->runEvent(eventFunctions[slot], eventTables[slot]);
    if (aniMan) aniMan->clearEventContext();
    if (!ran) {
        animation->reset();
        return false;
    }
    // Only down and up are marked as handled; after a move, other receivers that test the flag can
    // still act on it.
    if (route->eventKind != aekMove) state.handled = true;
    return true;
}
