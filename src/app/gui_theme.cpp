#include "app/gui_theme.h"

TGuiTheme* guiTheme = nullptr;

const TGuiColors& currentGuiColors()
{
    static const TGuiColors defaults;
    return guiTheme ? guiTheme->colors : defaults;
}

const TGuiFonts& currentGuiFonts()
{
    static const TGuiFonts defaults;
    return guiTheme ? guiTheme->fonts : defaults;
}
