/*
 * Holds the settings for laying a donor part along a path and resolves the sizes that depend on
 * the donor's height. After ioParams has read the keys, checkLoaded settles the placement type
 * first and the scale values second. The sizes form a chain: the donor size comes from the donor's
 * height, the segment size from the donor size, and the tolerance from the segment size. A
 * percentage at each stage therefore refers to the result of the stage before.
 */
#include "flex/vnk_path_skin_meta_line.h"

#include <cmath>

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "flex/path_part_rules.h"
#include "flex/path_status_text.h"
#include "flex/path_vocabulary.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"
#include "ldraw/lines/props_dlg_registry.h"

namespace {

// Segments shorter than this cannot be laid out; they are taken as fallbackSegmentSize.
constexpr double minSegmentSize = 0.5;
constexpr double fallbackSegmentSize = 2;
// A tolerance below this is none.
constexpr double minTolerance = 0.001;

// The text goes in as an argument to "%s", so a percent sign in a message is not read as a format.
void warn(TLogContext* log, const char* text)
{
    if (log && logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, "%s", text);
}

}  // namespace

TVNKPathSkinMetaLine::TVNKPathSkinMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKRefMetaLine(file, text, subFile, miPathSkin)
{
}

TLDLine* TVNKPathSkinMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKPathSkinMetaLine(file, TWideString(), subFile);
}

TWideString TVNKPathSkinMetaLine::getMetaKeyword() const { return keywordText(kwPathSkin); }

int TVNKPathSkinMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    const int decimals = getDecimalCount(forFile);
    TPathSkinProps& p = props;
    list.intIO(load, TWideString("donCol"), colourCode, colourCode);
    list.matrixIO(load, TWideString("donOri"), p.donOri, &p.donOri, true, decimals, true, true);
    ioPartName(list, load, "donPart");
    list.lengthIO(load, TWideString("donYSize"), p.donYSize, p.donYSize, decimals, true, true);
    list.enumIO(load, TWideString("donCen"), p.donCen, pathSkinCentreNames.codeNames, pathSkinCentreNames.count,
                p.donCen);
    list.lengthIO(load, TWideString("donCenYOfs"), p.donCenYOfs, p.donCenYOfs, decimals, true, true);
    list.enumIO(load, TWideString("donFinScale"), p.donFinScale, pathSkinFinalScaleNames.codeNames,
                pathSkinFinalScaleNames.count, p.donFinScale);
    // The other enum keys here pass the present value as their last argument; this one passes
    // spUnknown, the value on which checkLoaded sets the line aside.
    list.enumIO(load, TWideString("donPlace"), p.donPlace, pathSkinPlacementNames.codeNames,
                pathSkinPlacementNames.count, spUnknown);
    list.doubleIO(load, TWideString("donYAlign"), p.donYAlign, p.donYAlign, decimals, true, true);
    list.boolIO(load, TWideString("donInline"), p.donInline, p.donInline);
    list.lengthIO(load, TWideString("segSize"), p.segSize, p.segSize, decimals, true, true);
    list.lengthIO(load, TWideString("segSizeTol"), p.segSizeTol, p.segSizeTol, decimals, true, true);
    list.intIO(load, TWideString("segsCnt"), p.segsCnt, p.segsCnt);
    list.intIO(load, TWideString("segsGrp"), p.segsGrp, p.segsGrp);
    list.intIO(load, TWideString("segsMaxMerge"), p.segsMaxMerge, p.segsMaxMerge);
    list.doubleIO(load, TWideString("segsMrgAng"), p.segsMrgAng, p.segsMrgAng, decimals, true, true);
    list.doubleIO(load, TWideString("segsMrgRollAng"), p.segsMrgRollAng, p.segsMrgRollAng, decimals, true, true);
    list.enumIO(load, TWideString("segsEdgeDelKind"), p.segsEdgeDelKind, pathSkinEdgeDeleteNames.codeNames,
                pathSkinEdgeDeleteNames.count, p.segsEdgeDelKind);
    // Checked only after all keys are in, and only on loading, so writing a line neither corrects
    // nor disables it.
    if (load) checkLoaded(log);
    return 1;
}

void TVNKPathSkinMetaLine::checkLoaded(TLogContext* log)
{
    // The dynamic type is turned into the static one and the line goes on to the scale check. An
    // unknown type returns early instead: its line is unusable, and its scale values stay as read.
    if (props.donPlace == spRefsDyn) {
        props.donPlace = spRefsStat;
        warn(log, "The \"dynamic\" placement type is no longer supported, will use static placement instead.");
    } else if (props.donPlace == spUnknown) {
        warn(log, "Placement type unknown or not supported, meta will be ignored.");
        state = lsUnusable;
        return;
    }
    // A true result means nothing had to be corrected, so the warning and the correction mark are
    // both skipped.
    if (props.autoCorrect()) return;
    warn(log, "One or more scale parameters have been auto corrected.");
    markCorrected(false, lcMetaValue);
}

int TVNKPathSkinMetaLine::getItemKind() const { return ikPathSkin; }
void TVNKPathSkinMetaLine::getDescription(TWideString& out) const { out = TWideString("Path skin meta."); }
int TVNKPathSkinMetaLine::getHotKind() const { return hkPathSkin; }
bool TVNKPathSkinMetaLine::isHotTrackable() const { return true; }
bool TVNKPathSkinMetaLine::isFlexShapeItem() const { return true; }

void TVNKPathSkinMetaLine::setProps(const TPathSkinProps& values, bool quiet)
{
    props = values;
    // Quiet leaves out both the changed mark and the notice to the sub-file. The flag works the
    // other way round from mark in TVNKPathLengthMetaLine::setProps, where true asks for both.
    if (quiet) return;
    markChanged();
    notifySubFileChanged(true);
}
bool TVNKPathSkinMetaLine::isPlaceable() const { return true; }
bool TVNKPathSkinMetaLine::isModelRef() const { return false; }
bool TVNKPathSkinMetaLine::isScalable() const { return true; }
bool TVNKPathSkinMetaLine::showsInfoText() const { return true; }
bool TVNKPathSkinMetaLine::infoTextNeedsPlacement() const { return false; }
void TVNKPathSkinMetaLine::writeInfoText(TInfoLineSink& panel) { writePathSkinInfo(*this, panel); }

bool TVNKPathSkinMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkInPathPart(target, message);
}

double TVNKPathSkinMetaLine::resolveDonorSize(double donorHeight) const
{
    // A size in percent is taken of donorHeight, so 50% of a donor 8 units high gives 4; an
    // absolute size does not depend on the donor.
    return props.donYSize.getAsVal(TLength::ldu, donorHeight);
}

double TVNKPathSkinMetaLine::resolveSegmentSize(double donorHeight) const
{
    // The base is the resolved donor size and not the raw height: with a height of 8, a donYSize
    // of 50% and a segSize of 50%, the segment is 2 units long.
    const double size = props.segSize.getAsVal(TLength::ldu, resolveDonorSize(donorHeight));
    // A size that is too small jumps to the fallback and is not raised to the limit: 0.3, 0 and
    // negative sizes all become 2, while exactly 0.5 is kept.
    return size < minSegmentSize ? fallbackSegmentSize : size;
}

bool TVNKPathSkinMetaLine::resolveSegmentRange(double donorHeight, double& minSize, double& maxSize) const
{
    const double size = resolveSegmentSize(donorHeight);
    const double tolerance = props.segSizeTol.getAsVal(TLength::ldu, size);
    // Compares the magnitude, so a tiny tolerance of either sign counts as none. Both bounds are
    // set on this path as well, so a caller can use them whatever the result; false only says that
    // they are equal.
    if (std::fabs(tolerance) < minTolerance) {
        minSize = maxSize = size;
        return false;
    }
    // A segment size of 4 with a tolerance of 10% gives the range 3.6 to 4.4.
    minSize = size - tolerance;
    maxSize = size + tolerance;
    return true;
}

bool TVNKPathSkinMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}
