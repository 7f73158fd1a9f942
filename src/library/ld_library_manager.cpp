#include "library/ld_library_manager.h"

#include <filesystem>

#include "base/event_hub.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_avatar_list.h"
#include "library/ld_background_task.h"
#include "library/ld_environment.h"
#include "library/ld_inventory.h"
#include "library/ld_job_result.h"
#include "library/ld_lib_location.h"
#include "library/ld_shadow_library.h"
#include "library/ld_thread_manager.h"
#include "library/ldraw_color.h"

TLDLibraryManager* libMan = nullptr;

TLDLibraryManager::TLDLibraryManager()
    : inventories{std::make_unique<TLDInventory>(), std::make_unique<TLDInventory>()},
      threadManager(std::make_unique<TLDThreadManager>(this))
{
    partInvExt.add(TWideString("dat"));
    const TLDInstallDefaults defaults = TLDEnvironment::currentDefaults();
    calcMissingTransMaterial = defaults.calcTrans;
    calcMissingDitheredMaterial = defaults.calcDither;
    aaKind = defaults.aaKind;
    // Code 16 is always in the table: it is what 16 stands for at the top level.
    auto inheritedColor = std::make_unique<TLDrawColor>();
    inheritedColor->decode(16);
    colorTable.add(std::move(inheritedColor));
    inheritedColorIndex = 0;
}

namespace {

// The hub channels the manager listens to, in subscription order.
constexpr int subscribedChannels[] = {
    hubChannelFileRenamed,        hubChannelMainSubFileChanged, hubChannelSubFileDeleted, hubChannelSubFileRenamed,
    hubChannelRenderSetting,      hubChannelLibrarySetting,     hubChannelIdleTick,       hubChannelFileChangeOffered,
    hubChannelDataSubFileChanged, hubChannelMaterialList};

}  // namespace

void TLDLibraryManager::init()
{
    TLogFileSection log("LDraw manager initialization", TWideString());
    threadManager->start();
    initLocations(&log);
    logSearchOrder(&log);
    gatherLDConfigs(&log);
    threadManager->waitForFileLoads();
    // Loads that ended while nobody waited have results still pending.
    processJobResults();
    applyLDConfigs(&log);
    initialised = true;
    for (int channel : subscribedChannels) hubSubscribe(this, channel);
}

TLDLibraryManager::~TLDLibraryManager()
{
    // Workers hold pointers to files and post results until they are joined;
    // a worker still resolving references queues loads through the thread
    // manager, so they are joined while it is reachable.
    threadManager->stop();
    threadManager.reset();
    backgroundTasks.clear();
    // The rest goes in this order: results and colours, then the files, then
    // what the files were read from.
    jobResults.clear();
    colorTable.clear();
    openFiles.clear();
    for (int i = 0; i < missingFiles.count(); i++) delete static_cast<TLDFile*>(missingFiles.getObject(i));
    shadowLibraries.clear();
    libLocations.clear();
    freeTextures();
    for (auto& inventory : inventories) inventory.reset();
}
