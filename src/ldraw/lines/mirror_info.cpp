/*
 * Works out where a placed part goes when a model is mirrored, and loads and writes the settings
 * that steer it. mirrorLinePlacement fetches the record of the referenced sub-file, or the
 * defaults, and hands the caller's matrix to applyMirror. That reads the mirror centre first, then
 * changes orientation, then position, then looks up a counterpart. The order matters, because both
 * changes overwrite the matrix from which the centre is computed. Results leave through the matrix
 * and counterPartOut.
 */
#include "ldraw/lines/mirror_info.h"

#include "base/ini_key_list.h"
#include "base/logger.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "library/ld_library_manager.h"

namespace {

constexpr int mirrorAxisCount = 4;
constexpr int counterPartNameCount = 3;

// Replaces the first whole word `from` by `to`; the text must hold it.
void replaceWord(TWideString& text, const TWideString& from, const TWideString& to)
{
    const int pos = text.findWord(from);
    text.del(pos, from.length());
    text.insertWithSep(to, TWideString(), pos);
}

bool isZeroVector(const TVec3d& v)
{
    return v.x == 0.0 && v.y == 0.0 && v.z == 0.0;
}

}  // namespace

TMirrorInfo::TMirrorInfo(const TVNKMirrorInfoMetaLine* meta, TLDSubFile* subFile)
{
    // The assignment copies the whole record, subFile included, so subFile has to be set after it.
    // The explicit sub-file wins, then the meta's own, else it is null.
    if (meta) *this = meta->info;
    this->subFile = subFile ? subFile : (meta ? meta->subFile : nullptr);
}

int TMirrorInfo::ioParams(TIniKeyList& list, bool load, int decimals, TLogContext* log)
{
    const TWideString flipKey("baseFlip");
    list.enumIO(load, flipKey, baseFlip, mirrorAxisNames, mirrorAxisCount, 1);
    if (load && log && logAdmits(logLevelWarning)) {
        const TWideString text = list.getValue(flipKey, TWideString());
        if (!text.isEmpty() && text.indexIn(mirrorAxisNames, mirrorAxisCount, -1, false) < 0) {
            logMsg(log, logLevelWarning, "Unknown baseFlip value, ignoring property.");
        }
    }
    ioCounterPart(list, load, log);
    list.vec3dIO(load, TWideString("posCor"), posCor, nullptr, decimals, true, true);
    list.oriIO(load, TWideString("oriCor"), oriCor, nullptr, decimals, true, true);
    list.boolIO(load, TWideString("inheritable"), inheritable, false);
    return 1;
}

void TMirrorInfo::ioCounterPart(TIniKeyList& list, bool load, TLogContext* log)
{
    const TWideString key("counterPart");
    if (!load) {
        // Always set, so that an empty text ("auto") takes the key out of the line.
        TWideString text = counterPartName;
        // A name takes precedence over the kind. counterPart is a plain int, so its range is
        // tested before it indexes the name table.
        if (text.isEmpty() && counterPart != mcpAuto && counterPart >= 0 && counterPart < counterPartNameCount) {
            text = TWideString(mirrorCorrectionNames[counterPart]);
        }
        list.setValue(key, text);
        return;
    }
    counterPartName = TWideString();
    const TWideString text = list.getValue(key, TWideString());
    if (text.isEmpty()) {
        counterPart = mcpAuto;
    } else if (text.findChar(L'.') >= 0) {
        // A file name such as a part's ".dat" name.
        counterPart = mcpStatic;
        counterPartName = text;
    } else {
        const int index = text.indexIn(mirrorCorrectionNames, counterPartNameCount, -1, true);
        // A static counterpart needs a name, so the bare word means self.
        counterPart = index == mcpAuto ? mcpAuto : mcpSelf;
        if (index < 0) {
            // Kept as the name so that the line is written back as read.
            counterPartName = text;
            if (log && logAdmits(logLevelWarning)) {
                logMsg(log, logLevelWarning, "Unknown counterPart value \"%s\", ignoring property.",
                       text.toUTF8().c_str());
            }
        }
    }
}

// The name decides: whatever the kind was, a name makes it static. Without one, mcpAuto and
// mcpSelf stay as they are.
void TMirrorInfo::syncCounterPart()
{
    if (!counterPartName.isEmpty()) {
        counterPart = mcpStatic;
    } else if (counterPart == mcpStatic) {
        counterPart = mcpSelf;
    }
}

// Null means there is nothing to swap in, as for mcpSelf, for a static counterpart without a name,
// or when no library manager exists.
TLDSubFile* TMirrorInfo::findCounterPart(TLDSubFile* referring) const
{
    if (counterPart == mcpAuto) return findCounterPartByDescription();
    if (counterPart == mcpStatic && !counterPartName.isEmpty() && libMan) {
        return libMan->getRefSubFile(counterPartName, referring, nullptr);
    }
    return nullptr;
}

TLDSubFile* TMirrorInfo::findCounterPartByDescription() const
{
    if (!subFile || !libMan) return nullptr;
    TWideString description = subFile->getDescription();
    if (description.isEmpty()) return nullptr;
    // Case is folded first so that "Left" matches too: "Wing Left" is looked up as "wing right".
    // Only the first occurrence of the word is exchanged.
    description.setCase(-1);
    const TWideString left("left");
    const TWideString right("right");
    const bool hasLeft = description.findWord(left) >= 0;
    const bool hasRight = description.findWord(right) >= 0;
    if (hasLeft == hasRight) return nullptr;   // both or neither: no side to swap
    if (hasLeft) {
        replaceWord(description, left, right);
    } else {
        replaceWord(description, right, left);
    }
    return libMan->openInventoryEntry(libMan->findByDescription(description, true));
}

// Changes the rotation of m and, when posCor is set, its translation. With baseFlip 1, axis 3 and
// an identity placement, f goes from diag(-1, 1, 1) to diag(-1, 1, -1), a half turn about Y
// instead of a reflection. With axis 1 the two flips cancel and the rotation stays as it was.
void TMirrorInfo::mirrorOrientation(TMatrix& m, int axis) const
{
    const bool corrected = !oriCor.isIdentity(true);
    if (baseFlip < 1 || baseFlip > 3) {
        // Not symmetric in itself: only the corrections apply.
        if (corrected) m.setMulOri(oriCor, m);
        if (!isZeroVector(posCor)) m.mulTranslateBA(posCor.x, posCor.y, posCor.z);
        return;
    }
    // Flip the part back across its own axis, then mirror it across the
    // request's axis: the two reflections make a proper rotation again.
    TMatrix f;
    f.setScale(baseFlip == 1 ? -1.0 : 1.0, baseFlip == 2 ? -1.0 : 1.0, baseFlip == 3 ? -1.0 : 1.0);
    if (corrected) f.setMulOri(oriCor, f);
    f.setMulOri(f, m);
    f.mulScaleAB(axis == 1 ? -1.0 : 1.0, axis == 2 ? -1.0 : 1.0, axis == 3 ? -1.0 : 1.0);
    if (isZeroVector(posCor)) {
        m.setOri(f);
        return;
    }
    // Turn about the mirror centre, so that it stays where it was.
    TVec3d before = posCor;
    before.transform(m);
    m.setOri(f);
    TVec3d after = posCor;
    after.transform(m);
    // For posCor (10, 0, 0) and the half turn about Y, before is (10, 0, 0) and after is (-10, 0,
    // 0), so a shift of (20, 0, 0) brings the centre back to x = 10.
    const TVec3d shift = before - after;
    m.mulTranslateAB(shift.x, shift.y, shift.z);
}

bool TMirrorInfo::applyMirror(const TMirrorRequest& request, TMatrix& m, TLDSubFile* referring,
                              TLDSubFile*& counterPartOut, const TVec3d* planePoint) const
{
    counterPartOut = nullptr;
    if (request.axis < 1 || request.axis > 3) return false;
    if (!request.mirrorOri && !request.mirrorPos && !request.swapPart) return false;
    TVec3d centre = posCor;
    centre.transform(m);   // the part's mirror centre in the parent's coordinates, before any change
    if (request.mirrorOri) mirrorOrientation(m, request.axis);
    if (request.mirrorPos) {
        const int i = request.axis - 1;
        const double c[3] = {centre.x, centre.y, centre.z};
        const double g = planePoint ? (i == 0 ? planePoint->x : (i == 1 ? planePoint->y : planePoint->z)) : c[i];
        // Adds 2 * (g - c) to one translation component. With the plane at x = 10 and the centre
        // at x = 30, a translation of 25 becomes 25 - 30 + (20 - 30) = -15, a move by -40 that
        // takes the centre to -10. Without planePoint g equals c, and the position stays.
        m[12 + i] = m[12 + i] - c[i] + (2.0 * g - c[i]);
    }
    if (request.swapPart) counterPartOut = findCounterPart(referring);
    return true;
}

bool TMirrorInfo::mirrorLinePlacement(TLDLine* line, const TMirrorRequest& request, TMatrix& posOri,
                                      TLDSubFile*& counterPartOut, const TVec3d* planePoint)
{
    counterPartOut = nullptr;
    if (!line || !line->canTransform(request)) return false;
    if (TLDSubFile* referenced = line->getRefSubFile()) {
        const TMirrorInfo info = referenced->getMirrorInfo(line->subFile);
        return info.applyMirror(request, posOri, line->subFile, counterPartOut, planePoint);
    }
    if (!line->getPosOri()) return false;
    // The defaults flip across X about the placement's origin; with no subFile set, the automatic
    // search finds no counterpart.
    const TMirrorInfo defaults;
    return defaults.applyMirror(request, posOri, line->subFile, counterPartOut, planePoint);
}
