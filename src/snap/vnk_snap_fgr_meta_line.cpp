/*
 * Moves the parameters of a row of fingers between a key list, the fields of the line and a
 * properties record. Text and record both enter through readSeq, so the same width rules hold for
 * a loaded line and for an edited one. Bad values are reported through the line's state: ioParams
 * returns 1 either way, and applyProps still returns true when a width or the radius is refused.
 */
#include "snap/vnk_snap_fgr_meta_line.h"

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "snap/snap_fgr_props.h"

namespace {

constexpr double fgrDefaultRadius = 6;
constexpr double fgrDefaultWidth = 4;
constexpr int fgrDefaultFingers = 3;
constexpr int seqDecimals = 2;
constexpr int recordSeqDecimals = 0;

}  // namespace

TVNKSnapFgrMetaLine::TVNKSnapFgrMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVNKSnapScalableMetaLine(file, text, subFile, miSnapFgr)
{
}

TLDLine* TVNKSnapFgrMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKSnapFgrMetaLine(file, TWideString(), subFile);
}

int TVNKSnapFgrMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile)
{
    ioCommonParams(list, load);
    snapEnumIO(list, load, "genderOfs", genderOffset, snapGenderNames, sgCount, sgMale, false, false);
    list.boolIO(load, TWideString("center"), center, true);
    if (load) {
        // A refused width sets the state but does not end the reading: the radius is still taken
        // from the list and, if that is valid, the placement too.
        readSeq(list.getValue(TWideString("seq"), TWideString()), log);
    } else {
        list.setValue(TWideString("seq"), writeSeq(seqDecimals));
    }
    snapDoubleIO(list, load, "radius", radius, fgrDefaultRadius, snapFullPrecision, true);
    // The negated test also refuses NaN, which a plain "radius <= 0" would let through. Returning
    // here leaves the placement fields as they were.
    if (load && !(radius > 0)) {
        state = lsMalformed;
        logSnapError(log, "Radius must be >0, skipping line.");
        return 1;
    }
    placementIO(list, load, forFile);
    return 1;
}

TWideString TVNKSnapFgrMetaLine::writeSeq(int decimals) const
{
    TWideString out;
    for (double width : seq) {
        // The blank goes before every width but the first, so 4, 8, 4 gives "4 8 4" and an empty
        // row gives an empty text.
        if (!out.isEmpty()) out += L' ';
        out += snapSizeText(width, decimals);
    }
    return out;
}

void TVNKSnapFgrMetaLine::readSeq(const TWideString& text, TLogContext* log)
{
    seq.clear();
    for (const TWideString& word : snapWords(text)) {
        const double width = word.toDouble(0.0);
        if (!(width > 0)) {
            state = lsMalformed;
            logSnapError(log, "All seq parameters must be >0, skipping line.");
            // Widths read before the bad one stay: "4 0 4" leaves seq with the single width 4, so
            // seq may only be relied on when the state is not malformed.
            return;
        }
        seq.push_back(width);
    }
    if (!seq.empty()) return;
    logSnapWarning(log, "Seq parameter must at least one value, using default dummy.");
    seq.assign(fgrDefaultFingers, fgrDefaultWidth);
}

std::unique_ptr<TSnapMetaProps> TVNKSnapFgrMetaLine::createProps(bool fromLine) const
{
    auto props = std::make_unique<TSnapFgrProps>();
    fillScalableProps(*props, fromLine);
    if (!fromLine) return props;
    props->genderOffset = genderOffset;
    props->radius = radius;
    props->seq = writeSeq(recordSeqDecimals);
    props->center = center;
    return props;
}

bool TVNKSnapFgrMetaLine::applyProps(const TSnapMetaProps& props)
{
    const auto* values = dynamic_cast<const TSnapFgrProps*>(&props);
    // The base call must come before the checks below, because it sets a malformed line back to
    // active; run later, it would wipe out their verdict.
    if (!values || !TVNKSnapScalableMetaLine::applyProps(props)) return false;
    genderOffset = values->genderOffset;
    radius = values->radius;
    if (!(radius > 0)) state = lsMalformed;
    readSeq(values->seq, nullptr);
    center = values->center;
    return true;
}
