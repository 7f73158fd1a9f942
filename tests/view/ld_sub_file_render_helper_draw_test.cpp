// The render helper's passes in an offscreen context (Mesa's software
// renderer under Xvfb), read back pixel by pixel: part colours, markers,
// the step limit, edges and conditional lines, stipple against alpha
// transparency, completeness while parts are prepared, and the GL calls of
// a still frame.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "edit/edit_manager.h"
#include "edit/render_helper_fixture.h"
#include "edit/work_part.h"
#include "ldraw/lines/ld_meta_line.h"
#include "library/ldraw_color.h"
#include "render/render_manager.h"
#include "render/render_setting_event.h"
#include "support/gl_call_counter.h"
#include "support/gl_test_context.h"

using vornik::test::joined;
using vornik::test::placeAt;
using vornik::test::squarePart;
using vornik::test::TGLTestContext;
using vornik::test::TRgb;

namespace {

// One pixel per LDraw unit, the origin in the middle.
constexpr int frameSize = 64;
constexpr int centre = frameSize / 2;
constexpr TRgb black{0, 0, 0};

TRgb rgbOf(const TVec4f& c)
{
    return {int(c.x * 255.0f + 0.5f), int(c.y * 255.0f + 0.5f), int(c.z * 255.0f + 0.5f)};
}

TRgb rgbOf(const float* c) { return {int(c[0] * 255.0f + 0.5f), int(c[1] * 255.0f + 0.5f), int(c[2] * 255.0f + 0.5f)}; }

bool near(const TRgb& a, const TRgb& b, int tolerance = 4)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A template line of a work part: draws a 4 x 4 square at its origin and
// remembers the highlight state it was asked for.
class TSelfDrawingLine : public TLDMetaLine {
public:
    TSelfDrawingLine() : TLDMetaLine(nullptr, TWideString("0 drawn"), nullptr) {}
    void parseLine(TWideString&, TLogContext*) override { state = lsActive; }
    void writeLineText(TWideString& out, bool, bool) const override { out = TWideString("0 drawn"); }
    TLDLine* createNew(int, TLDFile*, TLDSubFile*, int) override { return nullptr; }
    int getItemKind() const override { return ikTriangle; }
    void getDescription(TWideString& out) const override { out = TWideString("drawn"); }
    void drawGL(int highlightState, bool, THotIntObj*, bool) override
    {
        draws++;
        highlight = highlightState;
        glDisable(GL_LIGHTING);
        glColor3f(0.0f, 1.0f, 0.0f);
        glRectf(-2.0f, -2.0f, 2.0f, 2.0f);
    }

    int draws = 0;
    int highlight = -100;
};

// Mostly red: the material multiplier may darken it, but the other channels stay low.
bool reddish(const TRgb& c) { return c.r > 120 && c.g < 40 && c.b < 40; }

class RenderHelperDrawTest : public vornik::test::RenderHelperFixture {
protected:
    void SetUp() override
    {
        RenderHelperFixture::SetUp();
        gl = std::make_unique<TGLTestContext>(frameSize, frameSize);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        ASSERT_TRUE(render.checkPlatform());
        // Without shader sources the check leaves plain conditional lines,
        // switched off; they are switched on again as plain lines.
        ASSERT_EQ(manager.conEdgesRenderMethod, 0);
        manager.drawConEdges = 1;
        // Flat colours, so that pixels can be compared with colour records.
        manager.useLighting = false;
        red.decode(0x2FF0000);
        red.renderMaterial = 0;
        render.materials[0].colorMul = 1.0f;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-centre, centre, -centre, centre, -100, 100);
        glMatrixMode(GL_MODELVIEW);
    }
    void TearDown() override
    {
        render.shutdown();
        RenderHelperFixture::TearDown();
    }

    std::unique_ptr<TLDSubFileRenderHelper> helperFor(TLDSubFile* model)
    {
        auto helper = std::make_unique<TLDSubFileRenderHelper>(nullptr, model, false, false, false);
        helper->overrideColour = &red;
        return helper;
    }
    // Clears, draws one frame and reads it back; the helper's answer.
    bool frame(TLDSubFileRenderHelper& helper)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const bool complete = helper.render(nullptr, nullptr, nullptr);
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
        return complete;
    }
    TRgb at(int x, int y) const { return gl->pixel(centre + x, centre + y); }
    // Whether a one-pixel line through the point (vertical or horizontal) has
    // the colour: a line on a pixel border lands on either side of it.
    bool lineAt(int x, int y, bool vertical, const TRgb& colour) const
    {
        return near(at(x, y), colour, 8) || near(vertical ? at(x - 1, y) : at(x, y - 1), colour, 8);
    }

    std::unique_ptr<TGLTestContext> gl;
    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TRenderManager render;
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
    TLDrawColor red;
};

TEST_F(RenderHelperDrawTest, PartsShowTheirColourAndMarkersTheirStateColour)
{
    const TGuiColors& theme = currentGuiColors();
    struct Case {
        int state;
        int x, y;   // the probed pixel
        TRgb expected;
        bool complete;
    };
    const Case cases[] = {
        {sfReady, 5, 5, {}, true},   // the part's own colour, checked below
        {sfMissing, 3, 0, rgbOf(theme.LDraw_altRenObjMissing), true},
        {sfPrepFailed, 0, 3, rgbOf(theme.LDraw_altRenObjPrepFail), true},
        {sfReadFail, 3, 0, rgbOf(theme.LDraw_altRenObjLoadFail), true},
        {sfPrepping, 3, 0, rgbOf(theme.LDraw_altRenObjPrepping), false},
    };
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("0x2FF0000", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    TLDSubFile* part = named("a.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        part->state = c.state;
        auto helper = helperFor(model);
        EXPECT_EQ(frame(*helper), c.complete);
        if (c.state == sfReady) {
            EXPECT_TRUE(reddish(at(c.x, c.y))) << at(c.x, c.y).r << " " << at(c.x, c.y).g;
        } else {
            EXPECT_TRUE(near(at(c.x, c.y), c.expected));
            // A marker is three lines, not a box.
            EXPECT_TRUE(near(at(3, 3), black));
        }
    }
}

// Outside a session's view (a part bin cell, the part being inserted) what
// takes the top colour shows in the work colour, the colour the next part
// gets; a session's view shows it in the main colour.
TEST_F(RenderHelperDrawTest, WhatTakesTheTopColourShowsTheWorkColourOutsideSessionViews)
{
    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    TLDrawColor blue;
    blue.decode(0x20000FF);
    blue.renderMaterial = 0;
    edits.workColor = &blue;
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    const TRgb shownBlue{0, 0, 255};
    struct Case {
        const char* what;
        bool sessionView;
        bool workColour;
    };
    const Case cases[] = {{"a cell or preview", false, true}, {"a session's view", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLDSubFileRenderHelper helper(nullptr, model, c.sessionView, false, false);
        frame(helper);
        EXPECT_EQ(near(at(5, 5), shownBlue, 8), c.workColour) << at(5, 5).r << " " << at(5, 5).g << " " << at(5, 5).b;
        EXPECT_FALSE(near(at(5, 5), black)) << "the part is drawn";
    }
}

TEST_F(RenderHelperDrawTest, AFrameDuringPreparationIsIncompleteUntilThePartIsReady)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    TLDSubFile* part = named("a.dat");
    part->state = sfPrepping;
    auto helper = helperFor(model);
    EXPECT_FALSE(frame(*helper));
    EXPECT_FALSE(frame(*helper));
    // The GUI thread takes the job's result: ready, and the library's change counter moves.
    part->state = sfReady;
    manager.changeCount++;
    EXPECT_TRUE(frame(*helper));
    EXPECT_TRUE(reddish(at(5, 5)));
    EXPECT_TRUE(frame(*helper));
}

TEST_F(RenderHelperDrawTest, StepLimitHidesEverythingFromTheLimitsEndOn)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", -20, 0, 0, "a.dat"), "0 STEP",
                                           placeAt("16", 0, 0, 0, "a.dat"), "0 STEP",
                                           placeAt("16", 20, 0, 0, "a.dat")},
                                          squarePart("a.dat", 5)}));
    const struct {
        int limit;
        bool shown[3];
    } cases[] = {{0, {true, true, true}}, {1, {true, false, false}}, {2, {true, true, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        auto helper = helperFor(model);
        helper->stepLimit = c.limit;
        ASSERT_TRUE(frame(*helper));
        for (int i = 0; i < 3; i++) EXPECT_EQ(reddish(at(-20 + 20 * i, 2)), c.shown[i]) << i;
    }
}

TEST_F(RenderHelperDrawTest, EdgesAndConditionalLinesFollowTheSettings)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    const TRgb edge = rgbOf(red.edgeRGBA);
    const TRgb stat{77, 77, 77};   // the static edge colour 0.3
    struct Case {
        const char* what;
        int drawEdges;
        int drawConEdges;
        bool staticColour;
        bool edgeShown;
        bool conditionalShown;
    };
    const Case cases[] = {
        {"both", 1, 1, false, true, true},
        {"no conditional lines", 1, 0, false, true, false},
        {"no edges at all", 0, 1, false, false, false},
        {"static colour", 1, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.drawEdges = c.drawEdges;
        manager.drawConEdges = c.drawConEdges;
        manager.useStaticEdgeCol = c.staticColour;
        auto helper = helperFor(model);
        ASSERT_TRUE(frame(*helper));
        const TRgb lineColour = c.staticColour ? stat : edge;
        // The edge runs along the bottom, the conditional line beside the square.
        EXPECT_EQ(lineAt(5, -10, false, lineColour), c.edgeShown);
        EXPECT_EQ(lineAt(12, 5, true, lineColour), c.conditionalShown);
        EXPECT_TRUE(reddish(at(5, 5)));
    }
}

TEST_F(RenderHelperDrawTest, CulledPartsShowTheirFrontPlacedPlainOrMirrored)
{
    // A certified square wound to face the viewer; a second copy turned to
    // face away; the same two mirrored in x, which reverses their windings.
    std::vector<std::string> part = squarePart("a.dat", 5);
    part.insert(part.begin() + 4, "0 BFC CERTIFY CCW");
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", "1 16 -20 10 0 1 0 0 0 1 0 0 0 1 a.dat",
                                           "1 16 -20 -10 0 -1 0 0 0 1 0 0 0 -1 a.dat",
                                           "1 16 20 10 0 -1 0 0 0 1 0 0 0 1 a.dat",
                                           "1 16 20 -10 0 1 0 0 0 1 0 0 0 -1 a.dat"},
                                          part}));
    ASSERT_TRUE(named("a.dat")->renderData->bfcUsable);
    auto helper = helperFor(model);
    ASSERT_TRUE(frame(*helper));
    const struct {
        int x, y;
        bool shown;
    } probes[] = {{-20, 12, true}, {-20, -8, false}, {20, 12, true}, {20, -8, false}};
    for (const auto& p : probes) EXPECT_EQ(reddish(at(p.x, p.y)), p.shown) << p.x << "," << p.y;
}

TEST_F(RenderHelperDrawTest, TransparencyIsStippledOrBlendedByTheMethod)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")},
                                          squarePart("a.dat", 10)}));
    TLDrawColor clear = red;
    clear.mainRGBA[3] = 0.5f;
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        manager.transparencyMethod = method;
        auto helper = helperFor(model);
        helper->overrideColour = &clear;
        ASSERT_TRUE(frame(*helper));
        int full = 0, none = 0, half = 0;
        for (int y = 0; y < 4; y++) {
            for (int x = 0; x < 4; x++) {
                const int r = at(2 + x, 2 + y).r;
                if (r > 200) full++;
                if (r < 10) none++;
                if (r > 100 && r < 160) half++;
            }
        }
        if (method == 0) {
            // Screen-door: whole pixels of colour between pixels of background.
            EXPECT_GT(full, 0);
            EXPECT_GT(none, 0);
        } else {
            EXPECT_EQ(half, 16);
        }
    }
}

TEST_F(RenderHelperDrawTest, AStillFrameBindsBuffersPerMeshAndQueriesNoState)
{
    render.vboAvailable = true;
    render.useVBO = true;
    auto modelOf = [](int instances) {
        std::vector<std::string> main = {"0 FILE main.ldr"};
        for (int i = 0; i < instances; i++) {
            main.push_back(placeAt("16", (i % 25) * 2 - 25, (i / 25) * 2 - 25, 0, i % 2 ? "a.dat" : "b.dat"));
        }
        return joined({main, squarePart("a.dat", 1), squarePart("b.dat", 1, "0x20000FF")});
    };
    vornik::test::TGLCallCounts still[2];
    const int sizes[2] = {50, 500};
    for (int s = 0; s < 2; s++) {
        SCOPED_TRACE(sizes[s]);
        TLDSubFile* model = loadModel(modelOf(sizes[s]));
        auto helper = helperFor(model);
        // The first frame collects and uploads.
        ASSERT_TRUE(frame(*helper));
        {
            vornik::test::TGLCallCounter counter;
            ASSERT_TRUE(helper->render(nullptr, nullptr, nullptr));
            still[s] = counter.counts();
            // The counter does see a query made through the program's own code.
            GLint value = 0;
            glGetIntegerv(GL_DEPTH_BITS, &value);
            EXPECT_EQ(counter.counts().stateQueries, still[s].stateQueries + 1);
        }
        EXPECT_EQ(still[s].stateQueries, 0);
        // One face, edge and conditional group per instance.
        EXPECT_EQ(still[s].drawCalls, 3 * sizes[s]);
    }
    EXPECT_GT(still[0].bufferBinds, 0);
    EXPECT_EQ(still[1].bufferBinds, still[0].bufferBinds);
}

// "Use VBO" switched either way: the part already drawn moves to the storage
// the setting now asks for and is still drawn.
TEST_F(RenderHelperDrawTest, SwitchingBufferObjectsMovesThePartsDrawnSoFar)
{
    render.vboAvailable = true;
    render.useVBO = true;
    hub.subscribe(&manager, hubChannelRenderSetting);
    TLDSubFile* model =
        loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")}, squarePart("a.dat", 10)}));
    // The model is an open file of the library, as every document shown is.
    files.erase(std::find(files.begin(), files.end(), doc));
    manager.openFiles.add(std::unique_ptr<TLDFile>(doc), false);
    auto helper = helperFor(model);
    ASSERT_TRUE(frame(*helper));
    for (const bool useBuffers : {false, true}) {
        SCOPED_TRACE(useBuffers);
        render.useVBO = useBuffers;
        render.postSettingChanged(renderSettingVBO);
        // The first frame after the switch uploads, the next one shows where
        // the part is drawn from.
        ASSERT_TRUE(frame(*helper));
        vornik::test::TGLCallCounts counts;
        {
            vornik::test::TGLCallCounter counter;
            ASSERT_TRUE(frame(*helper));
            counts = counter.counts();
        }
        EXPECT_EQ(counts.bufferBinds > 0, useBuffers);
        EXPECT_TRUE(reddish(at(5, 5))) << at(5, 5).r << " " << at(5, 5).g;
    }
}

// A driver without non-power-of-two textures gets the 100 x 60 picture in
// the corner of a 128 x 64 texture: the face still shows the whole picture,
// its right half blue up to the face's right and top edges, not the padding.
TEST_F(RenderHelperDrawTest, ATexturedFaceShowsItsWholePictureAlsoInAPaddedTexture)
{
    // Red left of column 50, blue right of it.
    const char* const halves =
        "0 !: iVBORw0KGgoAAAANSUhEUgAAAGQAAAA8CAIAAAAfXYiZAAAAbUlEQVR42u3QAQkAAAzDsPk3vdsYJ1ABJWky2ORUAwsWLFiwYMGCBQsWLFiwYM"
        "GCBQsWLFiwYMGCBQsWLFiwYMGCBQsWLFiwYMGCBQsWLFiwYMGCBQsWLFiwYMGCBQsWLFiwYMGCBQsWLFg/sQ5xHlnqC9nJrQAAAABJRU5ErkJggg==";
    // The shell's resources decode the picture.
    TResourceManager resources;
    vornik::test::TScopedGlobal<TResourceManager> useResources(resMan, &resources);
    render.powerOfTwoTextures = true;
    TLDSubFile* model = loadModel(
        {"0 FILE main.ldr", placeAt("16", 0, 0, 0, "face.dat"), "0 FILE face.dat", "0 Face", "0 Name: face.dat",
         "0 !LDRAW_ORG Part", "0 !TEXMAP START PLANAR -20 -20 0 20 -20 0 -20 20 0 halves.png",
         "0 !: 4 16 -20 -20 0 20 -20 0 20 20 0 -20 20 0", "0 !TEXMAP FALLBACK", "0 !TEXMAP END",
         "0 !DATA halves.png", halves});
    auto helper = helperFor(model);
    EXPECT_TRUE(frame(*helper));
    const TRgb blue{0, 0, 255};
    for (const auto& [x, y] : {std::pair{15, 0}, std::pair{18, 18}, std::pair{18, -18}}) {
        EXPECT_TRUE(near(at(x, y), blue, 8)) << x << ", " << y << ": " << vornik::test::rgbText(at(x, y));
    }
    EXPECT_TRUE(reddish(at(-15, 0))) << vornik::test::rgbText(at(-15, 0));
    render.powerOfTwoTextures = false;
}

TEST_F(RenderHelperDrawTest, AWorkPartLineDrawsItselfWhereTheViewPlacesIt)
{
    TSelfDrawingLine line;
    TWorkPart shown;
    shown.setLine(&line);
    ASSERT_EQ(shown.subFile, nullptr);
    TLDSubFileRenderHelper helper(nullptr, shown, false, false, false);
    ASSERT_EQ(helper.workPartObject, &line);
    helper.viewMatrix.m[12] = 10;
    EXPECT_TRUE(frame(helper));
    EXPECT_EQ(line.draws, 1);
    EXPECT_EQ(line.highlight, hlNone);
    EXPECT_TRUE(near(at(10, 0), {0, 255, 0}));
    EXPECT_TRUE(near(at(0, 0), black));
    EXPECT_EQ(helper.itemsInUse, 0);

    // Previewed inside another helper's frame it is drawn hot.
    TLDSubFileRenderHelper parent(nullptr, loadModel(joined({{"0 FILE main.ldr"}})), false, false, false);
    ASSERT_TRUE(parent.render(nullptr, &helper, nullptr));
    EXPECT_EQ(line.draws, 2);
    EXPECT_EQ(line.highlight, hlHot);
}

TEST_F(RenderHelperDrawTest, ANestedHelperIsDrawnInItsParentsFrameWithOneTransparentOrder)
{
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", -15, 0, 0, "a.dat")},
                                          squarePart("a.dat", 5)}));
    manager.transparencyMethod = 1;
    TLDrawColor clearBlue;
    clearBlue.decode(0x20000FF);
    clearBlue.renderMaterial = 0;
    clearBlue.mainRGBA[3] = 0.5f;
    TWorkPart shown;
    shown.setSubfile(named("a.dat"));
    TLDSubFileRenderHelper preview(nullptr, shown, false, false, false);
    preview.overrideColour = &clearBlue;
    preview.viewMatrix.m[12] = 15;
    auto parent = helperFor(model);

    struct Case {
        bool nested;
        int blueAtPreview;   // blue channel where the preview lies
    };
    // Blended once over the black background: half the blue.
    const Case cases[] = {{false, 0}, {true, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nested);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ASSERT_TRUE(parent->render(nullptr, c.nested ? &preview : nullptr, nullptr));
        gl->capture();
        EXPECT_TRUE(TGLTestContext::takeErrors().empty());
        EXPECT_TRUE(reddish(at(-15, 1)));
        EXPECT_NEAR(at(15, 1).b, c.blueAtPreview, 8);
        EXPECT_LT(at(15, 1).r, 10);
    }
    // The preview's transparent instance was sorted into the parent's order.
    EXPECT_EQ(parent->transOrder.count(), 1);
}

TEST_F(RenderHelperDrawTest, WithSnapInfoShownEachPartsSnapItemsAreDrawnOverIt)
{
    // A square part with a male stud beside it to the right and a female
    // box above it to the left, placed in the model without turning.
    std::vector<std::string> part = squarePart("a.dat", 5);
    part.push_back("0 !VORNIK SNAP_CYL [gender=M] [secs=R 6 12] [pos=20 0 0]");
    part.push_back("0 !VORNIK SNAP_GEN [gender=F] [bounding=box 8 8 8] [pos=-20 12 0]");
    TLDSubFile* model = loadModel(joined({{"0 FILE main.ldr", placeAt("16", 0, 0, 0, "a.dat")}, part}));
    TEditManager edit;
    vornik::test::TScopedGlobal<TEditManager> useEdit{editMan, &edit};
    const TRgb white{255, 255, 255};
    const TRgb maleAxis{77, 77, 255};
    const TRgb femaleBox{255, 0, 0};
    const TRgb yAxis{0, 255, 0};
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        edit.showSnapInfo = shown;
        auto helper = helperFor(model);
        ASSERT_TRUE(frame(*helper));
        // The stud: a white cross of its radius where it starts, its axis
        // down to its end and a cross of its radius there.
        EXPECT_EQ(lineAt(16, 0, false, white), shown);
        EXPECT_EQ(lineAt(20, -6, true, maleAxis), shown);
        EXPECT_EQ(lineAt(24, -12, false, maleAxis), shown);
        // The box: its wire frame around the point and its Y axis up.
        EXPECT_EQ(lineAt(-16, 20, false, femaleBox), shown);
        EXPECT_EQ(lineAt(-28, 8, true, femaleBox), shown);
        EXPECT_EQ(lineAt(-20, 16, true, yAxis), shown);
        EXPECT_TRUE(reddish(at(0, 0)));
    }
}

}  // namespace
