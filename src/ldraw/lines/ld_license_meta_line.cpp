/*
 * Specialises the simple text meta line for the licence, filling a new line from the configured
 * defaults and leaving the handling of the text to the base class.
 */
#include "ldraw/lines/ld_license_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/new_line_defaults.h"
#include "ldraw/lines/props_dlg_registry.h"

TLDLicenseMetaLine::TLDLicenseMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDSimpleTextMetaLine(file, text, subFile, miLicense)
{
}

TLDLine* TLDLicenseMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TLDLicenseMetaLine(file, TWideString(), subFile);
    // Without defaults the line is still created, and metaText stays as the constructor left it.
    if (const TNewLineDefaults* defaults = newLineDefaults()) line->metaText = defaults->license();
    return line;
}

int TLDLicenseMetaLine::getItemKind() const { return ikLicense; }
void TLDLicenseMetaLine::getDescription(TWideString& out) const { out = TWideString("License meta."); }

bool TLDLicenseMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
