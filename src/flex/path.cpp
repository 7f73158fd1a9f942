/*
 * Gathers a path part's meta lines into typed lists, lays a curve with skins along them, and
 * serves the resulting meshes for drawing, bounds, picking and export. prepRenderData drives the
 * work: lists, donors, layout, skin meshes, snap info, fall-back line. Queries read the lists
 * through fresh(), and the bounds, pick and region queries first ask meshesReady(), because a
 * running preparation owns the meshes. laidOut then chooses between generated meshes and the
 * generated block. The layout refers to skins and length lines by list index, so it holds only
 * while the lists keep the order prepare saw.
 */
#include "flex/path.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "base/event_hub.h"
#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "base/wide_string.h"
#include "flex/flex_end_group.h"
#include "flex/flex_handler_helpers.h"
#include "flex/path_fall_back_line.h"
#include "flex/path_point_handles.h"
#include "flex/path_snap_info.h"
#include "flex/path_vocabulary.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "flex/vnk_path_point_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "flex/vnk_point_meta_line.h"
#include "ldraw/documents/content_handler_event.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"
#include "library/ldraw_color.h"
#include "snap/snap_info_list.h"

namespace {

// The meta ids of the lists, by list index.
constexpr int pathMetaIds[] = {miPathPoint, miPathSkin, miPathCap, miPathAnchor, miPathLength};
// Taken from the array, so the reported count and the search in getMetaKindIndex stay in step when
// an id is added.
constexpr int pathMetaKindCount = static_cast<int>(std::size(pathMetaIds));
constexpr int maxAnchors = 2;


}  // namespace

TPath::~TPath() = default;

int TPath::getLevel() const { return slPath; }

bool TPath::hasGeneratedGeometry() const { return true; }

bool TPath::showsBeyondBox(const TLDRenderWalk* walk) const { return pathHandlesShown(walk, subFile); }

void TPath::getCaption(TWideString& out) const { out = TWideString("Edit this path part"); }

int TPath::getContentKind() const { return ckPath; }

int TPath::getEndGroupBase() const { return egPath; }

void TPath::startListening()
{
    if (eventHub) eventHub->subscribe(this, hubChannelContentRegen);
}

void TPath::onEvent(TEvent* event)
{
    const auto* request = dynamic_cast<const TContentHandlerEvent*>(event);
    // The channel carries requests for other handlers too, so an event counts only when it names
    // this very object.
    if (!request || request->handler != this) return;
    // The lists are stale now (their lines may be gone): the live lines tell.
    int pos = -1;
    TLDLine* line = nullptr;
    int metaId = 0;
    while (nextOwnMeta(pos, line, metaId)) {
        if (metaId != miPathPoint) continue;
        auto* point = static_cast<TVNKPathPointMetaLine*>(line);
        point->geometryDirty = true;
        point->handlesDirty = true;
    }
}

TVNKContentMetaLine* TPath::createContentMeta()
{
    auto* line = new TVNKPathContentMetaLine(subFile ? subFile->file : nullptr, TWideString(), subFile);
    line->type = getContentKind();
    line->state = lsActive;
    return line;
}

bool TPath::canUseSubFile(TLDSubFile* item, bool, TWideString* message)
{
    return allowFlexItem(item, "Template usage is not supported inside a path part.", message);
}

bool TPath::insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position, bool append,
                       TGrowArray<TLDLine*>& output, bool& refAdded)
{
    return insertFlexCap<TVNKPathCapMetaLine>(*this, item, matrix, colour, position, append, output, refAdded);
}

int TPath::getMetaKindCount() const { return pathMetaKindCount; }

// Gives the position of the id in pathMetaIds, so miPathCap gives 2; an id that is not a path's,
// such as miSpringPoint, gives -1.
int TPath::getMetaKindIndex(int metaId) const
{
    for (int i = 0; i < pathMetaKindCount; i++) {
        if (pathMetaIds[i] == metaId) return i;
    }
    return -1;
}

void TPath::clearMetaLists()
{
    points.clear();
    skins.clear();
    caps.clear();
    anchors.clear();
    lengthMetas.clear();
}

void TPath::collectMetas()
{
    // The walk starts in front of the first line, and nextOwnMeta moves pos on until it returns
    // false.
    int pos = -1;
    TLDLine* line = nullptr;
    int metaId = 0;
    while (nextOwnMeta(pos, line, metaId)) {
        switch (metaId) {
        case miPathPoint: points.add(static_cast<TVNKPathPointMetaLine*>(line)); break;
        case miPathSkin: skins.add(static_cast<TVNKPathSkinMetaLine*>(line)); break;
        case miPathAnchor: anchors.add(static_cast<TVNKPointMetaLine*>(line)); break;
        case miPathLength: lengthMetas.add(static_cast<TVNKPathLengthMetaLine*>(line)); break;
        // Whatever id is left is taken for a cap. That holds while nextOwnMeta yields only the ids
        // in pathMetaIds; a further id needs its own case, or its line would be cast to the wrong
        // class.
        default: caps.add(static_cast<TVNKPathCapMetaLine*>(line)); break;
        }
    }
}

void TPath::numberMetas()
{
    // The numbers are more than labels: getNeighbourPoints finds a point's place in the list from
    // its listIndex, so the numbering has to follow each gathering.
    numberFlexList(points);
    numberFlexList(skins);
    numberFlexList(caps);
    numberFlexList(anchors);
    numberFlexList(lengthMetas);
}

TPath& TPath::fresh() const
{
    // Gathering changes only the lists, which every reader sees the same.
    auto& self = const_cast<TPath&>(*this);
    self.refreshMetas();
    return self;
}

void TPath::checkContent(TLogFileSection* logSection, bool)
{
    refreshMetas();
    while (anchors.count > maxAnchors) {
        // The list closes up after each removal, so the surplus line is always at index 2. With
        // four anchors the third goes first, then the fourth, and the first two in line order
        // stay.
        TVNKPointMetaLine* extra = anchors[maxAnchors];
        warnAtFlexLine(logSection, extra, "Only 2 anchors are allowed, This line will be removed.");
        anchors.removeAt(maxAnchors);
        // Quietly: the list already left the line out.
        extra->setRemoved(true, false, true);
    }
    // The count is tested first, so the two elements are read only when both exist. Here the list
    // holds two anchors at most.
    if (anchors.count != maxAnchors || anchors[0]->group != anchors[1]->group) return;
    TVNKPointMetaLine* second = anchors[1];
    // The first anchor keeps its group and the second one moves. If both are at fegStart, the
    // second becomes fegEnd; if both are at fegEnd, it becomes fegStart.
    const int other = second->group == fegStart ? fegEnd : fegStart;
    warnAtFlexLine(logSection, second, "Group \"%s\" already used in preceding anchor, will correct this one to \"%s\".",
           pathEndGroupNames.displayName(second->group), pathEndGroupNames.displayName(other));
    // Loading may run on a worker thread: the line changes without telling the
    // sub-file, whose caches are built after loading anyway.
    second->group = other;
    second->markCorrected(false, lcMetaValue);
    second->markChanged();
}

void TPath::collectEndGroupLines(int end, TGrowArray<TLDLine*>& out) const
{
    // Cleared before the point check, so a path with too few points hands back an empty list and
    // not the caller's old entries.
    out.clear();
    TPath& path = fresh();
    if (path.points.count < 2) return;
    if (TVNKPointMetaLine* anchor = path.getAnchorOfGroup(end)) out.add(anchor);
    for (TVNKPathCapMetaLine* cap : path.caps) {
        if (cap->group == end) out.add(cap);
    }
    out.add(end == fegStart ? path.points[0] : path.points[path.points.count - 1]);
}

TVNKPathContentMetaLine* TPath::getContentMeta() const
{
    // The cast gives null when the sub-file's content line is of another class, so callers have to
    // test the result even when there is a sub-file.
    return subFile ? dynamic_cast<TVNKPathContentMetaLine*>(subFile->getContentMetaLine()) : nullptr;
}

bool TPath::prepare(TLogContext* log, const TDraggedLines& dragged)
{
    refreshMetas();
    // The order matters: the input is made from the refreshed lists, and the donors must be
    // prepared before the build, which reads their heights from the input.
    TPathLayoutInput input = pathLayoutInput(*this, dragged);
    prepareDonors(input, log);
    const bool made = layout.build(input);
    // The layout names its chosen constraint by index, and a negative index means none. The
    // pointer is set anew on every call, so it does not outlive the choice of an earlier layout.
    lengthMeta = layout.lengthIndex >= 0 ? lengthMetas[layout.lengthIndex] : nullptr;
    // Written whether or not the build succeeded, so the log also gets the messages of a path that
    // makes no curve.
    layout.status.writeTo(log);
    return made;
}

void TPath::prepareDonors(TPathLayoutInput& input, TLogContext* log)
{
    for (int i = 0; i < skins.count; i++) {
        TVNKPathSkinMetaLine* skin = skins[i];
        skin->donor.prepare(skin->getRefSubFile(), i + 1, log);
        // input.skins runs parallel to skins, index for index. The height is asked for only after
        // the donor was prepared, and for the orientation the skin's properties give.
        input.skins[i].donorHeight = skin->donor.height(skin->props.donOri);
    }
}

// ---- Meshes ----

bool TPath::prepRenderData(TLogFileSection* section)
{
    // Shown as the user drags its points; the save lays it out from the
    // lines as they are.
    const TDraggedLines dragged = dragPreview.take();
    // The old meshes go before the new layout is tried, so a path that no longer makes a curve
    // does not keep the skins of its former shape.
    releaseSkinMeshes();
    laidOut = prepare(section, dragged);
    if (laidOut) {
        buildSkinMeshes(section);
        // Moved in as the sub-file's list, which the preparation emptied.
        subFile->snapInfo = collectPathSnapInfo(*this, section);
    }
    // Called after a failed layout as well, since it is also what drops the line left from an
    // earlier preparation.
    buildFallBackLine(section);
    return laidOut;
}

void TPath::buildFallBackLine(TLogContext* log)
{
    if (!laidOut || !layout.leavesCurveUncovered()) {
        fallBackRenderData.reset();
        return;
    }
    if (!fallBackRenderData) fallBackRenderData = std::make_unique<TRenderData>(subFile, false, true);
    // A negative drawn length counts as zero, so the dashed line then covers the whole curve. With
    // 30 drawn of a curve of 100, it runs from 30 to 100.
    const double from = std::max(layout.fit.drawnLength, 0.0);
    // A line that could not be built is dropped, because drawing, bounds and picking take a
    // non-null pointer to mean there is something to show.
    if (!buildPathFallBackLine(layout.curve, from, layout.curve.curveLength, *fallBackRenderData, log))
        fallBackRenderData.reset();
}

// Works in three passes: start the skins that have segments, hand each segment to its skin in
// layout order, then finish the started ones. The segments of one skin need not be consecutive for
// this. The skins list must be the one the layout was built from, as segments name their skin by
// index.
void TPath::buildSkinMeshes(TLogContext* log)
{
    for (int i = 0; i < skins.count; i++) {
        const int count = layout.segmentCount(i);
        if (count > 0) skins[i]->generated.start(subFile, count, skins[i]->props, skins[i]->donor, log);
    }
    for (int index = 0; index < static_cast<int>(layout.segments.size()); index++) {
        TVNKPathSkinMetaLine* skin = skins[layout.segments[index].skin];
        skin->generated.addSegment(layout.segments, index, skin->props, skin->donor, skin->colourCode, log);
    }
    for (TVNKPathSkinMetaLine* skin : skins) {
        if (skin->generated.isStarted()) skin->generated.finish();
    }
}

void TPath::releaseSkinMeshes()
{
    refreshMetas();
    for (TVNKPathSkinMetaLine* skin : skins) skin->generated.release();
}

bool TPath::isActive() const { return laidOut; }

bool TPath::meshesReady() const { return subFile && subFile->state == sfReady; }

bool TPath::drawItems(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour)
{
    TPath& path = fresh();
    // Only the caps decide the returned value; the path's own meshes are added without affecting
    // it.
    const bool complete = drawFlexCaps(helper, path.caps, matrix, colour);
    if (fallBackRenderData) helper->addRenderData(fallBackRenderData.get(), matrix, colour);
    if (!layout.segments.empty()) {
        for (TVNKPathSkinMetaLine* skin : path.skins) {
            if (skin->generated.mesh) helper->addRenderData(skin->generated.mesh.get(), matrix, colour);
        }
    }
    if (pathHandlesShown(helper, subFile)) queueHandles(helper, matrix, colour);
    return complete;
}

void TPath::queueHandles(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour)
{
    queueFlexHandles(helper, anchors, matrix, colour);
    queueFlexHandles(helper, points, matrix, colour);
}

bool TPath::calcOwnBounds(TBoundingBox& box)
{
    // The meshes are the worker's until the part is ready; without a layout
    // the part shows its generated block.
    if (!meshesReady()) return false;
    TPath& path = fresh();
    // The handles count while the part is edited in a session of its own.
    if (subFile->session) addFlexHandleBounds(path.points, box);
    if (!laidOut) return TContentHandler::calcOwnBounds(box);
    // The caps' parts alone decide whether the box is final. The skin and fall-back meshes are
    // ready at this point, as meshesReady() was checked above.
    const bool final = addFlexCapBounds(path.caps, box);
    for (TVNKPathSkinMetaLine* skin : path.skins) {
        const TRenderData* mesh = skin->generated.mesh.get();
        if (mesh && mesh->boundingBox.valid) box.addBox(mesh->boundingBox);
    }
    if (fallBackRenderData && fallBackRenderData->boundingBox.valid) box.addBox(fallBackRenderData->boundingBox);
    return final;
}

bool TPath::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    if (!meshesReady()) return false;
    // The innermost line on the walk's stack is the reference through which the path is seen. It
    // is null when the path itself is the document being walked, and hits then go to the path's
    // own lines.
    TLDLine* parent = helper && helper->lineStack.count > 0 ? helper->lineStack[helper->lineStack.count - 1] : nullptr;
    // Called for its effect alone: the pick helpers below read the lists directly and rely on this
    // refresh.
    fresh();
    // A handle hit wins over the caps and skins, even where they lie in
    // front of it: it is kept while they are picked and restored afterwards.
    const bool handleHit = pathHandlesShown(helper, subFile) && pickHandles(ray, helper);
    const std::unique_ptr<TPickedHit> kept = handleHit ? std::make_unique<TPickedHit>(ray, *helper) : nullptr;
    bool hit = handleHit;
    if (!laidOut) {
        hit = (parent && subFile->renderData && subFile->renderData->pickFaces(ray, parent->getHotKind(), parent)) ||
              hit;
    } else {
        // The call stands left of the || so that it runs whatever was hit before. The other way
        // round, a cap hit would end the search and a skin nearer to the eye would never be tried.
        hit = pickCaps(ray, helper, parent) || hit;
        hit = pickSkins(ray, helper, parent) || hit;
        hit = pickDeadSpace(ray, parent) || hit;
    }
    if (kept) kept->restore(ray, *helper);
    return hit;
}

bool TPath::pickHandles(TPickRay& ray, TLDRenderWalk* helper)
{
    // Kept in a variable so that the anchors are tried even after a point was hit.
    const bool point = pickFlexHandles(ray, helper, points);
    return pickFlexHandles(ray, helper, anchors) || point;
}

bool TPath::pickCaps(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent)
{
    bool hit = false;
    for (TVNKPathCapMetaLine* cap : caps) {
        TLDSubFile* part = cap->getRefSubFile();
        if (!part) continue;
        // Inside a reference the hit is the reference's; in the path itself the cap's.
        if (!parent && helper) helper->enterLine(cap, false);
        // The part is picked in its own coordinates, so the ray is moved by the cap's placement
        // and put back before leaveLine sees it. Every push needs its pop, or the next cap would
        // be tested with the wrong ray.
        ray.pushTransform(cap->posOri, true);
        hit = part->pick(ray, helper) || hit;
        ray.popTransform();
        if (!parent && helper) helper->leaveLine(cap, &ray);
    }
    return hit;
}

bool TPath::pickSkins(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent)
{
    return pickFlexMeshes(ray, helper, parent, skins,
                          [](TVNKPathSkinMetaLine* skin) { return skin->generated.mesh.get(); });
}

bool TPath::pickDeadSpace(TPickRay& ray, TLDLine* parent)
{
    // The dead space exists only beside placed skins; with no segments at all the dashed line is
    // drawn but cannot be hit here.
    if (!fallBackRenderData || points.count == 0 || layout.segments.empty()) return false;
    return pickFlexStandIn(ray, *fallBackRenderData, *subFile, parent, hkPathDeadSpace);
}

bool TPath::hitTestRegion(TPickRegion& region, TLDRenderWalk* helper)
{
    if (!meshesReady()) return false;
    if (pathHandlesShown(helper, subFile)) {
        TPath& path = fresh();
        // One handle in the region is enough, so the anchors are tested only when no point lies in
        // it.
        if (flexHandlesInRegion(region, helper, path.points) || flexHandlesInRegion(region, helper, path.anchors)) {
            return true;
        }
    }
    if (!laidOut) return subFile->renderData && subFile->renderData->intersectsRegion(region);
    for (TVNKPathSkinMetaLine* skin : fresh().skins) {
        if (skin->generated.mesh && skin->generated.mesh->intersectsRegion(region)) return true;
    }
    return false;
}

void TPath::invalidateMeshes()
{
    // A preparation asked for or running owns the donors until it is done.
    if (!subFile || subFile->state == sfPrepping) return;
    refreshMetas();
    for (TVNKPathSkinMetaLine* skin : skins) skin->donor.invalidate();
    // The donors are marked first, so the preparation that follows the drop finds them stale. In
    // any other state there is no finished render data to drop, and the marks wait for the next
    // preparation.
    if (subFile->state == sfReady) subFile->dropRenderData();
}

void TPath::releaseGLData()
{
    auto release = [](TRenderData* mesh) {
        // Null is common here, for example for a skin that got no segment or a fully covered curve
        // without a fall-back line.
        if (!mesh) return;
        mesh->releaseAllBuffers();
    };
    release(fallBackRenderData.get());
    for (TVNKPathSkinMetaLine* skin : fresh().skins) {
        release(skin->generated.mesh.get());
        release(skin->donor.mesh.get());
    }
}

bool TPath::exportsShownContent() const { return true; }

void TPath::exportMesh(TDependencySink* exporter)
{
    if (!exporter) return;
    TPath& path = fresh();
    exportFlexCaps(exporter, path.caps, subFile);
    // Only an animation export passes on a line's visibility; every other export counts each skin
    // as shown.
    auto shown = [exporter](const TLDLine* line) { return exporter->animation ? line->visible != 0 : true; };
    for (TVNKPathSkinMetaLine* skin : path.skins) {
        // The mesh generation serves as the state's name, so a rebuilt mesh can be told from the
        // one exported before.
        const std::string state = std::to_string(skin->generated.generation);
        // A deformed skin has geometry of its own and exports that mesh. The other skins export
        // their donor part once with a list of placements, which spares a copy of the geometry for
        // each segment.
        if (skin->props.donPlace == spDeform) {
            TRenderData* mesh = skin->generated.mesh.get();
            if (!mesh) continue;
            exporter->addRenderData(mesh, subFile);
            exporter->addGenMeshState(skin, mesh, state, shown(skin));
            continue;
        }
        TLDSubFile* donor = skin->getRefSubFile();
        if (!donor) continue;
        if (exporter->readsDonorMeshes) donor->requestPreparation(true);
        // Dependencies are gathered only when the exporter accepts the donor, but the state below
        // is added in either case, so two skins that share a donor each get their own placements.
        if (exporter->addSubfile(donor, subFile)) donor->gatherDependencies(exporter);
        exporter->addSkinRefsState(skin, donor, state, skin->generated.placements, shown(skin));
    }
}

bool TPath::hasEndCap() const
{
    for (const TVNKPathCapMetaLine* cap : fresh().caps) {
        if (cap->group == fegEnd) return true;
    }
    return false;
}

TVNKPointMetaLine* TPath::getAnchorOfGroup(int group) const
{
    for (TVNKPointMetaLine* anchor : fresh().anchors) {
        if (anchor->group == group) return anchor;
    }
    return nullptr;
}

bool TPath::getNeighbourPoints(const TVNKPathPointMetaLine& point, TVNKPathPointMetaLine*& prev,
                               TVNKPathPointMetaLine*& next, bool& looped) const
{
    prev = next = nullptr;
    looped = false;
    if (regenRequested && !meshesReady()) return false;
    const TPath& path = fresh();
    // listIndex counts from one and its sign is ignored here, so 3 and -3 both mean index 2, while
    // 0 gives -1 and is refused. Comparing the pointer as well catches a point with an outdated
    // number or one that belongs to another path.
    const int index = std::abs(point.listIndex) - 1;
    if (index < 0 || index >= path.points.count || path.points[index] != &point) return false;
    const TVNKPathContentMetaLine* content = getContentMeta();
    looped = content && content->looped;
    const TPathNeighbours around = pathNeighbours(index, path.points.count, looped);
    // The one point of a looped path is not its own neighbour.
    if (around.prev >= 0 && around.prev != index) prev = path.points[around.prev];
    if (around.next >= 0 && around.next != index) next = path.points[around.next];
    return true;
}

bool TPath::hasMixedColours() const
{
    const TPath& path = fresh();
    for (const TVNKPathSkinMetaLine* skin : path.skins) {
        // The first skin is the yardstick. Without skins the loop body never runs, so skins[0] is
        // not touched and the answer is false.
        if (skin->colourCode != path.skins[0]->colourCode) return true;
    }
    return false;
}
