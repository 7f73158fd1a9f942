// envMan's part in its own actions: the about box, and the settings of the
// main frame's title bar and hint bar that the actions switch.
#include "app/dialogs/kit/about_dlg.h"
#include "app/dialogs/kit/modal_scope.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"

namespace {

// The setting id of the hidden title bar on the settings channel.
constexpr int32_t envSettingHideMainTitleBar = 3;

void announceSetting(int32_t setting)
{
    if (!eventHub) return;
    TEnvManEvent event(hubChannelEnvManSetting, setting);
    eventHub->post(&event);
}

}  // namespace

bool TEnvManager::runAboutDlg()
{
    TModalScope lock(*this);
    return TAboutDlg::execute(mainFrame);
}

void TEnvManager::setUseAbsFileNameInTitleBar(bool on)
{
    useAbsFileNameInTitleBar = on;
    announceSetting(envSettingAbsFileNameInTitle);
}

void TEnvManager::setHideMainTitleBar(bool on)
{
    hideMainTitleBar = on;
    if (mainFrame) mainFrame->applyTitleBarSetting();
    announceSetting(envSettingHideMainTitleBar);
}

void TEnvManager::setSmallHintFont(bool on)
{
    smallHintFont = on;
    // The main frame takes the new font when it hears of the setting.
    announceSetting(envSettingSmallHintFont);
}
