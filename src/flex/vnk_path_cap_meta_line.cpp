/*
 * Adds the two values that only a path cap has, the extra length and the copy switch, to the
 * common cap line. The base class's ioParams reads them through ioOwnParams after the common keys,
 * and getInlineRef hands the switch back to the base class, which then copies the part or
 * references it.
 */
#include "flex/vnk_path_cap_meta_line.h"

#include "base/ini_key_list.h"
#include "flex/path_status_text.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

// Lengths keep every digit a user may type.
constexpr int lengthDecimals = 15;

}  // namespace

TVNKPathCapMetaLine::TVNKPathCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKCapMetaLine(file, text, subFile, miPathCap)
{
}

TLDLine* TVNKPathCapMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKPathCapMetaLine(file, TWideString(), subFile);
}

// The decimal count given by the base class goes unused; lengthDecimals applies whether or not the
// text is for a file.
void TVNKPathCapMetaLine::ioOwnParams(TIniKeyList& list, bool load, int)
{
    const TLength current = extraLen;
    list.lengthIO(load, TWideString("extraLen"), extraLen, current, lengthDecimals, true, true);
    list.boolIO(load, TWideString("inlineRef"), inlineRef, inlineRef);
}

void TVNKPathCapMetaLine::getProps(TPathCapProps& out) const
{
    out.group = group;
    out.extraLen = extraLen;
    out.inlineRef = inlineRef;
}

void TVNKPathCapMetaLine::setProps(const TPathCapProps& props, bool mark)
{
    group = props.group;
    extraLen = props.extraLen;
    inlineRef = props.inlineRef;
    if (mark) markChanged();
    // Sent even without mark, which leaves out only the changed flag.
    notifySubFileChanged(true);
}

bool TVNKPathCapMetaLine::getInlineRef() const { return inlineRef; }

void TVNKPathCapMetaLine::writeInfoText(TInfoLineSink& panel) { writePathPlacementInfo(*this, posOri, panel); }
