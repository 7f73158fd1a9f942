/*
 * Gives drawing code its colours and fonts whether or not a theme exists.
 */
#include "app/gui_theme.h"

#include "render/font_manager.h"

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

TFontFace* TGuiTheme::prepGuiFont(TGuiFontDef& role) { return fontMan ? fontMan->prepFontFace(role) : nullptr; }

void TGuiTheme::forgetFontFaces()
{
    // A role missing here would keep pointing at a face the font manager has freed.
    for (TGuiFontDef* role : {&fonts.docInfoPanel_cap, &fonts.docInfoPanel_text}) role->face = nullptr;
}
