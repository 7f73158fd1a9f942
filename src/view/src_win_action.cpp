/*
 * Runs the commands of the active source window from one class, which tells them apart by their
 * index in the command list. The shell's enabled test stores the window in target, and execute
 * then works on that window. Closing and settings need just the window, while scrolling and tree
 * commands also need its current view. A changed setting is announced through the event hub, and a
 * changed view makes the window lay itself out again.
 */
#include "view/src_win_action.h"

#include <memory>

#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "view/source_win.h"
#include "view/src_win_event.h"
#include "view/src_win_nav_action.h"
#include "view/src_win_view.h"

namespace {

// Indexed by TSrcWinCommand, so the rows must keep the order of the enum. A command added to one
// has to be added at the same place in the other.
const TActionText commandTexts[swcCommandCount] = {
    {"srcWin_close", "Close window", "", "Windows", "Close the last used source window."},
    {"srcWin_go2Sel", "Scroll to selection", "", "Config", "Scroll the first selected line into view."},
    {"srcWin_expAll", "Expand all nodes", "SHIFT+*", "Tree nodes", "Recursively expand all nodes."},
    {"srcWin_colAll", "Collapse all nodes", "CTRL+SHIFT+*", "Tree nodes", "Recursively collapse all nodes."},
    {"srcWin_nodeExpAll", "?", "*", "Tree nodes", "Recursively expand the node beneath the mouse cursor."},
    {"srcWin_nodeColAll", "?", "CTRL+*", "Tree nodes", "Recursively collapse the node beneath the mouse cursor."},
    {"srcWin_toggleTextFormat", "Text format", "", "Config",
     "Toggle the the text format used in the current source window."},
    {"srcWin_flipSyncHotLines", "Sync hot lines", "", "Config",
     "Enable/disable hot tracking sync between the current source and editing windows."},
    {"srcWin_toggleFollowSel", "Follow selection", "", "Config",
     "Toggle how the current source window should respond to selection changes."},
    {"srcWin_flipFollowStep", "Follow step", "", "Config",
     "Toggle how building step changes are tracked in the current source window."},
    {"srcWin_flipShowCurStep", "Show current step", "", "Config",
     "Enable/disable the current building step indication of the current source window."},
    {"srcWin_flipScroll2Shadow", "Scroll source to shadow", "", "Config",
     "Enable/disable the automatic scroll to the shadow content offset in source windows when starting a new "
     "part edit session."},
};

// Indexed by the stored setting value, as is the table below; both must match the enums in
// src_win_settings.h.
const char* const textFormatTexts[] = {"Official", "Short"};
const char* const followSelTexts[] = {"No", "On new", "On changes"};

// The value after stepping a cyclic setting of count values by step.
int cycled(int value, int step, int count) { return ((value + step) % count + count) % count; }

// The setting code each setting command announces, from the text format on.
constexpr int optionCodes[] = {swoTextFormat, swoSyncHotLines, swoFollowSel, swoFollowStep, swoShowCurStep,
                               swoScroll2Shadow};

// Sends the window as both first and second. Without a hub the setting is still changed, but
// nobody is told.
void announceOption(TSrcWin* win, int code)
{
    TSrcWinEvent event(hubChannelSrcWinOption, win, win, code);
    if (eventHub) eventHub->post(&event);
}

}  // namespace

TSrcWin* activeSrcWin() { return editMan ? editMan->activeSrcWin : nullptr; }

TSrcWinAction::TSrcWinAction(int command) : TTextTableAction(command, srcWinActionBase, commandTexts) {}

// Has a side effect that execute depends on: it looks up the active window again and keeps it, or
// null, in target.
bool TSrcWinAction::isEnabled() const
{
    target = activeSrcWin();
    return target != nullptr;
}

// Asks for the active window itself and does not use target, so the text is right even if
// isEnabled has not run.
void TSrcWinAction::getStateText(TWideString& out) const
{
    const TSrcWin* win = activeSrcWin();
    if (!win) {
        out = TWideString("none");
        return;
    }
    const TSrcWinSettings& s = win->settings;
    switch (index) {
    case swcToggleTextFormat: out = TWideString(textFormatTexts[s.textFormat]); break;
    case swcFlipSyncHotLines: out = bool2YesNoStr(s.syncHotLines); break;
    case swcToggleFollowSel: out = TWideString(followSelTexts[s.followSel]); break;
    case swcFlipFollowStep: out = bool2YesNoStr(s.followStep); break;
    case swcFlipShowCurStep: out = bool2YesNoStr(s.showCurStep); break;
    case swcFlipScroll2Shadow: out = bool2YesNoStr(s.scroll2Shadow); break;
    default: out = TWideString(); break;
    }
}

// The code to announce is looked up by the command's distance from swcToggleTextFormat, not
// computed: swcFlipFollowStep is at distance 3, but its code swoFollowStep is 4. The order of
// optionCodes must therefore follow the commands.
bool TSrcWinAction::changeSetting(int step)
{
    TSrcWinSettings& s = target->settings;
    // A full copy, compared after the switch to see whether the step had any effect. Stepping the
    // text format by 2 ends where it began, so no event is sent.
    const TSrcWinSettings before = s;
    switch (index) {
    case swcToggleTextFormat: s.textFormat = cycled(s.textFormat, step, 2); break;
    case swcFlipSyncHotLines: s.syncHotLines = !s.syncHotLines; break;
    // Steps may be negative: from 0, a step of -1 gives 2, and from 2, a step of 1 gives 0. The
    // on/off settings flip whatever the step is.
    case swcToggleFollowSel: s.followSel = cycled(s.followSel, step, 3); break;
    case swcFlipFollowStep: s.followStep = !s.followStep; break;
    case swcFlipShowCurStep: s.showCurStep = !s.showCurStep; break;
    case swcFlipScroll2Shadow: s.scroll2Shadow = !s.scroll2Shadow; break;
    default: return false;
    }
    // A cycle back to the old value changes nothing, yet the command ran.
    if (!(before == s)) announceOption(target, optionCodes[index - swcToggleTextFormat]);
    return true;
}

bool TSrcWinAction::execute(int step)
{
    if (!target) return false;
    if (index == swcClose) return target->close();
    // Commands behind swcNodeColAll are settings and leave here, before the view is asked for, so
    // they also work in a window without one.
    if (index > swcNodeColAll) return changeSetting(step);
    TSrcWinView* view = target->curView;
    if (!view) return false;
    bool changed = false;
    switch (index) {
    case swcGo2Sel: changed = view->scrollToSelection(); break;
    case swcExpAll: changed = view->setAllOpen(true); break;
    case swcColAll: changed = view->setAllOpen(false); break;
    case swcNodeExpAll:
    case swcNodeColAll:
        // The hot code counts rows from one: 5 means row 4, and 0 or less means there is no row to
        // open or close.
        changed = target->hotCode > 0 && view->setRowOpen(target->hotCode - 1, index == swcNodeExpAll, true);
        break;
    default: break;
    }
    if (changed) target->relayout(true, true);
    return changed;
}

void addSrcWinActions(TOwningArray<TAction>& list)
{
    // List positions follow the enums, window commands first; the index given to the constructor
    // also fixes the command's texts.
    for (int i = 0; i < swcCommandCount; i++) list.add(std::make_unique<TSrcWinAction>(i));
    for (int i = 0; i < navCommandCount; i++) list.add(std::make_unique<TSrcWinNavAction>(i));
}
