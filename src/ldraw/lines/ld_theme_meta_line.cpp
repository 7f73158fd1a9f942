/*
 * Gives the theme meta its meta id, item kind and property dialog; the simple text meta base does
 * the rest.
 */
#include "ldraw/lines/ld_theme_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

TLDThemeMetaLine::TLDThemeMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDSimpleTextMetaLine(file, text, subFile, miTheme)
{
}

TLDLine* TLDThemeMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    // The new line belongs to the file and sub-file passed in, not to those of this line.
    return new TLDThemeMetaLine(file, TWideString(), subFile);
}

int TLDThemeMetaLine::getItemKind() const { return ikTheme; }
void TLDThemeMetaLine::getDescription(TWideString& out) const { out = TWideString("Theme meta."); }

bool TLDThemeMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
