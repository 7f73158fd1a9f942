/*
 * Holds one admissible path length with its margin and hands both on, with a label, as a
 * TPathLengthSpec. Values read by ioParams pass through autoCorrect, and a correction is logged
 * and marked on the line. setProps stores its values as given, without that step.
 */
#include "flex/vnk_path_length_meta_line.h"


#include "base/ini_key_list.h"
#include "base/logger.h"
#include "flex/path_part_rules.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"

namespace {

// Lengths keep every digit a user may type.
constexpr int targetDecimals = 15;

}  // namespace

TVNKPathLengthMetaLine::TVNKPathLengthMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miPathLength, false)
{
}

TLDLine* TVNKPathLengthMetaLine::createNew(int, TLDFile* file, TLDSubFile* subFile, int)
{
    return new TVNKPathLengthMetaLine(file, TWideString(), subFile);
}

TWideString TVNKPathLengthMetaLine::getMetaKeyword() const { return keywordText(kwPathLength); }

int TVNKPathLengthMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext* log, bool)
{
    list.lengthIO(load, TWideString("lenTarget"), props.lenTarget, props.lenTarget, targetDecimals, true, true);
    list.lengthIO(load, TWideString("lenMargin"), props.lenMargin, props.lenMargin, targetDecimals, true, true);
    list.strIO(load, TWideString("partName"), props.partName, props.partName);
    list.strIO(load, TWideString("partDescr"), props.partDescr, props.partDescr);
    // The short circuit keeps autoCorrect from running while writing, so saving a line does not
    // alter its values.
    if (!load || autoCorrect()) return 1;
    if (log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning, "One or more length parameters have been auto corrected.");
    }
    markCorrected(false, lcMetaValue);
    return 1;
}

int TVNKPathLengthMetaLine::getItemKind() const { return ikPathLength; }
void TVNKPathLengthMetaLine::getDescription(TWideString& out) const { out = TWideString("Path length meta."); }

bool TVNKPathLengthMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkInPathPart(target, message);
}

double TVNKPathLengthMetaLine::marginLDU() const
{
    // A margin in percent is taken of the target: 5% of a target of 200 LDraw units gives 10.
    return props.lenMargin.getAsVal(TLength::ldu, props.lenTarget.getAsVal(TLength::ldu, 0));
}

// The target is settled before the margin because the margin is measured against it. A target of
// 200 with a margin of 250 units loses the margin, while 5% of 200 stays. With a target of 0, a
// percentage also comes to 0 and is kept, but a fixed margin above 0 is cleared.
bool TVNKPathLengthMetaLine::autoCorrect()
{
    bool corrected = false;
    // A target in percent would have nothing to refer to, since the conversions here give it a
    // base of 0.
    if (props.lenTarget.unit == TLength::percent) {
        props.lenTarget = TLength(TLength::ldu, 0);
        corrected = true;
    }
    if (props.lenTarget.value < 0) {
        props.lenTarget.value = 0;
        corrected = true;
    }
    if (props.lenTarget.getAsVal(TLength::ldu, 0) < marginLDU()) {
        props.lenMargin.value = 0;
        corrected = true;
    }
    return !corrected;
}

void TVNKPathLengthMetaLine::setProps(const TPathLengthProps& values, bool mark)
{
    props = values;
    // Without mark the sub-file is not notified either, so the caller has to see to any update.
    if (!mark) return;
    markChanged();
    notifySubFileChanged(true);
}

TPathLengthSpec TVNKPathLengthMetaLine::spec() const
{
    TPathLengthSpec out;
    out.lenTarget = props.lenTarget;
    out.lenMargin = props.lenMargin;
    out.label = getLabel();
    return out;
}

std::string TVNKPathLengthMetaLine::getLabel() const
{
    // The part name is added in both cases, so a target of 0 with a part reads "All lengths
    // (name.dat)".
    std::string label = props.lenTarget.value != 0
                            ? props.lenTarget.toText(targetDecimals, true, true, true).toUTF8()
                            : std::string("All lengths");
    if (!props.partName.isEmpty()) label += " (" + props.partName.toUTF8() + ")";
    return label;
}
