#include "edit/edit_manager.h"

#include "app/env_manager.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "view/edit_win.h"

TEditManager* editMan = nullptr;

namespace {

const char* const savingCancelledText = "Saving of files cancelled, not all changes have been saved.";

// Saves the file for the close; a failure is shown to the user.
bool saveForClose(TLDFile* file)
{
    TWideString errorText;
    if (file->save(true, &errorText, nullptr)) return true;
    if (envMan) envMan->runMessage(errorText, TWideString());
    return false;
}

}  // namespace

TEditManager::TEditManager()
{
    if (envMan) envMan->sessionHost = this;
}

TEditManager::~TEditManager()
{
    if (envMan && envMan->sessionHost == this) envMan->sessionHost = nullptr;
    // The sessions go first, while the windows and the work part they may
    // still refer to are there.
    sessions.clear();
}

void TEditManager::openFileByName(const TWideString& name) { openFile(name, skModel, nullptr); }

bool TEditManager::closeAllSessions(TSessionCloseMode mode, bool& cancelled)
{
    cancelled = false;
    TGrowArray<TLDFile*> files;
    for (TEditManagerSession* session : sessions) {
        TLDFile* file = session->subFile ? session->subFile->file : nullptr;
        // Only edits are offered; corrections made while reading are not.
        if (file && file->needsSave) files.addUnique(file);
    }
    bool allSaved = true;
    bool userCancelled = false;
    for (TLDFile* file : files) {
        TWideString question("Save the changes of \"");
        question += file->fileName;
        question += TWideString("\"?");
        // Cancel stops the whole close.
        const int answer = envMan ? envMan->runConfirm(TWideString("Unsaved changes"), question, 1)
                                  : TEnvManager::answerNo;
        if (answer == TEnvManager::answerYes) {
            allSaved = saveForClose(file) && allSaved;
            continue;
        }
        allSaved = false;
        if (answer == TEnvManager::answerNo) continue;
        userCancelled = true;
        if (mode == scmMayCancel) break;
    }
    cancelled = userCancelled && mode == scmMayCancel;
    if (userCancelled && envMan) envMan->runMessage(TWideString(savingCancelledText), TWideString());
    return allSaved;
}

TEditManagerSession* TEditManager::activateSessionFor(TLDSubFile* subFile, bool create)
{
    if (!subFile) return nullptr;
    for (TEditManagerSession* session : sessions) {
        if (session->subFile == subFile) {
            curSession = session;
            return session;
        }
    }
    return create ? newSession(subFile, false) : nullptr;
}

TEditManagerSession* TEditManager::openFile(const TWideString& name, int kind, TLDLibLocation* location)
{
    if (!libMan) return nullptr;
    TLDSubFile* subFile;
    if (name.isEmpty()) {
        subFile = libMan->createFile(kind, nullptr);
    } else if (location) {
        subFile = libMan->openFileInLocation(name, location);
    } else {
        subFile = libMan->openFilePath(name, false);
    }
    if (!subFile) return nullptr;
    TEditManagerSession* session = activateSessionFor(subFile, true);
    if (!name.isEmpty() && !location) libMan->addRecentFile(name);
    return session;
}

TEditManagerSession* TEditManager::newSession(TLDSubFile* subFile, bool noActivate)
{
    TEditManagerSession* session = sessions[sessions.add(std::make_unique<TEditManagerSession>(subFile))];
    subFile->session = session;
    if (!noActivate) curSession = session;
    return session;
}

// No session waits for a loaded file yet, so there is nothing to finish or open.
void TEditManager::fileLoaded(TLDFile*) {}

void TEditManager::refreshEditWins()
{
    for (TEditWin* win : editWins) win->requestRedraw();
}

void TEditManager::setWorkPartLine(TLDLine* line, bool flag)
{
    TWorkPart next;
    next.setLine(line);
    if (next.equals(&workPart)) return;
    workPart = next;
    if (!eventHub) return;
    TWorkPartEvent event(hubChannelWorkPart, &workPart, nullptr, flag);
    eventHub->post(&event);
}

bool TEditManager::cleanupCurrentFile()
{
    if (!curSession) return false;
    TLDFile* file = curSession->subFile->file;
    if (!file->loaded) return false;
    if (file->needsSave) {
        const TWideString question("Warning: The current file has changes and there is no undo for this operation, "
                                   "continue?");
        if (!envMan || envMan->runConfirm(TWideString("Confirm"), question) != TEnvManager::answerYes) return false;
    }
    TFileCleanupTemplate options;
    if (const TFileCleanupTemplate* defaults = libMan ? libMan->getDefaultCleanUpTemplate() : nullptr) options = *defaults;
    options.file = file;
    return envMan && envMan->runFileCleanupDlg(options) && file->cleanUp(options);
}

// Used by the edit view: no view states are stored yet.
TWideString TEditManager::getViewState(const TEditWin*) const { return TWideString(); }
