#pragma once
// TLDEnvironment: what the library asks of the program it runs in: the
// user's dialogs, the screen refresh, the file monitor, and the folders and
// defaults of the installation. The shell implements it and installs its
// implementation when its environment comes up; the library reaches it only
// through the two accessors, which answer null while the part asked for
// does not exist (no environment manager, no installation), as a program
// without a shell (a test, a script run) has neither.
#include <functional>
#include <memory>

#include "base/wide_string.h"
#include "library/ld_install_defaults.h"

class TCopyPasteOptions;
class TLDProgress;
class TWideStringList;

// The user folders the library reads.
enum TLDUserFolder : int { ldufDonors = 0, ldufShadow = 1, ldufTemplates = 2 };

// The notices (runNagMsg) the documents ask for, by the shell's notice id: a
// file opened from a zipped location cannot be saved.
enum TLDNotice : int { nagZippedLibrary = 8, nagZippedShadow = 9, nagZippedLibraryAndShadow = 10 };

class TLDEnvironment {
public:
    virtual ~TLDEnvironment() = default;

    // The installed environment while the shell's dialogs, refresh and file
    // monitor exist; null otherwise.
    static TLDEnvironment* shell();
    // The installed environment while the installation's folders and
    // defaults are known; null otherwise.
    static TLDEnvironment* installation();
    // The shell installs its implementation (null: none). The one slot of the
    // process is how the library, below the shell, reaches it.
    static void install(TLDEnvironment* environment);
    // The installation's defaults, those of a fresh installation without one.
    static TLDInstallDefaults currentDefaults();
    // The installation's user folder (TLDUserFolder); empty without one.
    static TWideString currentUserFolder(int folder);
    // main.cfg's folder; empty without an installation.
    static TWideString currentConfigFolder();

    // ---- The shell (shell() answers the environment) ----
    // Whether the environment manager exists.
    virtual bool hasShell() const = 0;
    // Redraws the layer's windows (-1: every window).
    virtual void refresh(int layer) = 0;
    // Adds (add) or removes the path on the file monitor.
    virtual void watchPath(const TWideString& path, bool add, bool warnWhenMissing) = 0;
    // The message box; true when closed with OK.
    virtual bool runMessage(const TWideString& text, const TWideString& title) = 0;
    // Yes and No; true for Yes.
    virtual bool runConfirmYes(const TWideString& title, const TWideString& text) = 0;
    // The choice among the options; the index chosen, -1 on Cancel.
    virtual int runChoice(const TWideString& title, const TWideString& message, const TWideStringList& options) = 0;
    // The folder selector; the chosen folder ends with "/".
    virtual bool runFolderDlg(const TWideString& message, const TWideString& startFolder, TWideString& folder) = 0;
    // A list window of the messages; a double click hands the row's object to pick.
    virtual bool runListDlg(const TWideStringList& messages, const TWideString& title, bool modal,
                            const std::function<void(void*)>& pick) = 0;
    // A new progress display, owned by the caller.
    virtual std::unique_ptr<TLDProgress> createProgress() = 0;
    // The read-only text view with one row per line.
    virtual void runTextViewDlg(const TWideStringList& lines, const TWideString& caption) = 0;
    // The notice of the id (the shell's notice table); a notice switched off
    // answers as it was answered then. True for yes.
    virtual bool runNagMsg(int id) = 0;
    // The copy and paste options dialog on the record, mode 0 copy, 1 paste,
    // 2 the standing answers; true when closed with its action button.
    virtual bool runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode) = 0;
    static constexpr int copyPasteModeCopy = 0;
    static constexpr int copyPasteModePaste = 1;
    static constexpr int copyPasteModeSettings = 2;

    // ---- The installation (installation() answers the environment) ----
    // Whether the installation's folders and defaults are known.
    virtual bool hasInstallation() const = 0;
    // main.cfg's folder, with a trailing "/"; empty when not known.
    virtual TWideString configFolder() const = 0;
    // The user folder (TLDUserFolder), with a trailing "/"; empty until derived.
    virtual TWideString userFolder(int folder) const = 0;
    virtual TLDInstallDefaults defaults() const = 0;
};
