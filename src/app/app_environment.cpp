#include "app/app_environment.h"

#include <wx/filefn.h>

TAppEnvironment* appEnv = nullptr;

TAppEnvironment::TAppEnvironment(const TWideString& appDir) : appDir(appDir)
{
    this->appDir.fixDir(true, false);
}

TWideString getCurrentDir()
{
    const wxString folder = wxGetCwd();
    return TWideString(std::string(folder.utf8_str()), true);
}
