/*
 * Gives readers the colours and fonts of the current theme, or a shared built-in set while the
 * theme pointer is null, and passes font preparation on to the font manager.
 */
#include "app/theme/gui_theme.h"

#include "base/event.h"
#include "base/event_hub.h"
#include "base/file_change_notice.h"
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

TGuiTheme::TGuiTheme()
{
    hubSubscribe(this, hubChannelStartupDone);
    hubSubscribe(this, hubChannelFileChangeOffered);
}

TFontFace* TGuiTheme::prepGuiFont(TGuiFontDef& role) { return fontMan ? fontMan->prepFontFace(role) : nullptr; }

void TGuiTheme::forgetFontFaces()
{
    // Only the pointer is dropped; the face itself is not freed here.
    for (TGuiFontDef* role : fonts.roles()) role->face = nullptr;
}
