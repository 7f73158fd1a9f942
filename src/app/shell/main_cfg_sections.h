#pragma once
// The managers' groups of main.cfg, in the fixed order in which the main
// configuration routine visits them. The library and render managers'
// routines are known here; the folders above the shell (editing, bins, menus,
// scripting) register theirs at start-up, since the shell may not include them.
class TIniFile;

// firstStart: reading a main.cfg that did not exist; false when writing.
using TMainCfgRoutine = void (*)(TIniFile& store, bool load, bool firstStart);

enum TMainCfgSection : int {
    mcsLDraw = 0,        // "LDraw"
    mcsRendering,        // "rendering"
    mcsScripting,        // "scripting"
    mcsEnvMan,           // "envMan", "source" and the floating windows' groups
    mcsColorBin,         // "colorBin"
    mcsPartBin,          // "partBin"
    mcsEditing,          // "editing"
    mcsMenu,             // "menu"
    mcsAnimation,        // "animation"
    mcsPartBinFilter,    // "partBinDisplayFilterState", visited after the managers
    mcsCount
};

// Replaces the routine of a section (null: the section is skipped).
void registerMainCfgSection(TMainCfgSection section, TMainCfgRoutine routine);
TMainCfgRoutine mainCfgSectionRoutine(TMainCfgSection section);
// Runs the managers' routines, mcsLDraw to mcsAnimation, in order.
void runManagerCfgSections(TIniFile& store, bool load, bool firstStart);
