/*
 * Adds the inlineRef flag to a cap line for springs and moves it, together with the group, to and
 * from a props record.
 */
#include "flex/vnk_spring_cap_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"

TVNKSpringCapMetaLine::TVNKSpringCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKCapMetaLine(file, text, subFile, miSpringCap)
{
}

TLDLine* TVNKSpringCapMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSpringCapMetaLine(file, TWideString(), subFile);
}

void TVNKSpringCapMetaLine::ioOwnParams(TIniKeyList& list, bool load, int)
{
    list.boolIO(load, TWideString("inlineRef"), inlineRef, false);
}

void TVNKSpringCapMetaLine::getProps(TSpringCapProps& out) const
{
    out.group = group;
    out.inlineRef = inlineRef;
}

// Both values are stored before the line is marked and the sub-file notified, so a listener
// already sees the new state.
void TVNKSpringCapMetaLine::setProps(const TSpringCapProps& props)
{
    group = props.group;
    inlineRef = props.inlineRef;
    markChanged();
    notifySubFileChanged(true);
}

bool TVNKSpringCapMetaLine::getInlineRef() const { return inlineRef; }
