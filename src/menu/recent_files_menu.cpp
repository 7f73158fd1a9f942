/*
 * Rebuilds its rows from the library manager's list whenever the recent files channel reports a
 * change.
 */
#include "menu/recent_files_menu.h"

#include <memory>

#include "base/hub_channel.h"
#include "library/ld_library_manager.h"
#include "menu/caption_menu_item.h"
#include "menu/file_menu_item.h"
#include "menu/menu_vocabulary.h"
#include "menu/static_menu.h"

TRecentFilesMenu::TRecentFilesMenu(TMenuItem* parent)
    : TDynamicMenu(miFileRecent, parent, {hubChannelRecentFiles}, {}, defaultMenuMaxRows)
{
}

void TRecentFilesMenu::build()
{
    clearChildren(0);
    // A missing library manager counts as an empty list.
    const int count = libMan ? libMan->recentFiles.count() : 0;
    if (count == 0) {
        addChild(std::make_unique<TCaptionMenuItem>(TWideString("none"), this));
        // Leaves out the clear command, which would have nothing to clear.
        return;
    }
    addMenuEntry(*this, {metAction, "file_clearRecent", 0});
    addMenuEntry(*this, {metDash, nullptr, 0});
    // Rows get an index into the list, not a name.
    for (int i = 0; i < count; i++) addChild(std::make_unique<TFileMenuItem>(i, this));
}
