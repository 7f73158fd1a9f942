#include "app/shell/main_cfg_sections.h"

#include "app/shell/env_manager.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"

namespace {

// The library manager reads no first-start flag: it asks for its locations itself.
void libraryCfgIO(TIniFile& store, bool load, bool)
{
    if (libMan) libMan->settingsIO(store, load);
}

void renderingCfgIO(TIniFile& store, bool load, bool)
{
    if (renMan) renMan->settingsIO(store, load);
}

// The floating windows are read later, by TEnvManager::init, once the
// managers that make them exist.
void envManCfgIO(TIniFile& store, bool load, bool)
{
    if (envMan) envMan->settingsIO(store, load);
}

TMainCfgRoutine sectionRoutines[mcsCount] = {libraryCfgIO, renderingCfgIO, nullptr, envManCfgIO};

}  // namespace

void registerMainCfgSection(TMainCfgSection section, TMainCfgRoutine routine)
{
    if (section >= 0 && section < mcsCount) sectionRoutines[section] = routine;
}

TMainCfgRoutine mainCfgSectionRoutine(TMainCfgSection section)
{
    return section >= 0 && section < mcsCount ? sectionRoutines[section] : nullptr;
}

void runManagerCfgSections(TIniFile& store, bool load, bool firstStart)
{
    for (int section = mcsLDraw; section <= mcsAnimation; section++) {
        if (TMainCfgRoutine routine = sectionRoutines[section]) routine(store, load, firstStart);
    }
}
