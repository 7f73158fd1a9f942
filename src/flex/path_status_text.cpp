/*
 * Turns a path's layout into the length, count and skin texts shown to the user. The free
 * functions at the top work on plain figures; the TPath methods collect those figures from the
 * metas and the layout and pass them on. Whatever reads the layout calls ensureLaidOut first,
 * since the path may not have been laid out yet.
 */
#include "flex/path_status_text.h"

#include <cmath>
#include <string>

#include "base/grow_array.h"
#include "base/text_helpers.h"
#include "base/wide_string.h"
#include "flex/path.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/info_line_sink.h"

namespace {

// 90 ldu thus read as 4.5 L.
constexpr double lduPerL = 20;
// The info line of a skin stands behind its own lines, indented by this less.
constexpr int infoIndentBase = 4;
// The coordinates of a placed path line are indented by one less.
constexpr int placementIndent = 4;
// One more than infoIndentBase, so " Path=" gets one space and its equals sign lines up with those
// of "Group=" and "Count=".
constexpr int skinInfoIndent = 5;

// Up to the fraction digits, the locale's decimal point, no trailing zeros.
TWideString numberText(double value, int decimals)
{
    TWideString text;
    text.addDouble(value, decimals, false, true);
    return text;
}

// The format must hold exactly one %i.
TWideString countText(const char* format, int count) { return TWideString(strFormat(format, count), true); }

}  // namespace

// A target other than 0 is returned as it stands, in its own unit and without the extras.
// Otherwise the extras are added: a scaled length of 300 with extras of 20 gives 320 ldu.
TLength pathPartLength(const TLength* chosenTarget, double scaledLength, const TPathLengthExtras& extras)
{
    if (chosenTarget && chosenTarget->value != 0) return *chosenTarget;
    return TLength(TLength::ldu, scaledLength + extras.total());
}

int pathPartCount(int placedSegments, const TPathLengthExtras& extras)
{
    // The sum is cut, not rounded: 12 segments with extras of 1.5 count as 13.
    return static_cast<int>(placedSegments + extras.total());
}

// Segment and link counts return at once and so never carry the prefix. An unknown display kind
// leaves out untouched.
void pathLengthText(TWideString& out, const TPathLengthFigures& figures, bool withPrefix, bool shortForm)
{
    const double ldu = figures.partLength.getAsVal(TLength::ldu, 0);
    TWideString text;
    switch (figures.displayKind) {
    case pldMm:
        text = numberText(figures.partLength.getAsVal(TLength::mm, 0), shortForm ? 2 : 0);
        text.append(" mm");
        break;
    case pldSegs: out = countText(shortForm ? "%i segs" : "%i segments", figures.partCount); return;
    case pldLinks: out = countText(shortForm ? "%i lnks" : "%i links", figures.partCount); return;
    case pldLdu:
        if (shortForm) {
            text = numberText(ldu, 2);
            text.append(" ldu");
        } else {
            // The long form rounds to whole units, halves away from zero: 12.5 reads 13 ldu.
            text = countText("%i ldu", static_cast<int>(std::lround(ldu)));
        }
        break;
    case pldL:
        text = numberText(ldu / lduPerL, 1);
        if (!shortForm) text.append("L");
        break;
    default: return;
    }
    out = withPrefix ? TWideString(shortForm ? "Path=" : "Length=") + text : text;
}

TPathLengthExtras TPath::getLengthExtras() const
{
    const TPath& path = fresh();
    std::vector<TPathCapSpec> specs;
    for (const TVNKPathCapMetaLine* cap : path.caps) specs.push_back({cap->group, cap->extraLen});
    const TVNKPathContentMetaLine* content = getContentMeta();
    // The display kind goes along with the cap lengths because the same extras are later added to
    // a length or to a segment count. Without a content meta it is millimetres with no correction.
    return pathLengthExtras(specs, content ? content->displayKind : pldMm, content ? content->displayLenCor : 0);
}

// The layout can still be empty afterwards, as when the path is busy or has no sub-file, so
// callers must cope with no segments.
void TPath::ensureLaidOut() const
{
    // A render preparation lays it out on a worker and is not to be raced.
    if (busy || laidOut || !layout.curve.samples.empty()) return;
    if (!subFile || subFile->state == sfPrepping) return;
    // Laying out changes only the layout, which every reader sees the same.
    const_cast<TPath*>(this)->prepare(nullptr);
}

TLength TPath::getPartLength() const
{
    // Must come before the fit is read, as laying out is what fills it.
    ensureLaidOut();
    return pathPartLength(lengthMeta ? &lengthMeta->props.lenTarget : nullptr, layout.fit.scaledLength,
                          getLengthExtras());
}

int TPath::getPartCount() const
{
    ensureLaidOut();
    return pathPartCount(static_cast<int>(layout.segments.size()), getLengthExtras());
}

void TPath::getLengthText(TWideString& out, bool withPrefix, bool shortForm) const
{
    const TVNKPathContentMetaLine* content = getContentMeta();
    TPathLengthFigures figures;
    figures.displayKind = content ? content->displayKind : pldMm;
    figures.partLength = getPartLength();
    figures.partCount = getPartCount();
    pathLengthText(out, figures, withPrefix, shortForm);
}

void TPath::addInfoLine(TInfoLineSink& panel, int indent) const
{
    TWideString text;
    getLengthText(text, true, true);
    // An indent of 5 gives one space, 4 or less gives none.
    if (indent > infoIndentBase) text = TWideString(std::string(size_t(indent - infoIndentBase), ' '), true) + text;
    panel.addLine(text);
}

// Each cap counts once and each skin once per segment it fills, while distinct counts different
// sub-files. Two caps sharing a part plus a skin of another part on 10 segments give 12 pieces and
// 2 distinct.
void TPath::countParts(int& pieces, int& distinct) const
{
    pieces = 0;
    distinct = 0;
    ensureLaidOut();
    const TPath& path = fresh();
    TGrowArray<TLDSubFile*> seen;
    auto count = [&](const TLDLine* line, int copies) {
        TLDSubFile* part = line->getRefSubFile();
        // A line without a referenced sub-file adds to neither number.
        if (!part) return;
        pieces += copies;
        if (seen.indexOf(part) >= 0) return;
        seen.add(part);
        distinct++;
    };
    for (const TVNKPathCapMetaLine* cap : path.caps) count(cap, 1);
    // Segments name their skin by its index in this list, so i serves for both. A skin without
    // segments adds no pieces, yet its part still counts as distinct.
    for (int i = 0; i < path.skins.count; i++) count(path.skins[i], layout.segmentCount(i));
}

void TPath::appendStateText(TWideString& out) const
{
    TWideString text;
    getLengthText(text, true, false);
    out += text;
}

// Null when the line is in no sub-file or that sub-file's content is not a path.
TPath* pathOfLine(const TLDLine& line)
{
    return line.subFile ? dynamic_cast<TPath*>(line.subFile->contentHandler.get()) : nullptr;
}

void writePathPlacementInfo(const TLDLine& line, const TMatrix& posOri, TInfoLineSink& panel)
{
    // Elements 12 to 14 hold the matrix's translation, the position of the line's part.
    panel.addVectorLines(placementIndent, TVec3d(posOri.m[12], posOri.m[13], posOri.m[14]));
    if (const TPath* path = pathOfLine(line)) path->addInfoLine(panel, 0);
}

void writePathSkinInfo(const TVNKPathSkinMetaLine& skin, TInfoLineSink& panel)
{
    TPath* path = pathOfLine(skin);
    if (!path) return;
    // The metas are refreshed before the layout and the lookup, so that the index is taken from
    // the current skin list.
    path->refreshMetas();
    path->ensureLaidOut();
    const int index = path->skins.indexOf(const_cast<TVNKPathSkinMetaLine*>(&skin));
    // Numbers shown start at 1; a skin not found in the list has index -1 and shows Nr=0 and
    // Count=0.
    panel.addLine(TWideString(strFormat("   Nr=%i", index + 1), true));
    panel.addLine(TWideString(strFormat("Group=%i", skin.props.segsGrp), true));
    panel.addLine(TWideString(strFormat("Count=%i", index < 0 ? 0 : path->layout.segmentCount(index)), true));
    path->addInfoLine(panel, skinInfoIndent);
}
