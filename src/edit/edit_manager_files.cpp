// The file commands of the edit manager: new documents and sub-files,
// saving one file, saving under a new name, saving all, closing and
// reloading, and duplicating, detaching and removing sub-files. Every
// question is asked through envMan in the user's words.
#include <cstdint>
#include <utility>
#include <vector>

#include "app/shell/env_manager.h"
#include "app/shell/save_name_test.h"
#include "base/file_utils.h"
#include "base/text_helpers.h"
#include "base/user_environment.h"
#include "base/wide_string_list.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "edit/group_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/sub_file_header_props.h"
#include "library/ld_dir_cache.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/file_dependency_order.h"

namespace {

const char* const confirmTitle = "Confirm";
const char* const busyText =
    "Can't close/reload files while LDraw files are being processed in the background, please wait and try again "
    "later.";
const char* const nameInUseText = "Can not save file using this name, the file on disk is already loaded.";
// Notices shown before a flexible document is started from scratch.
constexpr int noticeNewPathDoc = 1;
// These numbers go to runNagMsg, as do the result codes of TLDFile in saveFile, so both sets share
// one numbering and must not overlap.
constexpr int noticeNewSpringDoc = 2;
// The states of a multi-file run's shared answer.
constexpr int answerAsk = 0;
// A run over several files keeps one such value and passes its address along. It starts as
// answerAsk and changes once the user holds SHIFT while answering yes or no; a null address means
// there is no run.
constexpr int answerAllYes = 1;
constexpr int answerAllNo = -1;

// The user's documents: "Documents" in the home folder where there is one,
// else the home folder itself.
TWideString userDocumentsFolder()
{
    // The next line appends without a separator, so this path has to end in one.
    const TWideString home = getSysFolder(0, true);
    const TWideString documents = home + TWideString("Documents/");
    return dirExists(documents.toUTF8()) ? documents : home;
}

// Without envMan the text is dropped silently, so callers must report failure through their result
// as well.
void tellFileUser(const TWideString& text)
{
    if (envMan) envMan->runMessage(text);
}

// yes / no / cancel, with whether SHIFT was held.
int askThreeWay(const char* question, bool& shift)
{
    // Cleared first so that the caller gets a defined value even when no question can be shown.
    // That case counts as cancel, which neither saves nor discards anything.
    shift = false;
    if (!envMan) return TEnvManager::answerCancel;
    return envMan->runConfirm(TWideString(confirmTitle), TWideString(question), 1, &shift);
}

bool askYesNo(const char* question)
{
    return envMan && envMan->runConfirm(TWideString(confirmTitle), TWideString(question)) == TEnvManager::answerYes;
}

// Files of the library locations, or inside a registered archive, cannot
// take a new name nor MPD sub-models.
bool isLibraryFile(const TLDFile* file)
{
    // The file must not be null. A file without a dirCache is judged by its location alone.
    return isLibraryLocation(file->locationKind) || (file->dirCache && file->dirCache->isArchive);
}

// Shadow changes are left out; callers that care about them test shadowChanged themselves.
bool fileHasUnsavedChanges(const TLDFile* file) { return file && (file->needsSave || file->mainChanged); }

// Content inside an archive cannot be written: a save run that would only
// meet such content passes the file over rather than asking again.
bool hasWritableChanges(const TLDFile* file)
{
    // Main content and shadow are judged apart. A changed part inside an archive gives false here,
    // but the file still counts if its shadow has changed and is not zipped. The file must not be
    // null, as the next line reads it directly.
    const bool mainWritable = fileHasUnsavedChanges(file) && !(file->dirCache && file->dirCache->isArchive);
    const bool shadowWritable = file->shadowChanged && !(file->dirCache && file->dirCache->hasZippedShadow());
    return mainWritable || shadowWritable;
}

TWideString defaultSaveExt(const TLDFile* file) { return TWideString(file->isMPD ? "mpd" : "ldr"); }

// The save dialog refuses the path of another open file.
class TOpenFileNameTest : public TSaveNameTest {
public:
    explicit TOpenFileNameTest(const TLDFile* file) : file(file) {}
    bool accept(const TWideString& path) override
    {
        // Without a library manager no open file can be found, and only the inherited test
        // decides.
        const TLDFile* open = libMan ? libMan->findOpenFileByPath(path) : nullptr;
        // The file's own path is let through, so a save may go back to the same place.
        if (open && open != file) {
            tellFileUser(TWideString(nameInUseText));
            return false;
        }
        return TSaveNameTest::accept(path);
    }

private:
    // Only compared with other pointers, never read through or owned.
    const TLDFile* file;
};

// The new path the user chose, or false (cancelled set) when none.
bool askSaveName(const TLDFile* file, TWideString& path, bool& cancelled)
{
    TOpenFileNameTest test(file);
    // Each round starts again from the file's present path. Answering no to the extension question
    // shows the dialog anew, yes accepts the name, and anything else ends as a cancel.
    for (;;) {
        path = file->folder + file->fileName;
        if (!envMan || !envMan->runFileSaveDlg(TWideString("Save file as"), defaultSaveExt(file), path, &test)) {
            cancelled = true;
            return false;
        }
        TWideString ext;
        if (TLDLibraryManager::isLDrawFileName(path, ext)) return true;
        const TWideString question(strFormat("\"%s\" is not a known LDraw extension, use it anyway?",
                                             path.toUTF8().c_str()), true);
        bool shift = false;
        const int answer = envMan->runConfirm(TWideString(confirmTitle), question, 1, &shift);
        if (answer == TEnvManager::answerYes) return true;
        if (answer != TEnvManager::answerNo) {
            cancelled = true;
            return false;
        }
    }
}

}  // namespace

// ---- new documents and sub-files ----

bool TEditManager::askNewFileKind(int& kind, bool offerData)
{
    // A kind that is already decided passes without a question. Otherwise kind is written only at
    // the very end, so a false result leaves it at kindAsk.
    if (kind != kindAsk) return true;
    TGrowArray<int> kinds;
    kinds.add(skModel);
    if (offerData) kinds.add(skData);
    kinds.add(skPath);
    kinds.add(skSpring);
    TWideStringList names;
    TWideStringList descriptions;
    // Names and descriptions are filled in the order of kinds, because the user's choice comes
    // back as a position. With data offered, choice 2 is skPath; without it, skPath is choice 1.
    for (int k : kinds) {
        names.add(TWideString(docKindDisplayNames[k]));
        descriptions.add(TWideString(docKindDescriptions[k]));
    }
    if (!envMan) return false;
    const int choice = envMan->runChoice(TWideString("Start a new LDraw (sub)file."),
                                         TWideString("What kind of sub(file) would you like to start?"), names,
                                         &descriptions);
    if (choice < 0 || choice >= kinds.count) return false;
    const int chosen = kinds[choice];
    // Declining the notice gives up the new document, not just the notice.
    if (chosen == skPath && !envMan->runNagMsg(noticeNewPathDoc)) return false;
    if (chosen == skSpring && !envMan->runNagMsg(noticeNewSpringDoc)) return false;
    kind = chosen;
    return true;
}

// Null covers both a missing library manager and a subfile that could not be created; a session is
// only made for an existing subfile.
TEditManagerSession* TEditManager::newFileSession(int kind)
{
    if (!libMan) return nullptr;
    TSubFileHeaderProps header;
    header.applyUserDefaults(false);
    TLDSubFile* subFile = libMan->createFile(kind, &header);
    return subFile ? createSession(subFile) : nullptr;
}

TEditManagerSession* TEditManager::offerNewFile()
{
    if (!envMan || envMan->runConfirm(TWideString("Start new file?"),
                                      TWideString("There is no active session, would you like to start a new file?")) !=
                       TEnvManager::answerYes) {
        return nullptr;
    }
    // The kind is given, so a yes leads to a model without a second question.
    return openFile(TWideString(), skModel, nullptr);
}

TEditManagerSession* TEditManager::openFileDlg()
{
    // The folder of the last model opened or saved, while it is still there;
    // else the user's documents, never the folder the program was started in.
    TWideString startFolder = lastFileOpenDir;
    if (startFolder.isEmpty() || !dirExists(startFolder.toUTF8())) startFolder = userDocumentsFolder();
    TWideString path;
    if (!envMan || !envMan->runFileOpenDlg(TWideString("Open file for editing"), startFolder,
                                           TWideString("LDraw files|*.ldr;*.mpd;*.dat|All files|*.*"), path)) {
        return nullptr;
    }
    // The result is null for a cancelled dialog and for a file that could not be opened alike.
    return openFile(path, kindAsk, nullptr);
}

TEditManagerSession* TEditManager::newMPDSubfile(int kind, TLDFile* file)
{
    // Has to be noted before file is replaced below. It decides whether the header dialog opens at
    // the end: only when the caller named no file.
    const bool fromCurrent = file == nullptr;
    if (fromCurrent) file = fileOf(curSession);
    if (!file || !askNewFileKind(kind, true)) return nullptr;
    if (isLibraryFile(file)) {
        tellFileUser(TWideString("MPD submodels are not supported for this kind of file."));
        return nullptr;
    }
    TSubFileHeaderProps header;
    header.applyUserDefaults(false);
    TLDSubFile* subFile = file->addNewMPDSubFileCore(kind, TWideString(kind == skData ? "image" : "subModel"), false,
                                                     &header, false);
    if (!subFile) return nullptr;
    TEditManagerSession* session = createSession(subFile);
    // The new session becomes current before its header is edited, so the dialog appears over the
    // subfile it belongs to.
    setCurSession(session, false);
    if (fromCurrent && session) session->editHeader(true, false);
    return session;
}

bool TEditManager::duplicateSubfile(TEditManagerSession* session)
{
    if (!session) session = curSession;
    TLDSubFile* subFile = session ? session->subFile : nullptr;
    if (!subFile || !subFile->canDuplicate()) {
        tellFileUser(TWideString("Can not duplicate this kind of subfile."));
        return false;
    }
    TWideStringList choices;
    choices.add(TWideString("New subfile in the current file"));
    // Data cannot become a file of its own here, so the second choice is missing for it and the
    // test for choice 1 further down cannot be met.
    if (!subFile->isData) choices.add(TWideString("New file."));
    // A missing envMan is treated like a cancelled choice.
    const int choice = envMan ? envMan->runChoice(TWideString("Duplicate subfile to"), TWideString(), choices) : -1;
    if (choice < 0) return false;
    TLDSubFile* copy = subFile->duplicate(choice == 1, true, nullptr, nullptr);
    if (!copy) return false;
    TEditManagerSession* copySession = newSession(copy, false);
    if (copySession) copySession->editHeader(true, false);
    return true;
}

bool TEditManager::removeSubfile(TEditManagerSession* session)
{
    TLDFile* file = fileOf(session);
    if (!file ||
        !session->confirmMPDOperation(TWideString("Remove this subfile from the file? NOTE: There is no 'undo' for "
                                                  "this action."))) {
        return false;
    }
    // The last subfile stays, since a file without one would have no content; closing the file is
    // the way to be rid of it.
    if (!file->hasOtherSubFiles(session->subFile)) return false;
    // Must come before the deletion, while the session still exists. Neither session nor its
    // subfile may be used after deleteSubFile.
    if (groupMan) groupMan->removeSessionGroups(session);
    // The deletion's notification closes the session.
    return file->deleteSubFile(session->subFile);
}

bool TEditManager::detachSubfile(TEditManagerSession* session)
{
    TLDFile* file = fileOf(session);
    if (!file ||
        !session->confirmMPDOperation(TWideString("Detach this subfile from the file? NOTE: There is no 'undo' for "
                                                  "this action."))) {
        return false;
    }
    TLDSubFile* subFile = session->subFile;
    // Embedded data leaves the file as raw bytes written to a path the user picks, so no session
    // is opened for it.
    if (subFile->isData) {
        int byteSize = 0;
        int charCount = 0;
        subFile->getDecodedDataSize(byteSize, charCount);
        TWideString path;
        // Empty data needs no target: with byteSize 0 the dialog is skipped and path stays empty.
        if (byteSize > 0 && (!envMan || !envMan->runFileSaveDlg(TWideString("Save subfile data"),
                                                                TWideString("png"), path))) {
            return false;
        }
        TWideString errorText;
        const bool detached = file->detachDataSubFile(subFile, path, errorText);
        if (!errorText.isEmpty()) tellFileUser(errorText);
        return detached;
    }
    // Read before detaching, while workPart can still be compared with the old pointer. If it
    // matched, the work part is moved to the detached subfile at the end.
    const bool wasWorkPart = workPart.kind == TWorkPart::kindSubFile && workPart.subFile == subFile;
    TLDSubFile* detached = file->detachSubFile(subFile);
    if (!detached) return false;
    TEditManagerSession* newOne = newSession(detached, false);
    if (newOne) newOne->editHeader(true, false);
    if (wasWorkPart) setWorkPartSubfile(detached, false);
    return true;
}

// ---- closing and reloading ----

bool TEditManager::checkNotBusy(bool quiet) const
{
    // No session gives false without a message, even when nothing is busy. A missing library or
    // thread manager counts as idle.
    if (!curSession) return false;
    if (!libMan || !libMan->threadManager || !libMan->threadManager->isBusy()) return true;
    if (!quiet) tellFileUser(TWideString(busyText));
    return false;
}

bool TEditManager::canReloadCurFile(bool quiet) const
{
    const TLDFile* file = fileOf(curSession);
    // A file without a name has never been on disk, so there is nothing to load again.
    return file && !file->fileName.isEmpty() && checkNotBusy(quiet);
}

// True means the closing may go on, which includes a no to saving; false stops it. A null yesToAll
// asks for this file alone.
bool TEditManager::askSaveBeforeClose(TLDFile* file, int* yesToAll)
{
    if (!file) return false;
    if (!fileHasUnsavedChanges(file)) return true;
    // Brings the file to the front so that the user sees which one the question is about.
    if (curSession && fileOf(curSession) != file) activateFileSession(file, true);
    int answer = TEnvManager::answerCancel;
    bool shift = false;
    if (yesToAll && *yesToAll != answerAsk) {
        answer = *yesToAll == answerAllYes ? TEnvManager::answerYes : TEnvManager::answerNo;
    } else {
        answer = askThreeWay("File has unsaved changes, do you want to save it before closing.", shift);
        // SHIFT makes a yes or no hold for the remaining files of the run; with cancel it has no
        // effect.
        if (shift && yesToAll && answer == TEnvManager::answerYes) *yesToAll = answerAllYes;
        if (shift && yesToAll && answer == TEnvManager::answerNo) *yesToAll = answerAllNo;
    }
    if (answer == TEnvManager::answerNo) return true;
    if (answer != TEnvManager::answerYes) return false;
    bool cancelled = false;
    // Both results are tested because saveFile also returns true when the user cancelled. It is
    // told not to ask, as the question has just been answered.
    return saveFile(file, false, false, cancelled, nullptr, nullptr) && !cancelled;
}

bool TEditManager::closeCurFile(bool ask)
{
    if (!checkNotBusy(false)) return false;
    TLDFile* file = fileOf(curSession);
    if (ask && !askSaveBeforeClose(file, nullptr)) return false;
    // Passing ask as false skips the question about changes, as reloadCurFile needs after putting
    // its own.
    return libMan && libMan->closeFile(file);
}

bool TEditManager::closeAllFiles(bool unchangedOnly)
{
    if (!checkNotBusy(false)) return false;
    TGrowArray<TLDFile*> files;
    collectSessionFiles(files);
    if (unchangedOnly) {
        TGrowArray<TLDFile*> unchanged;
        for (TLDFile* file : files) {
            // Shadow changes keep a file open too, since this path asks nothing.
            if (!fileHasUnsavedChanges(file) && !file->shadowChanged) unchanged.add(file);
        }
        files = unchanged;
    } else {
        int yesToAll = answerAsk;
        // The questions for all files come before the first close. Cancelling at the third of five
        // files leaves all five open, though the first two may already have been saved.
        for (TLDFile* file : files) {
            if (!askSaveBeforeClose(file, &yesToAll)) return false;
        }
    }
    return libMan && libMan->closeFiles(files);
}

bool TEditManager::reloadCurFile(bool ask)
{
    if (!canReloadCurFile(false)) return false;
    TLDFile* file = fileOf(curSession);
    // The location, name and path are copied now because closing the file below ends its use; file
    // must not be read after closeCurFile.
    const bool byLibName = isLibraryLocation(file->locationKind);
    const TWideString libName = file->libName;
    const TWideString fullPath = file->folder + file->fileName;
    if (ask && fileHasUnsavedChanges(file) &&
        !askYesNo("File has unsaved changes, are you sure you want to reload it.")) {
        return false;
    }
    if (!closeCurFile(false)) return false;
    // Library files are fetched again by their library name, others by their full path.
    if (byLibName) {
        TLDSubFile* subFile = libMan->getSubFile(libName, TWideString(), nullptr, nullptr, false, false);
        return subFile && newSession(subFile, false);
    }
    return openFile(fullPath, kindAsk, nullptr) != nullptr;
}

// ---- saving ----

bool TEditManager::offerHeaderDlgsBeforeSave(TLDFile* file)
{
    // Gathered before the first dialog, so that the loop does not walk sessions while dialogs run.
    // Stopping at a refused dialog keeps the headers edited before it.
    TGrowArray<TEditManagerSession*> pending;
    for (TEditManagerSession* session : sessions) {
        if (fileOf(session) == file && session->headerInfoPending) pending.add(session);
    }
    for (TEditManagerSession* session : pending) {
        setCurSession(session, true);
        if (!session->editHeader(true, true)) return false;
    }
    return true;
}

// False means there was nothing to save or the save was refused or failed. True means no failure,
// not that the file was written: it is also returned when the user answers no, or cancels, which
// sets cancelled.
bool TEditManager::saveFile(TLDFile* file, bool ask, bool saveAs, bool& cancelled, TEditManagerSession* session,
                            int* yesToAll)
{
    cancelled = false;
    if (!file) return false;
    if (saveAs && isLibraryFile(file)) {
        const TWideString path = file->folder + file->fileName;
        tellFileUser(TWideString(strFormat("Writing \"%s\" to a new file (save as) is currently not supported.",
                                           path.toUTF8().c_str()), true));
        return false;
    }
    // A save as skips this test, because an unchanged file may well be copied under another name.
    if (!saveAs && !fileHasUnsavedChanges(file) && !file->shadowChanged) return false;
    if (ask && !saveAs) {
        // A standing no skips the file and a standing yes goes straight to saving; only answerAsk,
        // or no run at all, leads to the question.
        if (yesToAll && *yesToAll == answerAllNo) return true;
        if (!yesToAll || *yesToAll == answerAsk) {
            activateFileSession(file, false);
            bool shift = false;
            const int answer = askThreeWay("Current file has been changed, save first?", shift);
            if (answer == TEnvManager::answerNo) {
                if (shift && yesToAll) *yesToAll = answerAllNo;
                return true;
            }
            if (answer != TEnvManager::answerYes) {
                cancelled = true;
                return true;
            }
            if (shift && yesToAll) *yesToAll = answerAllYes;
        }
    }
    // Only a single save asks this. In a run the dependencies are usually being saved as well, and
    // saveAll has sorted the files by dependency.
    if (!yesToAll && file->hasUnsavedDeps(nullptr)) {
        activateFileSession(file, false);
        if (!askYesNo("There are unsaved dependencies, save anyway?")) return true;
    }
    if (sfHeaderDlgShowKind == 1 && !offerHeaderDlgsBeforeSave(file)) {
        cancelled = true;
        return true;
    }
    // A plain save of a file that was never named also needs a path, so it takes the same way as a
    // save as.
    const bool newName = saveAs || file->fileName.isEmpty();
    TWideString path;
    if (newName) {
        // Library files cannot take a new name; their save as was refused above, so this catches
        // the nameless ones.
        if (file->fileName.isEmpty() && isLibraryFile(file)) return false;
        activateFileSession(file, false);
        if (!askSaveName(file, path, cancelled)) return true;
    }
    // The copy gets groups of its own, so that editing one file's groups
    // never takes the other's along; a save as that fails takes them back
    // with the name.
    std::vector<std::pair<TItemGroup*, uint64_t>> keptIds;
    // Handed to TLDFile::saveAs, which calls it with true to renew the ids or false to restore
    // them. The old ids must be kept before they are renewed, or there would be nothing to
    // restore. A first save of a nameless file makes no copy, so its ids stay.
    const auto renewGroups = [&](bool renew) {
        if (!saveAs || !session || !groupMan) return;
        if (!renew) {
            groupMan->restoreGIDs(keptIds);
            return;
        }
        groupMan->keepGIDs(session, keptIds);
        groupMan->renewGIDs(session, false);
    };
    // Done after the last question, so a cancelled save does not touch the shadow header.
    if (autoShadowHeaderGen) file->generateShadowHeader(shadowHeaderCfg);
    TWideString errorText;
    int resultCode = TLDFile::saveNothingLeft;
    const bool saved = newName ? file->saveAs(path, true, &errorText, &resultCode, renewGroups)
                               : file->save(true, &errorText, &resultCode);
    if (!saved) {
        activateFileSession(file, false);
        tellFileUser(errorText);
        return false;
    }
    // openFileDlg starts in this folder the next time.
    if (!file->folder.isEmpty()) lastFileOpenDir = file->folder;
    // The save's result code is the notice that tells what stayed unsaved.
    if (resultCode != TLDFile::saveNothingLeft && envMan) {
        activateFileSession(file, false);
        envMan->runNagMsg(resultCode);
    }
    return true;
}

bool TEditManager::saveSessionFile(TEditManagerSession* session, bool saveAs, int* yesToAll)
{
    if (!session) return false;
    bool cancelled = false;
    // The session is passed on so that a save as can renew its groups; ask is false because the
    // user has just requested the save.
    return saveFile(fileOf(session), false, saveAs, cancelled, session, yesToAll);
}

bool TEditManager::saveAll(bool ask, bool& cancelled)
{
    TGrowArray<TLDFile*> files;
    collectSessionFiles(files);
    TGrowArray<TLDFile*> changed;
    for (TLDFile* file : files) {
        if (hasWritableChanges(file)) changed.add(file);
    }
    sortFilesByDependency(changed);
    cancelled = false;
    // Handing over its address, even while it stays answerAsk, marks the run and so suppresses the
    // dependency question. With ask set, SHIFT and yes at the first of three files saves the other
    // two unasked.
    int yesToAll = answerAsk;
    for (TLDFile* file : changed) {
        // The result is not used: a file that fails has already told the user, and the run goes on
        // with the next. Only a cancel ends it.
        saveFile(file, ask, false, cancelled, nullptr, &yesToAll);
        if (cancelled) {
            tellFileUser(TWideString(savingCancelledText));
            break;
        }
    }
    // Tells whether there were files to save, whatever became of them; a caller learns of a cancel
    // through cancelled.
    return !changed.isEmpty();
}
