/*
 * Specialises the simple text meta line for help text, adding its kind, starting text,
 * description, colour style and dialog, while the text itself lives in the base class's metaText.
 */
#include "ldraw/lines/ld_help_meta_line.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

TLDHelpMetaLine::TLDHelpMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDSimpleTextMetaLine(file, text, subFile, miHelp)
{
}

TLDLine* TLDHelpMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TLDHelpMetaLine(file, TWideString(), subFile);
    // Set after construction because the constructor receives an empty raw text, so the new line
    // starts with a visible placeholder.
    line->metaText = TWideString("New help text.");
    return line;
}

int TLDHelpMetaLine::getItemKind() const { return ikHelp; }
void TLDHelpMetaLine::getDescription(TWideString& out) const { out = TWideString("Help comment meta."); }

bool TLDHelpMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runMetaPropsDlg(this, session, "Help line properties");
}

const char* TLDHelpMetaLine::getValueStyle() const { return "LDrawHL_metaComment"; }
