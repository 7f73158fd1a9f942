// TEnvManager's settings in main.cfg: the "envMan" and "source" groups, the
// floating windows and the layout set-up at start.
#include "app/gl/gl_win.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/layout_node.h"
#include "app/shell/layout_text.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"

namespace {

const char* const unDockedWindowsGroup = "unDockedWindows";

// One floating window line: its kind's name, a blank, its persistent index.
TWideString floatingLine(const TGLWin& win)
{
    // The kind indexes the name table unchecked; unDockedWindowsIO calls this only for windows
    // that passed writesFloatingLine.
    TWideString line(layoutWinNames[win.getWinKind()]);
    line += TWideString(" ");
    line += TWideString(static_cast<int>(win.persistentIndex));
    return line;
}

bool writesFloatingLine(const TGLWin& win)
{
    const int kind = win.getWinKind();
    // The kind must lie strictly between lwkNone and lwkCount, which keeps the index into
    // layoutWinNames valid. Windows of other layers get no line.
    return win.isPersistent() && win.getLayer() == wlFloating && kind > lwkNone && kind < lwkCount;
}

}  // namespace

void TEnvManager::setDefaults()
{
    mainLayout = TWideString(defaultMainLayout);
    editLayout = TWideString();
    useAbsFileNameInTitleBar = true;
    dockingLocked = false;
    useFileMon = true;
    hideMainTitleBar = false;
    smallHintFont = false;
    fireHotKeyOnUp = false;
    srcWinHotTracking = true;
    defHorWidth = 200;
    zoomEditArea = false;
}

void TEnvManager::settingsIO(TIniFile& ini, bool load)
{
    TIniKeyList& keys = ini.getKeyGroup(TWideString("envMan"))->keys;
    if (!load) {
        unDockedWindowsIO(ini, false);
        // The trees, not the texts read at start, hold what the user made.
        if (editAreaNode) editLayout = writeLayout(*editAreaNode, false, nullptr);
        if (mainLayoutRoot) mainLayout = writeLayout(*mainLayoutRoot, true, editAreaNode);
    }
    // Each member is handed over both as the value and as its own default, so no default values
    // are repeated here.
    keys.strIO(load, TWideString("mainLayout"), mainLayout, mainLayout);
    keys.strIO(load, TWideString("editLayout"), editLayout, editLayout);
    keys.boolIO(load, TWideString("useAbsFileNameInTitleBar"), useAbsFileNameInTitleBar, useAbsFileNameInTitleBar);
    keys.boolIO(load, TWideString("lockDocking"), dockingLocked, dockingLocked);
    keys.boolIO(load, TWideString("useFileMon"), useFileMon, useFileMon);
    keys.boolIO(load, TWideString("hideMainTitleBar"), hideMainTitleBar, hideMainTitleBar);
    keys.boolIO(load, TWideString("smallHintFont"), smallHintFont, smallHintFont);
    keys.boolIO(load, TWideString("fireHotKeyOnUp"), fireHotKeyOnUp, fireHotKeyOnUp);
    TIniKeyList& source = ini.getKeyGroup(TWideString("source"))->keys;
    source.boolIO(load, TWideString("useHotTracking"), srcWinHotTracking, srcWinHotTracking);
    source.intIO(load, TWideString("defHorWidth"), defHorWidth, defHorWidth);
    // A negative width from the file is raised to zero: -5 becomes 0, while 200 stays.
    if (load && defHorWidth < 0) defHorWidth = 0;
}

// Saving is called from settingsIO, loading from init once initLayout has run. Loading takes two
// passes: the lines make the windows, then each persistent window with an index reads its state
// from its own group.
void TEnvManager::unDockedWindowsIO(TIniFile& ini, bool load)
{
    const TWideString groupName(unDockedWindowsGroup);
    if (load) {
        // Reading leaves the file as it is: a missing group stays missing.
        const auto* group = static_cast<const TIniLineGroup*>(ini.findGroup(groupName, TIniGroup::lineGroup));
        for (int i = 0; group && i < group->lines.count(); ++i) {
            TWideString line = group->lines[i];
            TWideString name;
            TWideString index;
            line.cutWord(name);
            line.cutWord(index);
            // An index that is no number counts as -1; the pass below skips windows whose index is
            // negative.
            createWinOfKind(layoutWinKindOf(name), false, index.toInt(-1), name);
        }
        // windowsCfgIO would not do here: it first renumbers the windows by their place in the
        // list, which overwrites the indices they hold now.
        for (const auto& win : winList) {
            if (!win->isPersistent() || win->persistentIndex < 0) continue;
            auto* keys = dynamic_cast<TIniKeyGroup*>(ini.findGroup(win->getConfigGroupName(), TIniGroup::keyGroup));
            if (keys) win->layoutStateIO(ini, keys->keys, true);
        }
        return;
    }
    auto* group = static_cast<TIniLineGroup*>(ini.getGroup(groupName, TIniGroup::lineGroup));
    // Without this, the lines of windows closed since the last save would stay.
    group->clear();
    // The lines contain the indices, so the numbering comes first. A persistent, a non-persistent
    // and another persistent window get 0, -1 and 1; windowsCfgIO below numbers the same list
    // again with the same result.
    assignPersistentIndices();
    for (const auto& win : winList) {
        if (writesFloatingLine(*win)) group->lines.add(floatingLine(*win));
    }
    windowsCfgIO(ini, false);
}

