/*
 * Turns the spring's meta lines into a coil and serves drawing, picking, bounds, export and texts
 * from it. The lines are gathered into lists, checkContent cuts and corrects them after loading,
 * and prepRenderData shapes the geometry and then builds either one mesh per section or a straight
 * placeholder line. The section meshes hang on the section lines themselves, so releasing, drawing
 * and picking all walk the sections list. Readers go by two flags: prepared says that the spring
 * had its two points, geometry.valid that a coil came out of them. The lists must be refreshed
 * before they are read, which fresh() does for the const queries.
 */
#include "flex/spring.h"

#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "flex/flex_end_group.h"
#include "flex/flex_handler_helpers.h"
#include "flex/path_point_handles.h"
#include "flex/path_vocabulary.h"
#include "flex/spring_part_rules.h"
#include "flex/spring_section_mesh.h"
#include "flex/vnk_point_meta_line.h"
#include "flex/vnk_spring_cap_meta_line.h"
#include "flex/vnk_spring_content_meta_line.h"
#include "flex/vnk_spring_section_meta_line.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"
#include "library/ldraw_color.h"

namespace {

// The meta ids of the lists, by list index.
constexpr int springMetaIds[] = {miSpringPoint, miSpringSection, miSpringCap, miSpringAnchor};
constexpr int springMetaKindCount = static_cast<int>(std::size(springMetaIds));
// In LDraw, colour 16 stands for the colour of the referencing line, so a wire with this code has
// no colour of its own.
constexpr int springInheritedColour = 16;
// One LDraw unit is 0.4 mm, so a used length of 100 units reads as 40 mm.
constexpr double springStateMmPerLdu = 0.4;
// The used length to a millionth of a millimetre, trailing zeros trimmed.
constexpr int springStateDecimals = 6;

// What makes one shape of a section's coil: the wire and coil settings, the
// section's share and windings and the placement of every point. In an
// animated export, frames with the same key share one mesh; a spring that
// moves or stretches gets a mesh for each shape it takes.
std::string sectionStateKey(const TSpringContentProps& settings, const TVNKSpringSectionMetaLine& section,
                            const TGrowArray<TVNKPointMetaLine*>& points)
{
    constexpr int lengthDecimals = 15;
    const auto lengthText = [](const TLength& length) { return length.toText(lengthDecimals, true, true, true).toUTF8(); };
    std::ostringstream key;
    // With max_digits10 a double survives the way into text, so two placements that differ only in
    // their last bits still get different keys.
    key.precision(std::numeric_limits<double>::max_digits10);
    key << settings.wCol.code << ' ' << settings.wRes << ' ' << lengthText(settings.wDia) << ' ' << settings.cRes << ' '
        << lengthText(settings.cDia) << ' ' << settings.cRoll << ' ' << section.props.proportion << ' '
        << section.props.windingCnt;
    for (const TVNKPointMetaLine* point : points) {
        for (const double number : point->posOri.m) key << ' ' << number;
    }
    return key.str();
}

// Keeps at most the limit of lines in the list; the others are removed.
void dropSurplus(TGrowArray<TVNKPointMetaLine*>& list, int limit, TLogFileSection* log, const char* message)
{
    // Removing at the limit moves the next line into the same index. Of four points the third
    // goes, then the fourth, and the first two in line order stay.
    while (list.count > limit) {
        TVNKPointMetaLine* extra = list[limit];
        warnAtFlexLine(log, extra, message);
        list.removeAt(limit);
        // Quietly: the list already left the line out.
        extra->setRemoved(true, false, true);
    }
}

// The second of two lines of one group takes the other group.
void separateGroups(TGrowArray<TVNKPointMetaLine*>& list, TLogFileSection* log, const char* message)
{
    // Acts only on a list of exactly two, so the surplus has to be dropped before. Two start
    // points become a start and an end point; the first one is never changed.
    if (list.count != 2 || list[0]->group != list[1]->group) return;
    TVNKPointMetaLine* second = list[1];
    const int other = second->group == fegStart ? fegEnd : fegStart;
    warnAtFlexLine(log, second, message, pathEndGroupNames.displayName(second->group), pathEndGroupNames.displayName(other));
    // Loading may run on a worker thread: the line changes without telling the
    // sub-file, whose caches are built after loading anyway.
    second->group = other;
    second->markCorrected(false, lcMetaValue);
    second->markChanged();
}

// Frees the buffers but keeps the mesh object, so the section or the placeholder still owns it
// afterwards. Null is accepted, as a section may have no mesh.
void releaseSpringMesh(TRenderData* mesh)
{
    if (!mesh) return;
    mesh->releaseAllBuffers();
}

// Elements 12 to 14 of the matrix hold the translation; it is narrowed to float for the mesh
// vertices.
TVec3f springPointPosition(const TMatrix& m)
{
    return {static_cast<float>(m.m[12]), static_cast<float>(m.m[13]), static_cast<float>(m.m[14])};
}

}  // namespace

// Defined here because the header only forward declares TRenderData, and destroying the unique_ptr
// to it needs the complete type.
TSpring::~TSpring() = default;

int TSpring::getLevel() const { return slSpring; }

bool TSpring::hasGeneratedGeometry() const { return true; }

bool TSpring::showsBeyondBox(const TLDRenderWalk* walk) const { return pathHandlesShown(walk, subFile); }

void TSpring::getCaption(TWideString& out) const { out = TWideString("Edit this spring part"); }

int TSpring::getContentKind() const { return ckSpring; }

int TSpring::getEndGroupBase() const { return egSpring; }

TVNKContentMetaLine* TSpring::createContentMeta()
{
    auto* line = new TVNKSpringContentMetaLine(subFile ? subFile->file : nullptr, TWideString(), subFile);
    line->type = getContentKind();
    line->state = lsActive;
    return line;
}

bool TSpring::canUseSubFile(TLDSubFile* item, bool, TWideString* message)
{
    return allowFlexItem(item, "Template usage is not supported inside a spring part.", message);
}

bool TSpring::insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                         TGrowArray<TLDLine*>& output, bool& refAdded)
{
    return insertFlexCap<TVNKSpringCapMetaLine>(*this, item, matrix, colour, position, append, output, refAdded);
}

int TSpring::getMetaKindCount() const { return springMetaKindCount; }

// The index follows the order of springMetaIds; -1 means that the meta belongs to none of the
// spring's lists.
int TSpring::getMetaKindIndex(int metaId) const
{
    for (int i = 0; i < springMetaKindCount; i++) {
        if (springMetaIds[i] == metaId) return i;
    }
    return -1;
}

void TSpring::clearMetaLists()
{
    points.clear();
    sections.clear();
    caps.clear();
    anchors.clear();
}

// Only appends, so the lists must be empty on entry or lines would be listed twice.
void TSpring::collectMetas()
{
    int pos = -1;
    TLDLine* line = nullptr;
    int metaId = 0;
    while (nextOwnMeta(pos, line, metaId)) {
        switch (metaId) {
        case miSpringPoint: points.add(static_cast<TVNKPointMetaLine*>(line)); break;
        case miSpringSection: sections.add(static_cast<TVNKSpringSectionMetaLine*>(line)); break;
        case miSpringAnchor: anchors.add(static_cast<TVNKPointMetaLine*>(line)); break;
        // Takes every id without a case of its own as a cap. A new id in springMetaIds needs its
        // own case, or its line would be cast to the wrong class here.
        default: caps.add(static_cast<TVNKSpringCapMetaLine*>(line)); break;
        }
    }
}

void TSpring::numberMetas()
{
    numberFlexList(points);
    numberFlexList(sections);
    numberFlexList(caps);
    numberFlexList(anchors);
}

TSpring& TSpring::fresh() const
{
    // Gathering changes only the lists, which every reader sees the same.
    auto& self = const_cast<TSpring&>(*this);
    self.refreshMetas();
    return self;
}

// Looks for another line of the same kind and group. The first one found flips the placed line's
// group and ends the search: with a start point held, a pasted start point becomes an end point. A
// line whose group is still free stays as it is.
void TSpring::fitPlacedLine(TLDLine* line)
{
    const int metaId = line->getMetaId();
    if (metaId != miSpringPoint && metaId != miSpringAnchor) return;
    auto* placed = static_cast<TVNKPointMetaLine*>(line);
    const TSpring& spring = fresh();
    const TGrowArray<TVNKPointMetaLine*>& held = metaId == miSpringPoint ? spring.points : spring.anchors;
    for (int i = 0; i < held.count; i++) {
        if (held[i] == placed || held[i]->group != placed->group) continue;
        // Not in the sub-file yet: the change is told when the line goes in.
        placed->group = placed->group == fegStart ? fegEnd : fegStart;
        placed->markChanged();
        return;
    }
}

// The order matters: separateGroups looks only at pairs. Of three points in the groups start,
// start, end, the third is removed first and the second then becomes the end point.
void TSpring::checkContent(TLogFileSection* logSection, bool)
{
    refreshMetas();
    dropSurplus(points, springMaxPoints, logSection, "Only 2 points are allowed, This line will be removed.");
    dropSurplus(anchors, springMaxAnchors, logSection, "Only 2 anchors are allowed, This line will be removed.");
    separateGroups(points, logSection, "Group \"%s\" already used in preceding point, will correct this one to \"%s\".");
    separateGroups(anchors, logSection,
                   "Group \"%s\" already used in preceding anchor, will correct this one to \"%s\".");
}

TVNKPointMetaLine* TSpring::pointOfEnd(int end) const
{
    // Two points: the first is the end point when its group says so.
    const TSpring& spring = fresh();
    if (spring.points.count < springMaxPoints) return nullptr;
    const bool swapped = spring.points[0]->group == fegEnd;
    // Reads only the first point's group, so the two ends never give the same line, even if the
    // groups should coincide. With an end point listed first, asking for the end gives index 0 and
    // asking for the start gives index 1.
    return spring.points[(end == fegEnd) != swapped ? 1 : 0];
}

void TSpring::collectEndGroupLines(int end, TGrowArray<TLDLine*>& out) const
{
    out.clear();
    TSpring& spring = fresh();
    if (spring.points.count < springMaxPoints) return;
    for (TVNKPointMetaLine* anchor : spring.anchors) {
        if (anchor->group != end) continue;
        out.add(anchor);
        // Just the first anchor of the end is taken, while the loops below take every cap and
        // point of the group.
        break;
    }
    for (TVNKSpringCapMetaLine* cap : spring.caps) {
        if (cap->group == end) out.add(cap);
    }
    for (TVNKPointMetaLine* point : spring.points) {
        if (point->group == end) out.add(point);
    }
}

TVNKSpringContentMetaLine* TSpring::getContentMeta() const
{
    // The cast also gives null when the CONTENT line is of another class, so callers must check
    // the result.
    return subFile ? dynamic_cast<TVNKSpringContentMetaLine*>(subFile->getContentMetaLine()) : nullptr;
}

TSpringContentProps TSpring::getSettings() const
{
    const TVNKSpringContentMetaLine* content = getContentMeta();
    return content ? content->props : TSpringContentProps();
}

// A false result does not mean that nothing was written: the fall-back rule and the quality are
// already stored when the settings turn out unchanged. Only a missing CONTENT line leaves
// everything as it was.
bool TSpring::setContentParams(int addFallBack, int quality, const TSpringContentProps& props)
{
    TVNKSpringContentMetaLine* content = getContentMeta();
    if (!content) return false;
    content->addFallBack = addFallBack;
    content->markChanged();
    content->quality = quality;
    content->markChanged();
    TSpringContentProps fixed = props;
    // Corrected on a copy before the comparison, so out-of-range input that ends up as the values
    // already held does not count as a change.
    fixed.fixValues();
    if (!content->props.assign(fixed)) return false;
    content->props.wCol.resolve();
    content->markChanged();
    // The coil is shaped anew, and the next save writes its block anew.
    content->notifySubFileChanged(true);
    return true;
}

// True means only that both points were there. The coil may still have failed, which callers read
// from geometry.valid.
bool TSpring::prepareGeometry(TLogContext* log, const TDraggedLines& dragged)
{
    refreshMetas();
    if (points.count < springMaxPoints) {
        geometry.setTooFewPoints(log);
        prepared = false;
        return false;
    }
    std::vector<TSpringSectionProps> values;
    // Copied in list order, so that section i of the geometry belongs to sections[i] when the
    // meshes are handed out.
    for (const TVNKSpringSectionMetaLine* section : sections) values.push_back(section->props);
    // Neither end can be null here, because the count was checked above.
    const TVNKPointMetaLine* start = pointOfEnd(fegStart);
    const TVNKPointMetaLine* end = pointOfEnd(fegEnd);
    geometry.compute(getSettings(), dragged.placed(start, start->posOri), dragged.placed(end, end->posOri), values,
                     log);
    prepared = true;
    return true;
}

void TSpring::ensurePrepared() const
{
    // A render preparation shapes it on a worker and is not to be raced.
    if (busy || prepared) return;
    if (!subFile || subFile->state == sfPrepping) return;
    // Shaping changes only the geometry, which every reader sees the same.
    const_cast<TSpring*>(this)->prepareGeometry(nullptr);
}

// ---- Meshes ----

bool TSpring::prepRenderData(TLogFileSection* section)
{
    // Shown as the user drags its ends; the save shapes it from the lines as
    // they are.
    const TDraggedLines dragged = dragPreview.take();
    // The old meshes go first: if the preparation fails or a section gets no new mesh, no outdated
    // shape stays visible.
    releaseSectionMeshes();
    if (!prepareGeometry(section, dragged)) {
        placeholder.reset();
        return false;
    }
    if (geometry.valid) {
        placeholder.reset();
        buildSectionMeshes(section);
    } else {
        // The result is still true without a coil, since the straight line then stands for the
        // spring.
        buildPlaceholder(section);
    }
    return true;
}

// On any failure the placeholder is reset to null, so the other methods need to test only the
// pointer.
void TSpring::buildPlaceholder(TLogContext* log)
{
    if (!placeholder) placeholder = std::make_unique<TRenderData>(subFile, false, true);
    TLDrawColorRef colour(placeholderColour);
    colour.resolve();
    const TVec3f line[2] = {springPointPosition(points[0]->posOri), springPointPosition(points[1]->posOri)};
    if (!placeholder->beginRawData(0, 0, 1, 0, false, log) || !placeholder->isBuilding()) {
        placeholder.reset();
        return;
    }
    placeholder->addLine(line, colour, false);
    if (!placeholder->finalize()) placeholder.reset();
}

void TSpring::buildSectionMeshes(TLogContext* log)
{
    const TSpringContentProps& settings = geometry.settings;
    TLDrawColorRef colour = settings.wCol;
    colour.resolve();
    TSpringTubeBuilder builder(geometry, settings.wRes, settings.cRes, geometry.startFrame);
    TSpringTube tube;
    // The builder works its way along the coil, one section per buildNext call, so the loop must
    // go in order and skip no index. It stops at the shorter of the two counts, which keeps
    // sections[i] in range.
    for (int i = 0; i < builder.sectionCount() && i < sections.count; i++) {
        const std::array<int, 6> counts = builder.countsOf(i);
        // One tube serves all sections; without clearing it, a section would also carry the rings
        // of those before it.
        tube.clear();
        builder.buildNext(tube);
        auto mesh = std::make_unique<TRenderData>(subFile, true, true);
        // The line takes ownership only of a mesh that was filled. Otherwise its mesh stays null,
        // which every reader checks for.
        if (fillSpringSectionMesh(*mesh, tube, counts, colour, log)) sections[i]->mesh = std::move(mesh);
    }
}

void TSpring::releaseSectionMeshes()
{
    refreshMetas();
    for (TVNKSpringSectionMetaLine* section : sections) section->mesh.reset();
}

bool TSpring::isActive() const { return prepared; }

bool TSpring::meshesReady() const { return subFile && subFile->state == sfReady; }

TLDrawColor* TSpring::getFixedColour() const
{
    // Without a ready part or a valid coil there is no wire to colour, hence null.
    if (!meshesReady() || !prepared || !geometry.valid) return nullptr;
    TLDrawColorRef wire = getSettings().wCol;
    // Resolves the local copy; the reference in the CONTENT line stays untouched.
    wire.resolve();
    return wire.color;
}

bool TSpring::drawItems(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour)
{
    TSpring& spring = fresh();
    // The result comes from the caps alone, as the spring's own meshes are either there or left
    // out.
    const bool complete = drawFlexCaps(helper, spring.caps, matrix, colour);
    if (placeholder) helper->addRenderData(placeholder.get(), matrix, colour);
    if (geometry.valid) {
        for (TVNKSpringSectionMetaLine* section : spring.sections) {
            if (section->mesh) helper->addRenderData(section->mesh.get(), matrix, colour);
        }
    }
    if (pathHandlesShown(helper, subFile)) {
        queueFlexHandles(helper, spring.anchors, matrix, colour);
        queueFlexHandles(helper, spring.points, matrix, colour);
    }
    return complete;
}

bool TSpring::calcOwnBounds(TBoundingBox& box)
{
    // The meshes are the worker's until the part is ready; without a
    // preparation the part shows its generated block.
    if (!meshesReady()) return false;
    TSpring& spring = fresh();
    // The points' crosses count while the part is edited in a session of its own.
    if (subFile->session) addFlexHandleBounds(spring.points, box);
    // Not prepared means no section meshes and no placeholder to measure, so the base class
    // answers for the generated block.
    if (!prepared) return TContentHandler::calcOwnBounds(box);
    const bool final = addFlexCapBounds(spring.caps, box);
    for (TVNKSpringSectionMetaLine* section : spring.sections) {
        if (section->mesh && section->mesh->boundingBox.valid) box.addBox(section->mesh->boundingBox);
    }
    if (placeholder && placeholder->boundingBox.valid) box.addBox(placeholder->boundingBox);
    return final;
}

bool TSpring::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    if (!meshesReady()) return false;
    // The innermost line of the walk is the reference through which the spring is seen. It is null
    // without a helper or with an empty stack.
    TLDLine* parent = helper && helper->lineStack.count > 0 ? helper->lineStack[helper->lineStack.count - 1] : nullptr;
    TSpring& spring = fresh();
    // A point's cross wins over the coil, even where the coil lies in front of it.
    bool handleHit = false;
    if (pathHandlesShown(helper, subFile)) {
        handleHit = pickFlexHandles(ray, helper, spring.points);
        // The call stands before the || on purpose: the other way round, a hit on a point would
        // skip the anchors, and a nearer anchor could not win.
        handleHit = pickFlexHandles(ray, helper, spring.anchors) || handleHit;
    }
    // The coil and placeholder tests below run on the same ray and may replace its hit, so a
    // handle hit is saved here and put back after them.
    const std::unique_ptr<TPickedHit> kept = handleHit ? std::make_unique<TPickedHit>(ray, *helper) : nullptr;
    const bool coilHit = pickCoil(ray, helper, parent);
    const bool placeholderHit = pickPlaceholder(ray, parent);
    if (kept) kept->restore(ray, *helper);
    return handleHit || coilHit || placeholderHit;
}

bool TSpring::pickCoil(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent)
{
    // Before a preparation the generated block can be hit only through a reference; without a
    // parent line the result is false.
    if (!prepared) return parent && subFile->renderData && subFile->renderData->pickFaces(ray, parent->getHotKind(), parent);
    return pickFlexMeshes(ray, helper, parent, sections,
                          [](TVNKSpringSectionMetaLine* section) { return section->mesh.get(); });
}

bool TSpring::pickPlaceholder(TPickRay& ray, TLDLine* parent)
{
    if (!placeholder || points.count == 0) return false;
    return pickFlexStandIn(ray, *placeholder, *subFile, parent, hkSpringPlaceHolder);
}

bool TSpring::hitTestRegion(TPickRegion& region, TLDRenderWalk* helper)
{
    if (!meshesReady()) return false;
    if (pathHandlesShown(helper, subFile)) {
        TSpring& spring = fresh();
        // Here any hit is enough, so the search may stop at the first one, unlike in pick, which
        // has to find the nearest.
        if (flexHandlesInRegion(region, helper, spring.points) || flexHandlesInRegion(region, helper, spring.anchors)) {
            return true;
        }
    }
    // Without a preparation only the generated block can be tested, and it may not exist yet.
    if (!prepared) return subFile->renderData && subFile->renderData->intersectsRegion(region);
    if (placeholder && placeholder->intersectsRegion(region)) return true;
    for (TVNKSpringSectionMetaLine* section : fresh().sections) {
        if (section->mesh && section->mesh->intersectsRegion(region)) return true;
    }
    return false;
}

void TSpring::releaseGLData()
{
    releaseSpringMesh(placeholder.get());
    for (TVNKSpringSectionMetaLine* section : fresh().sections) releaseSpringMesh(section->mesh.get());
}

bool TSpring::exportsShownContent() const { return true; }

void TSpring::exportMesh(TDependencySink* exporter)
{
    if (!exporter) return;
    TSpring& spring = fresh();
    // The caps go out before the check for a coil, so a spring that could not be shaped still
    // exports them.
    exportFlexCaps(exporter, spring.caps, subFile);
    // The straight line of a spring without a coil is an edge line, which
    // the exports leave out.
    if (!geometry.valid) return;
    const TSpringContentProps settings = getSettings();
    for (TVNKSpringSectionMetaLine* section : spring.sections) {
        TRenderData* mesh = section->mesh.get();
        if (!mesh) continue;
        exporter->addRenderData(mesh, subFile);
        // The section's visibility counts only in an animated export; otherwise the state is
        // passed as shown.
        exporter->addGenMeshState(section, mesh, sectionStateKey(settings, *section, spring.points),
                                  exporter->animation ? section->visible != 0 : true);
    }
}

bool TSpring::hasMixedColours() const
{
    const TSpring& spring = fresh();
    const TSpringContentProps settings = getSettings();
    // A wire of code 4 gives true even without caps. With code 16 it takes at least one cap and
    // sepMesh set.
    return settings.wCol.code != springInheritedColour || (spring.caps.count > 0 && settings.sepMesh);
}

void TSpring::appendStateText(TWideString& out) const
{
    // The text may be asked for before the first render preparation, when the geometry would not
    // yet hold a length.
    ensurePrepared();
    out += TWideString("Spring length=");
    out += TWideString(geometry.usedLength() * springStateMmPerLdu, springStateDecimals, true, true);
    out += TWideString(" mm");
}

void TSpring::getCapCounts(int& capCount, int& distinct) const
{
    const TSpring& spring = fresh();
    capCount = spring.caps.count;
    distinct = 0;
    TGrowArray<TLDSubFile*> seen;
    for (const TVNKSpringCapMetaLine* cap : spring.caps) {
        TLDSubFile* part = cap->getRefSubFile();
        // An unresolved cap counts in capCount but not in distinct: two caps of one part and one
        // unresolved cap give 3 and 1.
        if (!part) continue;
        bool known = false;
        for (const TLDSubFile* other : seen) known = known || other == part;
        if (known) continue;
        seen.add(part);
        distinct++;
    }
}
