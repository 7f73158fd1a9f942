/*
 * Connects the part bins with the rest of the program: it holds the groups, the favourites, the
 * usage history and the bin's settings. Library events arrive in onEvent and are passed on to the
 * groups or their items, while a used part goes into the history. Changes to favourites and
 * history follow one pattern: the list is changed first, then an event on its channel tells the
 * listeners. The constructor hooks the manager into hot keys, hot tracking and the library, and
 * setActiveView decides which view answers a request to locate a part.
 */
#include "bins/part_bin_manager.h"

#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/option_event.h"
#include "bins/library_bin_client.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_global_action.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_inventory_snapshot.h"
#include "bins/part_bin_item.h"
#include "bins/part_bin_snapshot_fill.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_win_action.h"
#include "edit/edit_manager.h"
#include "edit/part_bin_locator.h"
#include "edit/work_part.h"
#include "edit/work_part_event.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "render/hot_tracking_switches.h"

TPartBinManager* partBinMan = nullptr;

namespace {

const char* const settingsGroup = "partBin";
constexpr int cellOriDecimals = 3;

// Parts of these locations can be favourites: the libraries, the user's
// sources and the donors, not templates.
bool isFavoriteLocation(int kind)
{
    // The range test depends on the order of the location kinds: a kind inserted between these two
    // becomes a favourite location too.
    return (kind >= lkOffLibPrims && kind <= lkUsrSrc) || kind == lkDonors;
}

TMatrix defaultCellOri()
{
    // Rotations do not commute, so changing the order of these three steps gives another default
    // view.
    TMatrix ori;
    ori.setRotate(true, 180.0, 1.0, 0.0, 0.0);
    ori.mulRotateAB(true, -35.0, 0.0, 1.0, 0.0);
    ori.mulRotateAB(true, 20.0, 1.0, 0.0, 0.0);
    return ori;
}

bool locateInActiveView(TLDSubFile* subFile)
{
    // Reads the active view at call time and answers false when there is none.
    return partBinMan && partBinMan->activeView && partBinMan->activeView->locate(subFile);
}

}  // namespace

TPartBinManager::TPartBinManager()
{
    // Captures nothing and tests the global pointer, so the switch reads as off while no manager
    // exists.
    hotTrackingSwitches[htfPartBin] = [] { return partBinMan && partBinMan->useHotTracking; };
    // The library reaches the bins through the bins' implementation.
    TLibraryBinClient::install();
    setDefaults();
    // Added in ascending order, so an action's position in the list equals its number.
    for (int i = 0; i < pbgaCount; i++) globalActions.add(new TPartBinGlobalAction(i));
    // Keys no window took reach the bin's own commands after the editor's.
    if (envMan) {
        envMan->setHotKeyHandler(TEnvManager::hkpPartBin,
                                 [this](TInputEvent& event) { globalActions.dispatchHotKey(event); });
    }
    winActions = std::make_unique<TPartBinWinActionList>();
    snapshotFill = std::make_unique<TPartBinSnapshotFill>();
}

TPartBinManager::~TPartBinManager()
{
    // The handler captured this manager, so it has to be removed before the manager goes.
    if (envMan) envMan->setHotKeyHandler(TEnvManager::hkpPartBin, {});
    partBinLocator = nullptr;
    // The root pointer and the serial map refer to groups of the list, so they are emptied before
    // the list itself.
    rootGroup = nullptr;
    groupsBySerial.clear();
    groups.clear();
}

void TPartBinManager::setDefaults()
{
    useHotTracking = true;
    defCellOri = defaultCellOri();
    hisMaxCnt = 2000;
    hisMaxAge = 0;
    lastExportDir = TWideString();
}

// One routine serves both directions, so a key cannot be read under one name and written under
// another. The fallback values repeat those of setDefaults; a changed default has to be changed in
// both places.
void TPartBinManager::configIO(TIniFile& store, bool load)
{
    TIniKeyList& keys = store.getKeyGroup(TWideString(settingsGroup))->keys;
    const TMatrix defOri = defaultCellOri();
    // No age limit is applied yet, so none is kept either.
    hisMaxAge = 0;
    keys.boolIO(load, TWideString("useHotTracking"), useHotTracking, true);
    keys.oriIO(load, TWideString("defCellOri"), defCellOri, &defOri, cellOriDecimals, true, true);
    keys.intIO(load, TWideString("hisMaxCnt"), hisMaxCnt, 2000);
    keys.intIO(load, TWideString("hisMaxAge"), hisMaxAge, 0);
    keys.strIO(load, TWideString("lastExportDir"), lastExportDir, TWideString());
    if (load) {
        // The file may have held another age, which the read above has just put into the field.
        hisMaxAge = 0;
        if (!lastExportDir.isEmpty()) lastExportDir.fixDir(true, false);
    }
}

// ---- hub ----

void TPartBinManager::onEvent(TEvent* event)
{
    const int channel = event->channel;
    if (channel == hubChannelPartUsed) {
        // The cast below is valid only for events of this group.
        if (event->getGroup() != 20) return;
        const auto* used = static_cast<TWorkPartEvent*>(event);
        TLDSubFile* subFile = used->workPart ? used->workPart->subFile : nullptr;
        // Whole models and data sub-files are not parts one can pick again, so they leave no trace
        // in the history.
        if (!subFile || !subFile->isPartLevel || subFile->isData) return;
        // touch runs before the event is posted, so listeners already find the use in the list.
        postUseChange(hubChannelPartBinHistory, pbuaAdded, history.touch(subFile, used->colour), nullptr);
        return;
    }
    if (channel == hubChannelPartBinGroupProps) {
        refreshCount++;
        return;
    }
    if (channel == hubChannelAvatarList) {
        refreshMascots();
        return;
    }
    // Events of other groups are no TLDEvent, so this test has to come before the cast.
    if (event->getGroup() != ldEventGroup) return;
    const auto* libraryEvent = static_cast<TLDEvent*>(event);
    switch (channel) {
    case hubChannelFileRenamed:
        // A template move is dealt with completely in movedTemplate. Any other rename goes on into
        // the next case and is treated like a changed header.
        if (movedTemplate(*libraryEvent)) break;
        [[fallthrough]];
    case hubChannelHeaderChanged:
        if (!libraryEvent->subFile) break;
        for (TPartBinGroup* group : groups) {
            for (TPartBinItem* item : group->getItems()) item->subFileChanged(libraryEvent->subFile);
        }
        break;
    case hubChannelFilesClosing:
        // The workers build pending content of their own, so the groups'
        // items can always let go of closing files, also during a sync.
        if (!libraryEvent->fileList) break;
        for (TPartBinGroup* group : groups) group->filesClosed(*libraryEvent->fileList);
        break;
    default:
        break;
    }
}

bool TPartBinManager::movedTemplate(const TLDEvent& moved)
{
    if (!moved.file) return false;
    // The event carries the location before the move, the file itself the one after it. Leaving
    // the templates gives true and false, entering them false and true; a move within them gives
    // true twice.
    const bool wasTemplate = isTemplateLocation(moved.locationKind);
    const bool isTemplate = isTemplateLocation(moved.file->locationKind);
    if (!wasTemplate && !isTemplate) return false;
    // A group taking the file in adds no group to the list.
    for (TPartBinGroup* group : groups) group->templateFileMoved(*moved.file, wasTemplate, isTemplate);
    return true;
}

void TPartBinManager::refreshMascots()
{
    bool chooseAgain = false;
    // The call stands left of "||" on purpose: the other way round, the first group answering true
    // would keep the remaining groups from being asked.
    for (TPartBinGroup* group : groups) chooseAgain = group->avatarsChanged() || chooseAgain;
    if (!chooseAgain) return;
    // The groups' cells compare the count to take their mascots anew; the
    // windows draw again on the same notification.
    refreshCount++;
}

void TPartBinManager::postUseChange(int channel, int action, TPartBinUseRec* record, TLDSubFile* subFile)
{
    if (!eventHub) return;
    // The event lives on the stack, so it and its address are valid only until post returns.
    TPartBinEvent event(channel, action, record, subFile);
    eventHub->post(&event);
}

// ---- favourites and history ----

bool TPartBinManager::addFavorite(TLDSubFile* subFile, const TLDrawColor* color)
{
    if (!subFile || !isFavoriteLocation(subFile->file->locationKind) || !subFile->isPartLevel || subFile->isData) {
        return false;
    }
    // Without a record there is nothing to announce, but the call still succeeds; false is kept
    // for parts that cannot be favourites.
    if (TPartBinUseRec* record = favorites.addFavorite(subFile, color)) {
        postUseChange(hubChannelPartBinFavorites, pbuaAdded, record, nullptr);
    }
    return true;
}

bool TPartBinManager::addWorkPartToFavorites(bool withColor)
{
    if (!editMan) return false;
    return addFavorite(editMan->workPart.subFile, withColor ? editMan->workColor : nullptr);
}

bool TPartBinManager::removeFavorite()
{
    TLDSubFile* subFile = editMan ? editMan->workPart.subFile : nullptr;
    if (subFile && favorites.removeSubFile(subFile)) {
        // Names the sub-file and no record, since what was removed is no longer in the list.
        postUseChange(hubChannelPartBinFavorites, pbuaRemoved, nullptr, subFile);
    }
    return true;
}

bool TPartBinManager::confirmClear(TPartBinUseList& list, const char* question, int channel)
{
    // An empty list needs no question, and without envMan nobody can be asked, so nothing is
    // cleared.
    if (list.count() == 0 || !envMan) return false;
    if (envMan->runConfirm(TWideString("Confirm"), TWideString(question)) != TEnvManager::answerYes) return false;
    list.clear();
    postUseChange(channel, pbuaCleared, nullptr, nullptr);
    return true;
}

bool TPartBinManager::clearFavorites()
{
    return confirmClear(favorites, "Clear favourite parts?", hubChannelPartBinFavorites);
}

bool TPartBinManager::clearHistory()
{
    return confirmClear(history, "Clear part usage history?", hubChannelPartBinHistory);
}

// The caller owns the view and the manager keeps a plain pointer to it, so activeView must point
// elsewhere before the view is destroyed.
std::unique_ptr<TPartBinView> TPartBinManager::newView(bool docked)
{
    auto view = std::make_unique<TPartBinView>(docked);
    setActiveView(view.get());
    return view;
}

void TPartBinManager::setActiveView(TPartBinView* view)
{
    // Setting the same view again posts no event.
    if (view == activeView) return;
    activeView = view;
    // The locator is installed only while a view exists, and before the event, so listeners
    // already see the new state.
    partBinLocator = view ? locateInActiveView : nullptr;
    TPartBinWinEvent changed(hubChannelPartBinActiveWin, view, 0);
    if (eventHub) eventHub->post(&changed);
}

// Posts the option event even when the value stays the same.
void TPartBinManager::setHotTracking(bool on)
{
    useHotTracking = on;
    TOptionEvent changed(optionPartBinHotTracking);
    if (eventHub) eventHub->post(&changed);
}
