#pragma once
// TTestInstallation: the folders and defaults of an installation, answered
// to the library as the shell's environment answers them, for the library's
// tests without the shell. While it lives it is the environment the library
// reaches; it has no shell, so the library finds no dialogs, refresh or file
// monitor, as in a program run without windows.
#include <functional>
#include <memory>

#include "base/wide_string.h"
#include "library/ld_environment.h"
#include "library/ld_progress.h"

namespace vornik::test {

// The number of TLDUserFolder values.
constexpr int testUserFolderCount = ldufTemplates + 1;

class TTestInstallation final : public TLDEnvironment {
public:
    TTestInstallation()
    {
        // A fresh installation's shadow library, as the shell's default names it.
        installDefaults.shadowLibrary = TWideString("offLib/offLibShadow.csl");
        TLDEnvironment::install(this);
    }
    ~TTestInstallation() override { TLDEnvironment::install(nullptr); }
    TTestInstallation(const TTestInstallation&) = delete;
    TTestInstallation& operator=(const TTestInstallation&) = delete;

    TWideString cfgDir;                              // with a trailing "/"
    TWideString userFolders[testUserFolderCount];    // by TLDUserFolder, each with a trailing "/"
    TLDInstallDefaults installDefaults;

    bool hasInstallation() const override { return true; }
    TWideString configFolder() const override { return cfgDir; }
    TWideString userFolder(int folder) const override { return userFolders[folder]; }
    TLDInstallDefaults defaults() const override { return installDefaults; }

    // Without a shell the library never reaches these (shell() answers null).
    bool hasShell() const override { return false; }
    void refresh(int) override {}
    void watchPath(const TWideString&, bool, bool) override {}
    bool runMessage(const TWideString&, const TWideString&) override { return false; }
    bool runConfirmYes(const TWideString&, const TWideString&) override { return false; }
    int runChoice(const TWideString&, const TWideString&, const TWideStringList&) override { return -1; }
    bool runFolderDlg(const TWideString&, const TWideString&, TWideString&) override { return false; }
    bool runListDlg(const TWideStringList&, const TWideString&, bool, const std::function<void(void*)>&) override
    {
        return false;
    }
    std::unique_ptr<TLDProgress> createProgress() override { return nullptr; }
    void runTextViewDlg(const TWideStringList&, const TWideString&) override {}
    bool runNagMsg(int) override { return false; }
    // No dialog is shown: the options are taken as they stand.
    bool runCopyPasteCfgDlg(TCopyPasteOptions&, int) override { return true; }
};

}  // namespace vornik::test
