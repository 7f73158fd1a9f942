/*
 * Stores the hints record of a part and connects it with the text, the property panel and the
 * document. ioParams leaves reading and writing to the record itself, while setInfo filters out
 * equal records and reports a real change to the line and the sub-file.
 */
#include "ldraw/lines/vnk_hints_meta_line.h"

#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

TVNKHintsMetaLine::TVNKHintsMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miHints, true)
{
}

void TVNKHintsMetaLine::setInfo(const THintsInfo& record)
{
    // Values are compared exactly and the loop ends at the first difference, so a record equal to
    // the stored one leaves the line unmarked.
    bool same = record.fakeSeam == info.fakeSeam;
    for (int i = 0; i < 16 && same; i++) same = record.binOri[i] == info.binOri[i];
    if (same) return;
    info.fakeSeam = record.fakeSeam;
    info.binOri = record.binOri;
    markChanged();
    if (subFile) subFile->metaInfoChanged();
}

TLDLine* TVNKHintsMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKHintsMetaLine(file, TWideString(), subFile);
}

int TVNKHintsMetaLine::getItemKind() const { return ikHints; }

void TVNKHintsMetaLine::getDescription(TWideString& out) const { out = TWideString("Vornik hints meta."); }

bool TVNKHintsMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    if (!session) return false;
    return runPropsDlg(getItemKind(), this, session);
}

TWideString TVNKHintsMetaLine::getMetaKeyword() const { return keywordText(kwHints); }

int TVNKHintsMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool forFile)
{
    return info.ioParams(list, load, getDecimalCount(forFile));
}
