/*
 * Answers the library's requests for dialogs, refreshes and installation data by forwarding them
 * to the globals envMan and appEnv. hasShell and hasInstallation tell whether those exist; the
 * other methods use them unchecked, so a caller has to ask first.
 */
#include "app/shell/library_environment.h"

#include "app/dialogs/kit/progress_dlg.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"

namespace {

// The installation's user folder of each library folder (TLDUserFolder order).
constexpr TUserFolder libraryUserFolders[] = {ufDonors, ufShadow, ufTemplates};

}  // namespace

void TLibraryEnvironment::install()
{
    // A static object outlives the call, so the pointer given to the library stays valid, and a
    // repeated install passes the same object again.
    static TLibraryEnvironment environment;
    TLDEnvironment::install(&environment);
}

bool TLibraryEnvironment::hasShell() const { return envMan != nullptr; }

void TLibraryEnvironment::refresh(int layer) { envMan->refresh(layer); }

void TLibraryEnvironment::watchPath(const TWideString& path, bool add, bool warnWhenMissing)
{
    envMan->watchPath(path, add, warnWhenMissing);
}

bool TLibraryEnvironment::runMessage(const TWideString& text, const TWideString& title)
{
    return envMan->runMessage(text, title);
}

bool TLibraryEnvironment::runConfirmYes(const TWideString& title, const TWideString& text)
{
    // Only answerYes gives true; every other answer counts as a refusal.
    return envMan->runConfirm(title, text) == TEnvManager::answerYes;
}

int TLibraryEnvironment::runChoice(const TWideString& title, const TWideString& message,
                                   const TWideStringList& options)
{
    return envMan->runChoice(title, message, options);
}

bool TLibraryEnvironment::runFolderDlg(const TWideString& message, const TWideString& startFolder,
                                       TWideString& folder)
{
    return envMan->runFolderDlg(message, startFolder, folder);
}

bool TLibraryEnvironment::runListDlg(const TWideStringList& messages, const TWideString& title, bool modal,
                                     const std::function<void(void*)>& pick)
{
    return envMan->runListDlg(messages, title, modal, pick);
}

std::unique_ptr<TLDProgress> TLibraryEnvironment::createProgress()
{
    // The caller owns the progress object and ends it by letting go of the pointer.
    return std::unique_ptr<TLDProgress>(envMan->createProgressDlg());
}

void TLibraryEnvironment::runTextViewDlg(const TWideStringList& lines, const TWideString& caption)
{
    envMan->runTextViewDlg(lines, caption);
}

bool TLibraryEnvironment::runNagMsg(int id) { return envMan->runNagMsg(id); }

bool TLibraryEnvironment::runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode)
{
    return envMan->runCopyPasteCfgDlg(options, mode);
}

// Separate from hasShell, since either global can be set without the other; configFolder,
// userFolder and defaults depend on this one.
bool TLibraryEnvironment::hasInstallation() const { return appEnv != nullptr; }

TWideString TLibraryEnvironment::configFolder() const { return appEnv->cfgDir; }

TWideString TLibraryEnvironment::userFolder(int folder) const
{
    // Two lookups: folder 1 gives ufShadow, which then selects the path. The folder is not
    // range-checked and has to be 0 to 2.
    return appEnv->userFolders[libraryUserFolders[folder]];
}

TLDInstallDefaults TLibraryEnvironment::defaults() const
{
    // Read afresh on each call, so defaults changed in appEnv show up in the next result.
    TLDInstallDefaults out;
    out.calcTrans = appEnv->defLDrawCalcTrans;
    out.calcDither = appEnv->defLDrawCalcDither;
    out.aaKind = appEnv->defLDrawAAKind;
    out.shadowLibrary = appEnv->defLibCSL;
    out.configFile = appEnv->defConfigLDR;
    out.libraryZip = appEnv->defLibZip;
    out.mainLibrary = appEnv->defMainLib;
    return out;
}
