#include "flex/path_ldraw_writer.h"

#include <algorithm>
#include <string>

#include "base/grow_array.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "base/wide_string.h"
#include "flex/flex_end_group.h"
#include "flex/path.h"
#include "flex/path_skin_deform.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/geom_primitive.h"
#include "ldraw/lines/ld_con_line.h"
#include "ldraw/lines/ld_edge_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_triangle_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"

namespace {

constexpr int inheritedColour = 16;
// Millimetres per LDraw unit, for the length comment.
constexpr double mmPerLdu = 0.4;
// The file type of an unofficial part.
const char* const fileTypeLine = "0 !LDRAW_ORG Unofficial_Part";

TWideString text(const std::string& utf8) { return TWideString(utf8, true); }

// One reference of a segment block.
struct TBlockRef {
    int colour = inheritedColour;
    TMatrix placement;
    TWideString name;
    bool invert = false;
};

// Writes the block of one path: the main block, then a sub-part per fixed colour.
class TPathBlockWriter {
public:
    TPathBlockWriter(TPath& path, const TPathOutput& output, TLogContext* log)
        : path(path), output(output), log(log), colours(pathBlockColours(output.skins))
    {
    }

    void write()
    {
        makeSubPartNames();
        for (size_t entry = 0; entry < colours.size(); entry++) {
            writeEntry(entry);
            if (entry + 1 == colours.size()) break;
            path.writeEmptyLine();
            path.writeSubPartHeader(suffixes[entry]);
        }
    }

private:
    bool usesSubParts() const { return colours.size() > 1; }

    bool anySkinInherits() const
    {
        return std::any_of(output.skins.begin(), output.skins.end(),
                           [](const TPathSkinOutput& skin) { return skin.line->colourCode == inheritedColour; });
    }

    // Whether the skin's lines go into the block of the colour.
    bool inBlock(const TPathSkinOutput& skin, int colour) const
    {
        return !usesSubParts() || skin.line->colourCode == colour;
    }

    void makeSubPartNames()
    {
        for (size_t k = 1; k < colours.size(); k++) {
            TWideString suffix(("_subPart" + std::to_string(k)).c_str());
            TWideString name;
            path.makeSubPartName(suffix, name);
            suffixes.push_back(suffix);
            names.push_back(name);
        }
    }

    void writeEntry(size_t entry)
    {
        const int colour = colours[entry];
        writeIntroduction(entry);
        writeHints();
        writeCredits(entry, colour);
        if (entry == 0) {
            writeCaps(fegStart, "Start cap reference(s)");
            writeCaps(fegEnd, "End cap reference(s)");
        }
        if (entry > 0 || anySkinInherits() || !usesSubParts()) writeSegments(colour);
        if (entry == 0 && usesSubParts()) writeSubPartRefs();
    }

    void comment(const std::string& utf8) { path.writeComment(text(utf8), true); }

    void writeIntroduction(size_t entry)
    {
        if (entry == 0) {
            comment("This is the fall-back LDraw content for above PATH configuration.");
        } else {
            if (masterIntro.isEmpty()) {
                masterIntro = text(strFormat("This is additional fallback LDraw content for the \"%s\" PATH "
                                             "configuration.",
                                             path.getSubFileName().toUTF8().c_str()));
            }
            path.writeComment(masterIntro, true);
        }
        comment(" Do not edit, any changes will be lost upon regeneration.");
        const int count = static_cast<int>(output.segments.size());
        comment(strFormat(" The path is approx %.2f mm (%.2f) and exists out of %i segments.",
                          output.curveLength * mmPerLdu, output.curveLength, count));
        if (output.drawnLength < output.curveLength - pathFullLengthTolerance) {
            const double dead = output.curveLength - output.drawnLength;
            comment(strFormat(" warning: the path could not be filled out completely resulting in %.2f mm (%.2f) "
                              "dead space due to configuration induced constrains.",
                              dead * mmPerLdu, dead));
        }
        const int empty = static_cast<int>(std::count_if(
            output.segments.begin(), output.segments.end(),
            [this](const TPathSegment& segment) { return !output.skins[segment.skin].donorReady; }));
        if (empty > 0) {
            comment(strFormat(" warning: %i of %i segments are 'empty' please check your (path_skin) configuration.",
                              empty, count));
        }
    }

    void writeHints()
    {
        path.writeEmptyLine();
        comment("Some general hints about the document.");
        path.writeTextLine(TWideString(fileTypeLine));
        path.writeTextLine(TWideString(certified() ? "0 BFC CERTIFY CCW" : "0 BFC NOCERTIFY"));
        path.writeEmptyLine();
    }

    // Every skin that got a mesh (it has segments) has a BFC-usable one.
    bool certified() const
    {
        for (const TPathSegment& segment : output.segments) {
            if (!output.skins[segment.skin].meshCertified) return false;
        }
        return true;
    }

    void writeCredits(size_t entry, int colour)
    {
        TGrowArray<TLDSubFile*> donors;
        if (entry == 0) {
            for (const TVNKPathCapMetaLine* cap : path.caps) cap->collectInlinedPart(donors);
        }
        if (entry > 0 || anySkinInherits()) {
            for (const TPathSkinOutput& skin : output.skins) {
                if (inBlock(skin, colour)) collectCopiedDonor(skin, donors);
            }
        }
        path.writeCredits(donors);
    }

    // The donor of a skin whose content is copied into the block: a bent
    // donor with everything it uses, the donor whose references are copied.
    static void collectCopiedDonor(const TPathSkinOutput& skin, TGrowArray<TLDSubFile*>& donors)
    {
        TLDSubFile* donor = skin.line->part.subFile;
        const bool bent = skin.donorReady && donor && skin.line->props.donPlace == spDeform;
        if (!bent) donor = copiedDonor(skin);
        if (!donor) return;
        if (donors.indexOf(donor) < 0) donors.add(donor);
        if (bent) donor->collectUsedParts(donors, true, 0, false, 0, true);
    }

    // The donor when the skin's segments copy its references instead of
    // referencing it.
    static TLDSubFile* copiedDonor(const TPathSkinOutput& skin)
    {
        TLDSubFile* donor = skin.line->part.subFile;
        return skin.donorReady && skin.line->props.donInline && donor && donor->onlyReferences ? donor : nullptr;
    }

    void writeCaps(int group, const char* heading)
    {
        bool any = false;
        for (const TVNKPathCapMetaLine* cap : path.caps) {
            if (cap->group != group) continue;
            if (!any) comment(heading);
            any = true;
            cap->writeGeneratedRefs(path);
        }
        if (any) path.writeEmptyLine();
    }

    void writeSegments(int colour)
    {
        if (output.segments.empty()) return;
        comment("Segments");
        std::vector<TBlockRef> refs;
        std::vector<TGeomPrimitive> bent;
        for (size_t index = 0; index < output.segments.size(); index++) {
            const TPathSkinOutput& skin = output.skins[output.segments[index].skin];
            if (!skin.donorReady || !inBlock(skin, colour)) continue;
            if (skin.line->props.donPlace == spDeform) {
                bent.clear();
                bendDonor(skin, static_cast<int>(index), bent);
                writeBentSegment(skin, static_cast<int>(index) + 1, bent);
                continue;
            }
            refs.clear();
            collectRefs(skin, output.segments[index], refs);
            for (const TBlockRef& ref : refs) {
                if (ref.invert) path.writeTextLine(TWideString("0 BFC INVERTNEXT"));
                path.writeRefLine(ref.colour, ref.placement, ref.name);
            }
        }
    }

    // The skin's donor bent along the segment as the view bends it, its
    // inherited primitives left in the inherited colours.
    void bendDonor(const TPathSkinOutput& skin, int index, std::vector<TGeomPrimitive>& out) const
    {
        const TPathSkinProps& props = skin.line->props;
        const TPathSegment& segment = output.segments[static_cast<size_t>(index)];
        const TMatrix donor = pathDonorTransform(props, skin.donorBox, segment.length());
        const TPathDeformJob job{skin.donorMesh, donor, &props, pathDonorMirrored(skin.meshCertified, donor),
                                 nullptr};
        pathDeformDonor(
            job, output.segments, index, [&out](const TGeomPrimitive& primitive) { out.push_back(primitive); }, log);
    }

    void writeBentSegment(const TPathSkinOutput& skin, int number, const std::vector<TGeomPrimitive>& bent)
    {
        if (bent.empty()) return;
        comment(strFormat(" Segment %i, this block is (recursively) generated from \"%s\"", number,
                          skin.line->part.name.toUTF8().c_str()));
        for (const TGeomPrimitive& primitive : bent) writePrimitive(primitive);
        path.writeEmptyLine();
    }

    // A triangle as a type 3 line, a quad 4, an edge 2, a conditional line 5.
    void writePrimitive(const TGeomPrimitive& primitive)
    {
        TLDFile* file = path.subFile->file;
        TLDGeoLine* line = nullptr;
        switch (primitive.kind) {
        case TGeomPrimitive::triangle: line = new TLDTriangleLine(file, TWideString(), path.subFile); break;
        case TGeomPrimitive::quad: line = new TLDQuadLine(file, TWideString(), path.subFile); break;
        case TGeomPrimitive::edge: line = new TLDEdgeLine(file, TWideString(), path.subFile); break;
        default: line = new TLDConLine(file, TWideString(), path.subFile); break;
        }
        line->setFromPrimitive(primitive);
        path.writeLine(line);
    }

    // The references that place the skin's donor on the segment: the donor
    // itself, or its own references when it is copied.
    static void collectRefs(const TPathSkinOutput& skin, const TPathSegment& segment, std::vector<TBlockRef>& out)
    {
        const TPathSkinProps& props = skin.line->props;
        const TMatrix donor = pathDonorTransform(props, skin.donorBox, segment.length());
        const TMatrix placement = pathReferencePlacement(props, donor, segment);
        const TLDSubFile* copied = copiedDonor(skin);
        if (!copied) {
            out.push_back({inheritedColour, placement, skin.line->part.name, false});
            return;
        }
        // A mirroring matrix turns the winding by itself for every LDraw
        // reader, so only the donor's own inversions are carried over.
        const bool keepsInversions = skin.meshCertified && copied->bfcStatus != bfcNone;
        const int end = copied->getUserContentEnd(false);
        for (int i = 0; i < end; i++) {
            const auto* ref = dynamic_cast<const TLDRefLine*>(copied->getLine(i));
            if (!ref || ref->state != lsActive) continue;
            TBlockRef copy;
            copy.colour = ref->colourCode;
            copy.placement.setMul(ref->posOri, placement);
            copy.name = ref->getRefName();
            copy.invert = keepsInversions && ref->inverted;
            out.push_back(copy);
        }
    }

    // The list of the fixed colour skins and the references to their sub-parts.
    void writeSubPartRefs()
    {
        std::string list;
        bool first = true;
        for (size_t i = 0; i < output.skins.size(); i++) {
            if (output.skins[i].line->colourCode == inheritedColour) continue;
            if (!first) list += i + 1 == output.skins.size() ? " and " : ", ";
            first = false;
            list += "#" + std::to_string(i + 1);
        }
        comment("Fixed colour segments");
        comment("  Skin meta " + list + " is using a static colour.");
        comment("  To ensure correct edge colours those segments are placed in (a) subpart(s).");
        const TMatrix identity;
        for (size_t k = 1; k < colours.size(); k++) path.writeRefLine(colours[k], identity, names[k - 1]);
    }

    TPath& path;
    const TPathOutput& output;
    TLogContext* log;
    const std::vector<int> colours;
    std::vector<TWideString> suffixes;  // of the sub-parts, by colour entry from 1
    std::vector<TWideString> names;
    TWideString masterIntro;
};

}  // namespace

std::vector<int> pathBlockColours(const std::vector<TPathSkinOutput>& skins)
{
    std::vector<int> colours;
    for (const TPathSkinOutput& skin : skins) {
        if (std::find(colours.begin(), colours.end(), skin.line->colourCode) == colours.end()) {
            colours.push_back(skin.line->colourCode);
        }
    }
    const auto inherited = std::find(colours.begin(), colours.end(), inheritedColour);
    if (inherited != colours.end()) colours.erase(inherited);
    colours.insert(colours.begin(), inheritedColour);
    return colours;
}

void writePathLDraw(TPath& path, const TPathOutput& output, TLogFileSection* log)
{
    if (log) {
        log->subName = path.subFile->name.toUTF8();
        log->hasSubName = !log->subName.empty();
        log->lineNo = 0;
        if (logAdmits(logLevelProgress)) logMsg(log, logLevelProgress, "%s", "Generating LDraw lines for path.");
    }
    if (!output.skins.empty()) TPathBlockWriter(path, output, log).write();
    if (!log) return;
    if (logAdmits(logLevelInfo)) {
        const TLDLine* generated = path.getGeneratedLine();
        const int count = generated && path.writePos >= 0 ? path.writePos - generated->index : 0;
        logMsg(log, logLevelInfo, "Done, generated %i lines.", count);
    }
    log->subName.clear();
    log->hasSubName = false;
}

TPathOutput TPath::getOutput()
{
    refreshMetas();
    TPathOutput output;
    for (TVNKPathSkinMetaLine* skin : skins) {
        TPathSkinOutput out;
        out.line = skin;
        out.donorReady = skin->donor.ready();
        out.donorBox = skin->donor.box(skin->props.donOri);
        out.donorMesh = skin->donor.mesh.get();
        // The copies are culled as their donor's mesh is.
        out.meshCertified = out.donorReady && skin->donor.mesh && skin->donor.mesh->bfcUsable;
        output.skins.push_back(out);
    }
    output.segments = layout.segments;
    output.curveLength = layout.curve.curveLength;
    output.drawnLength = layout.fit.drawnLength;
    return output;
}

void TPath::attachGeneratedMeta(TVNKContentMetaLine* contentLine, TLogFileSection* logSection)
{
    // The preparation's own messages were the view's to give. A path whose
    // lines did not change since its block was written keeps the block as
    // read: saving another edit of the document leaves it alone.
    layoutFailed = !prepare(nullptr);
    if (layoutFailed && logSection) {
        layout.status.writeTo(logSection);
        if (logAdmits(logLevelWarning)) {
            logMsg(logSection, logLevelWarning, "%s",
                   "The path can not be generated, its generated LDraw lines are kept as they were.");
        }
    }
    TContentHandler::attachGeneratedMeta(contentLine, logSection);
}

bool TPath::writesFallBackContent() const
{
    // Asked while the sub-file loads too, when its CONTENT line may not be
    // replaced by a path one yet (getContentMeta would): an unconverted line
    // counts as an open path's.
    const auto* content =
        subFile ? dynamic_cast<const TVNKPathContentMetaLine*>(subFile->getLine(subFile->findFirstMeta(miContent)))
                : nullptr;
    const int needed = content && content->looped ? 1 : 2;
    return !layoutFailed && fresh().points.count >= needed;
}

void TPath::writeFallBackContent(TLogFileSection* logSection)
{
    writePathLDraw(*this, getOutput(), logSection);
}
