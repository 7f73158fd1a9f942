/*
 * Keeps the process's one environment pointer and hands it out only after the object itself
 * confirms that the wanted part exists. The functions for defaults and folders go through
 * installation(), so they can be called before install() or after install(nullptr) and then give
 * default or empty values.
 */
#include "library/ld_environment.h"

#include "base/installed_slot.h"

namespace {

// Written when the shell's environment comes up, read by the library from
// any thread.
TInstalledSlot<TLDEnvironment*> installedEnvironment;

}  // namespace

TLDEnvironment* TLDEnvironment::shell()
{
    TLDEnvironment* environment = installedEnvironment.get();
    // Asked again on every call, so an environment may stay installed while hasShell() changes.
    return environment && environment->hasShell() ? environment : nullptr;
}

TLDEnvironment* TLDEnvironment::installation()
{
    TLDEnvironment* environment = installedEnvironment.get();
    return environment && environment->hasInstallation() ? environment : nullptr;
}

TLDInstallDefaults TLDEnvironment::currentDefaults()
{
    TLDEnvironment* environment = installation();
    return environment ? environment->defaults() : TLDInstallDefaults();
}

TWideString TLDEnvironment::currentUserFolder(int folder)
{
    TLDEnvironment* environment = installation();
    return environment ? environment->userFolder(folder) : TWideString();
}

TWideString TLDEnvironment::currentConfigFolder()
{
    TLDEnvironment* environment = installation();
    return environment ? environment->configFolder() : TWideString();
}

void TLDEnvironment::install(TLDEnvironment* environment) { installedEnvironment.install(environment); }
