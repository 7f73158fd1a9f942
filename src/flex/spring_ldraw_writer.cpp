// The generated LDraw block of a spring part, the content other LDraw
// programs show in place of the spring: comments on its length and fit, a
// file type and BFC line, the caps, and the coil as the triangles, quads,
// edge lines and conditional lines of its wire, section by section.
#include <string>

#include "base/grow_array.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "base/wide_string.h"
#include "flex/flex_end_group.h"
#include "flex/spring.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_spring_content_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/geom_primitive.h"
#include "ldraw/lines/ld_con_line.h"
#include "ldraw/lines/ld_edge_line.h"
#include "ldraw/lines/ld_geo_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_triangle_line.h"

namespace {

constexpr double springBlockMmPerLdu = 0.4;
const char* const springFileTypeLine = "0 !LDRAW_ORG Unofficial_Part";
const char* const springMeshSuffix = "_springMesh";

TWideString utf8Text(const std::string& text) { return TWideString(text, true); }

// Writes the tube's primitives in the inherited colours (16 for faces, 24 for lines).
void writeTube(TSpring& spring, const TSpringTube& tube)
{
    const TLDrawColorRef inherited;
    TGeomPrimitive primitive;
    auto write = [&spring, &primitive](TLDGeoLine* line) {
        line->setFromPrimitive(primitive);
        spring.writeLine(line);
    };
    TLDSubFile* sf = spring.subFile;
    for (const auto& t : tube.triangles) {
        primitive.initTriangle(tube.positions[t[0]], tube.positions[t[1]], tube.positions[t[2]], inherited);
        write(new TLDTriangleLine(sf->file, TWideString(), sf));
    }
    for (const auto& q : tube.quads) {
        const TVec3f corners[4] = {tube.positions[q[0]], tube.positions[q[1]], tube.positions[q[2]],
                                   tube.positions[q[3]]};
        primitive.initQuadOrConditional(TGeomPrimitive::quad, corners, inherited);
        write(new TLDQuadLine(sf->file, TWideString(), sf));
    }
    for (const auto& e : tube.edges) {
        primitive.initLine(tube.linePoints[e[0]], tube.linePoints[e[1]], inherited);
        write(new TLDEdgeLine(sf->file, TWideString(), sf));
    }
    for (const auto& c : tube.condLines) {
        const TVec3f points[4] = {tube.linePoints[c[0]], tube.linePoints[c[1]], tube.linePoints[c[2]],
                                  tube.linePoints[c[3]]};
        primitive.initQuadOrConditional(TGeomPrimitive::conditional, points, inherited);
        write(new TLDConLine(sf->file, TWideString(), sf));
    }
}

}  // namespace

void TSpring::attachGeneratedMeta(TVNKContentMetaLine* contentLine, TLogFileSection* logSection)
{
    // The preparation's own messages were the view's to give.
    prepareGeometry(nullptr);
    TContentHandler::attachGeneratedMeta(contentLine, logSection);
}

bool TSpring::writesFallBackContent() const { return true; }

void TSpring::writeFallBackHeader(bool additional)
{
    auto comment = [this](const std::string& text) { writeComment(utf8Text(text), true); };
    if (additional) {
        comment(strFormat("This is additional fall-back LDraw content for the \"%s\" SPRING configuration.",
                          getSubFileName().toUTF8().c_str()));
    } else {
        comment("This is the fall-back LDraw content for above SPRING configuration.");
    }
    comment(" Do not edit, any changes will be lost upon regeneration.");
    const double used = geometry.usedLength();
    comment(strFormat(" The spring is approx %.2f mm (%.2f), exists out of %i section(s) and uses %.2f windings.",
                      used * springBlockMmPerLdu, used, static_cast<int>(geometry.sections.size()),
                      geometry.totalWindings()));
    if (!geometry.fits()) {
        comment(strFormat(" warning: the spring does not fit in the available space of %.2f mm (%.2f) due to "
                          "configuration induced constrains.",
                          geometry.available * springBlockMmPerLdu, geometry.available));
    }
    writeEmptyLine();
    comment("Some general hints about the document.");
    writeTextLine(TWideString(springFileTypeLine));
    writeTextLine(TWideString("0 BFC CERTIFY CCW"));
    writeEmptyLine();
}

void TSpring::writeFallBackContent(TLogFileSection* logSection)
{
    refreshMetas();
    if (logSection) {
        logSection->subName = subFile->name.toUTF8();
        logSection->hasSubName = !logSection->subName.empty();
        logSection->lineNo = 0;
        if (logAdmits(logLevelProgress)) logMsg(logSection, logLevelProgress, "%s", "Generating LDraw lines for spring.");
    }
    writeFallBackHeader(false);
    TGrowArray<TLDSubFile*> donors;
    for (const TVNKSpringCapMetaLine* cap : caps) cap->collectInlinedPart(donors);
    writeCredits(donors);
    for (const int end : {static_cast<int>(fegStart), static_cast<int>(fegEnd)}) {
        bool any = false;
        for (const TVNKSpringCapMetaLine* cap : caps) {
            if (cap->group != end) continue;
            if (!any) writeComment(TWideString(end == fegStart ? "Start cap reference(s)" : "End cap reference(s)"), true);
            any = true;
            cap->writeGeneratedRefs(*this);
        }
        if (any) writeEmptyLine();
    }
    if (geometry.valid) {
        if (hasMixedColours()) {
            TWideString suffix(springMeshSuffix);
            TWideString name;
            makeSubPartName(suffix, name);
            writeComment(TWideString("Spring mesh reference"), true);
            writeRefLine(geometry.settings.wCol.code, geometry.startFrame, name);
            writeEmptyLine();
            writeSubPartHeader(suffix);
            writeFallBackHeader(true);
            writeCoil(TMatrix());
        } else {
            writeCoil(geometry.startFrame);
        }
    }
    if (!logSection) return;
    if (logAdmits(logLevelInfo)) {
        const TLDLine* line = getGeneratedLine();
        const int count = line && writePos >= 0 ? writePos - line->index : 0;
        logMsg(logSection, logLevelInfo, "Done, generated %i lines.", count);
    }
    logSection->subName.clear();
    logSection->hasSubName = false;
}

void TSpring::writeCoil(const TMatrix& frame)
{
    const TSpringContentProps& settings = geometry.settings;
    auto comment = [this](const std::string& text) { writeComment(utf8Text(text), true); };
    const double coilDia = settings.getCoilDiameter();
    const double wireDia = settings.getWireDiameter();
    comment("Spring section(s)");
    comment(strFormat(" Using a coil resolution of %i, and a wire resolution of %i.", settings.cResLD,
                      settings.wResLD));
    comment(strFormat(" Using a coil diameter of %.2f mm (%.2f), and a wire diameter of %.2f mm (%.2f).",
                      coilDia * springBlockMmPerLdu, coilDia, wireDia * springBlockMmPerLdu, wireDia));
    comment(strFormat(" Using a roll of %.2f degrees.", settings.cRoll));
    writeEmptyLine();
    TSpringTubeBuilder builder(geometry, settings.wResLD, settings.cResLD, frame);
    TSpringTube tube;
    const int last = builder.sectionCount() - 1;
    for (int i = 0; i <= last; i++) {
        tube.clear();
        builder.buildNext(tube);
        const double length = geometry.sectionLengths[i] + (i == 0 ? geometry.wireRadius : 0) +
                              (i == last ? geometry.wireRadius : 0);
        comment(strFormat(" section %i using a length of %.2f mm (%.2f) and %.2f windings.", i + 1,
                          length * springBlockMmPerLdu, length, geometry.sections[i].windingCnt));
        writeTube(*this, tube);
        writeEmptyLine();
    }
}
