/*
 * Sets up the colour bin, lists its groups and relays changes through the event hub. The
 * constructor registers the commands, the settings section and the hot key handler; load later
 * builds the group tree, reads favourites and history, and only then subscribes to the hub. From
 * then on onEvent turns a used colour into a history record and a changed material list into a
 * refresh of the filter groups. One flat list owns the groups, and rootGroup is a bare pointer
 * into it, so the two are cleared together. At shutdown save writes the group files and both
 * colour lists.
 */
#include "bins/color_bin_manager.h"

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/main_cfg_sections.h"
#include "base/event_hub.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/option_event.h"
#include "bins/color_bin_event.h"
#include "bins/color_bin_filter_group.h"
#include "bins/color_bin_global_action.h"
#include "bins/color_bin_group_link_item.h"
#include "bins/color_bin_menu_nav_action.h"
#include "bins/color_bin_sys_root_group.h"
#include "bins/color_bin_view_sel_action.h"
#include "bins/color_bin_wheel_action.h"
#include "bins/color_bin_win_action.h"
#include "bins/library_bin_client.h"
#include "edit/work_part_event.h"
#include "library/ld_event.h"
#include "library/ldraw_color.h"
#include "render/hot_tracking_switches.h"

TColorBinManager* colorBinMan = nullptr;

namespace {

// The number of the colour bin's hot tracking among the common options.
constexpr int optionColorBinHotTracking = 0;

constexpr int minWheelSegments = 8;
constexpr int maxWheelSegments = 64;
constexpr int minWheelTilt = 10;
constexpr int maxWheelTilt = 80;

// Serves as both file name and group name, so a root made without a file is later saved where load
// looks for it.
const char* const sysRootName = "sysRoot";

void colorBinCfgIO(TIniFile& store, bool load, bool)
{
    // The section stays registered after the manager is gone, so the call does nothing when there
    // is none.
    if (colorBinMan) colorBinMan->configIO(store, load);
}

int clamped(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

TColorBinManager::TColorBinManager()
{
    // Captures nothing and looks the manager up on each call, so this entry may outlive the
    // manager; without one it answers false.
    hotTrackingSwitches[htfColorBin] = [] { return colorBinMan && colorBinMan->useHotTracking; };
    // The library reaches the bins through the bins' implementation.
    TLibraryBinClient::install();
    // The shell visits the group in main.cfg's order without knowing the bins.
    registerMainCfgSection(mcsColorBin, colorBinCfgIO);
    for (int i = 0; i < cbgaCount; i++) globalActions.add(new TColorBinGlobalAction(i));
    // Keys no window took reach the bin's own commands after the part bin's.
    if (envMan) {
        envMan->setHotKeyHandler(TEnvManager::hkpColorBin,
                                 [this](TInputEvent& event) { globalActions.dispatchHotKey(event); });
    }
    winActions = std::make_unique<TColorBinWinActionList>();
    for (int i = 0; i < cbwaCount; i++) winActions->add(new TColorBinWinAction(i));
    // The tab commands follow the window commands, so tab i stands at index cbwaCount + i.
    for (int i = 0; i < colorBinTabCount; i++) winActions->add(new TColorBinViewSelAction(i));
    menuActions = std::make_unique<TColorBinMenuActionList>();
    wheelActions = std::make_unique<TColorBinWheelActionList>();
}

TColorBinManager::~TColorBinManager()
{
    // The handler captured this manager's address, so it has to go before the object does.
    if (envMan) envMan->setHotKeyHandler(TEnvManager::hkpColorBin, {});
    clearGroups();
}

void TColorBinManager::configIO(TIniFile& store, bool load)
{
    TIniKeyList& keys = store.getKeyGroup(TWideString("colorBin"))->keys;
    keys.intIO(load, TWideString("colorWheelSegCount"), colorWheelSegCount, colorWheelSegCount);
    // Out-of-range settings are pulled to the nearest limit: 200 segments become 64, and a tilt of
    // 5 becomes 10.
    colorWheelSegCount = clamped(colorWheelSegCount, minWheelSegments, maxWheelSegments);
    keys.intIO(load, TWideString("colorWheelTilt"), colorWheelTilt, colorWheelTilt);
    colorWheelTilt = clamped(colorWheelTilt, minWheelTilt, maxWheelTilt);
    keys.boolIO(load, TWideString("useHotTracking"), useHotTracking, useHotTracking);
}

void TColorBinManager::load()
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s", "Initializing colour bin");
    // The cast holds because topLevel lets newGroupOfFile accept the system root kind only.
    rootGroup = static_cast<TColorBinSysRootGroup*>(loadGroupFile(TWideString(sysRootName), nullptr, true));
    if (!rootGroup) {
        // With no usable file an empty root stands in; syncBins then fills it from the bin
        // folders.
        auto root = std::make_unique<TColorBinSysRootGroup>(TWideString(sysRootName));
        rootGroup = root.get();
        registerGroup(std::move(root), nullptr);
    }
    syncBins(*rootGroup);
    for (int i = 0; i < groups.count; i++) groups[i]->updateContent();
    useFileIO(true, true);
    useFileIO(true, false);
    // Subscribing comes last because reading the history clears the list, which would drop a
    // colour recorded earlier.
    hubSubscribe(this, hubChannelColorUsed);
    hubSubscribe(this, hubChannelMaterialList);
}

void TColorBinManager::save()
{
    // A read-only installation keeps every file as it is.
    if (appEnv && appEnv->readOnly) return;
    TLogSection section(logLevelProgress, TLogSection::endDone, "%s", "Deinitializing colour bin");
    for (int i = 0; i < groups.count; i++) saveGroupFile(*groups[i]);
    useFileIO(false, true);
    useFileIO(false, false);
}

void TColorBinManager::onEvent(TEvent* event)
{
    if (event->channel == hubChannelMaterialList) {
        updateFilterGroups();
    } else if (event->channel == hubChannelColorUsed) {
        const auto* used = static_cast<const TWorkPartEvent*>(event);
        if (!used->colour) return;
        // The colour is recorded while the event is being built, so the history is kept even
        // without a hub.
        TColorBinEvent changed(hubChannelColorHistory, cbeaAdded, useColor(static_cast<int>(used->colour->code)));
        if (eventHub) eventHub->post(&changed);
    }
}

void TColorBinManager::clearGroups()
{
    groups.clear();
    // The root was owned by the list just emptied, so its pointer would dangle.
    rootGroup = nullptr;
}

TColorBinGroup* TColorBinManager::registerGroup(std::unique_ptr<TColorBinGroup> group, TColorBinGroup* parent)
{
    if (!group) return nullptr;
    // The address is taken before the move empties the unique_ptr.
    TColorBinGroup* added = group.get();
    groups.add(std::move(group));
    if (parent && parent->kind == cbgkMenu) parent->items.add(std::make_unique<TColorBinGroupLinkItem>(parent, added));
    return added;
}

TColorBinGroup* TColorBinManager::findGroup(const TWideString& name, const TColorBinNamedLinkItem* bin) const
{
    for (TColorBinGroup* group : groups) {
        // The bin is part of the key, since each bin has its own group named "root".
        if (group->isNamed(name, bin)) return group;
    }
    return nullptr;
}

void TColorBinManager::updateFilterGroups()
{
    for (TColorBinGroup* group : groups) {
        if (group->kind == cbgkFilter) group->updateContent();
    }
}

void TColorBinManager::postGroupChanged(TColorBinGroup* group)
{
    TColorBinEvent changed(hubChannelColorBinGroup, cbeaNone, nullptr, colorBinNoCode, group);
    if (eventHub) eventHub->post(&changed);
}

std::unique_ptr<TColorBinView> TColorBinManager::newView(bool docked)
{
    auto view = std::make_unique<TColorBinView>(docked);
    // The manager keeps only a bare address while the caller owns the window, so activeView must
    // be changed before that window is destroyed.
    setActiveView(view.get());
    return view;
}

void TColorBinManager::setActiveView(TColorBinView* view)
{
    // Setting the same window again posts nothing; null is accepted and means no active window.
    if (view == activeView) return;
    activeView = view;
    TColorBinEvent changed(hubChannelColorBinActiveView, cbeaNone);
    if (eventHub) eventHub->post(&changed);
}

void TColorBinManager::setHotTracking(bool on)
{
    // Stored before posting, so a listener that reads the switch sees the new value. The event
    // goes out even when the value is unchanged.
    useHotTracking = on;
    TOptionEvent changed(optionColorBinHotTracking);
    if (eventHub) eventHub->post(&changed);
}
