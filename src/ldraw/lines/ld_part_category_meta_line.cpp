/*
 * Stores the category text through the simple text base class under its own meta id, and opens a
 * property panel chosen by the line's item kind.
 */
#include "ldraw/lines/ld_part_category_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

TLDPartCategoryMetaLine::TLDPartCategoryMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDSimpleTextMetaLine(file, text, subFile, miCategory)
{
}

TLDLine* TLDPartCategoryMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    // The new line starts with empty text and belongs to the file and sub-file passed in, not to
    // those of this object.
    return new TLDPartCategoryMetaLine(file, TWideString(), subFile);
}

int TLDPartCategoryMetaLine::getItemKind() const { return ikCategory; }
void TLDPartCategoryMetaLine::getDescription(TWideString& out) const { out = TWideString("Category meta."); }

bool TLDPartCategoryMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
