// The edit view's frame: the model through its render helper, the selection
// grid, the pin or the rectangle, the region selection and the export frame;
// the frames of a running benchmark are timed.
#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "app/theme/gui_theme.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/ld_sub_file_render_helper.h"
#include "export/export_picture.h"
#include "ldraw/documents/ld_sub_file.h"
#include "render/gl_texture.h"
#include "library/ld_library_manager.h"
#include "render/render_light.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "view/edit_plane_axes.h"
#include "view/edit_rect.h"
#include "view/edit_view.h"
#include "view/edit_win.h"
#include "view/editing_pin.h"
#include "view/region_select.h"
#include "view/sel_grid.h"
#include "view/view_benchmark.h"
#include "view/view_info_boxes.h"

namespace {

constexpr int exportFrameMargin = 4;
constexpr int dataImageMargin = 10;
// The channels of a 0xRRGGBB colour.
constexpr int redShift = 16;
constexpr int greenShift = 8;
constexpr int blueShift = 0;
constexpr unsigned channelMask = 0xFF;
constexpr float channelMax = 255.0f;

float colourChannel(unsigned rgb, int shift) { return static_cast<float>((rgb >> shift) & channelMask) / channelMax; }

// The picture's edge lines and anti-aliasing for the helper's next drawing,
// in place of the library's; all edges, however far, when it asks for them
// always.
void usePictureSettings(TLDSubFileRenderHelper& helper, const TExportPicture& picture)
{
    auto own = std::make_unique<TRenderOverride>();
    own->edges = picture.edges != TOpenGLExportDlgRecord::edgesNone;
    own->aaKind = picture.aaKind;
    helper.settingsOverride = std::move(own);
    helper.updateRenderFlags();
    if (picture.edges == TOpenGLExportDlgRecord::edgesAlways && helper.edgeCutOff != 0) {
        helper.edgeCutOff = 0;
        helper.itemsDirty = true;
    }
}
// The lights every GL offers, when the render manager has not asked its own.
constexpr int fewestGLLights = 8;

void viewColour(const TVec4f& c) { glColor4f(c.x, c.y, c.z, c.w); }

// A grid point (A, B) in grid-local coordinates of the plane.
void gridVertex(int plane, double a, double b)
{
    switch (plane) {
    case epYZ: glVertex3d(0.0, b, a); break;
    case epXZ: glVertex3d(a, 0.0, b); break;
    default: glVertex3d(a, b, 0.0); break;
    }
}

const TVec4f& axisColour(const TGuiColors& colours, int axis)
{
    return axis == 0 ? colours.xAxis : axis == 1 ? colours.yAxis : colours.zAxis;
}

// The model's state, set through the render manager so that its shadow,
// which the render helper trusts, matches GL.
void setFrameState()
{
    if (!renMan) return;
    renMan->setDepthTest(true);
    renMan->setLighting(true);
    renMan->setTwoSided(false);
    renMan->setBlend(false);
    renMan->setTexture2D(false);
    renMan->setWireframe(false);
}

}  // namespace

void TEditView::releaseGL()
{
    pin->releaseLists();
    rect->releaseLists();
    compass->releaseGL();
}

void TEditView::loadMatrices()
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&viewTransform.projection[0]);
    glMatrixMode(GL_MODELVIEW);
    // Set under the identity, the direction stays the same in every
    // projection and orientation of the camera.
    glLoadIdentity();
    if (const TAnimation* lit = litAnimation()) {
        applyAniLights(*lit);
    } else {
        placeHeadLight();
    }
    glLoadMatrixd(&viewTransform.modelView[0]);
}

void TEditView::placeHeadLight()
{
    const GLfloat towardsLight[] = {lightDirection[0], lightDirection[1], lightDirection[2], 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, towardsLight);
}

const TAnimation* TEditView::litAnimation() const
{
    if (!session || session->interactionMode != imAni || !aniMan) return nullptr;
    const TAnimation* current = aniMan->current;
    if (!current || !current->active || current->lights.empty()) return nullptr;
    // A global script's animation plays in whichever session is current.
    if (current->session && current->session != session) return nullptr;
    return current;
}

void TEditView::applyAniLights(const TAnimation& animation)
{
    const int limit = renMan && renMan->maxLights > 0 ? renMan->maxLights : fewestGLLights;
    // Set again for the second load of a frame: the lights it took before go first.
    restoreDefaultLight();
    int used = 0;
    for (const std::unique_ptr<TLightDef>& light : animation.lights) {
        if (used >= limit) break;
        if (applyGLLight(used, *light, viewTransform.modelView)) used++;
    }
    if (used == 0) glDisable(GL_LIGHT0);
    aniLightsUsed = used;
}

void TEditView::restoreDefaultLight()
{
    if (aniLightsUsed < 0) return;
    setupDefaultLight();
    for (int n = 1; n < aniLightsUsed; n++) glDisable(GL_LIGHT0 + n);
    aniLightsUsed = -1;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    placeHeadLight();
    glPopMatrix();
}

void TEditView::render(bool& another)
{
    ++renderCount;
    const auto frameStart = std::chrono::steady_clock::now();
    if (editWin) {
        const TRect& r = editWin->rect;
        if (r.x != viewTransform.viewportX || r.y != viewTransform.viewportY || r.width != viewTransform.viewportWidth ||
            r.height != viewTransform.viewportHeight) {
            viewTransform.viewportX = r.x;
            viewTransform.viewportY = r.y;
            viewTransform.viewportWidth = std::max(1, r.width);
            viewTransform.viewportHeight = std::max(1, r.height);
            dirty = true;
        }
    }
    if (session && session->subFile && session->subFile->isData) {
        renderDataImage();
        return;
    }
    if (firstRenderPending) {
        fitModel(false);
        firstRenderPending = false;
    } else if (refitPending) {
        fitModel(true);
    }
    if (benchmark && benchmark->running && perspective) {
        TMatrix ori;
        benchmark->getFrameOri(ori);
        setOrientationFrom(ori);
    }
    if (dirty) setupProjection();
    setFrameState();
    loadMatrices();
    TVec3d selPos;
    const bool withSelection = session && session->getSelPos(selPos);
    TLDSubFileRenderHelper* preview = preparePlacementPreview();
    if (renderHelper) {
        // The rectangle frames the selection's area on screen, which the
        // helper measures while it draws.
        renderHelper->trackExtents = withSelection && rectShown();
        if (!renderHelper->render(session ? session->hotIntObj : nullptr, nullptr, nullptr)) another = true;
        // The helper leaves its last item's placement behind.
        loadMatrices();
    }
    if (preview) drawPlacementPreview(*preview, another);
    if (selGridShown(withSelection)) drawSelGrid();
    if (withSelection && pinShown()) pin->render();
    renderSelInfo();
    selInfo.drawLines(perspective);
    if (dragState == vdsRegion && rectSelect->hasRegion()) rectSelect->draw();
    restoreDefaultLight();
    // The pixel pass: y counted from the top, as the rectangle's coordinates.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, viewTransform.viewportWidth, viewTransform.viewportHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (showExportFrame) {
        TRect frame;
        if (exportFrame.fitToRect(TRect(0, 0, viewTransform.viewportWidth, viewTransform.viewportHeight), true,
                                  exportFrameMargin, 0.0, frame)) {
            viewColour(currentGuiColors().editor_exportFrame);
            glBegin(GL_LINE_LOOP);
            glVertex2i(frame.x, frame.y);
            glVertex2i(frame.x + frame.width, frame.y);
            glVertex2i(frame.x + frame.width, frame.y + frame.height);
            glVertex2i(frame.x, frame.y + frame.height);
            glEnd();
        }
    }
    if (withSelection && rectShown()) rect->render();
    fillTextBox();
    // The panel takes its font once the theme can make it.
    if (!infoBoxes->partInfo->face) {
        infoBoxes->partInfo->refreshFont(editMan ? editMan->partInfoPanelFontSize : pifNormal);
    }
    infoBoxes->render();
    if (editWin) editWin->drawFrame();
    glEnable(GL_DEPTH_TEST);
    if (compassShown()) {
        compass->render();
        glViewport(viewTransform.viewportX, viewTransform.viewportY, viewTransform.viewportWidth,
                   viewTransform.viewportHeight);
        glScissor(viewTransform.viewportX, viewTransform.viewportY, viewTransform.viewportWidth,
                  viewTransform.viewportHeight);
    }
    // The overlays above switch GL state directly; what is drawn after the
    // view (the session panel, the menus) trusts the render manager's shadow.
    if (renMan) renMan->applyStateShadow();
    if (benchmark && benchmark->running) {
        if (perspective) {
            glFinish();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - frameStart;
            benchmark->addFrame(took.count());
            // Once done, the camera is back where it started and one more
            // frame shows the result.
            if (benchmark->done) setOrientationFrom(benchmark->startOri);
            another = true;
        } else {
            // An orthographic view has no camera to turn.
            benchmark.reset();
        }
    }
}

void TEditView::renderDataImage()
{
    if (libMan && (!dataTexture || dataTextureStamp != libMan->texturesReleased.load())) {
        dataTextureStamp = libMan->texturesReleased.load();
        dataTexture = libMan->getDataTexture(session->subFile, false, false);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, viewTransform.viewportWidth, viewTransform.viewportHeight, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (dataTexture) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
        const double ratio = double(dataTexture->imageWidth) / double(std::max(1, dataTexture->imageHeight));
        TRect fitted;
        fitted.setGrownFitted(TRect(0, 0, viewTransform.viewportWidth, viewTransform.viewportHeight),
                              -dataImageMargin, ratio);
        dataTexture->drawRect(true, fitted, true, 0.0f);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
    }
    if (editWin) editWin->drawFrame();
    if (renMan) renMan->applyStateShadow();
}

bool TEditView::startBenchmark()
{
    if (!perspective) return false;
    TMatrix ori;
    getViewOri(ori, false);
    benchmark = std::make_unique<TViewBenchmark>(ori);
    requestRedraw();
    return true;
}

bool TEditView::selGridShown(bool withSelection) const
{
    if (!session) return false;
    // While the work part is placed nothing is selected: the grid stands at
    // the part where the session wants one, in "auto" only while the part
    // follows the grid rather than a snap. A selection at rest keeps its
    // grid in "auto".
    if (session->placesWorkPart() || session->selGridWanted != tsAuto) return session->selGridVisible(snapped);
    return withSelection;
}

void TEditView::drawSelGrid()
{
    if (!session) return;
    const int first = firstAxisOf(editPlane);
    const int second = secondAxisOf(editPlane);
    const int normal = normalAxisOf(editPlane);
    TVec3d p;
    if (session->placesWorkPart()) {
        p = session->workPos;
    } else {
        TVec3d selPos;
        if (!session->getSelPos(selPos)) return;
        // Floating lines are drawn where they would land; so is their grid.
        if (previewMovesLines) selPos.transform(session->selGridPlacement);
        p = session->grid.world2LocalPos(selPos);
    }
    const double a = component(p, first);
    const double b = component(p, second);
    const double stepA = session->getMoveStep(first);
    const double stepB = session->getMoveStep(second);
    const double reach = TSelGrid::perspectiveReach(stepA, stepB);
    TSelGrid grid;
    grid.build(a - reach, a + reach, b - reach, b + reach, stepA, stepB, 5, 5, a, b);
    const TGuiColors& colours = currentGuiColors();
    glDisable(GL_LIGHTING);
    glPushMatrix();
    TMatrix placement;
    placement.setOri(session->grid.ori);
    const TVec3d origin = session->grid.local2WorldPos(TVec3d());
    placement[12] = origin.x;
    placement[13] = origin.y;
    placement[14] = origin.z;
    glMultMatrixd(&placement[0]);
    // The grid lies in the plane through the selection.
    TVec3d shift;
    setComponent(shift, normal, component(p, normal));
    glTranslated(shift.x, shift.y, shift.z);
    // XOR lines stay visible over any colour of the model behind them.
    const bool xorLines = editMan && editMan->useXorGridLines;
    if (xorLines) {
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_XOR);
    }
    glBegin(GL_LINES);
    for (const TSelGridLine& line : grid.lines) {
        switch (line.colour) {
        case sgcSmallStep: viewColour(colours.editor_gridSmallStep); break;
        case sgcLargeStep: viewColour(colours.editor_gridLargeStep); break;
        case sgcPlanePos: viewColour(colours.editor_gridMousePos); break;
        case sgcAxisA: viewColour(axisColour(colours, first)); break;
        default: viewColour(axisColour(colours, second)); break;
        }
        if (line.alongA) {
            gridVertex(editPlane, line.from, line.at);
            gridVertex(editPlane, line.to, line.at);
        } else {
            gridVertex(editPlane, line.at, line.from);
            gridVertex(editPlane, line.at, line.to);
        }
    }
    glEnd();
    if (xorLines) glDisable(GL_COLOR_LOGIC_OP);
    glPopMatrix();
    glEnable(GL_LIGHTING);
}

bool TEditView::renderOffscreen(const TExportPicture& picture)
{
    const TGLViewTransform onScreen = viewTransform;
    viewTransform.viewportX = 0;
    viewTransform.viewportY = 0;
    viewTransform.viewportWidth = picture.width;
    viewTransform.viewportHeight = picture.height;
    if (firstRenderPending) {
        fitModel(false);
        firstRenderPending = false;
    }
    // The projection hides the edges a perspective view at the picture's
    // width hides: what the picture's "nearby" edges are.
    setupProjection();
    glViewport(0, 0, picture.width, picture.height);
    glDisable(GL_SCISSOR_TEST);
    const unsigned background = picture.background;
    glClearColor(colourChannel(background, redShift), colourChannel(background, greenShift),
                 colourChannel(background, blueShift), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setFrameState();
    loadMatrices();
    if (renderHelper) usePictureSettings(*renderHelper, picture);
    // Nothing of the session is hot in an exported picture.
    const bool complete = !renderHelper || renderHelper->render(nullptr, nullptr, nullptr);
    if (renderHelper) {
        renderHelper->settingsOverride.reset();
        renderHelper->updateRenderFlags();
    }
    if (renMan) renMan->applyStateShadow();
    viewTransform = onScreen;
    // The next frame on screen takes back the view's own projection and edge distance.
    dirty = true;
    return complete;
}
