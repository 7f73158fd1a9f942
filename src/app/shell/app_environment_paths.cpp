// Paths the environment works out for the GUI theme, the font manager, the
// single-instance channel and the export dialogs.
#include "app/shell/app_environment.h"
#include "app/theme/gui_theme.h"
#include "base/dir_list.h"
#include "base/file_utils.h"
#include "base/user_environment.h"

namespace {

// getSysFolder's kind of the system font folder.
constexpr int systemFontFolderKind = 3;
const char* const defaultProgramIconName = "Vornik.ico";
const char* const defaultCfgSubFolderName = "default";
// Characters of the identifier that are no plain ASCII become this.
constexpr wchar_t ipcIdReplacement = L'_';
constexpr wchar_t ipcIdFirstNonASCII = 128;

}  // namespace

void TAppEnvironment::listFontFolders(TWideStringList& list) const
{
    list.clear();
    if (guiTheme) guiTheme->addTemplateFolders(list);
    for (int i = 0; i < userFontLocations.count(); i++) {
        // The font files are looked up as folder + name.
        TWideString folder = userFontLocations[i];
        if (!folder.isEmpty()) folder.fixDir(true, false);
        list.add(folder);
    }
    list.add(getSysFolder(systemFontFolderKind, true));
    for (int i = list.count() - 1; i >= 0; i--) {
        if (list[i].isEmpty() || !dirExists(list[i].toUTF8())) list.del(i);
    }
}

TWideString TAppEnvironment::getIconFile() const
{
    return resourcesDir + (altIconName.isEmpty() ? TWideString(defaultProgramIconName) : altIconName);
}

TWideString TAppEnvironment::getIpcId() const
{
    if (!ipcIDStr.isEmpty()) return ipcIDStr;
    const TWideString path = getExePath();
    TWideString id;
    for (int i = 0; i < path.length(); i++) {
        const wchar_t c = path[i];
        id += c == L'/' || c < 0 || c >= ipcIdFirstNonASCII ? ipcIdReplacement : c;
    }
    return id;
}

int TAppEnvironment::listCfgFolders(const TWideString& folder, TWideStringList& list)
{
    list.clear();
    TDirList entries(folder, false, true);
    if (!entries.start()) return -1;
    int defaultIndex = -1;
    for (bool more = entries.hasEntry; more; more = entries.next()) {
        if (entries.isFile) continue;
        if (entries.name == TWideString(".") || entries.name == TWideString("..")) continue;
        if (defaultIndex < 0 && entries.name == TWideString(defaultCfgSubFolderName)) defaultIndex = list.count();
        list.add(entries.name);
    }
    return defaultIndex;
}
