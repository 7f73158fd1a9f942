// The render materials from material.cfg and the GL lights: defaults stay
// where the file says nothing, shininess is clamped, a three-number specular
// colour is opaque, and scene lights land in GL as placed and aimed.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/shell/app_environment.h"
#include "base/ini_file.h"
#include "base/light_def.h"
#include "base/matrix.h"
#include "render/render_light.h"
#include "render_test_fixture.h"
#include "support/gl_test_context.h"

namespace {

using vornik::test::RenderManagerFixture;
using vornik::test::TGLTestContext;
using vornik::test::TScopedGlobal;

// Indices into render.materials: the tests below expect the group [ldrawPlastic] at 1 and
// [ldrawChrome] at 2.
constexpr int plastic = 1;
constexpr int chrome = 2;

// Each test writes material.cfg first and calls render.loadMaterials() after it; the log opened by
// the base fixture then shows what the loader reported.
class RenderMaterialsTest : public RenderManagerFixture {
protected:
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before a load reads it. A second call replaces the earlier text.
    void writeMaterials(const std::string& text) const { std::ofstream(dir / "material.cfg") << text; }

    // Declared before useEnvironment: members are destroyed in reverse order, so the environment
    // outlives the scoped global that points to it.
    TAppEnvironment environment{TWideString("/nowhere/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};

    void SetUp() override
    {
        RenderManagerFixture::SetUp();
        environment.cfgDir = TWideString((dir.path().string() + "/").c_str());
    }
};

TEST_F(RenderMaterialsTest, DefaultsMatchTheMaterialTable)
{
    EXPECT_STREQ(renderMaterialNames[5], "matteMetal");
    EXPECT_FLOAT_EQ(render.materials[chrome].specular[0], 2.0f);
    // On the scale the shininess test shows, where the file's fraction is multiplied by 128, this
    // default equals 0.04.
    EXPECT_FLOAT_EQ(render.materials[chrome].shininess, 5.12f);
    EXPECT_FLOAT_EQ(render.materials[chrome].colorMul, 0.5f);
    // Moved off its default first, so that the reset has something to restore.
    render.materials[chrome].colorMul = 0.1f;
    render.setMaterialDefaults(chrome);
    render.setMaterialDefaults(renderMaterialCount);   // ignored
    EXPECT_FLOAT_EQ(render.materials[chrome].colorMul, 0.5f);
}

TEST_F(RenderMaterialsTest, ShininessIsClampedToTheGLRange)
{
    struct Case {
        const char* value;
        float shininess;
    };
    // matShine is a fraction of GL's largest exponent, 128: 0.5 gives 64, while 1.5 would give 192
    // and is held at 128, and -0.2 would give -25.6 and is held at 0.
    for (const Case& c : {Case{"1.5", 128.0f}, Case{"-0.2", 0.0f}, Case{"0.5", 64.0f}}) {
        SCOPED_TRACE(c.value);
        writeMaterials(std::string("[ldrawPlastic]\nmatShine=") + c.value + "\n");
        render.loadMaterials();
        EXPECT_FLOAT_EQ(render.materials[plastic].shininess, c.shininess);
    }
}

TEST_F(RenderMaterialsTest, AGroupChangesOnlyTheKeysItHolds)
{
    writeMaterials("[ldrawChrome]\nmatColMul=0.6\n\n[ldrawMatteMetal]\nmatSpec=0.3 0.4 0.5\n");
    render.loadMaterials();
    const TRenderMaterial& chromeMaterial = render.materials[chrome];
    EXPECT_FLOAT_EQ(chromeMaterial.colorMul, 0.6f);
    EXPECT_FLOAT_EQ(chromeMaterial.shininess, 5.12f);
    EXPECT_FLOAT_EQ(chromeMaterial.specular[0], 2.0f);
    const TRenderMaterial& matte = render.materials[5];
    EXPECT_FLOAT_EQ(matte.specular[0], 0.3f);
    EXPECT_FLOAT_EQ(matte.specular[2], 0.5f);
    EXPECT_FLOAT_EQ(matte.specular[3], 1.0f);
    EXPECT_FLOAT_EQ(matte.colorMul, 0.9f);
    EXPECT_TRUE(logHas("Loading material definition file \""));
}

TEST_F(RenderMaterialsTest, MissingOrUnreadableFileKeepsTheDefaults)
{
    // No file has been written yet: a missing file is passed over without the loading message,
    // unlike the unreadable one below, which is logged.
    render.loadMaterials();
    EXPECT_FALSE(logHas("Loading material definition file"));
    // A folder where the file should be cannot be read.
    std::filesystem::create_directory(dir / "material.cfg");
    render.loadMaterials();
    EXPECT_TRUE(logHas("Could not open or read from file."));
    EXPECT_FLOAT_EQ(render.materials[plastic].shininess, 64.0f);
}

TEST_F(RenderMaterialsTest, SavedMaterialsReadBackTheSame)
{
    render.materials[chrome].specular[3] = 0.5f;
    // 32 is 0.25 * 128, a fraction that floats hold exactly, so scaling it down and up again loses
    // nothing.
    render.materials[chrome].shininess = 32.0f;
    TIniFile file;
    render.materialIO(file, false, chrome);
    // A second manager has its own material table, so the changed values can reach it only through
    // the ini object. The flag is false to write and true to read.
    TRenderManager other;
    other.materialIO(file, true, chrome);
    EXPECT_FLOAT_EQ(other.materials[chrome].specular[3], 0.5f);
    EXPECT_FLOAT_EQ(other.materials[chrome].shininess, 32.0f);
}

class RenderLightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gl.isValid()) << gl.error();
        glMatrixMode(GL_MODELVIEW);
        // GL multiplies a light's position and spot direction by the current modelview matrix when
        // they are set. With identity there, the values read back can be compared directly with
        // the scene's coordinates.
        glLoadIdentity();
    }
    static TLightDef lightAt(int kind, TVec3d position, TVec3d target)
    {
        TLightDef light;
        light.kind = kind;
        light.position = position;
        light.pointAt = target;
        return light;
    }
    TGLTestContext gl{4, 4};
    TMatrix identity;
};

TEST_F(RenderLightTest, LightsArePlacedAndAimed)
{
    struct Case {
        const char* name;
        TLightDef light;
        float position[4];
        float direction[3];
        float cutOff;
    };
    TLightDef narrowSpot = lightAt(lkSpot, {0, 0, 10}, {0, 0, 0});
    narrowSpot.falloff = 30.0;
    // GL accepts a spot cutoff of 0 to 90, or exactly 180. Passing 120 on would raise
    // GL_INVALID_VALUE and leave the old cutoff in place, so 90 is expected.
    TLightDef overWide = lightAt(lkSpot, {0, 0, 10}, {0, 0, 0});
    overWide.falloff = 120.0;
    // The fourth position number is GL's w: 0 makes the light directional, 1 places it at a point.
    // For the spot, (0, 0, 0) - (0, 0, 10) scaled to unit length gives the direction (0, 0, -1).
    const Case cases[] = {
        {"parallel", lightAt(lkParallel, {0, 100, 0}, {0, 0, 0}), {0, 100, 0, 0}, {0, 0, -1}, 180.0f},
        {"point", lightAt(lkPoint, {1, 2, 3}, {0, 0, 0}), {1, 2, 3, 1}, {0, 0, -1}, 180.0f},
        {"spot", narrowSpot, {0, 0, 10, 1}, {0, 0, -1}, 30.0f},
        // The target on the light: no direction, the default cone all the same.
        {"spot on its target", lightAt(lkSpot, {5, 5, 5}, {5, 5, 5}), {5, 5, 5, 1}, {0, 0, 0},
         static_cast<float>(TLightDef::defaultFalloff)},
        {"spot wider than GL takes", overWide, {0, 0, 10, 1}, {0, 0, -1}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GL keeps light state between rounds. Starting from a 45 degree cone shows that parallel
        // and point lights really set the cutoff back to 180, which means no cone.
        glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 45.0f);
        glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, std::array<float, 3>{0, 0, -1}.data());
        ASSERT_TRUE(applyGLLight(1, c.light, identity));
        float position[4];
        float direction[3];
        float cutOff = 0;
        glGetLightfv(GL_LIGHT1, GL_POSITION, position);
        glGetLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, direction);
        glGetLightfv(GL_LIGHT1, GL_SPOT_CUTOFF, &cutOff);
        for (int i = 0; i < 4; i++) EXPECT_FLOAT_EQ(position[i], c.position[i]) << i;
        for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(direction[i], c.direction[i]) << i;
        EXPECT_FLOAT_EQ(cutOff, c.light.kind == lkSpot ? c.cutOff : 180.0f);
        EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    }
    // GL holds errors until they are fetched, so one check after the loop covers all the cases.
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

TEST_F(RenderLightTest, DisabledLightIsLeftAlone)
{
    TLightDef light = lightAt(lkPoint, {1, 1, 1}, {0, 0, 0});
    light.enabled = false;
    // Puts the light in a known off state, so finding it enabled afterwards could only come from
    // the call.
    glDisable(GL_LIGHT2);
    EXPECT_FALSE(applyGLLight(2, light, identity));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT2));
}

TEST_F(RenderLightTest, DefaultLightIsAWhiteHeadLight)
{
    setupDefaultLight();
    float ambient[4];
    float diffuse[4];
    float cutOff = 0;
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutOff);
    // GL starts with a black ambient colour for its lights, so 0.1 shows that the call set it.
    EXPECT_FLOAT_EQ(ambient[0], 0.1f);
    EXPECT_FLOAT_EQ(diffuse[2], 1.0f);
    EXPECT_FLOAT_EQ(cutOff, 180.0f);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
}

}  // namespace
