#pragma once
// Opening the menu system's menus from the session panel's items. Each menu
// is built when flagged dirty and opens exactly at the pointer's canvas
// position; the functions answer false without the menu or a menu manager.
#include <memory>

class TMenuItem;
struct TInputState;

bool openSesPanelMenu(TMenuItem* menu, const TInputState& event);
// The step list of the current session.
TMenuItem* findStepListMenu();
bool openStepListMenu(const TInputState& event);
bool openGroupingLayerMenu(const TInputState& event);
bool openAnimationSelectMenu(const TInputState& event);
// The menu of the session's commands, opened by a right press on the bar.
bool openSessionBarMenu(const TInputState& event);
// A session list menu of the caller's own.
std::unique_ptr<TMenuItem> makeSessionListMenu();
