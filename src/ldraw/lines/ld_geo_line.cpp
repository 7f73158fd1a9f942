/*
 * Gives the geometry line classes their shared behaviour: reading a colour code and points,
 * writing them back, copying, editing and colouring them for the source window. A concrete class
 * supplies the point storage and its count, and the loops here run over that count. Reading marks
 * the line malformed first and leaves it to the caller to set the final state after success. Both
 * text writers and the source window format numbers through addCoordinate, so a value looks the
 * same wherever the decimal count is the same.
 */
#include "ldraw/lines/ld_geo_line.h"

#include <charconv>
#include <cmath>

#include "base/logger.h"
#include "base/number_word_reader.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/line_correction.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// A coordinate as the decimal it was most likely written as: the shortest text
// that reads back to the same float (1.64, not the 1.63999999 the widened
// float would show), then rounded to the target's decimal count.
void addCoordinate(TWideString& out, float value, int decimals)
{
    // The shortest text of a float is at most about 15 characters, as in -1.17549435e-38, so the
    // buffer suffices and the result needs no error check.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof(digits), value);
    double shortest = value;
    // Reading the digits as a double is what removes the float's error: 0.1f becomes "0.1" and
    // then the double 0.1, where plain widening gives 0.10000000149.
    std::from_chars(digits, written.ptr, shortest);
    out.addDouble(shortest, decimals, true, true);
}

}  // namespace

// Only the address of pointStorage is kept. The storage belongs to the derived object, whose
// members are constructed after this base, so the points must not be touched here.
TLDGeoLine::TLDGeoLine(TLDFile* file, const TWideString& text, int lineType, TLDSubFile* subFile,
                       int pointCount, int ldrawType, TVec3f* pointStorage)
    : TLDLine(file, text, lineType, subFile),
      points(pointStorage),
      pointCount(static_cast<uint8_t>(pointCount)),
      ldrawType(static_cast<uint8_t>(ldrawType))
{
}

void TLDGeoLine::writeSourceText(TSourceTextWriter& block, int) const
{
    static const char* const axisColours[3] = {"LDrawHL_vecX", "LDrawHL_vecY", "LDrawHL_vecZ"};
    const int decimals = getDecimalCount(true);
    if (!block.addText(TWideString(int(ldrawType)), "LDrawHL_lineType")) return;
    block.addSpace(1);
    if (!block.addText(TWideString(static_cast<unsigned>(colourCode)), "LDrawHL_colNr")) return;
    for (int i = 0; i < pointCount; i++) {
        // Together with the single blank in front of each coordinate this makes three blanks
        // between points and one between the numbers of a point.
        if (i > 0) block.addSpace(2);
        const float coords[3] = {points[i].x, points[i].y, points[i].z};
        for (int axis = 0; axis < 3; axis++) {
            block.addSpace(1);
            TWideString coordinate;
            addCoordinate(coordinate, coords[axis], decimals);
            if (!block.addText(coordinate, axisColours[axis])) {
                return;
            }
        }
    }
}

// The matrix and colour arguments are ignored. The cast relies on createNew returning a line of
// the same class, with room for the same number of points.
TLDLine* TLDGeoLine::duplicate(const TMatrix*, TLDrawColor*, TLDFile* toFile, TLDSubFile* toSubFile)
{
    auto* copy = static_cast<TLDGeoLine*>(createNew(getItemKind(), toFile, toSubFile, -1));
    copy->colourCode = colourCode;
    for (int i = 0; i < pointCount; i++) copy->points[i] = points[i];
    copy->texMapGeo = texMapGeo;
    if (state == lsMalformed || state == lsUnusable) {
        // What could not be read is copied as it was read.
        copy->text.assign(text.wide());
        // Returning here keeps clearText away from the copy; it would erase the raw text just
        // assigned and set the state to lsActive.
        copy->state = state;
        copy->markChanged();
        return copy;
    }
    copy->copyRepairStateFrom(*this);
    copy->clearText();
    return copy;
}

bool TLDGeoLine::hasOwnGeometry() const { return true; }

bool TLDGeoLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkPartsOnly(target, message);
}

bool TLDGeoLine::isAllowedInTexMap() const { return true; }

bool TLDGeoLine::createPropertyPanel(TEditManagerSession* session)
{
    return runPropsDlg(getItemKind(), this, session);
}

void TLDGeoLine::setFromPrimitive(const TGeomPrimitive&) {}

TWideString TLDGeoLine::getPointLabel(int index) const
{
    TWideString label("Point ");
    label.addInt(index + 1);
    return label;
}

void TLDGeoLine::setColourAndPoints(int newColourCode, const TVec3f* newPoints)
{
    colourCode = newColourCode;
    // newPoints must hold at least pointCount entries.
    for (int i = 0; i < pointCount; i++) points[i] = newPoints[i];
    clearRepairState();
    markChanged();
    // Told last, when the line is complete; a line outside a sub-file has nobody to tell.
    if (subFile) subFile->contentChanged(true, true);
}

// Compares axis by axis, not by distance. The relation is not transitive: x values 0, 0.00008 and
// 0.00016 match as neighbours, but the first and last do not. A NaN coordinate matches nothing.
bool TLDGeoLine::samePoint(const TVec3f& a, const TVec3f& b)
{
    constexpr double tolerance = 1e-4;
    return std::fabs(static_cast<double>(a.x) - b.x) < tolerance &&
           std::fabs(static_cast<double>(a.y) - b.y) < tolerance &&
           std::fabs(static_cast<double>(a.z) - b.z) < tolerance;
}

void TLDGeoLine::clearRepairState() {}

void TLDGeoLine::copyRepairStateFrom(const TLDGeoLine&) {}

bool TLDGeoLine::readColourAndPoints(const TWideString& text, TLogContext* log)
{
    // Set before reading, so a failure needs no further step. It is still lsMalformed when true is
    // returned; the calling parser must set the final state.
    state = lsMalformed;
    // Read in place: these are the most frequent lines of the library.
    TNumberWordReader reader(text);
    unsigned code = 0;
    reader.readUInt(code, 0);
    // A code above the int range turns negative here and is restored by the unsigned casts of the
    // writers: 3000000000 is held as -1294967296 and written as 3000000000 again.
    colourCode = static_cast<int>(code);
    for (int i = 0; i < pointCount; i++) {
        for (float* coordinate : {&points[i].x, &points[i].y, &points[i].z}) reader.readFloat(*coordinate, 0.0f);
    }
    // Asked once for the whole line; after a failure colourCode and the points have already been
    // overwritten and must not be relied on.
    if (reader.wellFormed()) return true;
    if (log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Malformed number \"%s\" detected, line will not be used.",
               reader.badWord().toUTF8().c_str());
    }
    return false;
}

// The points come as pointers so that a caller can pick their order or leave some out without
// copying, and type is an argument so that it may differ from ldrawType.
void TLDGeoLine::writeTypeAndPoints(TWideString& out, int type, const TVec3f* const* pts, int count,
                                    bool forFile) const
{
    const int decimals = getDecimalCount(forFile);
    out.addInt(type);
    out += L' ';
    out.addUInt(static_cast<unsigned>(colourCode));
    for (int i = 0; i < count; i++) {
        const float coords[3] = {pts[i]->x, pts[i]->y, pts[i]->z};
        for (float c : coords) {
            out += L' ';
            addCoordinate(out, c, decimals);
        }
    }
}

TWideString TLDGeoLine::pointsText(const TVec3f* const* pts, int count) const
{
    const int decimals = getDecimalCount(true);
    TWideString result;
    for (int i = 0; i < count; i++) {
        const float coords[3] = {pts[i]->x, pts[i]->y, pts[i]->z};
        for (int axis = 0; axis < 3; axis++) {
            if (i > 0 || axis > 0) result += L' ';
            addCoordinate(result, coords[axis], decimals);
        }
    }
    return result;
}

void TLDGeoLine::fixColour24(TLogContext* log)
{
    // A second call does nothing, because the code is 16 by then. The correction is also made
    // without a log; only the warning depends on it.
    if (colourCode != 24) return;
    if (log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning,
               "Type %i line is using colour #24, it will be used as if it was #16.", ldrawType);
    }
    markCorrected(false, lcColour24);
    colourCode = 16;
}
