#pragma once
// What the path and spring content handlers do alike: numbering their meta
// lists, pointing the log at a line, refusing templates, turning a dropped
// part into a start cap, drawing and bounding their caps' parts, and
// showing and picking the handles of their points and anchors.
#include "base/bounding_box.h"
#include "ldraw/documents/dependency_sink.h"
#include "ldraw/documents/render_data.h"
#include "base/grow_array.h"
#include "base/matrix.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "base/vec3f.h"
#include "flex/flex_end_group.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "library/ldraw_color.h"

class TLogFileSection;
class TWideString;

// Gives each line its position in the list, the last one marked.
template <class T>
void numberFlexList(TGrowArray<T*>& list)
{
    for (int i = 0; i < list.count; i++) list[i]->setListIndex(i, i == list.count - 1);
}

// Writes the warning with the log pointed at the line.
void warnAtFlexLine(TLogFileSection* log, const TLDLine* line, const char* format, const char* a = "",
                    const char* b = "");

// Whether the item may be used in a flexible part: not a template; the
// refusal goes to out when given.
bool allowFlexItem(const TLDSubFile* item, const char* refusal, TWideString* out);

// A new start cap of the part's kind for the dropped or pasted item, in the
// colour (16 without one) and placement, placed behind the last cap when
// appended.
template <class Cap>
bool insertFlexCap(TContentHandler& handler, TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour,
                   int& position, bool append, TGrowArray<TLDLine*>& output, bool& refAdded)
{
    TLDSubFile* subFile = handler.subFile;
    if (!subFile || !item) return false;
    auto* cap = new Cap(subFile->file, TWideString(), subFile);
    cap->state = lsActive;
    cap->group = fegStart;
    if (colour) cap->colourCode = static_cast<int>(colour->code);
    if (matrix) cap->posOri = *matrix;
    cap->setRefSubFile(item);
    const int at =
        handler.insertMetaLine(position, cap, append ? TContentHandler::mimAfterLastOfKind : TContentHandler::mimAt);
    if (at < 0) return false;
    if (!append) position = at + 1;
    output.add(cap);
    refAdded = true;
    return true;
}

// Adds the caps' parts to the render walk, each in its own colour (else the
// given one); false when any could not be added.
template <class Cap>
bool drawFlexCaps(TLDRenderWalk* helper, const TGrowArray<Cap*>& caps, const TMatrix* matrix, TLDrawColor* colour)
{
    bool complete = true;
    for (Cap* cap : caps) {
        TLDSubFile* part = cap->getRefSubFile();
        if (!part) continue;
        TMatrix placement = cap->posOri;
        if (matrix) placement.setMul(cap->posOri, *matrix);
        TLDrawColor* own = cap->getColour();
        if (!helper->addSubFile(part, &placement, own ? own : colour)) complete = false;
    }
    return complete;
}

// Grows the box by the caps' placed parts; false when a box is not final yet.
template <class Cap>
bool addFlexCapBounds(const TGrowArray<Cap*>& caps, TBoundingBox& box)
{
    bool final = true;
    for (Cap* cap : caps) {
        TLDSubFile* part = cap->getRefSubFile();
        if (!part) continue;
        TBoundingBox placed;
        if (!part->calcBoundingBox(placed, cap->posOri)) final = false;
        if (placed.valid) box.addBox(placed);
    }
    return final;
}

// The nearest hit of a ray and the line path the walk recorded for it, kept
// while further lines are picked, so that a handle hit can win over what lies
// in front of it.
struct TPickedHit {
    TPickedHit(const TPickRay& ray, const TLDRenderWalk& walk);
    void restore(TPickRay& ray, TLDRenderWalk& walk) const;

    TLDLine* item;
    int kind;
    int id;
    double depth;
    TVec3f eye;
    TVec3f local;
    TVec3f world;
    bool hit;
    TGrowArray<TLDLine*> path;
};

// Queues the handles of the lines into the walk, each as a line of its own,
// so that it is hot and selected by itself.
template <class Line>
void queueFlexHandles(TLDRenderWalk* helper, const TGrowArray<Line*>& lines, const TMatrix* matrix,
                      TLDrawColor* colour)
{
    const TMatrix placement = matrix ? *matrix : TMatrix();
    for (Line* line : lines) {
        helper->enterLine(line, true);
        line->render(helper, placement, colour);
        helper->leaveLine(line, nullptr);
    }
}

// Picks the handles of the lines; whether any was hit.
template <class Line>
bool pickFlexHandles(TPickRay& ray, TLDRenderWalk* helper, const TGrowArray<Line*>& lines)
{
    bool hit = false;
    for (Line* line : lines) {
        helper->enterLine(line, false);
        hit = line->pick(ray, helper) || hit;
        helper->leaveLine(line, &ray);
    }
    return hit;
}

// Whether a handle of the lines lies in the region.
template <class Line>
bool flexHandlesInRegion(TPickRegion& region, TLDRenderWalk* helper, const TGrowArray<Line*>& lines)
{
    for (Line* line : lines) {
        if (line->hitTestRegion(region, helper, nullptr)) return true;
    }
    return false;
}

// Grows the box by the boxes of the lines' handles.
template <class Line>
void addFlexHandleBounds(const TGrowArray<Line*>& lines, TBoundingBox& box)
{
    for (Line* line : lines) {
        TBoundingBox* handles = nullptr;
        if (line->getBoundingBox(handles) && handles->valid) box.addBox(*handles);
    }
}

// Hands the export the caps' parts (with their dependencies when new) and the
// caps' states, visible as the export's frame shows them.
template <class Cap>
void exportFlexCaps(TDependencySink* exporter, const TGrowArray<Cap*>& caps, TLDSubFile* owner)
{
    for (Cap* cap : caps) {
        TLDSubFile* part = cap->getRefSubFile();
        if (!part) continue;
        if (exporter->addSubfile(part, owner)) part->gatherDependencies(exporter);
        exporter->addRefState(cap, exporter->animation ? cap->visible != 0 : true);
    }
}

// Picks the lines of a part's stand-in mesh (a path's dead space, a spring's
// place holder) as the hot kind, which has no line of its own: the hit is
// the reference into the part (parent), or without one the part's CONTENT
// line.
bool pickFlexStandIn(TPickRay& ray, TRenderData& lines, TLDSubFile& part, TLDLine* parent, int hotKind);

// Picks the meshes of the lines (meshOf(line), may be null): inside a
// reference the hit is the reference's (parent), else the line's own.
template <class Line, class MeshOf>
bool pickFlexMeshes(TPickRay& ray, TLDRenderWalk* helper, TLDLine* parent, const TGrowArray<Line*>& lines,
                    MeshOf meshOf)
{
    bool hit = false;
    for (Line* line : lines) {
        TRenderData* mesh = meshOf(line);
        if (!mesh) continue;
        if (parent) {
            hit = mesh->pickFaces(ray, parent->getHotKind(), parent) || hit;
            continue;
        }
        if (!helper) continue;
        helper->enterLine(line, false);
        hit = mesh->pickFaces(ray, line->getHotKind(), line) || hit;
        helper->leaveLine(line, &ray);
    }
    return hit;
}
