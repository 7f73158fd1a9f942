// The environment's part in start-up and shutdown as the program runs today:
// every folder of its own lies in ~/.vornik/, the environment configuration
// is only checked for folders that can never be valid, and main.cfg carries
// the groups of the managers that keep settings.
#include <filesystem>
#include <system_error>

#include "app/app_environment.h"
#include "base/folder_paths.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/logger.h"
#include "base/user_environment.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"
#include "script/script_manager.h"

namespace {

const char* const folderKeys[] = {"seedsDir", "resourcesDir", "logDir", "cfgDir"};

TWideString mainCfgPath()
{
    return appEnv->configDir + TWideString("main.cfg");
}

}  // namespace

TWideString TAppEnvironment::locateEnvConfig() const
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return TWideString();
    exe.replace_extension("cfg");
    return std::filesystem::exists(exe, error) ? TWideString(exe.string(), true) : TWideString();
}

bool TAppEnvironment::loadEnvConfig(const TWideString& path)
{
    configDir = getSysFolder(0, true) + TWideString(".vornik/");
    TIniFile file;
    if (path.isEmpty() || !file.loadFromFile(path)) return true;
    const auto* paths = static_cast<TIniKeyGroup*>(file.findGroup(TWideString("paths"), 1));
    if (!paths) return true;
    for (const char* key : folderKeys) {
        const TWideString missing("?");
        TWideString folder = paths->keys.getValue(TWideString(key), missing);
        if (folder == missing) continue;
        folder.trim();
        if (!folder.isValidPath()) return false;
    }
    return true;
}

bool TAppEnvironment::checkFolders()
{
    const TWideString logFolder = configDir + TWideString("logs/");
    if (makeDirs(logFolder, true)) openLogFile(logFolder);
    return true;
}

void TAppEnvironment::mainCfgIO(bool load)
{
    TIniFile store;
    if (load && !store.loadFromFile(mainCfgPath())) return;
    if (renMan) renMan->settingsIO(store, load);
    if (libMan) libMan->settingsIO(store, load);
    if (scriptMan) scriptMan->configIO(store, load);
    if (!load && !store.saveToFile(mainCfgPath()) && logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Could not open or write to file.");
    }
}
