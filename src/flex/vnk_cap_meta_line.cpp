/*
 * Reads, writes and places the line common to both cap kinds; the meta id picks the keyword, the
 * description, the hot kind and the part type it may stand in. ioParams handles the common keys
 * and leaves the rest to the derived kind's ioOwnParams. writeGeneratedRefs turns the cap into
 * content, either as one reference to the part or as copies of the part's own references.
 * usesInlineRef makes that choice and collectInlinedPart asks it too, so crediting and copying
 * follow the same decision.
 */
#include "flex/vnk_cap_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "flex/path_part_rules.h"
#include "flex/spring_part_rules.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/props_dlg_registry.h"

TVNKCapMetaLine::TVNKCapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId)
    : TVNKRefMetaLine(file, text, subFile, metaId)
{
}

TWideString TVNKCapMetaLine::getMetaKeyword() const
{
    return keywordText(getMetaId() == miPathCap ? kwPathCap : kwSpringCap);
}

int TVNKCapMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    // A group that cannot be read becomes fegUnknown, but the remaining keys are still read; only
    // the check at the end sets the line aside.
    if (!list.enumIO(load, TWideString("group"), group, flexEndGroupNames, flexEndGroupCount, fegUnknown)) {
        group = fegUnknown;
    }
    // A line already set aside while reading keeps its own reason.
    const bool wasActive = state == lsActive;
    list.intIO(load, TWideString("color"), colourCode, colourCode);
    list.matrixIO(load, TWideString("posOri"), posOri, &posOri, false, flexPosOriDecimals, true, true);
    ioPartName(list, load, "part");
    ioOwnParams(list, load, getDecimalCount(forFile));
    if (load && wasActive && group == fegUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Group unknown or not supported, meta will be ignored.");
        }
        state = lsUnusable;
    }
    return 1;
}

int TVNKCapMetaLine::getItemKind() const { return ikRef; }

void TVNKCapMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(getMetaId() == miPathCap ? "Path cap meta." : "Spring cap meta.");
}

int TVNKCapMetaLine::getHotKind() const { return getMetaId() == miPathCap ? hkPathCap : hkSpringCap; }
bool TVNKCapMetaLine::isHotTrackable() const { return true; }
bool TVNKCapMetaLine::isPlaceable() const { return true; }
TMatrix* TVNKCapMetaLine::getPosOri() { return &posOri; }

void TVNKCapMetaLine::setPosOri(const TMatrix& placement)
{
    posOri = placement;
    markChanged();
    notifySubFileChanged(true);
}

bool TVNKCapMetaLine::isScalable() const { return true; }
bool TVNKCapMetaLine::infoTextNeedsPlacement() const { return false; }

bool TVNKCapMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return getMetaId() == miPathCap ? checkInPathPart(target, message) : checkInSpringPart(target, message);
}

bool TVNKCapMetaLine::getInlineRef() const { return false; }

bool TVNKCapMetaLine::usesInlineRef() const
{
    // With this class's own getInlineRef the answer is false, so copying needs a kind that
    // overrides it.
    return getInlineRef() && part.subFile && part.subFile->onlyReferences;
}

void TVNKCapMetaLine::collectInlinedPart(TGrowArray<TLDSubFile*>& list) const
{
    if (!usesInlineRef()) return;
    // Compares by pointer, so a donor shared by several caps is listed once, at the place where it
    // was first added.
    for (const TLDSubFile* listed : list) {
        if (listed == part.subFile) return;
    }
    list.add(part.subFile);
}

namespace {

// The LDraw code for the colour handed down by the referring line. In a cap of colour 4, a copied
// reference with 16 is written with 4, while one with 14 keeps 14.
constexpr int inheritedColourCode = 16;

}  // namespace

void TVNKCapMetaLine::writeGeneratedRefs(TContentHandler& handler) const
{
    TLDSubFile* source = part.subFile;
    // A name no file holds stands for nothing.
    if (!source || source->state == sfMissing) return;
    if (!usesInlineRef()) {
        handler.writeRefLine(colourCode, posOri, part.name);
        return;
    }
    // Lines from this index on are not copied; of those before it, only active references are.
    const int end = source->getUserContentEnd(false);
    for (int i = 0; i < end; i++) {
        const auto* ref = dynamic_cast<const TLDRefLine*>(source->getLine(i));
        if (!ref || ref->state != lsActive) continue;
        // INVERTNEXT acts on just the one reference that follows it, so it is written again before
        // each copy instead of once for the whole part.
        if (source->bfcStatus == bfcCw) {
            TWideString rest;
            TLDLine* invert = createLineFromText(subFile->file, subFile, TWideString("0 BFC INVERTNEXT"), rest);
            invert->parseText(rest, false, nullptr);
            handler.writeLine(invert);
        }
        TMatrix placement;
        // Joins the reference's placement inside the part with the cap's placement, so that the
        // copy lands where it would stand if the part were referenced as a whole.
        placement.setMul(ref->posOri, posOri);
        // The part's own colour stays; what it leaves to the user takes the cap's.
        handler.writeRefLine(ref->colourCode == inheritedColourCode ? colourCode : ref->colourCode, placement,
                             ref->getRefName());
    }
}

bool TVNKCapMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
