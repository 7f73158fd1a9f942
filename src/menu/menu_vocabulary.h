#pragma once
// The fixed vocabulary of the menus: every menu that can be found, opened by
// an action or placed in the menu bar carries a menu number 0 to 42, and its
// identifier, captions, hint, action category and default key come from one
// table indexed by that number. Number 0 ("none") stands for the main menu and
// for menus without a number of their own; it has no open action.

// The menu numbers.
enum TMenuId : int {
    miNone = 0,
    miFile = 1,
    miFileRecent = 2,
    miFileExample = 3,
    miGrid = 4,
    miModelSettings = 5,
    miModelInteraction = 6,
    miModelScripting = 7,
    miModelAnimation = 8,
    miModel = 9,
    miEditPlane = 10,
    miViewSplit = 11,
    miViewExport = 12,
    miView = 13,
    miEditSelect = 14,
    miEditSelection = 15,
    miEditGrouping = 16,
    miEditGhosting = 17,
    miEditNestExcl = 18,
    miEditSelInfo = 19,
    miEditSelPlacement = 20,
    miEditSelReorg = 21,
    miEditSelCenter = 22,
    miEditViews = 23,
    miEdit = 24,
    miColorBin = 25,
    miPartBin = 26,
    miLDraw = 27,
    miOpenGL = 28,
    miGUI = 29,
    miEditPrefs = 30,
    miPartEditPrefs = 31,
    miSysPrefs = 32,
    miAniPrefs = 33,
    miPrefs = 34,
    miStepping = 35,
    miGrpLayers = 36,
    miViewAngle = 37,
    miAnimation = 38,
    miSrcWin = 39,
    miScripts = 40,
    miGuiTemplate = 41,
    miCurLDConfig = 42,
};
constexpr int menuIdCount = 43;
constexpr int firstOpenableMenuId = 1;   // 0 has no open action
constexpr int menuCategoryCount = 11;

// The line of the "menuBarBtns" settings group that stands for a separator
// (compared with exact case).
inline constexpr char menuBarSepLine[] = "sep";

// Whether the number is one of the table's, 0 to 42.
bool isMenuId(int id);
// The columns of the table for a menu number 0 to 42; numbers outside give
// the row of 0 (empty texts, no key).
const char* menuIdText(int id);
const char* menuCaption(int id);
// The short caption of the menu bar; the caption where the table has none.
const char* menuBarCaption(int id);
const char* menuHint(int id);
const char* menuCategory(int id);
// The default hot key code of the menu's open action; noHotKey for none.
int menuDefHotKey(int id);
// The menu number of an identifier, ignoring case; 0 for "none" and for
// texts that name no menu (callers treat 0 as not found).
int menuIdOfText(const char* text);
// The category name by index 0 to 10; empty outside.
const char* menuCategoryName(int index);
// The navigation action identifiers of menu windows and of the menu bar by
// navigation command 0 to 7; empty where the window has no such action.
const char* menuWinNavName(int command);
const char* menuBarNavName(int command);
