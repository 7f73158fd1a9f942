// Entry point of the editor. Until the application shell stands it only
// reports its name and version.
#include <cstdio>

#include "app/program_version.h"
#include "app/props_dlg_registration.h"
#include "edit/group_meta_registration.h"
#include "snap/snap_meta_registration.h"

int main(int argc, char** argv)
{
    // The line factory builds these folders' metas only once they are registered.
    registerSnapMetas();
    registerGroupMetas();
    // Line classes open their property dialogs through the shell's runners.
    registerPropsDlgs();
    std::printf("%s %s\n", vornik::programName().c_str(), vornik::programVersion().c_str());
    return 0;
}
