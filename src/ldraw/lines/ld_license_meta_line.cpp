#include "ldraw/lines/ld_license_meta_line.h"

#include "app/env_manager.h"
#include "edit/edit_manager.h"
#include "ldraw/lines/ld_vocabulary.h"

TLDLicenseMetaLine::TLDLicenseMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDSimpleTextMetaLine(file, text, subFile, miLicense)
{
}

TLDLine* TLDLicenseMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TLDLicenseMetaLine(file, TWideString(), subFile);
    if (editMan) line->metaText = editMan->defLicense;
    return line;
}

int TLDLicenseMetaLine::getItemKind() const { return ikLicense; }
void TLDLicenseMetaLine::getDescription(TWideString& out) const { out = TWideString("License meta."); }

bool TLDLicenseMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return envMan && envMan->runLicensePropsDlg(this, session);
}
