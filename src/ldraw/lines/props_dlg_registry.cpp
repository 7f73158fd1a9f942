/*
 * Keeps the runners for dialogs and messages in one table and forwards calls to them. Registering
 * again replaces the earlier runner. Without a runner the dialog calls answer false and the
 * message call does nothing.
 */
#include "ldraw/lines/props_dlg_registry.h"

#include <array>

#include "base/logger.h"
#include "ldraw/lines/ld_line.h"

namespace {

// Filled at start-up, before any dialog can open, and only read after.
struct TRunners {
    std::array<TPropsDlgRunner, itemKindCount> byKind{};
    TMetaPropsDlgRunner meta = nullptr;
    TLineMessageRunner message = nullptr;
};

TRunners& runners()
{
    // Built at the first call, so a registration made by another file's static initialiser still
    // finds a constructed table.
    static TRunners table;
    return table;
}

// Guards registering and running alike, because the kind arrives as a plain int and is used to
// index byKind.
bool keysDialog(int itemKind) { return itemKind > ikNone && itemKind < itemKindCount; }

}  // namespace

bool registerPropsDlg(int itemKind, TPropsDlgRunner runner)
{
    if (!keysDialog(itemKind) || !runner) {
        logText(nullptr, logLevelError, "A property dialog was registered for an item kind that keys none.");
        return false;
    }
    runners().byKind[static_cast<size_t>(itemKind)] = runner;
    return true;
}

void registerMetaPropsDlg(TMetaPropsDlgRunner runner) { runners().meta = runner; }

void registerLineMessage(TLineMessageRunner runner) { runners().message = runner; }

bool runPropsDlg(int itemKind, TLDLine* line, TEditManagerSession* session)
{
    if (!keysDialog(itemKind)) return false;
    const TPropsDlgRunner runner = runners().byKind[static_cast<size_t>(itemKind)];
    return runner && runner(line, session);
}

bool runMetaPropsDlg(TLDLine* line, TEditManagerSession* session, const TWideString& title)
{
    const TMetaPropsDlgRunner runner = runners().meta;
    return runner && runner(line, session, title);
}

void showLineMessage(const TWideString& text)
{
    if (const TLineMessageRunner runner = runners().message) runner(text);
}
