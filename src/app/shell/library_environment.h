#pragma once
// TLibraryEnvironment: the shell's side of what the library asks of its
// environment. It answers through the process-wide environment manager and
// installation (envMan, appEnv) as they stand at each call, so the library
// sees exactly the shell the process has at that moment, also while tests
// swap them.
#include "library/ld_environment.h"

class TLibraryEnvironment final : public TLDEnvironment {
public:
    // Installs the one implementation; the environment manager and the
    // installation call it as they are built, so it is in place whenever
    // either exists.
    static void install();

    bool hasShell() const override;
    void refresh(int layer) override;
    void watchPath(const TWideString& path, bool add, bool warnWhenMissing) override;
    bool runMessage(const TWideString& text, const TWideString& title) override;
    bool runConfirmYes(const TWideString& title, const TWideString& text) override;
    int runChoice(const TWideString& title, const TWideString& message, const TWideStringList& options) override;
    bool runFolderDlg(const TWideString& message, const TWideString& startFolder, TWideString& folder) override;
    bool runListDlg(const TWideStringList& messages, const TWideString& title, bool modal,
                    const std::function<void(void*)>& pick) override;
    std::unique_ptr<TLDProgress> createProgress() override;
    void runTextViewDlg(const TWideStringList& lines, const TWideString& caption) override;
    bool runNagMsg(int id) override;
    bool runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode) override;

    bool hasInstallation() const override;
    TWideString configFolder() const override;
    TWideString userFolder(int folder) const override;
    TLDInstallDefaults defaults() const override;
};
