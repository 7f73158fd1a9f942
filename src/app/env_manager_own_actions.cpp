// envMan's part in its own actions: the about box, and the settings of the
// main frame's title bar and hint bar that the actions switch.
#include <wx/version.h>

#include "app/env_manager.h"
#include "app/main_frame.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/program_version.h"

namespace {

const char* const aboutTitle = "About Vornik";
// The setting id of the hidden title bar on the settings channel.
constexpr int32_t envSettingHideMainTitleBar = 3;

void announceSetting(int32_t setting)
{
    if (!eventHub) return;
    TEnvManEvent event(hubChannelEnvManSetting, setting);
    eventHub->post(&event);
}

}  // namespace

TWideString TEnvManager::aboutText()
{
    std::string text = vornik::programTitle();
    text += "\n\nAn editor for LDraw models. LDraw is a trademark of the Estate of James Jessiman; the parts library "
            "is the work of the LDraw community, see https://www.ldraw.org.";
    text += "\n\nBuilt on wxWidgets " + std::to_string(wxMAJOR_VERSION) + "." + std::to_string(wxMINOR_VERSION) + "." +
            std::to_string(wxRELEASE_NUMBER) + ", OpenGL with GLEW, FreeType, Lua and zlib.";
    return TWideString(text.c_str(), true);
}

bool TEnvManager::runAboutDlg()
{
    return runMessage(aboutText(), TWideString(aboutTitle));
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
