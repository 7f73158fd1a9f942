/*
 * Passes both an accepted outside change and a direct request to the theme's colour-only re-read.
 */
#include "app/theme/gui_theme_change_handler.h"

#include "app/theme/gui_theme.h"

void TGuiThemeChangeHandler::process() { reloadGuiColors(); }

bool TGuiThemeChangeHandler::refersToAny(const TGrowArray<TLDFile*>& /*files*/) const { return false; }

bool reloadGuiColors()
{
    if (guiTheme) guiTheme->reloadColors();
    return true;
}
