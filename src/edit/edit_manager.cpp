#include "edit/edit_manager.h"

#include "edit/edit_script_client.h"

#include <algorithm>
#include <string>

#include "app/shell/action_list.h"
#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/log_file_section.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/option_event.h"
#include "base/replace_file.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "edit/edit_action_list.h"
#include "edit/edit_manager_action.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_menu_kind.h"
#include "edit/edit_script_client.h"
#include "edit/edit_setting_event.h"
#include "edit/editor_views.h"
#include "edit/library_editor_client.h"
#include "edit/session_event.h"
#include "edit/work_part_event.h"
#include "flex/path_point_action.h"
#include "ldraw/documents/file_cleanup_template.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/part_usage_list.h"
#include "ldraw/documents/sub_file_event.h"
#include "library/ld_dir_cache.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "render/hot_tracking_switches.h"

TEditManager* editMan = nullptr;

namespace {

// The channels the edit manager listens to, in the order it subscribes.
constexpr int managerChannels[] = {hubChannelSessionReady,        hubChannelCurSessionChanged,
                                   hubChannelSessionCreated,      hubChannelSessionClosed,
                                   hubChannelSessionStep,         hubChannelRenderDataChanged,
                                   hubChannelChangeLinesInserted, hubChannelChangeLinesRemoved,
                                   hubChannelChangeRefName,       hubChannelChangeLinesAdded,
                                   hubChannelChangeColour,        hubChannelChangeScriptBatch,
                                   hubChannelChangeLinesReplaced, hubChannelFilesClosing,
                                   hubChannelSubFileDeleted,      hubChannelIdleTick,
                                   hubChannelFileCleanedUp};
// The common option code of the edit views' hot tracking.
constexpr int optionEditHotTracking = 2;
// Part list slots: from 2 on they depend on the current session's file, from
// 5 on on the session itself, from 11 on on the colours used; these depend on
// its current step.
constexpr int firstFileSlot = 2;
constexpr int firstSessionSlot = 5;
constexpr int firstColourSlot = 11;
constexpr int lastPartListSlot = partListSlotCount - 1;
constexpr int stepSlots[] = {8, 9, 10, 15, 16, 17};
// How much each kind of change raises the part list stamp.
constexpr int stampAnyChange = 4;
constexpr int stampFileChange = 3;
constexpr int stampSessionChange = 2;
constexpr int stampColourChange = 3;
constexpr int stampStepChange = 1;
// The move set that new sessions prefer, and the steps it falls back to.
const char* const normalMoveCaption = "normal";
constexpr double preferredSteps[] = {10.0, 8.0, 10.0};
constexpr double preferredAngle = 15.0;

// Saves the file for the close; a failure is shown to the user.
bool saveForClose(TLDFile* file)
{
    TWideString errorText;
    if (file->save(true, &errorText, nullptr)) return true;
    if (envMan) envMan->runMessage(errorText, TWideString());
    return false;
}

// How a question about its changes names the file: by its file name, or,
// never saved, as the tab of its first sub-file's session does.
TWideString questionName(TLDFile* file)
{
    if (!file->fileName.isEmpty() || file->subFiles.isEmpty()) return file->fileName;
    return file->subFiles[0]->getListLabel(true, true);
}

// Whether the sub-file has left the loading and preparation states.
bool isSettled(const TLDSubFile* subFile) { return subFile->state > sfPrepping; }

// Moves the file to the end of the list when it is listed.
void moveToEnd(TGrowArray<TLDFile*>& files, TLDFile* file)
{
    const int index = file ? files.indexOf(file) : -1;
    if (index >= 0) files.move(index, files.count - 1);
}

}  // namespace

TEditManager::TEditManager()
{
    hotTrackingSwitches[htfEdit] = [] { return editMan && editMan->useHotTracking; };
    // The library reaches the editor through the editor's implementation.
    TLibraryEditorClient::install();
    // Scripts reach the sessions through the editor's implementation.
    TEditScriptClient::install();
    if (envMan) envMan->sessionHost = this;
    // The views' command lists and window makers come from the views above.
    if (TEditorViews* views = TEditorViews::current()) views->equipEditor(*this);
    partListStale.fill(true);
    // Made when missing: at a first start the library's colours are read only
    // after the editor is made, and they then define the colour made here.
    if (libMan) workColor = libMan->getColor(0, true);
    for (int channel : managerChannels) hubSubscribe(this, channel);
    resetToDefaults();
    createActions();
}

TEditManager::~TEditManager()
{
    if (envMan && envMan->sessionHost == this) envMan->sessionHost = nullptr;
    if (envMan && actions && actions->registry == envMan) envMan->setHotKeyHandler(TEnvManager::hkpEditManager, {});
    if (envMan) envMan->sesPanelCreator = nullptr;
    // The sessions go first, while the windows and the work part they may
    // still refer to are there; nothing is announced.
    curSession = nullptr;
    prevSession = nullptr;
    sessions.clear();
    workPart.clear();
}

void TEditManager::createActions()
{
    actions = std::make_unique<TActionList>(true, true);
    for (int i = 0; i < editManagerActionCount; i++) actions->add(new TEditManagerAction(i));
    sesActions = std::make_unique<TEditActionList>();
    pathPointActions = std::make_unique<TPathPointActionList>();
    // The edit manager is the first to be offered a key no window took.
    if (envMan) {
        envMan->setHotKeyHandler(TEnvManager::hkpEditManager,
                                 [this](TInputEvent& event) { actions->dispatchHotKey(event); });
    }
}

void TEditManager::init() { TLogFileSection log("Initializing editing manager", TWideString()); }

TMenuItem* TEditManager::findEditMenu(int kind) const
{
    if (kind < 0 || kind >= editMenuKindCount || !editMenuFinder) return nullptr;
    return editMenuFinder(kind);
}

// ---- sessions ----

void TEditManager::postSessionEvent(int channel, TEditManagerSession* session, TEditManagerSession* second)
{
    if (!eventHub) return;
    TSessionEvent event(channel, session, second);
    eventHub->post(&event);
}

TEditManagerSession* TEditManager::addSession(TLDSubFile* subFile)
{
    TEditManagerSession* session = sessions[sessions.add(std::make_unique<TEditManagerSession>(subFile))];
    subFile->session = session;
    postSessionEvent(hubChannelSessionCreated, session, nullptr);
    return session;
}

TEditManagerSession* TEditManager::createSession(TLDSubFile* subFile)
{
    if (!subFile) return nullptr;
    TEditManagerSession* session = addSession(subFile);
    // End groups first: the model groups made at readiness may hold them.
    session->firstRegen();
    // A sub-file that has already loaded and been prepared gives no later
    // report; its session is ready now.
    if (session->waiting && isSettled(subFile)) session->setWaiting(false, false);
    return session;
}

TEditManagerSession* TEditManager::newSession(TLDSubFile* subFile, bool noActivate)
{
    TEditManagerSession* session = createSession(subFile);
    if (session && !noActivate) setCurSession(session, false);
    return session;
}

void TEditManager::setCurSession(TEditManagerSession* session, bool wait)
{
    if (session == curSession) return;
    postSessionEvent(hubChannelCurSessionChanging, curSession, prevSession);
    storeSessionState(lastSessionState);
    TEditManagerSession* left = curSession;
    prevSession = left;
    curSession = session;
    if (session) session->adoptSettings(newSesOptionsInitKind == nsLast ? left : nullptr);
    postSessionEvent(hubChannelCurSessionChanged, curSession, prevSession);
    if (wait && curSession) waitForCurSession();
}

bool TEditManager::isCurrentModelWhole() const
{
    const TLDSubFile* subFile = curSession ? curSession->subFile : nullptr;
    if (!subFile) return true;
    if (!isSettled(subFile)) return false;
    if (subFile->dependenciesOk) return true;
    TLDThreadManager* threads = libMan ? libMan->threadManager.get() : nullptr;
    return !threads || !threads->isBusy();
}

void TEditManager::waitForCurSession()
{
    TLDSubFile* subFile = curSession->subFile;
    if (!subFile || !libMan) return;
    while (curSession && !isSettled(subFile)) {
        TLDThreadManager* threads = libMan->threadManager.get();
        if (!threads) break;
        const int before = subFile->state;
        if (before == sfLoading) {
            threads->waitForFileLoads();
        } else {
            // A part-like sub-file is prepared once somebody asks for it.
            if (before == sfLoaded) subFile->requestPreparation(false);
            threads->waitForRenderPrep(true);
        }
        libMan->processJobResults();
        // A state nobody is working on would keep the loop going for ever.
        if (subFile->state == before && !threads->isBusy()) {
            logMsg(logMainContext, logLevelWarning, "Stopped waiting for \"%s\": nothing is loading it.",
                   subFile->name.toUTF8().c_str());
            break;
        }
    }
    if (curSession && curSession->subFile == subFile && isSettled(subFile)) curSession->setWaiting(false, false);
}

TEditManagerSession* TEditManager::activateSessionFor(TLDSubFile* subFile, bool create)
{
    if (!subFile) return nullptr;
    for (TEditManagerSession* session : sessions) {
        if (session->subFile == subFile) {
            setCurSession(session, false);
            return session;
        }
    }
    if (!create) return nullptr;
    TEditManagerSession* session = newSession(subFile, true);
    setCurSession(session, false);
    return session;
}

TEditManagerSession* TEditManager::activateFileSession(TLDFile* file, bool force)
{
    if (!file) return nullptr;
    if (!force && fileOf(curSession) == file) return curSession;
    return file->subFiles.count > 0 ? activateSessionFor(file->subFiles[0], false) : nullptr;
}

bool TEditManager::switchToPrevSession()
{
    if (!prevSession || (curSession && curSession->pickMode != pmNone)) return false;
    setCurSession(prevSession, false);
    return true;
}

bool TEditManager::gotoMainSubfile()
{
    TLDFile* file = fileOf(curSession);
    if (!file || file->subFiles.count <= 0 || file->subFiles[0] == curSession->subFile) return false;
    activateFileSession(file, true);
    return true;
}

void TEditManager::closeSession(TEditManagerSession* session)
{
    if (!session) return;
    const int index = sessions.indexOf(session);
    if (session == prevSession) prevSession = nullptr;
    if (session == curSession) {
        const bool backToPrevious = prevSession != nullptr;
        TEditManagerSession* next = prevSession;
        if (!next && index >= 0 && sessions.count > 1) next = sessions[index == 0 ? 1 : index - 1];
        setCurSession(next, false);
        // The closing session is never left recorded as the previous one.
        prevSession = backToPrevious ? next : nullptr;
    }
    if (index < 0) return;
    std::unique_ptr<TEditManagerSession> closing = sessions.take(index);
    postSessionEvent(hubChannelSessionClosed, curSession, closing.get());
}

void TEditManager::closeSessionsOfFile(TLDFile* file)
{
    TGrowArray<TEditManagerSession*> closing;
    for (TEditManagerSession* session : sessions) {
        if (fileOf(session) == file) closing.add(session);
    }
    for (TEditManagerSession* session : closing) closeSession(session);
}

void TEditManager::onFilesClosed(const TGrowArray<TLDFile*>& files)
{
    const auto staysOpen = [&](const TEditManagerSession* session) {
        return session && files.indexOf(fileOf(session)) < 0;
    };
    TEditManagerSession* next = staysOpen(prevSession) ? prevSession : nullptr;
    for (int i = 0; !next && i < sessions.count; i++) {
        if (staysOpen(sessions[i])) next = sessions[i];
    }
    setCurSession(next, false);
    for (TLDFile* file : files) closeSessionsOfFile(file);
}

void TEditManager::openFileByName(const TWideString& name) { openFile(name, skModel, nullptr); }

bool TEditManager::insertFilesByRef(const TWideStringList& names)
{
    return curSession && curSession->addFileRefs(names);
}

bool TEditManager::closeAllSessions(TSessionCloseMode mode, bool& cancelled)
{
    cancelled = false;
    TGrowArray<TLDFile*> files;
    for (TEditManagerSession* session : sessions) {
        TLDFile* file = fileOf(session);
        // Only edits are offered; corrections made while reading are not, nor
        // edits inside an archive, which cannot be written there.
        if (file && file->needsSave && !(file->dirCache && file->dirCache->isArchive)) files.addUnique(file);
    }
    bool allSaved = true;
    bool userCancelled = false;
    for (TLDFile* file : files) {
        TWideString question("Save the changes of \"");
        question += questionName(file);
        question += TWideString("\"?");
        // Cancel stops the whole close.
        const int answer = envMan ? envMan->runConfirm(TWideString("Unsaved changes"), question, 1)
                                  : TEnvManager::answerNo;
        if (answer == TEnvManager::answerYes) {
            // A file never saved is given its name first, as its own save
            // asks for one; cancelling that dialog is cancelling the close.
            bool nameCancelled = false;
            const bool saved = file->fileName.isEmpty()
                                   ? saveFile(file, false, false, nameCancelled, nullptr, nullptr) && !nameCancelled
                                   : saveForClose(file);
            allSaved = saved && allSaved;
            if (!nameCancelled) continue;
        } else {
            allSaved = false;
            if (answer == TEnvManager::answerNo) continue;
        }
        userCancelled = true;
        if (mode == scmMayCancel) break;
    }
    cancelled = userCancelled && mode == scmMayCancel;
    if (userCancelled && envMan) envMan->runMessage(TWideString(savingCancelledText), TWideString());
    return allSaved;
}

bool TEditManager::hasUnsavedChanges() const
{
    return std::any_of(sessions.begin(), sessions.end(), [](const TEditManagerSession* session) {
        const TLDFile* file = fileOf(session);
        return file && (file->needsSave || file->mainChanged || file->shadowChanged);
    });
}

TLDFile* TEditManager::fileOf(const TEditManagerSession* session)
{
    return session && session->subFile ? session->subFile->file : nullptr;
}

bool TEditManager::currentFileName(bool withFolder, TWideString& name) const
{
    if (!curSession) return false;
    const TLDFile* file = fileOf(curSession);
    name = !file ? TWideString() : withFolder ? file->folder + file->fileName : file->fileName;
    return true;
}

void TEditManager::collectSessionFiles(TGrowArray<TLDFile*>& out) const
{
    for (TEditManagerSession* session : sessions) {
        if (TLDFile* file = fileOf(session)) out.addUnique(file);
    }
}

void TEditManager::orderFilesForReopen(TGrowArray<TLDFile*>& files) const
{
    moveToEnd(files, fileOf(prevSession));
    moveToEnd(files, fileOf(curSession));
}

TEditManagerSession* TEditManager::openFile(const TWideString& name, int kind, TLDLibLocation* location)
{
    if (!libMan) return nullptr;
    if (name.isEmpty()) {
        if (!askNewFileKind(kind, false)) return nullptr;
        TEditManagerSession* session = newFileSession(kind);
        setCurSession(session, false);
        if (session) session->editHeader(true, false);
        return session;
    }
    TLDSubFile* subFile;
    if (location) {
        subFile = libMan->openFileInLocation(name, location);
    } else {
        // A save of this file that was killed midway left its temporary
        // file beside it; the user opening the file again is the moment to
        // clear it away.
        removeStaleTemporaries(name.toUTF8());
        subFile = libMan->openFilePath(name, false);
    }
    if (!subFile) return nullptr;
    TEditManagerSession* session = activateSessionFor(subFile, true);
    if (!location) {
        libMan->addRecentFile(name);
        // The next open dialog starts beside the model opened last.
        TWideString fileName;
        name.splitPath(lastFileOpenDir, fileName, true);
    }
    return session;
}

void TEditManager::onFileLoaded(TLDFile* file)
{
    if (!file) return;
    // Every sub-file that wants a session has it before any of them is ready:
    // a ready session builds its groups, which take in the groups of the
    // sub-models it references, and only sub-models with sessions have groups.
    for (TLDSubFile* subFile : file->subFiles) {
        if (!subFile->session && subFile->wantsOwnSession(true)) addSession(subFile);
    }
    for (TLDSubFile* subFile : file->subFiles) {
        if (!subFile->session) continue;
        subFile->session->firstRegen();
        // Without a view to report it, the session learns here that its
        // sub-file is complete.
        if (isSettled(subFile)) subFile->session->setWaiting(false, false);
    }
}

void TEditManager::prepareShownModel()
{
    // The shown model's parts are prepared as soon as they are loaded, not
    // once a frame has walked them: the first whole picture waits for no
    // frame that only finds out what is missing. Parts added later are asked
    // for by the frames that show them.
    if (!curSession || !curSession->subFile || curSession->preparationRequested) return;
    curSession->preparationRequested = curSession->subFile->requestPreparation(false);
}

// ---- windows ----

void TEditManager::addEditWin(TEditWin* win)
{
    editWins.add(win);
    activeEditWin = win;
}

void TEditManager::removeEditWin(TEditWin* win)
{
    const int index = editWins.indexOf(win);
    if (index < 0) return;
    editWins.removeAt(index);
    if (activeEditWin == win) activeEditWin = editWins.isEmpty() ? nullptr : editWins[editWins.count - 1];
}

void TEditManager::setActiveEditWin(TEditWin* win)
{
    activeWinKind = win ? winKindEdit : winKindNone;
    if (win == activeEditWin) return;
    activeEditWin = win;
    if (!eventHub) return;
    TEvent event(hubChannelActiveEditWin);
    eventHub->post(&event);
}

void TEditManager::refreshEditWins()
{
    TEditorViews* views = TEditorViews::current();
    if (!views) return;
    for (TEditWin* win : editWins) views->redraw(win);
}

// ---- work part and work colour ----

void TEditManager::setWorkPart(const TWorkPart& part, bool flag)
{
    const bool changed = !part.equals(&workPart);
    workPart.assign(&part);
    if (!changed || !eventHub) return;
    TWorkPartEvent event(hubChannelWorkPart, &workPart, nullptr, flag);
    eventHub->post(&event);
}

void TEditManager::setWorkPartLine(TLDLine* line, bool flag)
{
    TWorkPart next;
    next.setLine(line);
    setWorkPart(next, flag);
}

void TEditManager::setWorkPartSubfile(TLDSubFile* subFile, bool flag)
{
    if (workPart.kind == TWorkPart::kindSubFile ? workPart.subFile == subFile : !subFile && workPart.kind == 0) {
        return;
    }
    TWorkPart next;
    next.setSubfile(subFile);
    workPart.assign(&next);
    if (!eventHub) return;
    TWorkPartEvent event(hubChannelWorkPart, &workPart, nullptr, flag);
    eventHub->post(&event);
}

void TEditManager::setWorkColor(TLDrawColor* colour)
{
    workColor = colour;
    if (!eventHub) return;
    TWorkPartEvent event(hubChannelWorkColor, nullptr, colour, false);
    eventHub->post(&event);
}

void TEditManager::adoptWorkColor(TLDrawColor* colour)
{
    if (workColorAdoptionSuspended || !colour || colour == workColor) return;
    setWorkColor(colour);
}

TLDLine* TEditManager::getPrototypeLine(int kind)
{
    if (kind < prototypeKindFirst || kind >= prototypeKindCount) return nullptr;
    if (prototypeLines[kind]) return prototypeLines[kind];
    if (!prototypeDoc) prototypeDoc = makeScratchFile();
    prototypeLines[kind] = addScratchLine(prototypeDoc.get(), kind);
    return prototypeLines[kind];
}

// ---- part lists ----

namespace {

// Adds the sub-file once, followed by what it uses (all steps).
void addWithUses(TGrowArray<TLDSubFile*>& list, TLDSubFile* subFile, bool flag)
{
    if (!subFile || list.indexOf(subFile) >= 0) return;
    list.add(subFile);
    subFile->collectUsedParts(list, true, 0, !flag, 0, true);
}

}  // namespace

TGrowArray<TLDSubFile*>* TEditManager::takeStaleSubFileList(int slot, const TGrowArray<TLDSubFile*>*& current)
{
    static const TGrowArray<TLDSubFile*> none;
    current = &none;
    if (slot < 0 || slot >= subFileSlotCount) return nullptr;
    if (!subFileLists[slot]) subFileLists[slot] = std::make_unique<TGrowArray<TLDSubFile*>>();
    current = subFileLists[slot].get();
    if (!partListStale[slot]) return nullptr;
    partListStale[slot] = false;
    subFileLists[slot]->clear();
    return subFileLists[slot].get();
}

TPartUsageList* TEditManager::takeStaleUsageList(int slot, const TPartUsageList*& current)
{
    static const TPartUsageList none;
    current = &none;
    const int index = slot - subFileSlotCount;
    if (index < 0 || slot >= partListSlotCount) return nullptr;
    if (!usageLists[index]) usageLists[index] = std::make_unique<TPartUsageList>();
    current = usageLists[index].get();
    if (!partListStale[slot]) return nullptr;
    partListStale[slot] = false;
    usageLists[index]->clear();
    return usageLists[index].get();
}

int TEditManager::curStepForLists() const { return curSession ? curSession->getCurStepNr() : 0; }

const TGrowArray<TLDSubFile*>& TEditManager::getAllSessionsParts(int slot, bool flag)
{
    const TGrowArray<TLDSubFile*>* current = nullptr;
    TGrowArray<TLDSubFile*>* refill = takeStaleSubFileList(slot, current);
    if (!refill) return *current;
    for (TEditManagerSession* session : sessions) addWithUses(*refill, session->subFile, flag);
    return *refill;
}

const TGrowArray<TLDSubFile*>& TEditManager::getCurFileSubfiles(int slot, bool walk, bool flag)
{
    const TGrowArray<TLDSubFile*>* current = nullptr;
    TGrowArray<TLDSubFile*>* refill = takeStaleSubFileList(slot, current);
    TLDFile* file = fileOf(curSession);
    if (!refill || !file) return *current;
    for (TLDSubFile* subFile : file->subFiles) {
        if (walk) {
            addWithUses(*refill, subFile, flag);
        } else {
            refill->addUnique(subFile);
        }
    }
    return *refill;
}

const TGrowArray<TLDSubFile*>& TEditManager::curSubFileParts(int slot, bool recursive, bool flag, bool curStep)
{
    const TGrowArray<TLDSubFile*>* current = nullptr;
    TGrowArray<TLDSubFile*>* refill = takeStaleSubFileList(slot, current);
    if (!refill || !curSession || !curSession->subFile) return *current;
    const int step = curStep ? curStepForLists() : 0;
    curSession->subFile->collectUsedParts(*refill, recursive, step, !flag, 0, true);
    return *refill;
}

const TGrowArray<TLDSubFile*>& TEditManager::getCurSessionParts(int slot, bool recursive, bool flag)
{
    return curSubFileParts(slot, recursive, flag, false);
}

const TGrowArray<TLDSubFile*>& TEditManager::getCurStepParts(int slot, bool recursive, bool flag)
{
    return curSubFileParts(slot, recursive, flag, true);
}

const TPartUsageList& TEditManager::curSubFileUsage(int slot, bool recursive, bool flag, bool option, bool curStep)
{
    const TPartUsageList* current = nullptr;
    TPartUsageList* refill = takeStaleUsageList(slot, current);
    if (!refill || !curSession || !curSession->subFile) return *current;
    const int step = curStep ? curStepForLists() : 0;
    curSession->subFile->collectPartUsage(*refill, nullptr, recursive, step, option, !flag);
    return *refill;
}

const TPartUsageList& TEditManager::updateCurSessionPartList(int slot, bool recursive, bool flag, bool option)
{
    return curSubFileUsage(slot, recursive, flag, option, false);
}

const TPartUsageList& TEditManager::updateCurStepPartList(int slot, bool recursive, bool flag, bool option)
{
    return curSubFileUsage(slot, recursive, flag, option, true);
}

// ---- settings ----

void TEditManager::setUseHotTracking(bool on)
{
    useHotTracking = on;
    if (!eventHub) return;
    TOptionEvent event(optionEditHotTracking);
    eventHub->post(&event);
}

void TEditManager::setShowSnapInfo(bool on)
{
    showSnapInfo = on;
    if (envMan) envMan->refresh(-1);
    postSettingChanged(escShowSnapInfo);
}

void TEditManager::getDefSteppingIndices(int& moveIndex, int& rotateIndex) const
{
    moveIndex = moveSteppingSets.findByCaption(TWideString(normalMoveCaption));
    if (moveIndex < 0) {
        moveIndex = std::max(0, moveSteppingSets.findNearest(preferredSteps[0], preferredSteps[1], preferredSteps[2]));
    }
    rotateIndex = 0;
    if (rotateSteppingSets.count < 2) return;
    int bestDistance = -1;
    for (int i = 0; i < rotateSteppingSets.count; i++) {
        // The difference counts in whole degrees.
        const int distance = std::abs(static_cast<int>(rotateSteppingSets[i]->angle - preferredAngle));
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            rotateIndex = i;
        }
    }
}

const TWideStringList& TEditManager::storedStateList() const
{
    return newSesOptionsInitKind == nsDef ? defSessionState : lastSessionState;
}

TWideString TEditManager::getStoredSessionState() const
{
    const TWideStringList& list = storedStateList();
    return list.isEmpty() ? TWideString() : list[0];
}

// ---- notifications ----

void TEditManager::markPartListsStale(int first, int last, int stampIncrement)
{
    for (int slot = first; slot <= last; slot++) partListStale[slot] = true;
    partListStamp += stampIncrement;
}

void TEditManager::onEvent(TEvent* event)
{
    const int channel = event->channel;
    // Channels above the undo steps are not the edit manager's business.
    if (channel > hubChannelChangeScriptBatch) return;
    switch (channel) {
    case hubChannelIdleTick:
        if (curSession) curSession->idleProcess();
        break;
    case hubChannelSubFileDeleted:
        if (event->getGroup() == ldEventGroup) {
            TLDSubFile* deleted = static_cast<TLDEvent*>(event)->subFile;
            if (deleted && deleted->session) closeSession(deleted->session);
            // New content made of it would name a sub-file the document no longer has.
            if (deleted && workPart.kind == TWorkPart::kindSubFile && workPart.subFile == deleted) {
                setWorkPart(TWorkPart(), true);
            }
        }
        break;
    case hubChannelFilesClosing:
        if (event->getGroup() == ldEventGroup && static_cast<TLDEvent*>(event)->fileList) {
            const TGrowArray<TLDFile*>& files = *static_cast<TLDEvent*>(event)->fileList;
            TWorkPart kept = workPart;
            kept.dropClosingFiles(files);
            setWorkPart(kept, true);
            onFilesClosed(files);
        }
        break;
    case hubChannelCurSessionChanged: {
        const auto* change = event->getGroup() == sessionEventGroup ? static_cast<TSessionEvent*>(event) : nullptr;
        const bool sameFile = change && change->session && change->second &&
                              fileOf(change->session) == fileOf(change->second);
        if (sameFile) {
            markPartListsStale(firstSessionSlot, lastPartListSlot, stampSessionChange);
        } else {
            markPartListsStale(firstFileSlot, lastPartListSlot, stampFileChange);
        }
        break;
    }
    case hubChannelSessionStep:
        for (int slot : stepSlots) partListStale[slot] = true;
        partListStamp += stampStepChange;
        break;
    case hubChannelChangeColour:
        markPartListsStale(firstColourSlot, lastPartListSlot, stampColourChange);
        break;
    case hubChannelSessionReady: {
        // A session's readiness changes the hint of that session, and what
        // the current one shows; the others keep theirs.
        markPartListsStale(0, lastPartListSlot, stampAnyChange);
        const auto* ready = event->getGroup() == sessionEventGroup ? static_cast<TSessionEvent*>(event) : nullptr;
        // A deferred report reaches here only while its session is listed.
        if (ready && ready->session) ready->session->updateHintText();
        if (curSession && (!ready || ready->session != curSession)) curSession->updateHintText();
        break;
    }
    default:
        // Render data, clean-ups, readiness, sessions coming and going and
        // the steps that change lines: every list may have changed.
        markPartListsStale(0, lastPartListSlot, stampAnyChange);
        break;
    }
}

bool TEditManager::canCleanUpCurFile() const
{
    const TLDFile* file = fileOf(curSession);
    return file && file->loaded && !isOfficialLocation(file->locationKind) && checkNotBusy(true);
}

namespace {

// The changes the clean-up will make, for the user to agree to.
bool agreeToCleanUp(const TLDFile& file, const TFileCleanupTemplate& options)
{
    TWideStringList changes;
    file.describeCleanUp(options, changes);
    std::string text = strFormat("The clean-up of \"%s\" will:\n", (file.folder + file.fileName).toUTF8().c_str());
    for (int i = 0; i < changes.count(); i++) text += "- " + changes[i].toUTF8() + "\n";
    text += "\nThe file is saved afterwards and there is no undo, continue?";
    return envMan->runConfirm(TWideString("Confirm"), TWideString(text, true)) == TEnvManager::answerYes;
}

}  // namespace

bool TEditManager::cleanupCurrentFile()
{
    if (!curSession || !envMan) return false;
    TLDFile* file = curSession->subFile->file;
    if (!file->loaded) return false;
    if (isOfficialLocation(file->locationKind)) {
        envMan->runMessage(TWideString("Files of the official library are not cleaned up."), TWideString("Message"));
        return false;
    }
    if (file->needsSave) {
        const TWideString question("Warning: The current file has changes and there is no undo for this operation, "
                                   "continue?");
        if (envMan->runConfirm(TWideString("Confirm"), question) != TEnvManager::answerYes) return false;
    }
    TFileCleanupTemplate options;
    if (const TFileCleanupTemplate* defaults = libMan ? libMan->getDefaultCleanUpTemplate() : nullptr) options = *defaults;
    options.file = file;
    if (!envMan->runFileCleanupDlg(options, licenses) || !agreeToCleanUp(*file, options)) return false;
    if (!file->cleanUp(options)) return false;
    // Written as every save is: through a temporary file renamed over the old one.
    bool cancelled = false;
    saveFile(file, false, false, cancelled, curSession, nullptr);
    return true;
}

TWideString TEditManager::getViewState(const TEditWin* win) const
{
    const TWideStringList& list = storedStateList();
    const int index = editWins.indexOf(const_cast<TEditWin*>(win));
    return index >= 0 && index + 1 < list.count() ? list[index + 1] : TWideString();
}
