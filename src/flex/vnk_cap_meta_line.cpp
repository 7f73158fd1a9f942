#include "flex/vnk_cap_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "flex/path_part_rules.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"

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
    return getMetaId() != miPathCap || checkInPathPart(target, message);
}
