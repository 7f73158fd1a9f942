/*
 * Lists the library's LDConfig sub files, and does so afresh when a configuration is applied. The
 * rows keep plain pointers to those files, so a rebuild drops the old rows first.
 */
#include "menu/ldconfig_list_menu.h"

#include <memory>

#include "base/grow_array.h"
#include "base/hub_channel.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "menu/ldconfig_menu_item.h"
#include "menu/menu_vocabulary.h"

TLDConfigListMenu::TLDConfigListMenu(TMenuItem* parent)
    : TDynamicMenu(miCurLDConfig, parent, {hubChannelLDConfigApplied}, {}, defaultMenuMaxRows)
{
}

void TLDConfigListMenu::build()
{
    clearChildren(0);
    if (!libMan) return;
    TGrowArray<TLDSubFile*> files;
    libMan->getLDConfigSubFiles(files);
    for (TLDSubFile* subFile : files) {
        if (subFile) addChild(std::make_unique<TLDConfigMenuItem>(subFile, subFile->getListLabel(false, false), this));
    }
}
