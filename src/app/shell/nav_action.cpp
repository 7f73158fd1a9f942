#include "app/shell/nav_action.h"

#include "app/shell/hot_key.h"

namespace {

struct TNavText {
    const char* key;
    const char* hint;
};

const TNavText navTexts[navCommandCount] = {
    {"UP", "Move/scroll up."},
    {"DOWN", "Move/scroll down."},
    {"LEFT", "Move/scroll left."},
    {"RIGHT", "Move/scroll right."},
    {"PGUP", "Move/scroll a page up."},
    {"PGDN", "Move/scroll a page down."},
    {"HOME", "Move/scroll to top/start."},
    {"END", "Move/scroll to bottom/end."},
};

bool isNavCommand(int command) { return command >= 0 && command < navCommandCount; }

}  // namespace

// Like every provider's action, a navigation action gets its key from the
// hot key file (or its default) once start-up is complete.
TNavAction::TNavAction(int command) { index = command; }

int TNavAction::getDefHotKey() const
{
    return isNavCommand(index) ? str2HotKey(TWideString(navTexts[index].key)) : noHotKey;
}

void TNavAction::getCaption(TWideString& out) const { out = TWideString("?"); }

void TNavAction::getHint(TWideString& out) const
{
    out = isNavCommand(index) ? TWideString(navTexts[index].hint) : TWideString();
}

void TNavAction::getCategory(TWideString& out) const { out = TWideString("Navigation"); }
