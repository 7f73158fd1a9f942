// The render helper's passes: opaque and textured faces bucket by bucket,
// markers, lines that draw themselves, edges and conditional lines, sorted
// transparent faces and selection boxes. Every GL switch goes through the
// render manager's state shadow; buffers are bound once per bucket.
#include <GL/glew.h>

#include <cstdint>

#include "app/theme/gui_theme.h"
#include "base/logger.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/hot_int_obj.h"
#include "edit/item_group.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "ldraw/lines/hot_kind.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"
#include "library/alt_ren_obj.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "render/con_line_gs_program.h"
#include "render/con_line_vs_program.h"
#include "render/gl_texture.h"
#include "render/gl_work_throttle.h"
#include "render/render_manager.h"
#include "snap/snap_info_list.h"

namespace {

// The faces' polygon offset, off while lines are drawn. Lines take none, but
// llvmpipe draws multisampled lines as triangles and builds its triangle
// setup code per offset, anew in every run: with the offset off, the lines
// share the code of the clears, and every start builds one piece less.
class TPolygonOffsetOff {
public:
    // The destructor switches the offset on without looking at the earlier state, so this guard
    // fits only where the offset was on before, as it is within drawPasses.
    TPolygonOffsetOff() { glDisable(GL_POLYGON_OFFSET_FILL); }
    ~TPolygonOffsetOff() { glEnable(GL_POLYGON_OFFSET_FILL); }
    // A copy that ended first would switch the offset back on while lines are still being drawn.
    TPolygonOffsetOff(const TPolygonOffsetOff&) = delete;
    TPolygonOffsetOff& operator=(const TPolygonOffsetOff&) = delete;
};

constexpr float highlightLineWidth = 2.5f;
constexpr double selectionBoxScale = 1.05;
// Both values are compared with conLineMethod and must agree with what it holds. With any other
// value the conditional lines are drawn as plain lines without a program.
constexpr int passConLineVS = 1;
constexpr int passConLineGS = 2;
// The extra attributes of the vertex-shader method read the slots after the drawn one.
constexpr int conLineAttributeSlots = 4;
// The grey of colour 16 when no colour record is at hand.
constexpr float fallbackGrey[4] = {0.5f, 0.5f, 0.5f, 1.0f};

// While a buffer is bound, GL takes the pointer argument as a byte offset into it: element 6 of
// four-byte indices becomes 24. The cast comes before the product, so the multiplication is done
// in pointer width.
const void* bufferOffset(uint32_t elements, size_t elementSize)
{
    return reinterpret_cast<const void*>(static_cast<uintptr_t>(elements) * elementSize);
}

void setThemeColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

// The colour record a group is drawn with: its own, else the instance's.
const TLDrawColor* resolvedColour(const TRenderGroup* group, const TRenderItem* item, const TLDrawColor* top)
{
    // The result can still be null when neither the group, the instance nor the top supplies a
    // colour; applyColour then uses the grey.
    if (group->colour.color) return group->colour.color;
    return item->colour ? item->colour : top;
}

void applyColour(const TLDrawColor* colour, bool edge, bool withAlpha)
{
    if (colour) {
        colour->applyGL(edge, withAlpha);
    } else {
        glColor4fv(fallbackGrey);
    }
}

bool isTransparentGroupColour(const TLDrawColor* colour) { return colour && colour->mainRGBA[3] < 1.0f; }

// The indices one instance of the mesh draws from a bucket list, about.
int64_t indicesOf(const TRenderData* mesh, int list)
{
    // Widening comes before the multiplication, so large meshes do not overflow an int. A mesh of
    // 100 triangles and 50 quads counts 300 + 200 = 500. The face lists do not split by texture: a
    // mesh in both counts its whole face total in each, which is enough for an estimate.
    switch (list) {
    case blEdges: return int64_t(mesh->edgeCount) * 2;
    case blCondLines: return int64_t(mesh->condLineCount) * 2;
    default: return int64_t(mesh->triangleCount) * 3 + int64_t(mesh->quadCount) * 4;
    }
}

// Points the fixed-function arrays at the mesh's face data.
void bindFaceData(const TRenderData* mesh, bool textured, bool useVBO)
{
    // Each pointer call captures the array buffer bound at that moment, so every bind must come
    // directly before its own pointer call.
    if (mesh->positionBuffer != 0) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh->positionBuffer);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, mesh->normalBuffer);
        glNormalPointer(GL_FLOAT, 0, nullptr);
        if (textured && mesh->texCoordBuffer != 0) {
            glBindBuffer(GL_ARRAY_BUFFER, mesh->texCoordBuffer);
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->faceIndexBuffer);
        return;
    }
    // With a buffer still bound, the client addresses below would be read as offsets into it.
    if (useVBO) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    glVertexPointer(3, GL_FLOAT, 0, mesh->positions.items);
    glNormalPointer(GL_FLOAT, 0, mesh->normals.items);
    if (textured) glTexCoordPointer(2, GL_FLOAT, 0, mesh->texCoords.items);
}

void drawFaceRange(const TRenderData* mesh, const TRenderGroup* group, TGLWorkThrottle& throttle)
{
    // The throttle is asked before every draw call and told its index count; when it refuses, the
    // range is simply left out.
    if (!throttle.beforeDraw(group->indexCount)) return;
    const GLenum mode = group->kind == rgQuads ? GL_QUADS : GL_TRIANGLES;
    // This must make the same choice as bindFaceData: an offset when the mesh has buffers, an
    // address in client memory otherwise.
    const void* indices = mesh->positionBuffer != 0 ? bufferOffset(group->firstIndex, sizeof(uint32_t))
                                                    : mesh->faceIndices.items + group->firstIndex;
    glDrawElements(mode, static_cast<GLsizei>(group->indexCount), GL_UNSIGNED_INT, indices);
}

// The vertex attribute pointer of the vertex-shader method.
void attributePointer(bool core, int index, const void* pointer)
{
    // A negative index means the program has no such active attribute, so there is nothing to
    // point at.
    if (index < 0) return;
    if (core) {
        glVertexAttribPointer(static_cast<GLuint>(index), 3, GL_FLOAT, GL_FALSE, 0, pointer);
    } else {
        glVertexAttribPointerARB(static_cast<GLuint>(index), 3, GL_FLOAT, GL_FALSE, 0, pointer);
    }
}

void bindLineData(const TRenderData* mesh, bool useVBO, const TConLineVSProgram* program)
{
    // Client vertices take precedence over the buffer. drawLineGroups chooses its index source by
    // lineDrawIndices, so the mesh must keep its client vertices and client indices set or unset
    // together.
    const bool buffered = mesh->lineDrawVertices == nullptr && mesh->lineVertexBuffer != 0;
    const TVec3f* base = nullptr;
    if (buffered) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh->lineVertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->lineIndexBuffer);
    } else {
        if (useVBO) {
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        base = mesh->lineDrawVertices;
    }
    glVertexPointer(3, GL_FLOAT, 0, base);
    if (!program) return;
    const int attributes[conLineAttributeSlots] = {program->inPnt1, program->inPnt2, program->inCtrl1,
                                                   program->inCtrl2};
    // All arrays are tightly packed and read the same data, each one vertex further on. Drawing
    // vertex 10 thus hands the program vertices 11 to 14 as its two end points and two control
    // points, so the data must reach four vertices past the highest index drawn.
    for (int slot = 0; slot < conLineAttributeSlots; slot++) {
        const void* pointer = buffered ? bufferOffset(uint32_t(slot + 1), sizeof(TVec3f))
                                       : static_cast<const void*>(base + slot + 1);
        attributePointer(program->useCore, attributes[slot], pointer);
    }
}

}  // namespace

TLDrawColor* TLDSubFileRenderHelper::topColour() const
{
    if (overrideColour) return overrideColour;
    // Outside a session's view (a part bin cell, the part being inserted)
    // what takes the top colour shows in the colour the next part gets.
    if ((!sessionView || snapInfoPickMode) && editMan && editMan->workColor) return editMan->workColor;
    // The record's place in the table moves while workers add colours: only
    // the manager reads it, under its colour lock.
    return libMan ? libMan->getInheritedColor() : nullptr;
}

void TLDSubFileRenderHelper::updateStamps()
{
    TEditManagerSession* current = session();
    // The value -2 stands for having no selection to follow, either outside a session view or
    // without a session.
    selectionStamp = sessionView && current ? current->selection.stamp : -2;
}

int TLDSubFileRenderHelper::updateHiddenMark()
{
    TEditManagerSession* current = (sessionView || hiddenLineAware) ? session() : nullptr;
    hiddenMark = current ? current->hiddenItems.hiddenStamp() : -2;
    return hiddenMark;
}

void TLDSubFileRenderHelper::findHotLine(THotIntObj* hot)
{
    // Everything is cleared first, because the early returns below must leave no hot line from the
    // previous frame.
    hotLine = nullptr;
    hotIsPart = false;
    hotGroup = nullptr;
    hotSnapPath = nullptr;
    TEditManagerSession* current = session();
    // A hot object that is not the session's current one is ignored, so a view does not light up
    // for a pointer that has moved on.
    if (!hot || !(sessionView || snapInfoPickMode) || !current || current->hotIntObj != hot || !hotTrackingAllowed) {
        return;
    }
    hotLine = hot->getTargetLine();
    if (!hotLine) return;
    if (hot->getKind() == hkSnapMeta) hotSnapPath = hot->getPath();
    TLDSubFile* referred = nullptr;
    // Both conditions are needed. The sub-file handed back through the argument is not used here,
    // only the answer whether the line refers to a part.
    hotIsPart = hot->tracks(hotLine) && hotLine->refersToPart(referred);
    // A group of another grouping layer does not make its members hot.
    hotGroup = current->currentGroupOf(hotLine);
}

bool TLDSubFileRenderHelper::isHotLine(const TLDLine* line) const
{
    if (!line || !hotLine) return false;
    if (line == hotLine) return true;
    // Without a hot group nothing but the hot line itself matches, so two ungrouped lines are not
    // taken for members of one group.
    return hotGroup && line->group() == hotGroup && line->groupingStamp() == hotLine->groupingStamp();
}

int TLDSubFileRenderHelper::highlightOf(const TRenderItem* item, bool markerOrCustom) const
{
    // Inside another view's frame the whole content is drawn hot, whatever is selected or pointed
    // at. Edges join in only when the selection is shown by edges; otherwise selectionBoxPass
    // draws the box.
    if (parentHelper && (markerOrCustom || (selectionTracking && selectionByEdges))) return hlHot;
    if (!markerOrCustom && (!selectionTracking || !selectionByEdges)) return hlNone;
    // This is the answer for whatever turns out not to be hot, so hot takes precedence over
    // selected in each case below.
    const int byOwner = isSelected(item->ownerLine) ? hlSelected : hlNone;
    if (!hotLine) return byOwner;
    // A snap figure is hot alone, in the instance of its part the pointer is
    // over: the hot path passes the line that reaches it.
    if (markerOrCustom && hotSnapPath && item->currentLine == hotLine) {
        return hotSnapPath->indexOf(item->ownerLine) >= 0 ? hlHot : byOwner;
    }
    // With a part under the pointer the comparison uses currentLine instead of ownerLine, and
    // members of the hot line's group stay unlit.
    if (hotIsPart) return item->currentLine == hotLine ? hlHot : byOwner;
    return isHotLine(item->ownerLine) ? hlHot : byOwner;
}

// ---- render ----

bool TLDSubFileRenderHelper::render(THotIntObj* hot, TLDSubFileRenderHelper* nested,
                                    TLDSubFileRenderHelper* parent)
{
    // Stored on every call, including null, so a helper once drawn nested does not stay hot when
    // it is later drawn on its own.
    parentHelper = parent;
    // A work part object replaces the whole collection and its passes, and needs only the view
    // matrix loaded.
    if (workPartObject) {
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(viewMatrix.m);
        // A preview inside an edit view's frame is drawn hot, as its content would be.
        workPartObject->drawGL(parent ? hlHot : hlNone, false, hot, true);
        return true;
    }
    if (!subFile) {
        logOutOfSync("TLDSubFileRenderHelper::render()");
        return true;
    }
    const bool complete = prepareFrame(hot);
    if (renMan) drawPasses(hot, nested, parent);
    return complete;
}

bool TLDSubFileRenderHelper::prepareFrame(THotIntObj* hot)
{
    findHotLine(hot);
    TLDrawColor* colour = topColour();
    const int libChanges = libMan ? libMan->changeCount.load() : 0;
    // A finished or changed library item may alter what can be collected. After an incomplete
    // collection libChangeSeen is -1, so any count from 0 upwards triggers this again next frame.
    if (libChanges > libChangeSeen) {
        libChangeSeen = libChanges;
        collectDirty = true;
    } else if (colour != lastColour) {
        collectDirty = true;
    }
    updateStamps();
    // Every frame: a later stamping of the same hidden lines takes a new
    // value, and the walks of this frame (snap figures, picks) must match it.
    updateHiddenMark();
    if (collectDirty) {
        // The passes resolve inherited colours through lastColour, so it must be the very colour
        // the collection was sorted with. Otherwise a group could be queued as opaque and then
        // skipped as transparent.
        lastColour = colour;
        updateRenderFlags();
        TEditManagerSession* current = session();
        groupingStamp = groupSelection && current ? current->getGroupingStamp() : -2;
        const bool complete = collect(colour);
        // An incomplete collection stays dirty, so it is repeated each frame until everything is
        // ready, and the caller learns through the result that another frame is needed.
        collectDirty = !complete;
        if (!complete) libChangeSeen = -1;
    }
    // This comes after collecting, so that matrices, depths and visibility are worked out for the
    // instances now queued.
    if (itemsDirty) updateItems();
    return !collectDirty;
}

int64_t TLDSubFileRenderHelper::expectedIndices() const
{
    int64_t total = 0;
    for (int list = 0; list < bucketListCount; list++) {
        // Only the first bucketCount entries belong to this collection; the list may hold more
        // from a larger one before. Ten instances of a mesh with 500 indices add 5000. Transparent
        // instances are not counted.
        for (int b = 0; b < bucketCount[list]; b++) {
            const TRenderBucket* bucket = buckets[list][b];
            const TRenderData* mesh = bucket->renderData;
            total += int64_t(bucket->items.count) * indicesOf(mesh, list);
        }
    }
    return total;
}

void TLDSubFileRenderHelper::drawPasses(THotIntObj* hot, TLDSubFileRenderHelper* nested,
                                        TLDSubFileRenderHelper* parent)
{
    // A bin's cell is small: its triangles are binned into few tiles, and its
    // frame goes without the fences of a view's.
    if (!parent && !binCell) renMan->workThrottle.beginFrame(expectedIndices());
    glEnable(GL_POLYGON_OFFSET_FILL);
    glMatrixMode(GL_MODELVIEW);
    if (multisampling && !parent) glEnable(GL_MULTISAMPLE);
    // Opaque faces come first so that the depth buffer is filled before lines and transparent
    // faces are tested against it.
    if (bucketCount[blOpaque] > 0) facePass(false);
    if (bucketCount[blTextured] > 0) facePass(true);
    if (markers.count > 0) markerPass();
    if (customItems.count > 0) customItemPass(hot);
    if (edgesOn) {
        // The guard ends with this block, so the offset is on again before the nested helper and
        // the transparent faces are drawn.
        const TPolygonOffsetOff linesTakeNoOffset;
        glLineWidth(1.0f);
        renMan->setStipple(false);
        renMan->setVertexArray(true);
        renMan->setNormalArray(false);
        renMan->setColorArray(false);
        renMan->setTwoSided(false);
        renMan->setLighting(false);
        // Line smoothing puts the coverage into alpha, which has an effect only with blending on.
        renMan->setBlend(lineSmoothing);
        if (lineSmoothing) glEnable(GL_LINE_SMOOTH);
        if (bucketCount[blEdges] > 0) linePass(false);
        if (conEdgesOn && bucketCount[blCondLines] > 0) linePass(true);
        if (lineSmoothing) glDisable(GL_LINE_SMOOTH);
        glLineWidth(1.0f);
    }
    if (nested) {
        // Passing this helper as parent makes the nested one leave out its transparent pass, the
        // multisampling switches and the throttle's frame, all of which stay with the outer call.
        // It ends with the polygon offset off, hence the enabling that follows.
        nested->render(hot, nullptr, this);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // The nested helper's transparent instances are sorted with ours.
        transOrderDirty = true;
    }
    // F11 draws the snap info items of the parts over them.
    if (!snapInfoPickMode && editMan && editMan->showSnapInfo && bucketCount[blEdges] > 0 && !parent) snapInfoPass();
    // A nested helper is reason enough to run the pass, since its transparent instances are not in
    // our own list and the count alone would miss them.
    if (alphaTransparency && !parent && (transparentItems.count > 0 || nested)) transparentPass(nested);
    // The winding goes back to counter-clockwise, as the last instance drawn may have been a
    // mirrored one.
    setMirrored(false);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (useVBO) {
        // Later code that passes client memory would otherwise have its addresses read as offsets
        // into the last buffer bound.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    if (renMan->curMaterial != 0) renMan->applyMaterial(0);
    // With a parent the pass runs even without hot lines, because it also draws the box around the
    // parent's sub-file.
    if (selectionTracking && !selectionByEdges && (hotLines.count > 0 || parent)) selectionBoxPass(parent);
    if (multisampling && !parent) glDisable(GL_MULTISAMPLE);
    if (!parent) renMan->workThrottle.endFrame();
}

// ---- faces ----

void TLDSubFileRenderHelper::setMirrored(bool mirrored)
{
    // A mirroring placement turns every winding around: what faces the
    // viewer is then wound clockwise.
    if (mirrored == frontFaceMirrored) return;
    // The flag shadows the GL state to save calls. That works only as long as the front face is
    // changed nowhere else during the passes.
    frontFaceMirrored = mirrored;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
}

void TLDSubFileRenderHelper::bindGroupTexture(const TRenderGroup* group, const TLDrawColor* colour)
{
    TGLTexture* texture = group->projection ? group->projection->texture.get() : nullptr;
    if (!texture) return;
    if (texture != boundTexture) {
        // When binding fails, boundTexture stays as it was, so the next group with this texture
        // tries again. The scale is read only after a successful bind.
        if (!texture->bind(true)) return;
        boundTexture = texture;
        scaleTextureCoords(texture->uScale, texture->vScale);
    }
    if (texture->hasAlpha) return;
    // Where the clamped image ends the surface shows its own colour.
    float border[4] = {fallbackGrey[0], fallbackGrey[1], fallbackGrey[2], fallbackGrey[3]};
    if (colour) {
        for (int i = 0; i < 4; i++) border[i] = colour->mainRGBA[i];
    }
    // The border colour belongs to the bound texture and not to the draw call. It is set for every
    // group, even when the texture stays the same, since two groups may share an image but differ
    // in colour.
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
}

void TLDSubFileRenderHelper::scaleTextureCoords(float across, float down)
{
    // A driver without non-power-of-two sizes has the image in a corner of a
    // larger texture. The meshes keep the coordinates of the image itself,
    // which the exports write beside it, and are scaled to that corner here.
    const bool scaled = across != 1.0f || down != 1.0f;
    // Unscaled coordinates still need a reset when the previous texture was scaled. After a scale
    // of 0.5 by 0.75, a call with 1 and 1 loads the identity again; a second such call returns
    // here.
    if (!scaled && !textureCoordsScaled) return;
    glMatrixMode(GL_TEXTURE);
    // Starting from the identity keeps the scales of successive textures from multiplying.
    glLoadIdentity();
    if (scaled) glScalef(across, down, 1.0f);
    // The passes load world matrices without choosing a matrix mode, so modelview must be current
    // again on return.
    glMatrixMode(GL_MODELVIEW);
    textureCoordsScaled = scaled;
}

void TLDSubFileRenderHelper::drawFaceGroups(TRenderItem* item, bool textured, bool transparentOnly)
{
    const TRenderData* mesh = item->renderData;
    // Textured and untextured groups form separate runs, so one call draws only one sort and the
    // texture state need not change within it.
    const int run = textured ? rrTextured : rrUntextured;
    const int first = mesh->runStart(run);
    const int end = first + mesh->runLength(run);
    for (int g = first; g < end; g++) {
        const TRenderGroup* group = mesh->group(g);
        const TLDrawColor* colour = resolvedColour(group, item, lastColour);
        // The decision falls per group. Take an unstippled instance in a colour of alpha 0.5: with
        // alpha transparency on, its inherited groups are skipped by the opaque pass and drawn by
        // the transparent one. With it off, the opaque pass draws them stippled.
        const bool transparent = isTransparentGroupColour(colour);
        if (transparentOnly) {
            if (!transparent) continue;
        } else if (transparent && !item->stippled && alphaTransparency) {
            // Drawn by the transparent pass.
            continue;
        } else if (!item->stippled) {
            // Screen-door transparency: the stipple pattern lets what lies behind show.
            renMan->setStipple(transparent);
        }
        if (textured) bindGroupTexture(group, colour);
        // Alpha is handed over only for transparent groups.
        applyColour(colour, false, transparent);
        drawFaceRange(mesh, group, renMan->workThrottle);
    }
}

void TLDSubFileRenderHelper::facePass(bool textured)
{
    renMan->setVertexArray(true);
    renMan->setNormalArray(true);
    renMan->setColorArray(false);
    renMan->setLighting(libMan ? libMan->useLighting : true);
    if (textured) {
        renMan->setTexCoordArray(true);
        renMan->setTexture2D(true);
        // Decal mode lays the image over the surface colour according to the image's alpha, so the
        // part's colour shows through transparent texels.
        renMan->setTexEnvMode(GL_DECAL);
        // Other drawing may have bound a texture since the last pass, so the first group must bind
        // its own.
        boundTexture = nullptr;
    }
    const bool useBFC = libMan ? libMan->useBFC : true;
    const int list = textured ? blTextured : blOpaque;
    const TGLWorkThrottle& throttle = renMan->workThrottle;
    // Once the throttle has given way, no further bucket or instance is started, which saves their
    // matrix and state changes too.
    for (int b = 0; b < bucketCount[list] && !throttle.gaveWay(); b++) {
        const TRenderBucket* bucket = buckets[list][b];
        TRenderData* mesh = bucket->renderData;
        bool bound = false;
        for (TRenderItem* item : bucket->items) {
            if (throttle.gaveWay()) break;
            if (!item->visible) continue;
            glLoadMatrixd(item->worldMatrix.m);
            setMirrored(item->worldMatrix.oriDeterminant() < 0.0);
            // Buffers are made on first use, and before bindFaceData, which looks at
            // positionBuffer to choose between buffers and client arrays.
            if (mesh->faceGLState == glsNone) mesh->uploadBuffers();
            // Textured meshes may bind textures between instances.
            if (!bound || textured) {
                bindFaceData(mesh, textured, useVBO);
                // Back faces may be culled only when the library allows it and the winding of this
                // mesh can be relied on; otherwise both sides are drawn.
                renMan->setTwoSided(!(useBFC && mesh->bfcUsable));
                bound = true;
            }
            // A stippled instance keeps the pattern for all its groups. When neither branch
            // applies, drawFaceGroups sets the pattern group by group.
            if (item->stippled) {
                renMan->setStipple(true);
            } else if (alphaTransparency) {
                renMan->setStipple(false);
            }
            drawFaceGroups(item, textured, false);
        }
    }
    renMan->setStipple(false);
    if (textured) {
        // The texture matrix would otherwise carry the last texture's scale into whatever is
        // textured next.
        scaleTextureCoords(1.0f, 1.0f);
        renMan->setTexCoordArray(false);
        renMan->setTexture2D(false);
        renMan->setTexEnvMode(GL_MODULATE);
    }
}

void TLDSubFileRenderHelper::transparentPass(TLDSubFileRenderHelper* nested)
{
    // Sorting waits until here because the nested helper's instances get their depths only when it
    // is rendered.
    if (transOrderDirty) sortTransparentItems(nested);
    renMan->setLighting(libMan ? libMan->useLighting : true);
    renMan->setStipple(false);
    renMan->setVertexArray(true);
    renMan->setNormalArray(true);
    renMan->setBlend(true);
    const bool twoSidedTrans = libMan && libMan->doTwoSidedTrans && alphaTransparency;
    // Two-sided transparency rules out culling, so that back faces can be seen through the front
    // ones.
    const bool cullAllowed = (libMan ? libMan->useBFC : true) && !twoSidedTrans;
    boundTexture = nullptr;
    // Blending depends on what is already drawn, so instances are taken in depth order and not by
    // mesh. The price is that the mesh data is bound anew for each instance.
    for (int i = 0; i < transOrder.count() && !renMan->workThrottle.gaveWay(); i++) {
        TRenderItem* item = transOrder.item(i);
        if (!item->visible) continue;
        TRenderData* mesh = item->renderData;
        glLoadMatrixd(item->worldMatrix.m);
        setMirrored(item->worldMatrix.oriDeterminant() < 0.0);
        if (mesh->faceGLState == glsNone) mesh->uploadBuffers();
        renMan->setTwoSided(!(cullAllowed && mesh->bfcUsable));
        if (transHaveTextures && mesh->runLength(rrTextured) > 0) {
            renMan->setTexCoordArray(true);
            renMan->setTexture2D(true);
            renMan->setTexEnvMode(GL_DECAL);
            bindFaceData(mesh, true, useVBO);
            // The last argument limits the call to transparent groups; the mesh's opaque groups
            // were already drawn by facePass.
            drawFaceGroups(item, true, true);
            renMan->setTexCoordArray(false);
            renMan->setTexture2D(false);
        }
        bindFaceData(mesh, false, useVBO);
        drawFaceGroups(item, false, true);
    }
    scaleTextureCoords(1.0f, 1.0f);
    renMan->setTexture2D(false);
    renMan->setTexEnvMode(GL_MODULATE);
    renMan->setBlend(false);
}

// ---- markers and lines that draw themselves ----

void TLDSubFileRenderHelper::markerPass()
{
    const TPolygonOffsetOff linesTakeNoOffset;
    const TGuiColors& colours = currentGuiColors();
    renMan->setStipple(false);
    renMan->setVertexArray(false);
    renMan->setNormalArray(false);
    renMan->setColorArray(false);
    renMan->setTwoSided(false);
    renMan->setLighting(false);
    for (TRenderItem* item : markers) {
        if (!item->visible) continue;
        glLoadMatrixd(item->worldMatrix.m);
        // Markers take part in highlighting even when the selection is shown by boxes, which is
        // what the second argument asks for.
        const int highlight = highlightOf(item, true);
        const TVec4f& colour = highlight == hlHot        ? colours.editor_partHot
                               : highlight == hlSelected ? colours.editor_partSel
                                                         : item->marker->colour;
        item->marker->drawGL(colour);
    }
}

void TLDSubFileRenderHelper::customItemPass(THotIntObj* hot)
{
    // The client arrays are switched off so that objects drawing themselves do not start with
    // pointers left over from the last mesh.
    renMan->setStipple(false);
    renMan->setVertexArray(false);
    renMan->setNormalArray(false);
    renMan->setColorArray(false);
    for (TRenderItem* item : customItems) {
        if (!item->visible) continue;
        glLoadMatrixd(item->worldMatrix.m);
        item->customObject->drawGL(highlightOf(item, true), hotTrackingAllowed, hot, true);
    }
}

// ---- edges and conditional lines ----

void TLDSubFileRenderHelper::drawLineGroups(TRenderItem* item, bool conditional, int highlight)
{
    const TRenderData* mesh = item->renderData;
    const int run = conditional ? rrCondLines : rrEdges;
    const int first = mesh->runStart(run);
    const int end = first + mesh->runLength(run);
    // The geometry shader method needs four indices per line, the two ends and two control points,
    // while plain lines need two. The mode must fit the index data prepared for the mesh.
    const GLenum mode = conditional && conLineMethod == passConLineGS ? GL_LINES_ADJACENCY : GL_LINES;
    const bool staticEdges = libMan && libMan->useStaticEdgeCol;
    // A highlighted instance has one colour for all its groups, so it is set once here and the
    // loop leaves it alone.
    if (highlight != hlNone) {
        const TGuiColors& colours = currentGuiColors();
        setThemeColour(highlight == hlHot ? colours.editor_partHot : colours.editor_partSel);
        glLineWidth(highlightLineWidth);
    }
    for (int g = first; g < end; g++) {
        const TRenderGroup* group = mesh->group(g);
        if (highlight == hlNone) {
            // The fixed edge colour replaces the colour of conditional lines and of groups marked
            // as edge colour. Lines with a colour of their own keep it.
            if (staticEdges && (conditional || group->edgeColour)) {
                const TVec4f& c = libMan->staticEdgeCol;
                setThemeColour(c);
            } else {
                applyColour(resolvedColour(group, item, lastColour), group->edgeColour, false);
            }
        }
        // glFirst counts indices, not bytes: with buffers, a group starting at index 12 is read
        // from byte 48.
        const void* indices = mesh->lineDrawIndices ? static_cast<const void*>(mesh->lineDrawIndices + group->glFirst)
                                                    : bufferOffset(uint32_t(group->glFirst), sizeof(uint32_t));
        if (!renMan->workThrottle.beforeDraw(group->glCount)) break;
        glDrawElements(mode, group->glCount, GL_UNSIGNED_INT, indices);
    }
    // The width must go back at once, as the next instance in the bucket may not be highlighted.
    if (highlight != hlNone) glLineWidth(1.0f);
}

void TLDSubFileRenderHelper::linePass(bool conditional)
{
    TConLineVSProgram* vsProgram = nullptr;
    // If the program is not ready, vsProgram stays null and the lines are drawn without any test
    // for visibility.
    if (conditional && conLineMethod == passConLineVS && renMan->conLineVSProgramReady) {
        vsProgram = renMan->conLineVSProgram.get();
        vsProgram->use();
    } else if (conditional && conLineMethod == passConLineGS) {
        // Without its program the four-point data cannot be drawn as lines.
        if (!renMan->conLineGSProgramReady) return;
        renMan->conLineGSProgram->use();
    }
    const int list = conditional ? blCondLines : blEdges;
    const TGLWorkThrottle& throttle = renMan->workThrottle;
    for (int b = 0; b < bucketCount[list] && !throttle.gaveWay(); b++) {
        const TRenderBucket* bucket = buckets[list][b];
        TRenderData* mesh = bucket->renderData;
        // Line data is prepared on first use. A mesh whose preparation failed is passed over from
        // then on and not tried again in each frame.
        if (mesh->lineGLState == glsNone) mesh->prepareLineGLData(true);
        if (mesh->lineGLState == glsFailed) continue;
        bool bound = false;
        for (TRenderItem* item : bucket->items) {
            if (throttle.gaveWay()) break;
            // The highlight is worked out before the visibility test because a hot or selected
            // instance keeps its edges beyond the edge cut-off.
            const int highlight = highlightOf(item, false);
            if (!item->visible || (highlight == hlNone && !item->edgesVisible)) continue;
            glLoadMatrixd(item->worldMatrix.m);
            if (!bound) {
                // Binding waits for the first instance that is really drawn, so a bucket with
                // nothing to show costs no buffer switches. The bound data then serves the whole
                // bucket.
                bindLineData(mesh, useVBO, vsProgram);
                bound = true;
            }
            drawLineGroups(item, conditional, highlight);
        }
    }
    if (vsProgram) vsProgram->unuse();
    if (conditional && conLineMethod == passConLineGS) renMan->conLineGSProgram->unuse();
}

// ---- snap info overlay ----

void TLDSubFileRenderHelper::snapInfoPass()
{
    glLineWidth(highlightLineWidth);
    renMan->setStipple(false);
    renMan->setLighting(false);
    renMan->setBlend(false);
    renMan->setTwoSided(true);
    renMan->setVertexArray(false);
    renMan->setNormalArray(false);
    // Buffers left from the line pass are unbound before the snap items draw themselves.
    if (useVBO) {
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    // The edge buckets serve as the list of meshes and their instances, so the snap list is looked
    // up once per mesh. A part without edges has no bucket here and shows no snap items.
    for (int b = 0; b < bucketCount[blEdges]; b++) {
        const TRenderBucket* bucket = buckets[blEdges][b];
        const TSnapInfoList* snaps = bucket->renderData ? TSnapInfoList::of(bucket->renderData->owner) : nullptr;
        if (!snaps || snaps->itemCount() == 0) continue;
        for (const TRenderItem* item : bucket->items) {
            if (!item->visible) continue;
            glLoadMatrixd(item->worldMatrix.m);
            snaps->drawGL();
        }
    }
    glLineWidth(1.0f);
}

// ---- selection boxes ----

void TLDSubFileRenderHelper::selectionBoxPass(TLDSubFileRenderHelper* parent)
{
    const TGuiColors& colours = currentGuiColors();
    glLineWidth(highlightLineWidth);
    renMan->setStipple(false);
    renMan->setLighting(false);
    renMan->setBlend(false);
    renMan->setWireframe(true);
    renMan->setTwoSided(true);
    renMan->setVertexArray(true);
    renMan->setNormalArray(false);
    glLoadMatrixd(viewMatrix.m);
    for (int i = 0; i < hotLines.count; i++) {
        TLDLine* line = hotLines[i];
        // Members of the hot line's group light up with it, unless a part is pointed at.
        const bool hot = line == hotLine || (!hotIsPart && isHotLine(line));
        const bool selected = isSelected(line);
        if (!hot && !selected) continue;
        // The pointer starts as null, so a line that supplies no box is recognised below and
        // skipped.
        TBoundingBox* box = nullptr;
        line->getBoundingBox(box);
        if (!box || !box->valid) continue;
        glPushMatrix();
        // GL applies the last matrix first, so the box is placed by its own matrix, then dragged,
        // then viewed. This is the same order as in updateItem, and it keeps the box on its part
        // during a drag.
        if (selected && dragActive) glMultMatrixd(dragMatrix.m);
        // hotMatrices runs parallel to hotLines: entry i must belong to line i.
        glMultMatrixd(hotMatrices[size_t(i)].m);
        box->updateIfDirty();
        const TVec3d c = box->centre;
        // Moving to the centre and back makes the box grow evenly on all sides. With a centre at
        // 10 and a face at 15, the face moves to 10 + 5 * 1.05 = 15.25, just clear of the part's
        // surface.
        glTranslated(c.x, c.y, c.z);
        glScaled(selectionBoxScale, selectionBoxScale, selectionBoxScale);
        glTranslated(-c.x, -c.y, -c.z);
        setThemeColour(hot ? colours.editor_partHot : colours.editor_partSel);
        box->draw();
        glPopMatrix();
    }
    // A helper drawn inside another view also frames the parent's whole sub-file, in the parent's
    // view and always in the hot colour. Here the scaling is about the sub-file's origin, not the
    // centre of its box.
    if (parent && parent->subFile) {
        glLoadMatrixd(parent->viewMatrix.m);
        glScaled(selectionBoxScale, selectionBoxScale, selectionBoxScale);
        setThemeColour(colours.editor_partHot);
        // The bounds are brought up to date before they are read, and may still be null
        // afterwards.
        parent->subFile->refreshBounds();
        if (parent->subFile->bounds) parent->subFile->bounds->draw();
    }
    // Wireframe mode would otherwise carry over to the faces of whatever is drawn next.
    renMan->setWireframe(false);
    glLineWidth(1.0f);
}
