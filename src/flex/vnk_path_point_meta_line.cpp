#include "flex/vnk_path_point_meta_line.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr const char* pointTypeNames[] = {"bezier", "circle"};
constexpr const char* circleDirNames[] = {"xyCW", "xyCCW", "zyCW", "zyCCW"};
constexpr int pointTypeCount = 2;
constexpr int circleDirCount = 4;

}  // namespace

TVNKPathPointMetaLine::TVNKPathPointMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miPathPoint, false)
{
}

TLDLine* TVNKPathPointMetaLine::createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int)
{
    auto* line = new TVNKPathPointMetaLine(file, TWideString(), subFile);
    if (itemKind == ikPathPointAlt) line->props.type = pptCircle;
    return line;
}

TWideString TVNKPathPointMetaLine::getMetaKeyword() const { return keywordText(kwPathPoint); }

int TVNKPathPointMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    const int decimals = getDecimalCount(forFile);
    if (!list.enumIO(load, TWideString("type"), props.type, pointTypeNames, pointTypeCount, pptUnknown)) {
        props.type = pptUnknown;
    }
    list.matrixIO(load, TWideString("posOri"), posOri, &posOri, false, decimals, true, true);
    list.doubleIO(load, TWideString("prevCPDist"), props.prevCPDist, props.prevCPDist, decimals, true, true);
    list.doubleIO(load, TWideString("nextCPDist"), props.nextCPDist, props.nextCPDist, decimals, true, true);
    list.doubleIO(load, TWideString("cirR"), props.cirR, props.cirR, decimals, true, true);
    // An unknown direction keeps the present one.
    const int dir = props.cirDir;
    if (!list.enumIO(load, TWideString("cirDir"), props.cirDir, circleDirNames, circleDirCount, dir)) {
        props.cirDir = dir;
    }
    list.doubleIO(load, TWideString("prevYRoll"), props.prevYRoll, props.prevYRoll, decimals, true, true);
    list.doubleIO(load, TWideString("nextYRoll"), props.nextYRoll, props.nextYRoll, decimals, true, true);
    if (!load) return 1;
    props.clamp();
    if (props.type == pptUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Point type unknown or not supported, meta will be ignored.");
        }
        state = lsUnusable;
    }
    return 1;
}

int TVNKPathPointMetaLine::getItemKind() const
{
    switch (props.type) {
    case pptBezier: return ikPathPoint;
    case pptCircle: return ikPathPointAlt;
    default: return ikNone;
    }
}

void TVNKPathPointMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(props.type != pptBezier ? "Path circle point meta." : "Path bezier point meta.");
}

bool TVNKPathPointMetaLine::isHotTrackable() const { return true; }
bool TVNKPathPointMetaLine::isPlaceable() const { return true; }
bool TVNKPathPointMetaLine::isFlexShapeItem() const { return true; }
int TVNKPathPointMetaLine::getHotKind() const { return hkPathPoint; }

TMatrix* TVNKPathPointMetaLine::getPosOri() { return &posOri; }

void TVNKPathPointMetaLine::setPosOri(const TMatrix& placement)
{
    posOri = placement;
    markChanged();
    notifySubFileChanged(true);
}

void TVNKPathPointMetaLine::getProps(TPathPointProps& out) const
{
    out = props;
    out.clamp();
}

void TVNKPathPointMetaLine::setProps(const TPathPointProps& values)
{
    props = values;
    props.clamp();
    markChanged();
    notifySubFileChanged(true);
}
