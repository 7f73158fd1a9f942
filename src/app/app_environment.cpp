#include "app/app_environment.h"

#include <filesystem>
#include <system_error>

TAppEnvironment* appEnv = nullptr;

TAppEnvironment::TAppEnvironment(const TWideString& appDir) : appDir(appDir)
{
    this->appDir.fixDir(true, false);
    resourcesDir = this->appDir + TWideString("resources/");
}

TWideString getCurrentDir()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return TWideString();
    return TWideString(folder.string(), true);
}
