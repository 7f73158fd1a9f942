// The platform check: on the test's Mesa context as it is, and through a
// driver probe that answers for drivers Mesa cannot be made into (old
// versions, missing entry points, small textures, no blit, GLSL versions).
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/shell/app_environment.h"
#include "render/con_line_vs_program.h"
#include "render_test_fixture.h"
#include "support/gl_test_context.h"

namespace {

using vornik::test::GLRenderManagerFixture;
using vornik::test::TGLTestContext;
using vornik::test::TScopedGlobal;

// A driver described by its answers; entry point groups are complete unless
// listed as missing.
class TFakeProbe : public TGLDriverProbe {
public:
    // Only the two version texts can be varied by a test. Every other name gets the same fixed
    // text, so nothing in a test may depend on telling vendor from renderer here.
    std::string getString(unsigned name) override
    {
        if (name == GL_VERSION) return version;
        if (name == GL_SHADING_LANGUAGE_VERSION) return glsl;
        return "Fake";
    }
    // A query without a case reads as 0. A check that starts asking for another limit therefore
    // sees 0 from this driver until a case is added, which can switch a feature off in tests that
    // have nothing to do with it.
    int getInteger(unsigned name) override
    {
        switch (name) {
        case GL_MAX_TEXTURE_SIZE: return maxTextureSize;
        case GL_MAX_SAMPLES: return maxSamples;
        case GL_DEPTH_BITS: return 24;
        case GL_DRAW_BUFFER: return GL_BACK;
        case GL_MAX_LIGHTS: return 8;
        default: return 0;
        }
    }
    // The match is on the whole name, and the C string becomes a std::string for the lookup, so
    // name must not be null.
    bool hasExtension(const char* name) override { return extensions.count(name) > 0; }
    // Answers with the full size of the group less the number listed for it: {coreBuffers, 1}
    // gives one entry point too few, and a group that is not listed counts as complete. The result
    // is not clamped, so a listed number should not exceed the size of the group.
    int presentEntryPoints(TGLEntryGroup group) override
    {
        const auto missingHere = missing.find(group);
        return entryPointCount(group) - (missingHere == missing.end() ? 0 : missingHere->second);
    }
    // Only notes the request. No function pointer is changed, so GL calls after the check still go
    // through the entry points of the test's real context.
    void adoptARB(TGLEntryGroup group) override { adopted.insert(group); }

    // The defaults describe a complete modern driver that lists no extensions, so a test needs to
    // change only the answers it is about.
    std::string version = "4.5 Fake";
    std::string glsl = "4.50";
    std::set<std::string> extensions;
    // How many entry points of a group are absent, not which ones.
    std::map<TGLEntryGroup, int> missing;
    // Being a set, this shows which groups were adopted but neither the order nor a repeat.
    std::set<TGLEntryGroup> adopted;
    int maxTextureSize = 16384;
    int maxSamples = 8;
};

// Tests use either the fixture's render, which TearDown shuts down, or a TRenderManager of their
// own for each table row, so that nothing found for one driver carries over to the next.
class PlatformCheckTest : public GLRenderManagerFixture {
protected:
    // The programs go while the context is still there.
    void TearDown() override { render.shutdown(); }
    // The shipped shader sources, for the checks that build the programs.
    void useShippedShaders()
    {
        environment.resourcesDir = TWideString((std::string(VORNIK_RESOURCES_DIR) + "/").c_str());
    }
    // The probe belongs to render after the move. Moving the unique_ptr leaves the object where it
    // is, so the returned reference stays good for changing answers before checkPlatform() and
    // reading adopted after it, as long as render keeps this probe.
    TFakeProbe& installFake()
    {
        auto fake = std::make_unique<TFakeProbe>();
        TFakeProbe& answers = *fake;
        render.setDriverProbe(std::move(fake));
        return answers;
    }

    // Starts with a folder that holds no shader sources, so a test that expects programs has to
    // call useShippedShaders() first.
    TAppEnvironment environment{TWideString("/nowhere/")};
    // Declared after environment on purpose: members are destroyed in reverse order, so this scope
    // ends while the object it points to still exists.
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
};

TEST_F(PlatformCheckTest, MesaContextLogsWhatItOffers)
{
    // Has to come before checkPlatform(), because the programs are built during the check.
    useShippedShaders();
    ASSERT_TRUE(render.checkPlatform());
    // These are only the fixed parts of the log lines. The vendor, counts and versions that follow
    // them depend on the machine running the test.
    for (const char* line : {"OpenGL platform information: vendor \"", "Frame Buffer Objects are supported.",
                             "MSAA supported, max sample count: ", "VBO supported (core).",
                             "Attribute arrays are supported (core).", "Shading supported (core).", "GLSL version: ",
                             "Max number of lights: ", "Initializing render manager | done (succes)."}) {
        EXPECT_TRUE(logHas(line)) << line;
    }
    // A lower bound and not an exact number, since the version differs between Mesa installations.
    EXPECT_GE(render.glVersionMajor, 3);
    EXPECT_TRUE(render.frameBuffersAvailable);
    EXPECT_TRUE(render.blitAvailable);
    EXPECT_TRUE(render.vboAvailable);
    EXPECT_GT(render.maxMSAASamples, 0);
    EXPECT_EQ(render.frameRenderMethod, frmFBO);
    // Mesa has no GL_ARB_geometry_shader4, so only the vertex-shader program.
    EXPECT_TRUE(render.conLineVSProgramReady);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(render.conLineVSProgram, nullptr);
    EXPECT_TRUE(render.conLineVSProgram->ready);
    EXPECT_FALSE(render.conLineGSProgramReady);
    EXPECT_EQ(render.conLineGSProgram, nullptr);
    // TearDown calls shutdown() once more after this, so the test also relies on a second call
    // being harmless.
    render.shutdown();
    EXPECT_EQ(render.conLineVSProgram, nullptr);
    EXPECT_FALSE(render.conLineVSProgramReady);
}

TEST_F(PlatformCheckTest, ProgramsNeedShadersAttributeArraysAndTheirSources)
{
    struct Case {
        const char* name;
        bool shading;
        std::map<TGLEntryGroup, int> missing;
        bool sources;
        bool vertexProgram;
    };
    // The first row has everything a program needs. Each later row takes away exactly one
    // requirement, so a missing program can be put down to that one cause.
    const Case cases[] = {
        {"everything there", true, {}, true, true},
        {"shading switched off", false, {}, true, false},
        {"no attribute arrays", true, {{TGLEntryGroup::coreAttribs, 1}}, true, false},
        {"no shader sources", true, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The environment is shared by all passes. Without this reset the last row would still
        // find the shipped sources selected by the row before it.
        environment.resourcesDir = TWideString("/nowhere/");
        if (c.sources) useShippedShaders();
        TRenderManager manager;
        // Switch and probe must both be set before checkPlatform(), which reads them.
        manager.shadingEnabled = c.shading;
        auto fake = std::make_unique<TFakeProbe>();
        fake->missing = c.missing;
        manager.setDriverProbe(std::move(fake));
        // Lacking programs do not make the platform unusable: the check succeeds in all four rows.
        ASSERT_TRUE(manager.checkPlatform());
        EXPECT_EQ(manager.conLineVSProgramReady, c.vertexProgram);
        // The flag and the pointer have to agree, so that code testing either one reaches the same
        // decision.
        EXPECT_EQ(manager.conLineVSProgram != nullptr, c.vertexProgram);
        // The fake lists no extensions, so the geometry-shader program stays off even in the row
        // that has everything else.
        EXPECT_FALSE(manager.conLineGSProgramReady);
        // TearDown only covers render. This manager must release its program itself while the
        // context is still current.
        manager.shutdown();
    }
}

TEST_F(PlatformCheckTest, FixedStateAndShadowAfterTheCheck)
{
    ASSERT_TRUE(render.checkPlatform());
    // The glIsEnabled() checks ask GL itself and the render.gl* checks below read the shadow. Both
    // are needed, since a shadow that starts out wrong would make later state switches go wrong.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(render.glDepthTest);
    EXPECT_FALSE(render.glLighting || render.glTwoSided || render.glStipple || render.glBlend ||
                 render.glWireframe || render.glTexture2D || render.glVertexArray);
    EXPECT_EQ(render.texEnvMode, GL_MODULATE);
    // The stipple rows alternate: even rows such as 0 hold 0x55555555 and odd rows such as 31 hold
    // 0xAAAAAAAA, which gives a checkerboard.
    EXPECT_EQ(render.stipplePattern[0], 0x55555555u);
    EXPECT_EQ(render.stipplePattern[31], 0xAAAAAAAAu);
    // GL returns the 32 by 32 pattern as 32 rows of 4 bytes, 128 in all. Byte 0 is in row 0 and
    // byte 4 starts row 1, hence 0x55 and 0xAA below. All bytes of a row are equal, so the byte
    // order of the words does not matter.
    GLubyte stipple[128] = {};
    glGetPolygonStipple(stipple);
    EXPECT_EQ(stipple[0], 0x55);
    EXPECT_EQ(stipple[4], 0xAA);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

// Drawing code that switched GL state behind the shadow's back hands GL back
// as the shadow holds it, both ways round.
TEST_F(PlatformCheckTest, ApplyingTheShadowUndoesDirectSwitches)
{
    ASSERT_TRUE(render.checkPlatform());
    // These four go through the manager, so GL and shadow agree at this point. Lighting, culling,
    // the vertex array and the fill mode keep what checkPlatform() set.
    render.setDepthTest(false);
    render.setBlend(true);
    render.setTexture2D(true);
    render.setTexCoordArray(true);
    // From here to glPolygonMode() every call bypasses the shadow and sets the opposite of what it
    // holds, some on and some off. A restore that only enabled or only disabled would be caught.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    render.applyStateShadow();
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    // GL_POLYGON_MODE writes two values, front and back, so the query needs room for both.
    GLint polygonModes[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, polygonModes);
    EXPECT_EQ(polygonModes[0], GL_FILL);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(PlatformCheckTest, VersionTextsOfDrivers)
{
    struct Case {
        const char* text;
        bool usable;
        int major;
        int minor;
    };
    // Only the leading major and minor count; a third number or any text after them is ignored.
    // The minor is a single digit, so "1.10" reads as 1.1, which is just enough, while "1.0" is
    // refused.
    const Case cases[] = {
        {"4.6.0 NVIDIA 535.104.05", true, 4, 6},
        {"2.1 Mesa 22.3.6", true, 2, 1},
        {"3.0:build 7", true, 3, 0},
        {"1.10", true, 1, 1},
        {"1.0", false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TRenderManager manager;
        auto fake = std::make_unique<TFakeProbe>();
        fake->version = c.text;
        manager.setDriverProbe(std::move(fake));
        EXPECT_EQ(manager.checkPlatform(), c.usable);
        // The numbers are stored even when the driver is refused, which lets the message in the
        // log name the version found.
        EXPECT_EQ(manager.glVersionMajor, c.major);
        EXPECT_EQ(manager.glVersionMinor, c.minor);
    }
    EXPECT_TRUE(logHas("Your OpenGL implementation (v1.0) is too old, this application at least needs version 1.1"));
}

TEST_F(PlatformCheckTest, OldDriverWithoutBlitFallsBackToTheBasicMethod)
{
    TFakeProbe& fake = installFake();
    fake.version = "2.1 Fake";
    // At version 2.1 the frame buffers are found through this extension. Blitting has an extension
    // of its own, which is left out here.
    fake.extensions = {"GL_ARB_framebuffer_object"};
    render.msaaSampleCnt = 8;
    ASSERT_TRUE(render.checkPlatform());
    EXPECT_TRUE(render.frameBuffersAvailable);
    EXPECT_FALSE(render.blitAvailable);
    EXPECT_EQ(render.maxMSAASamples, 0);
    // The frame buffer method needs the blit as well, so having frame buffers alone is not enough
    // to keep it.
    EXPECT_EQ(render.frameRenderMethod, frmBasic);
    // With no sample maximum the stored count is left alone. Fitting it to a maximum of 0 would
    // have turned the 8 into 2.
    EXPECT_EQ(render.msaaSampleCnt, 8);
    EXPECT_TRUE(logHas("MSAA not available trough core functions, related features will not be used."));
    EXPECT_TRUE(logHas("glBlitFrameBuffer function is not available, related features will not be used."));
    EXPECT_TRUE(logHas("\"FBO\""));
    // With the blit extension the method stays.
    TRenderManager withBlit;
    // A second manager is needed because render has already dropped to the basic method.
    auto blit = std::make_unique<TFakeProbe>();
    blit->version = "2.1 Fake";
    blit->extensions = {"GL_ARB_framebuffer_object", "GL_EXT_framebuffer_blit"};
    withBlit.setDriverProbe(std::move(blit));
    ASSERT_TRUE(withBlit.checkPlatform());
    EXPECT_EQ(withBlit.frameRenderMethod, frmFBO);
}

TEST_F(PlatformCheckTest, StoredSampleCountIsFittedToTheDriver)
{
    struct Case {
        int maxSamples;
        int stored;
        int fitted;
    };
    // The count becomes the largest power of two within both the stored value and the maximum, but
    // at least 2: 6 of 8 gives 4, 0 and 1 give 2, and 16 with a maximum of 4 gives 4.
    for (const Case& c : {Case{8, 6, 4}, Case{8, 1, 2}, Case{8, 0, 2}, Case{4, 16, 4}}) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxSamples << " stored " << c.stored);
        TRenderManager manager;
        auto fake = std::make_unique<TFakeProbe>();
        fake->version = "3.0 Fake";
        fake->maxSamples = c.maxSamples;
        manager.setDriverProbe(std::move(fake));
        // Stands in the place of a count read from the settings, which happens before the driver's
        // maximum is known.
        manager.msaaSampleCnt = c.stored;
        ASSERT_TRUE(manager.checkPlatform());
        EXPECT_EQ(manager.msaaSampleCnt, c.fitted);
    }
}

TEST_F(PlatformCheckTest, MissingFeaturesAreSwitchedOffWithTheirWarning)
{
    struct Case {
        const char* name;
        const char* version;
        std::set<std::string> extensions;
        std::map<TGLEntryGroup, int> missing;
        int maxTextureSize;
        const char* warning;
        bool vbo;
        bool attribs;
        bool powerOfTwo;
    };
    // Rows at 4.5 rely on core functions and rows at 1.4 on the ARB ones. For attribute arrays, 3
    // missing ARB entry points are reported as plain lack of support, while 1 missing is reported
    // as an invalid set; both leave the feature off. Versions below 2.0 end up with power-of-two
    // textures.
    const Case cases[] = {
        {"core buffer entry point missing", "4.5", {}, {{TGLEntryGroup::coreBuffers, 1}}, 16384,
         "Invalid (nullptr) entry points detected for VBO functions.", false, true, false},
        {"ARB buffers", "1.4", {"GL_ARB_vertex_buffer_object"}, {}, 16384, "VBO supported (ARB).", true, true, true},
        {"no buffers", "1.4", {}, {}, 16384, "VBO not supported, LDraw rendering will be relatively slow.", false,
         true, true},
        {"no attribute arrays", "1.4", {}, {{TGLEntryGroup::arbAttribs, 3}}, 16384,
         "Attribute arrays are not supported.", false, false, true},
        {"partial ARB attribute arrays", "1.4", {}, {{TGLEntryGroup::arbAttribs, 1}}, 16384,
         "Invalid (nullptr) entry points detected for Attribute array functions.", false, false, true},
        {"core attribute entry point missing", "4.5", {}, {{TGLEntryGroup::coreAttribs, 2}}, 16384,
         "Invalid (nullptr) entry points detected for Attribute array functions.", true, false, false},
        {"tiny textures", "4.5", {}, {}, 128, "Max texture size of 128 is too small", true, true, false},
        {"no NPOT before 2.0", "1.5", {}, {}, 16384, "doesn't seem to support non power of two image sizes", true, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRenderManager manager;
        auto fake = std::make_unique<TFakeProbe>();
        fake->version = c.version;
        fake->extensions = c.extensions;
        fake->missing = c.missing;
        fake->maxTextureSize = c.maxTextureSize;
        manager.setDriverProbe(std::move(fake));
        // None of these gaps is fatal: the check succeeds and only the feature concerned is
        // switched off.
        EXPECT_TRUE(manager.checkPlatform());
        EXPECT_TRUE(logHas(c.warning));
        EXPECT_EQ(manager.vboAvailable, c.vbo);
        EXPECT_EQ(manager.attribArraysUsable, c.attribs);
        EXPECT_EQ(manager.powerOfTwoTextures, c.powerOfTwo);
        // The limit is stored as the driver gave it, even the 128 that draws a warning.
        EXPECT_EQ(manager.maxTextureSize, c.maxTextureSize);
    }
}

TEST_F(PlatformCheckTest, ArbBuffersStandInOnlyWhenComplete)
{
    TFakeProbe& fake = installFake();
    fake.version = "1.4";
    // Nothing is listed as missing, so the ARB buffer group is complete and may take the place of
    // the core functions.
    fake.extensions = {"GL_ARB_vertex_buffer_object"};
    ASSERT_TRUE(render.checkPlatform());
    // The whole set is compared, so adopting any further group would fail too. The attribute
    // arrays are adopted without an extension being listed for them.
    EXPECT_EQ(fake.adopted, (std::set<TGLEntryGroup>{TGLEntryGroup::arbBuffers, TGLEntryGroup::arbAttribs}));
}

TEST_F(PlatformCheckTest, ShadingLanguageVersions)
{
    struct Case {
        const char* glsl;
        std::set<std::string> extensions;
        bool usable;
        bool geometry;
        int major;
        int minor;
    };
    // Geometry shaders need both the extension and a high enough GLSL version: with the extension
    // 1.50 and 3.00 are still refused and 3.30 is accepted, while 3.30 without it is not. As with
    // the GL version, the minor is one digit, so "1.50" reads as 1.5.
    const Case cases[] = {
        {"1.10", {"GL_ARB_geometry_shader4"}, false, false, 1, 1},
        {"1.20 Fake", {}, true, false, 1, 2},
        {"1.50", {"GL_ARB_geometry_shader4"}, true, false, 1, 5},
        {"3.00", {"GL_ARB_geometry_shader4"}, true, false, 3, 0},
        {"3.30", {}, true, false, 3, 3},
        {"3.30", {"GL_ARB_geometry_shader4"}, true, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glsl);
        TRenderManager manager;
        auto fake = std::make_unique<TFakeProbe>();
        fake->glsl = c.glsl;
        fake->extensions = c.extensions;
        manager.setDriverProbe(std::move(fake));
        // A GLSL version that is too low costs only the shading, not the platform.
        ASSERT_TRUE(manager.checkPlatform());
        EXPECT_EQ(manager.glslUsable, c.usable);
        EXPECT_EQ(manager.geometryShaderAvailable, c.geometry);
        EXPECT_EQ(manager.glslVersionMajor, c.major);
        EXPECT_EQ(manager.glslVersionMinor, c.minor);
    }
    EXPECT_TRUE(logHas("GLSL version is to low to be useful, shading will not be used."));
    EXPECT_TRUE(logHas("Geometry shader is supported."));
}

TEST_F(PlatformCheckTest, ShadingCanBeSwitchedOffOrLackEntryPoints)
{
    struct Case {
        const char* name;
        const char* version;
        bool shadingEnabled;
        std::map<TGLEntryGroup, int> missing;
        const char* warning;
    };
    const Case cases[] = {
        {"disabled in main.cfg", "4.5", false, {},
         "Shading support has been disabled through the main.cfg file, skipping detection altogether."},
        {"core entry point missing", "4.5", true, {{TGLEntryGroup::coreShaders, 1}},
         "Invalid (nullptr) entry points detected for shading functions."},
        {"ARB entry point missing", "1.5", true, {{TGLEntryGroup::arbShaders, 1}},
         "Shading not supported, some rendering options will be disabled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRenderManager manager;
        manager.shadingEnabled = c.shadingEnabled;
        auto fake = std::make_unique<TFakeProbe>();
        fake->version = c.version;
        fake->missing = c.missing;
        // The geometry extension is offered so that its refusal below can only come from the
        // shading being off. The frame buffer extension is there for the 1.5 row, which is too old
        // to have frame buffers in core.
        fake->extensions = {"GL_ARB_geometry_shader4", "GL_ARB_framebuffer_object"};
        manager.setDriverProbe(std::move(fake));
        ASSERT_TRUE(manager.checkPlatform());
        EXPECT_TRUE(logHas(c.warning));
        EXPECT_FALSE(manager.glslUsable);
        EXPECT_FALSE(manager.geometryShaderAvailable);
        // The fake would answer 4.50, so 0 shows that no version is recorded once shading is ruled
        // out.
        EXPECT_EQ(manager.glslVersionMajor, 0);
        // Buffers and frame buffers are detected all the same.
        EXPECT_TRUE(manager.vboAvailable);
        EXPECT_TRUE(manager.frameBuffersAvailable);
    }
}

}  // namespace
