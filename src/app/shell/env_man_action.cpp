/*
 * Turns an action index into a changed setting, a dialog or a close request, and describes the
 * resulting state as text. The same index selects the case in execute, getStateText and
 * stateChannelOf, so these switches, the text table and the index list have to agree. A listener
 * is subscribed to the action's channel through subscribeStateEvents, and can read the new text
 * with getStateText once a change is announced there. The managers are global pointers that may be
 * null, so they are tested before use.
 */
#include "app/shell/env_man_action.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "app/theme/gui_theme.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/hub_channel.h"
#include "base/logger.h"
#include "base/option_event.h"
#include "render/render_manager.h"
#include "render/render_setting_event.h"

namespace {

// The value of the flag notification for the docking lock.
constexpr int32_t envFlagLockDocking = 1;
// The common option of the source windows' hot tracking.
constexpr int32_t optionSrcWinHotTracking = 3;

// Actions without a state announce none.
constexpr int noStateChannel = -1;

// The rows follow the indexes; index 1 has no command, its id stays unused.
const TActionText actionTexts[] = {
    {"misc_aboutDlg", "About ..", "F01", "Misc", "Open the about dialog."},
    {"", "", "", "", ""},
    {"envMan_reloadColors", "Reload colours", "", "Config",
     "Reload the colour section of the currently used main.gui file."},
    {"envMan_exit", "Exit", "", "Misc", "Close the program."},
    {"envMan_flipUseAbsFileNameInTitleBar", "Show abs filename", "", "Config",
     "Enable/disable using the full filename for the current session in the title bar."},
    {"envMan_flipLockDocking", "Lock docked windows", "", "Config",
     "Enable/disable window locking. Controls if windows can be (un)docked or should be kept locked in their current "
     "state."},
    {"srcWins_flipHotTracking", "In sources", "", "Config",
     "Enable/disable hot tracking in the source window (The OpenGL option will override this)."},
    {"cfg_toggleLogLevel", "Log level", "", "Config", "Toggle the amount of information written to the log file."},
    {"env_flipZoomEditArea", "Zoom edit area", "CTRL+SPACE", "Config", "Zoom/unzoom editing area."},
    {"envMan_flipHideMainTitleBar", "Hide program title bar", "", "Config", "Show/hide program window caption bar."},
    {"envMan_flipSmallHintFont", "Small hint bar font", "", "Config", "Use a smaller hint bar font."},
    {"renMan_flipGlobalHotTracking", "Allow hot tracking", "", "Config",
     "Enable/Disable hot tracking in all windows, disable this when rendering is slow."},
    {"renMan_flipUseVBO", "Use VBO", "", "Rendering",
     "Enable/disable VBO usage, VBO uses the VGA's on board memory instead of system memory. Enabled is the "
     "preferred state."},
    {"renMan_toggleFrameRenderMethod", "Frame render method", "", "Rendering",
     "Toggle the way frames are drawn/updated. FBO is the preferred state."},
    {"renMan_toggleMSAASampleCnt", "MSAA", "", "Rendering", "Toggle the MSAA sampling level."},
};

// The display names of the log levels, as the state of the log level action.
const char* const logLevelDisplayNames[logLevelCount] = {"1: >=Error", "2: >=Warning", "3: >=Progress",
                                                         "4: >=Info"};

// The hub channel that announces the state of an action.
int stateChannelOf(int index)
{
    // The channel has to be the one on which a change of that setting is announced, or a listener
    // would keep showing the old state. A new action with a state needs a case here, since the
    // default leaves its listeners unsubscribed.
    switch (index) {
    case emaFlipUseAbsFileNameInTitleBar:
    case emaFlipLockDocking:
    case emaFlipZoomEditArea:
    case emaFlipHideMainTitleBar:
    case emaFlipSmallHintFont: return hubChannelEnvManSetting;
    case emaFlipSrcWinHotTracking:
    case emaFlipGlobalHotTracking: return hubChannelCommonOption;
    case emaToggleLogLevel: return hubChannelEnvSetting;
    case emaFlipUseVBO:
    case emaToggleFrameRenderMethod:
    case emaToggleMSAASampleCnt: return hubChannelRenderSetting;
    default: return noStateChannel;
    }
}

void postEnvFlag(int32_t value)
{
    // Without a hub the flag has still changed; only the announcement is dropped. The event is a
    // local object, so its address is valid only until this function returns.
    if (!eventHub) return;
    TEnvManEvent event(hubChannelEnvManSetting, value);
    eventHub->post(&event);
}

// The sample count shown: the largest power of two not above it ("4x" for 6).
TWideString msaaText(int samples)
{
    // For 6 samples, log2 is about 2.58, floored to 2, and 1 << 2 gives 4. Zero and negative
    // counts skip the logarithm, which has no finite value there, and show "1x".
    const int power = samples > 0 ? static_cast<int>(std::floor(std::log2(samples))) : 0;
    // Large enough for any int: the highest power is 2^30, whose ten digits plus the "x" and the
    // terminator need 12 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%ix", 1 << power);
    return TWideString(text);
}

}  // namespace

// Index 1 is left out because its table row is empty. A new action needs an entry here as well as
// its enum value and its table row.
const int envManActionIndexes[] = {emaAboutDlg,
                                   emaReloadColors,
                                   emaExit,
                                   emaFlipUseAbsFileNameInTitleBar,
                                   emaFlipLockDocking,
                                   emaFlipSrcWinHotTracking,
                                   emaToggleLogLevel,
                                   emaFlipZoomEditArea,
                                   emaFlipHideMainTitleBar,
                                   emaFlipSmallHintFont,
                                   emaFlipGlobalHotTracking,
                                   emaFlipUseVBO,
                                   emaToggleFrameRenderMethod,
                                   emaToggleMSAASampleCnt};
// Counted here, where the array's size is known; the header declares the array without a bound.
const int envManActionCount = static_cast<int>(std::size(envManActionIndexes));

// The table row is picked by index, so rows must not be reordered or removed without changing the
// enum: emaExit = 3 has to find the fourth row.
TEnvManAction::TEnvManAction(int index) : TTextTableAction(index, envManActionBase, actionTexts) {}

// Step matters only to the actions with several values, namely the log level, the frame render
// method and the sample count; the switches flip whatever its value. The result is false when the
// manager needed is missing.
bool TEnvManAction::execute(int step)
{
    switch (index) {
    case emaAboutDlg:
        return envMan && envMan->runAboutDlg();
    case emaReloadColors:
        if (guiTheme) guiTheme->reloadColors();
        // The key stays with the providers after this one.
        return false;
    case emaExit:
        if (!mainFrame) return false;
        mainFrame->requestClose();
        return true;
    case emaFlipUseAbsFileNameInTitleBar:
        if (!envMan) return false;
        envMan->setUseAbsFileNameInTitleBar(!envMan->useAbsFileNameInTitleBar);
        return true;
    case emaFlipHideMainTitleBar:
        if (!envMan) return false;
        envMan->setHideMainTitleBar(!envMan->hideMainTitleBar);
        return true;
    case emaFlipSmallHintFont:
        if (!envMan) return false;
        envMan->setSmallHintFont(!envMan->smallHintFont);
        return true;
    case emaFlipLockDocking:
        if (!envMan) return false;
        // The lock is a plain field, so the announcement is made here, and only after the change,
        // so that a listener reading the flag finds the new value.
        envMan->dockingLocked = !envMan->dockingLocked;
        postEnvFlag(envFlagLockDocking);
        return true;
    case emaFlipSrcWinHotTracking:
        if (!envMan) return false;
        // Flipped before the event is posted, for the same reason as the docking lock. The flag is
        // also what envMan's hot tracking switch for source windows reads.
        envMan->srcWinHotTracking = !envMan->srcWinHotTracking;
        if (eventHub) {
            TOptionEvent event(optionSrcWinHotTracking);
            eventHub->post(&event);
        }
        return true;
    case emaToggleLogLevel:
        // C++ keeps the sign of the dividend in a remainder, hence the second addition and modulo.
        // With four levels, stepping by -1 from level 0 gives -1 % 4 = -1, then -1 + 4 = 3, the
        // last level; stepping by 1 from level 3 gives 0.
        if (!appEnv) return false;
        // The level wraps around in both directions.
        appEnv->setLogLevel(((appEnv->level + step) % logLevelCount + logLevelCount) % logLevelCount);
        return true;
    case emaFlipZoomEditArea:
        if (!envMan) return false;
        // Laid out again: the edit area takes the panels' place or gives it back.
        envMan->setZoomEditArea(!envMan->zoomEditArea, true);
        envMan->refresh(-1);
        return true;
    case emaFlipGlobalHotTracking:
        if (!renMan) return false;
        renMan->setAllowHotTracking(!renMan->allowHotTracking);
        return true;
    case emaFlipUseVBO:
        if (!renMan) return false;
        // Set before the notification, because envMan answers the render setting channel with a
        // refresh, which should already meet the new value.
        renMan->useVBO = !renMan->useVBO;
        renMan->postSettingChanged(renderSettingVBO);
        return true;
    case emaToggleFrameRenderMethod:
        // The short circuit gives false without a render manager; otherwise the manager's own
        // answer is passed on.
        return renMan && renMan->cycleFrameRenderMethod(step);
    case emaToggleMSAASampleCnt:
        return renMan && renMan->stepMSAA(step);
    default:
        return false;
    }
}

// One comparison is enough because the stateless actions have the lowest indexes. A new action
// without a state, placed above the limit, would wrongly count as having one.
bool TEnvManAction::hasState() const { return index >= envManFirstStateAction; }

// The text is appended, so whatever the caller already has in out stays in front. A switch whose
// manager is missing reads as off, while the log level, render method and sample count then add
// nothing.
void TEnvManAction::getStateText(TWideString& out) const
{
    switch (index) {
    case emaFlipUseAbsFileNameInTitleBar:
        out += bool2YesNoStr(envMan && envMan->useAbsFileNameInTitleBar);
        break;
    case emaFlipHideMainTitleBar:
        out += bool2YesNoStr(envMan && envMan->hideMainTitleBar);
        break;
    case emaFlipSmallHintFont:
        out += bool2YesNoStr(envMan && envMan->smallHintFont);
        break;
    case emaFlipLockDocking:
        out += bool2YesNoStr(envMan && envMan->dockingLocked);
        break;
    case emaFlipSrcWinHotTracking:
        out += bool2EnabledStr(envMan && envMan->srcWinHotTracking);
        break;
    case emaToggleLogLevel:
        // The level indexes the name array directly, so a value outside it adds no text instead of
        // reading past the end.
        if (appEnv && appEnv->level >= 0 && appEnv->level < logLevelCount) {
            out += TWideString(logLevelDisplayNames[appEnv->level]);
        }
        break;
    case emaFlipZoomEditArea:
        out += bool2YesNoStr(envMan && envMan->zoomEditArea);
        break;
    case emaFlipGlobalHotTracking:
        out += bool2YesNoStr(renMan && renMan->allowHotTracking);
        break;
    case emaFlipUseVBO:
        // Asks buffersWanted() for the state, whereas execute flips the useVBO field.
        out += bool2YesNoStr(renMan && renMan->buffersWanted());
        break;
    case emaToggleFrameRenderMethod:
        // Guards the name array in the same way as the log level above.
        if (renMan && renMan->frameRenderMethod >= 0 && renMan->frameRenderMethod < frmCount) {
            out += TWideString(frameRenderMethodNames[renMan->frameRenderMethod]);
        }
        break;
    case emaToggleMSAASampleCnt:
        if (renMan) out += msaaText(renMan->msaaSampleCnt);
        break;
    default:
        // Reached by the actions below envManFirstStateAction, which leave the answer to the base
        // class.
        TAction::getStateText(out);
        break;
    }
}

void TEnvManAction::subscribeStateEvents(TEventListener* listener)
{
    // Actions such as emaExit get noStateChannel and subscribe nothing; a null listener is ignored
    // too.
    const int channel = stateChannelOf(index);
    if (listener && channel != noStateChannel) hubSubscribe(listener, channel);
}

bool TEnvManAction::isEnabled() const
{
    // Multisampling can be chosen only when the render manager exists and reports a maximum above
    // 0. The other actions stay enabled even without their manager, and execute then returns false
    // or does nothing.
    if (index == emaToggleMSAASampleCnt) return renMan && renMan->maxMSAASamples > 0;
    return true;
}
