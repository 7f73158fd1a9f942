/*
 * Serves two sorts of row that open a file: recent files, known by their place in the manager's
 * list, and examples, which carry their own path. Caption, hint and activation all get the path
 * from getPath.
 */
#include "menu/file_menu_item.h"

#include "edit/edit_manager.h"
#include "library/ld_library_manager.h"

namespace {

// The file kind handed to the edit manager; only new files use it.
constexpr int openFileKind = 5;

}  // namespace

TFileMenuItem::TFileMenuItem(int recentIndex, TMenuItem* parent)
    : TMenuItem(mkRecentFile, parent), recentIndex(recentIndex)
{
}

TFileMenuItem::TFileMenuItem(const TWideString& path, bool scripted, TMenuItem* parent)
    : TMenuItem(mkExampleFile, parent), path(path), scripted(scripted)
{
}

bool TFileMenuItem::closesMenu() const { return true; }

TWideString TFileMenuItem::getPath() const
{
    // A negative index marks a row with its own path. Otherwise the list is read at each call, so
    // the row follows its changes, and an index past the end gives an empty path.
    if (recentIndex < 0) return path;
    if (!libMan || recentIndex >= libMan->recentFiles.count()) return TWideString();
    return libMan->recentFiles[recentIndex];
}

TWideString TFileMenuItem::getCaption() const
{
    const TWideString full = getPath();
    // "/models/car.ldr" has its last slash at 7, so the caption starts at 8: "car.ldr".
    TWideString caption = full.subStr(full.findCharRev(L'/') + 1);
    if (scripted) caption += TWideString(" {scripted}");
    return caption;
}

TWideString TFileMenuItem::getHint() const
{
    return TWideString(recentIndex < 0 ? "Open: " : "Reopen: ") + getPath();
}

bool TFileMenuItem::activate()
{
    const TWideString full = getPath();
    if (full.isEmpty() || !editMan) return false;
    return editMan->openFile(full, openFileKind, nullptr) != nullptr;
}
