/*
 * Shows a group's colours as segments of a flat 3D wheel, segCount to a page, with 2D buttons and
 * labels over it. Changes of rotation, tilt or page only set dirty and request a redraw; paint
 * then calls rebuild, which renews the button rects and matrices before anything is drawn. Picking
 * projects the same vertices through the same matrices on the CPU, so hits agree with the picture.
 * For that reason mouse input is ignored while dirty is set.
 */
#include "bins/color_bin_wheel_page.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/shell/action_list.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "bins/color_bin_color_group.h"
#include "bins/color_bin_color_item.h"
#include "bins/color_bin_manager.h"
#include "bins/color_bin_view.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"
#include "menu/menu_gl.h"
#include "render/font_face.h"
#include "render/gl_texture.h"
#include "render/render_manager.h"

namespace {

constexpr float ringRadius = 150.0f;
constexpr float ringHalfHeight = 10.0f;
// The camera sits this far in front of the ring's front top edge; the
// frustum's half width at the near plane frames the ring from there.
constexpr double cameraDistance = 262.48296080479815;
constexpr float frustumHalfWidth = 105.64597377416483f;
// One unit less than cameraDistance. The ring's nearest edge is placed at depth 262.48 + 10 =
// 272.48, so it stays 11 units behind this plane and is never clipped.
constexpr float nearPlane = 261.48297f;
constexpr int minTilt = 10;
constexpr int maxTilt = 80;
constexpr int wheelStepDegrees = 5;
constexpr int buttonMargin = 5;
constexpr int defaultColorCode = 16;

const char* const buttonTexts[cbwbCount] = {"^", "<", ">"};

// The status hint of a button hit, empty for anything else.
TWideString buttonHint(int hit)
{
    switch (hit) {
    case cbwhBack:
        return TWideString("Navigate to the parent group.");
    case cbwhPrevPage:
        return TWideString("Go to the previous colour wheel page.");
    case cbwhNextPage:
        return TWideString("Go to the next colour wheel page.");
    default:
        return TWideString();
    }
}

// Null without a theme; rebuild then assumes a line height of 16.
TFontFace* pageFace() { return guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.colorBin_pageInfo) : nullptr; }

// Matrices are stored column by column, element (row, col) at col * 4 + row, which is the order
// glLoadMatrixd expects.
TWheelMatrix identity()
{
    TWheelMatrix m{};
    m[0] = m[5] = m[10] = m[15] = 1.0;
    return m;
}

// a × b in column order: b is applied to a point first.
TWheelMatrix multiply(const TWheelMatrix& a, const TWheelMatrix& b)
{
    TWheelMatrix r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) sum += a[size_t(k * 4 + row)] * b[size_t(col * 4 + k)];
            r[size_t(col * 4 + row)] = sum;
        }
    }
    return r;
}

TWheelMatrix translation(double x, double y, double z)
{
    TWheelMatrix m = identity();
    m[12] = x, m[13] = y, m[14] = z;
    return m;
}

// About the X axis (x true) or the Y axis.
TWheelMatrix rotationAbout(double degrees, bool aboutX)
{
    const double a = degrees * M_PI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    TWheelMatrix m = identity();
    if (aboutX) {
        m[5] = c, m[6] = s, m[9] = -s, m[10] = c;
    } else {
        m[0] = c, m[2] = -s, m[8] = s, m[10] = c;
    }
    return m;
}

// Transforms a point with w = 1. The result is not divided by its w, which pick has to do for clip
// coordinates.
std::array<double, 4> apply(const TWheelMatrix& m, double x, double y, double z)
{
    std::array<double, 4> r{};
    for (int row = 0; row < 4; ++row) {
        r[size_t(row)] = m[size_t(row)] * x + m[size_t(4 + row)] * y + m[size_t(8 + row)] * z + m[size_t(12 + row)];
    }
    return r;
}

// The same matrix glFrustum builds, computed here so that pick can use it without reading GL
// state.
TWheelMatrix frustum(double l, double r, double b, double t, double n, double f)
{
    TWheelMatrix m{};
    m[0] = 2 * n / (r - l);
    m[5] = 2 * n / (t - b);
    m[8] = (r + l) / (r - l);
    m[9] = (t + b) / (t - b);
    m[10] = -(f + n) / (f - n);
    m[11] = -1.0;
    m[14] = -2 * f * n / (f - n);
    return m;
}

}  // namespace

// segCount must be positive, since it divides angles and page counts.
TColorBinWheelPage::TColorBinWheelPage(TColorBinViewState* state, TColorBinGroup* group, int segCount, int tilt)
    : TColorBinPage(cbpkWheel, state, group), segCount(segCount), tilt(tilt)
{
    buildGeometry();
}

// Vertex 0 is the centre of the top, 1 to n the top rim and n + 1 to 2n the bottom rim; there is
// no bottom face. Normal 0 points up for the top, and normal j + 1 belongs to the outer side of
// segment j. Rotation and tilt are left to the matrices, so turning the wheel never touches these
// arrays.
void TColorBinWheelPage::buildGeometry()
{
    const int n = segCount;
    vertices.assign(size_t(3 * (2 * n + 1)), 0.0f);
    normals.assign(size_t(3 * (n + 1)), 0.0f);
    vertices[1] = ringHalfHeight;
    normals[1] = 1.0f;
    const float step = 2.0f * float(M_PI) / float(n);
    for (int j = 0; j < n; ++j) {
        const float theta = float(j) * step;
        // Segment j spans the angles of rim points j - 1 and j, so its side normal points half a
        // step back. With 12 segments, segment 3 runs from 60 to 90 degrees and its normal is at
        // 75.
        const float phi = (float(j) - 0.5f) * step;
        float* top = &vertices[size_t(3 * (j + 1))];
        float* bottom = &vertices[size_t(3 * (n + 1 + j))];
        top[0] = bottom[0] = ringRadius * std::sin(theta);
        top[2] = bottom[2] = ringRadius * std::cos(theta);
        top[1] = ringHalfHeight;
        bottom[1] = -ringHalfHeight;
        normals[size_t(3 * (j + 1))] = std::sin(phi);
        normals[size_t(3 * (j + 1) + 2)] = std::cos(phi);
    }
}

// Three triangles: the top wedge, then two for the outer side. Segment 0 closes the ring by
// starting at the last rim point: with 12 segments it gives 0, 12, 1, then 1, 12, 24, then 1, 24,
// 13. drawSegments relies on the top wedge coming first.
std::array<unsigned, 9> TColorBinWheelPage::segmentIndices(int j) const
{
    const unsigned n = unsigned(segCount);
    const unsigned p = j == 0 ? n : unsigned(j);
    const unsigned q = unsigned(j) + 1;
    const unsigned pb = j == 0 ? 2 * n : n + unsigned(j);
    const unsigned qb = n + 1 + unsigned(j);
    return {0, p, q, q, p, pb, q, pb, qb};
}

void TColorBinWheelPage::requestRedraw()
{
    if (state && state->view) state->view->requestRedraw();
}

bool TColorBinWheelPage::setRotation(double degrees)
{
    while (degrees < 0.0) degrees += 360.0;
    while (degrees > 360.0) degrees -= 360.0;
    // An unchanged angle returns false and leaves dirty alone, so no rebuild or redraw follows.
    if (degrees == rotation) return false;
    rotation = degrees;
    dirty = true;
    requestRedraw();
    return true;
}

bool TColorBinWheelPage::setTilt(int value, bool relative)
{
    // The limits apply to the sum: 78 plus a step of 5 gives 80, and a further step returns false.
    // Within these limits the front top edge stays the point nearest the camera, which rebuild
    // relies on.
    const int next = std::clamp(relative ? tilt + value : value, minTilt, maxTilt);
    if (next == tilt) return false;
    tilt = next;
    if (colorBinMan) colorBinMan->colorWheelTilt = next;
    dirty = true;
    requestRedraw();
    return true;
}

// Rounds up and never gives less than 1, so setPage can divide by it even for an empty group. With
// 12 segments, 25 colours need (25 + 11) / 12 = 3 pages.
int TColorBinWheelPage::pageCount() const
{
    const int count = group ? group->items.count : 0;
    return segCount > count ? 1 : (count + segCount - 1) / segCount;
}

bool TColorBinWheelPage::setPage(int k)
{
    const int pages = pageCount();
    while (k < 0) k += pages;
    // Pages wrap around: of 3 pages, -1 becomes 2 and 3 becomes 0.
    k %= pages;
    if (k == page) return false;
    page = k;
    // The colour under the pointer is on the page left; the next pointer
    // move finds the one of this page.
    hot = cbwhNone;
    hotCaption = TWideString();
    dirty = true;
    requestRedraw();
    return true;
}

// One segment per call: with 12 segments a left turn from 0 goes to -30, which setRotation stores
// as 330.
bool TColorBinWheelPage::turn(bool left) { return setRotation(rotation + (left ? -360.0 : 360.0) / segCount); }

bool TColorBinWheelPage::stepPage(bool forward, bool absolute)
{
    if (absolute) return setPage(forward ? pageCount() - 1 : 0);
    return setPage(page + (forward ? 1 : -1));
}

// Null for an index outside the group and for entries that are not colours. Callers may therefore
// pass a hit for an unfilled segment of the last page without testing it first.
TColorBinColorItem* TColorBinWheelPage::colorItem(int index) const
{
    if (!group || index < 0 || index >= group->items.count) return nullptr;
    TColorBinItem* item = group->items[index];
    return item && item->itemKind == cbikColor ? static_cast<TColorBinColorItem*>(item) : nullptr;
}

// Brings everything that depends on size, page, tilt or rotation up to date and clears dirty,
// which lets mouse input through again. Rects and label positions are relative to the page area's
// top left corner.
void TColorBinWheelPage::rebuild(int width, int height)
{
    areaWidth = width;
    areaHeight = height;
    TFontFace* face = pageFace();
    const int fontHeight = face ? face->lineHeight : 16;
    // Done once, but not before both managers exist; until then the buttons use their glyphs. A
    // texture that stays null keeps its glyph for good.
    if (needsSetup && renMan && guiTheme) {
        const TWideString files[cbwbCount] = {guiTheme->getColorBinWheelUpFile(), guiTheme->getColorBinWheelPrevFile(),
                                              guiTheme->getColorBinWheelNextFile()};
        for (int b = 0; b < cbwbCount; ++b) buttonTextures[b] = renMan->getResourceTexture(files[b], false, false, 0);
        needsSetup = false;
    }
    // Each button is as large as its image, or a glyph a line of the page font high.
    int sides[cbwbCount][2];
    for (int b = 0; b < cbwbCount; ++b) {
        sides[b][0] = buttonTextures[b] ? buttonTextures[b]->imageWidth : fontHeight + 4;
        sides[b][1] = buttonTextures[b] ? buttonTextures[b]->imageHeight : fontHeight + 4;
    }
    // The paging buttons are placed from the right edge inwards. With a width of 300 and images 20
    // wide, next starts at 275 and previous at 245.
    const int nextX = width - sides[cbwbNext][0] - buttonMargin;
    buttonRects[cbwbBack] = TRect{buttonMargin, buttonMargin, sides[cbwbBack][0], sides[cbwbBack][1]};
    buttonRects[cbwbNext] = TRect{nextX, buttonMargin, sides[cbwbNext][0], sides[cbwbNext][1]};
    buttonRects[cbwbPrev] = TRect{nextX - sides[cbwbPrev][0] - 2 * buttonMargin, buttonMargin, sides[cbwbPrev][0],
                                  sides[cbwbPrev][1]};
    for (int b = 0; b < cbwbCount; ++b) buttonLabels[b].setTextFont(TWideString(buttonTexts[b]), face);
    const int pages = pageCount();
    labelY = height - fontHeight - buttonMargin;
    if (pages >= 2) {
        pageLabel.setTextFont(TWideString(page + 1) + TWideString("/") + TWideString(pages), face);
        // The bounds start out crossed, so a page without any colour leaves low above high and its
        // range label is not shown.
        unsigned low = std::numeric_limits<unsigned>::max();
        unsigned high = 0;
        for (int j = 0; j < segCount; ++j) {
            if (TColorBinColorItem* item = colorItem(page * segCount + j)) {
                low = std::min(low, item->code);
                high = std::max(high, item->code);
            }
        }
        showRange = low <= high;
        const TWideString range = TWideString(low) + TWideString("-") + TWideString(high);
        rangeLabel.setTextFont(showRange ? range : TWideString(), face);
    }
    buttonEnabled[cbwbBack] = state && state->pages.size() > 1;
    buttonEnabled[cbwbPrev] = buttonEnabled[cbwbNext] = pages >= 2;

    // The tilt lowers the front of the ring, so its bottom front edge becomes the lowest point.
    // The shift moves that edge to y = 0, which the frustum, whose lower bound is 0, puts on the
    // bottom line of the page area.
    TWheelMatrix m = rotationAbout(double(tilt), true);
    m = multiply(translation(0.0, -apply(m, 0.0, -ringHalfHeight, ringRadius)[1], 0.0), m);
    const double frontTopZ = apply(m, 0.0, ringHalfHeight, ringRadius)[2];
    m = multiply(translation(0.0, 0.0, -frontTopZ - cameraDistance - ringHalfHeight), m);
    // The bottom back edge is the farthest point, and the far plane goes one unit behind it. At a
    // tilt of 30 the edge is at z = -542.3 and the far plane at 543.3, a tight range that makes
    // good use of the depth buffer.
    const double zBack = apply(m, 0.0, -ringHalfHeight, -ringRadius)[2];
    const double aspect = double(std::max(width, 1)) / double(std::max(height, 1));
    // The width of the view is fixed and its height follows the area's proportions, so the ring is
    // not distorted: an area of 300 x 200 gives a height of 211.3 / 1.5 = 140.9.
    projection = frustum(-frustumHalfWidth, frustumHalfWidth, 0.0, 2.0 * double(frustumHalfWidth) / aspect, nearPlane,
                         1.0 - zBack);
    // The rotation is applied to the points first, about the wheel's own axis, so turning the
    // wheel does not alter the fit computed above.
    modelView = multiply(m, rotationAbout(rotation, false));
    dirty = false;
}

// Takes a point relative to the page area and returns a button hit or the group index of a
// segment. Buttons go first because they are drawn over the wheel; a disabled one lets the point
// through to it. The index can lie past the last colour: with 12 segments and 25 colours, segment
// 5 of page 2 gives 29, for which colorItem returns null.
int TColorBinWheelPage::pick(int x, int y)
{
    for (int b = 0; b < cbwbCount; ++b) {
        const TRect& r = buttonRects[b];
        if (buttonEnabled[b] && x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return cbwhBack - b;
    }
    if (areaWidth <= 0 || areaHeight <= 0) return cbwhNone;
    const TWheelMatrix toClip = multiply(projection, modelView);
    // Every vertex in pixels from the top left, with its depth.
    const size_t count = vertices.size() / 3;
    std::vector<std::array<double, 3>> screen(count);
    for (size_t v = 0; v < count; ++v) {
        const auto c = apply(toClip, vertices[3 * v], vertices[3 * v + 1], vertices[3 * v + 2]);
        // Dividing by w is valid because the whole ring lies in front of the camera. y is flipped,
        // as clip space points up and the page's coordinates down.
        screen[v] = {(c[0] / c[3] + 1.0) * 0.5 * areaWidth, (1.0 - c[1] / c[3]) * 0.5 * areaHeight, c[2] / c[3]};
    }
    const double px = x + 0.5;
    const double py = y + 0.5;
    double nearest = std::numeric_limits<double>::max();
    int result = cbwhNone;
    for (int j = 0; j < segCount; ++j) {
        const auto idx = segmentIndices(j);
        for (size_t t = 0; t < idx.size(); t += 3) {
            const auto& a = screen[idx[t]];
            const auto& b = screen[idx[t + 1]];
            const auto& c = screen[idx[t + 2]];
            const double area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
            // A triangle seen exactly edge on covers no pixel and would cause a division by zero
            // below.
            if (area == 0.0) continue;
            // u, v and w weigh the three corners, and a negative one means the point is outside.
            // Dividing by the signed area makes the test independent of the triangle's winding on
            // screen.
            const double u = ((b[0] - px) * (c[1] - py) - (c[0] - px) * (b[1] - py)) / area;
            const double v = ((c[0] - px) * (a[1] - py) - (a[0] - px) * (c[1] - py)) / area;
            const double w = 1.0 - u - v;
            if (u < 0.0 || v < 0.0 || w < 0.0) continue;
            const double depth = u * a[2] + v * b[2] + w * c[2];
            // Triangles facing away from the viewer are tested too, so the nearest depth decides,
            // as the depth test does when drawing.
            if (depth < nearest) {
                nearest = depth;
                result = j + page * segCount;
            }
        }
    }
    return result;
}

void TColorBinWheelPage::drawSegments()
{
    const TGuiColors& colours = currentGuiColors();
    const TLDrawColor* fallback = libMan ? libMan->getColor(defaultColorCode, true) : nullptr;
    // Pushes the filled faces slightly back in depth, so that the hot outline drawn along the same
    // edges is not hidden by them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glBegin(GL_TRIANGLES);
    for (int j = 0; j < segCount; ++j) {
        const int index = page * segCount + j;
        const TLDrawColor* colour = nullptr;
        // An entry without a colour is drawn in the colour of code 16, while a segment without an
        // entry gets the theme's background colour.
        if (TColorBinColorItem* item = colorItem(index)) colour = item->color ? item->color : fallback;
        if (colour) {
            glColor4fv(colour->mainRGBA);
        } else {
            const TVec4f& bg = colours.colorBin_matWheelSegBG;
            glColor4f(bg.x, bg.y, bg.z, bg.w);
        }
        const auto idx = segmentIndices(j);
        for (size_t k = 0; k < idx.size(); ++k) {
            // The normal stays in effect until it is changed: the first covers the top wedge, the
            // second, set at index 3, both side triangles.
            if (k == 0) glNormal3fv(&normals[0]);
            if (k == 3) glNormal3fv(&normals[size_t(3 * (j + 1))]);
            glVertex3fv(&vertices[size_t(3 * idx[k])]);
        }
    }
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws the edges of segment 0 only; the caller rotates the model to bring them onto the hot
// segment.
void TColorBinWheelPage::drawOutline()
{
    const int n = segCount;
    const int edges[6][2] = {{0, 1}, {0, n}, {1, n}, {n, 2 * n}, {2 * n, n + 1}, {n + 1, 1}};
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (const auto& edge : edges) {
        glVertex3fv(&vertices[size_t(3 * edge[0])]);
        glVertex3fv(&vertices[size_t(3 * edge[1])]);
    }
    glEnd();
    glLineWidth(1.0f);
}

// Refreshes stale state first, then draws the wheel with its own viewport and matrices, restores
// the window's GL state and draws buttons and labels in 2D on top.
void TColorBinWheelPage::paint(const TRect& area)
{
    auto* colourGroup = dynamic_cast<TColorBinColorGroup*>(group);
    const int version = colourGroup ? colourGroup->changeCount : 0;
    // A group that is not a colour group counts as version 0, so for it only a new size or the
    // dirty flag triggers a rebuild here.
    if (version != contentVersion || area.width != areaWidth || area.height != areaHeight) {
        contentVersion = version;
        dirty = true;
    }
    // The back button follows the tab's stack, which changes without the group.
    if (dirty || buttonEnabled[cbwbBack] != (state && state->pages.size() > 1)) rebuild(area.width, area.height);
    if (!state || !state->view) return;
    const TRect& win = state->view->rect;
    // The area is measured down from the window's top, GL up from the bottom: a window at y 0 and
    // 500 high with an area at 80 and 300 high gives 120.
    const int glY = win.y + win.height - area.y - area.height;

    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_VIEWPORT_BIT | GL_SCISSOR_BIT | GL_DEPTH_BUFFER_BIT |
                 GL_CURRENT_BIT | GL_LINE_BIT | GL_POLYGON_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_SCISSOR_TEST);
    glViewport(win.x + area.x, glY, area.width, area.height);
    glScissor(win.x + area.x, glY, area.width, area.height);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys both the depth mask and the scissor, so writing must be on for the clear to
    // work, and the scissor set above confines it to the page area.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_NORMALIZE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadMatrixd(projection.data());
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // GL transforms a light's position by the matrix current at the time of the call. Setting it
    // under the identity keeps the light fixed to the viewer while the wheel turns and tilts.
    glLoadIdentity();
    const GLfloat lightDir[4] = {0.0f, 0.5f, 1.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightDir);
    glLoadMatrixd(modelView.data());
    drawSegments();
    if (TColorBinView::hotTracking() && colorItem(hot)) {
        glDisable(GL_LIGHTING);
        const TVec4f& hotColour = currentGuiColors().colorBin_matWheelHot;
        glColor4f(hotColour.x, hotColour.y, hotColour.z, hotColour.w);
        // Moves the outline of segment 0 onto the hot one. With 12 segments, index 17 is segment 5
        // of its page and needs 150 degrees.
        glRotated(double(hot % segCount) * (360.0 / segCount), 0.0, 1.0, 0.0);
        drawOutline();
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();

    // The window's own projection is back by now, so shifting the origin to the area's corner lets
    // draw2D use the rects exactly as rebuild stored them.
    glPushMatrix();
    glTranslatef(float(area.x), float(area.y), 0.0f);
    draw2D();
    glPopMatrix();
}

void TColorBinWheelPage::draw2D()
{
    const TGuiColors& colours = currentGuiColors();
    if (renMan) {
        renMan->setTexture2D(true);
        renMan->setBlend(true);
    }
    setMenuColour(colours.colorBin_menuItem, 1.0f);
    for (int b = 0; b < cbwbCount; ++b) {
        if (!buttonEnabled[b]) continue;
        const TRect& r = buttonRects[b];
        if (buttonTextures[b]) {
            buttonTextures[b]->drawAt(true, float(r.x), float(r.y), true);
        } else {
            buttonLabels[b].draw(float(r.x + (r.width - buttonLabels[b].width) / 2), float(r.y + 2), false);
        }
    }
    if (pageCount() > 1) {
        setMenuColour(colours.colorBin_matGroupPageInfo, 1.0f);
        const TRect& next = buttonRects[cbwbNext];
        pageLabel.draw(float(next.x + next.width - pageLabel.width), float(labelY), false);
        if (showRange) rangeLabel.draw(float(buttonMargin), float(labelY), false);
    }
    if (renMan) {
        renMan->setTexture2D(false);
        renMan->setBlend(false);
    }
    setMenuColour(colours.colorBin_mainLines, 1.0f);
    // Only glyph buttons get a frame. The lines are drawn after texturing and blending have been
    // switched off.
    for (int b = 0; b < cbwbCount; ++b) {
        if (buttonEnabled[b] && !buttonTextures[b]) drawMenuOutline(buttonRects[b]);
    }
    if (TColorBinView::hotTracking() && hot <= cbwhBack && hot >= cbwhNextPage) {
        // Reverses the mapping in pick, where button b is reported as cbwhBack - b. The hot frame
        // lies one pixel outside the button's rect.
        const TRect& r = buttonRects[cbwhBack - hot];
        setMenuColour(colours.colorBin_btnHot, 1.0f);
        drawMenuOutline(TRect{r.x - 1, r.y - 1, r.width + 2, r.height + 2});
    }
}

bool TColorBinWheelPage::mouseLeave()
{
    if (hot == cbwhNone) return !hotCaption.isEmpty();
    hotCaption = TWideString();
    hot = cbwhNone;
    return true;
}

void TColorBinWheelPage::mouseInput(TInputState& event, int x, int y, bool& redraw)
{
    // The rects and matrices may not match the next picture yet, so a hit found now could name the
    // wrong segment.
    if (dirty) return;
    const int i = pick(x, y);
    TColorBinColorItem* item = colorItem(i);
    hotCaption = item && item->color ? item->color->getLabel() : TWideString();
    if (i != hot && TColorBinView::hotTracking()) {
        hot = i;
        redraw = true;
    }
    // The wheel works anywhere on the page; every other event needs something under the pointer.
    if (i == cbwhNone && event.kind != ptrWheel) return;
    event.cursorKind = cursorKindHand;
    if ((event.kind == ptrLeftDown || event.kind == ptrDoubleClick) && i != cbwhNone) {
        if (item && state) {
            event.handled = true;
            item->activate(*state, event);
            redraw = true;
            return;
        }
        if (i == cbwhBack && state && state->pages.size() > 1) {
            event.handled = true;
            // The page goes with the step back.
            state->goBack();
            // The step back destroys the tab's top page, this one when it is shown, so no member
            // may be used from here on. redraw belongs to the caller and can still be set.
            redraw = true;
            return;
        }
        if (i == cbwhPrevPage || i == cbwhNextPage) {
            if (stepPage(i == cbwhNextPage, false)) redraw = true;
            event.handled = true;
        }
    } else if (event.kind == ptrWheel) {
        // A wheel value of 2 turns or, with CTRL, tilts by 10 degrees. The event counts as handled
        // even when the tilt is already at its limit and nothing changes.
        const bool changed = event.ctrlDown ? setTilt(wheelStepDegrees * event.wheel, true)
                                            : setRotation(rotation + wheelStepDegrees * event.wheel);
        if (changed) redraw = true;
        event.handled = true;
    }
    event.hint = item ? item->getHint() : buttonHint(i);
}

// The keys go to the manager's shared list, whose actions look up the active window's current page
// themselves rather than being given this one.
void TColorBinWheelPage::keyInput(TInputEvent& event)
{
    if (colorBinMan && colorBinMan->wheelActions) colorBinMan->wheelActions->dispatchHotKey(event);
}
