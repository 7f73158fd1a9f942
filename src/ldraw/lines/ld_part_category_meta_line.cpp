#include "ldraw/lines/ld_part_category_meta_line.h"

#include "app/env_manager.h"
#include "ldraw/lines/ld_vocabulary.h"

TLDPartCategoryMetaLine::TLDPartCategoryMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDSimpleTextMetaLine(file, text, subFile, miCategory)
{
}

TLDLine* TLDPartCategoryMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TLDPartCategoryMetaLine(file, TWideString(), subFile);
}

int TLDPartCategoryMetaLine::getItemKind() const { return ikCategory; }
void TLDPartCategoryMetaLine::getDescription(TWideString& out) const { out = TWideString("Category meta."); }

bool TLDPartCategoryMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return envMan && envMan->runCategoryPropsDlg(this, session);
}
