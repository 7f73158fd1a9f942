// Reading the GUI template file main.gui and noticing outside changes of it.
#include <memory>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/theme/gui_theme.h"
#include "app/theme/gui_theme_change_handler.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/log_section.h"
#include "base/logger.h"

namespace {

const char* const guiTemplateFileName = "main.gui";
const char* const guiDefaultTemplateName = "default";
const char* const guiColorsGroup = "colors";
const char* const guiFontNamesGroup = "fontNames";
const char* const guiFontsGroup = "fonts";

}  // namespace

void TGuiTheme::setTemplateFolders(const TWideString& guiFolder, const TWideString& templateName)
{
    templateDir = guiFolder;
    templateDir += templateName;
    templateDir += TWideString("/");
    fallbackDir = guiFolder;
    fallbackDir += TWideString(guiDefaultTemplateName);
    fallbackDir += TWideString("/");
    // For the folder "/x/gui/" and the template "dark" the two are "/x/gui/dark/" and
    // "/x/gui/default/". For "default" both would be the same, so the fallback is emptied and no
    // folder is searched or listed twice.
    if (fallbackDir == templateDir) fallbackDir = TWideString();
}

void TGuiTheme::loadTemplate()
{
    // Until the environment has derived its folders there is no template to read.
    if (!appEnv || appEnv->userFolders[ufGui].isEmpty()) return;
    setTemplateFolders(appEnv->userFolders[ufGui], appEnv->guiTemplateName);
    // findFile may answer an empty path or a fallback file that does not exist; fileIO turns both
    // into a logged failure.
    fileIO(findFile(TWideString(guiTemplateFileName)), false);
}

bool TGuiTheme::reloadColors()
{
    if (!fileIO(findFile(TWideString(guiTemplateFileName)), true)) return false;
    // Posted once the new colours are in place, so listeners already read them. Without a hub the
    // reload still counts as done.
    TEvent applied(hubChannelThemeApplied);
    if (eventHub) eventHub->post(&applied);
    return true;
}

bool TGuiTheme::fileIO(const TWideString& path, bool colorsOnly)
{
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "Loading GUI template file \"%s\"",
                        path.toUTF8().c_str());
    if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Using file \"%s\".", path.toUTF8().c_str());
    // Stamped before it is read: a change made while it is read still
    // differs from the stamp, and is offered.
    const TFileStamp stamp = getFileStamp(path);
    TIniFile file;
    // All checks come before the first assignment, so a failure leaves colours, fonts and stamp as
    // they were.
    if (path.isEmpty() || !isRegularFile(path) || !file.loadFromFile(path)) {
        logText(&section, logLevelError, "Could not open or read from file.");
        return false;
    }
    fileStamp = stamp;
    colors.configIO(file.getKeyGroup(TWideString(guiColorsGroup))->keys);
    // Reading a role changes its list and size but not the face already prepared for it, so a
    // colour re-read stops before the fonts.
    if (colorsOnly) return true;
    fonts.faceListsIO(file.getKeyGroup(TWideString(guiFontNamesGroup))->keys);
    fonts.configIO(file.getKeyGroup(TWideString(guiFontsGroup))->keys);
    return true;
}

void TGuiTheme::onEvent(TEvent* event)
{
    if (!event) return;
    // Looked up again for each event, because the template's own main.gui may have appeared or
    // gone since, which switches between it and the fallback.
    const TWideString path = findFile(TWideString(guiTemplateFileName));
    if (event->channel == hubChannelStartupDone) {
        const int slash = path.findCharRev(L'/');
        // The folder keeps its closing slash: "/x/gui/dark/main.gui" has its last one at 11, so 12
        // characters are taken. An empty path has no slash and sets no watch.
        if (slash >= 0 && envMan) envMan->watchPath(path.subStr(0, slash + 1), true, true);
        return;
    }
    // Channel and group are both checked first, since the cast below checks nothing itself.
    if (event->channel != hubChannelFileChangeOffered || event->getGroup() != fileChangeEventGroup) return;
    auto* notice = static_cast<TFileChangeNotice*>(event);
    // An equal stamp means this state of the file has been read already, so there is nothing to
    // offer.
    if (path.isEmpty() || !(notice->path == path) || getFileStamp(path) == fileStamp) return;
    notice->addHandler(std::make_unique<TGuiThemeChangeHandler>(notice->changeValue, notice->path), true);
    // No later listener of this stage is to claim main.gui as well.
    notice->handled = true;
}
