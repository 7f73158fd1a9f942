// Every model of the real data drawn offscreen by the render helper from
// orthographic front, top and left views, against LeoCAD's pictures of the
// same files: each silhouette (every pixel that is not background) is cut to
// its bounding box and scaled to one size, and the two must overlap with an
// intersection over union of at least 0.95 in every picture. LeoCAD is given
// its camera, framing the model's box as our view does: left to frame the
// model itself, its picture depended on the window it happened to get and
// cut models off, and a different scale alone moves silhouettes' edges.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/app_environment.h"
#include "edit/ld_sub_file_render_helper.h"
#include "ldraw/documents/leocad_check.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/leocad_picture.h"
#include "support/silhouette.h"
#include "support/test_data.h"

namespace {

using vornik::test::TMask;

constexpr int frameSize = 512;
constexpr double minimumOverlap = 0.95;   // every picture
// A silhouette that runs along more than this share of a border was cut off.
constexpr double cutBorderShare = 0.05;
constexpr auto frameWait = std::chrono::milliseconds(2);
constexpr int maxFrames = 20000;
constexpr unsigned char backR = 0, backG = 255, backB = 254;   // a colour no part is drawn in
// Room around the model's box in LeoCAD's picture.
constexpr double cameraMargin = 1.1;

// Whether the picture's framing cut the model off: its silhouette runs along
// a border (a model framed whole touches a border at a few pixels at most).
bool cutOff(const TMask& mask)
{
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int i = 0; i < mask.width; i++) {
        top += mask.at(i, 0);
        bottom += mask.at(i, mask.height - 1);
    }
    for (int i = 0; i < mask.height; i++) {
        left += mask.at(0, i);
        right += mask.at(mask.width - 1, i);
    }
    const double limitX = cutBorderShare * mask.width, limitY = cutBorderShare * mask.height;
    return top > limitX || bottom > limitX || left > limitY || right > limitY;
}

// The view matrix that looks at the model from the named side, LDraw's -y up
// in front and left views, its back (+z) up in the top view.
TMatrix viewOf(const std::string& view)
{
    TMatrix m;
    for (double& v : m.m) v = 0.0;
    m.m[15] = 1.0;
    if (view == "front") {
        m.m[0] = 1;    // x right
        m.m[5] = -1;   // -y up
        m.m[10] = -1;  // -z towards the viewer
    } else if (view == "top") {
        m.m[0] = 1;
        m.m[9] = 1;    // z up
        m.m[6] = -1;   // -y towards the viewer
    } else {
        m.m[8] = 1;    // z right
        m.m[5] = -1;
        m.m[2] = 1;    // x towards the viewer
    }
    return m;
}

// One framing of the model's box for both pictures, so that both draw the
// model at one scale: the box in eye space and half the square view's side.
struct TFraming {
    TBoundingBox eyeBox;
    double half = 0.0;
};

TFraming framingOf(const std::string& view, const TBoundingBox& box)
{
    TFraming framing;
    framing.eyeBox.setFromTransformedBox(box, viewOf(view));
    framing.eyeBox.updateIfDirty();
    const TVec3d side = framing.eyeBox.extent() * 0.5;
    framing.half = cameraMargin * std::max(side.x, side.y);
    return framing;
}

// LeoCAD's camera options for a view of the box from the named side, in
// LDraw coordinates, looking as viewOf does. Half of LeoCAD's orthographic
// view is the camera's distance to its target times half the field of view
// in radians (measured: not its tangent); the camera stands well outside the
// box and the field of view is chosen to frame the box's side.
std::string leoCadCamera(const std::string& view, const TBoundingBox& box)
{
    const TFraming framing = framingOf(view, box);
    const TVec3d side = framing.eyeBox.extent() * 0.5;
    const double half = framing.half;
    const double distance = 2.0 * (side.z + half) + 1.0;
    const double fovDegrees = 2.0 * (half / distance) * 180.0 / M_PI;
    const TVec3d c = box.centre;
    TVec3d eye = c;
    TVec3d up(0, -1, 0);
    if (view == "front") {
        eye.z -= distance;
    } else if (view == "top") {
        eye.y -= distance;
        up = TVec3d(0, 0, 1);
    } else {
        eye.x += distance;
    }
    char text[512];
    std::snprintf(text, sizeof text,
                  "--camera-position-ldraw %.3f %.3f %.3f %.3f %.3f %.3f %.0f %.0f %.0f --fov %.4f --zplanes 1 %.3f",
                  eye.x, eye.y, eye.z, c.x, c.y, c.z, up.x, up.y, up.z, fovDegrees, distance + side.z + 1.0);
    return text;
}

// LeoCAD's picture of the model: every pixel that is not its background
// (transparent when the picture has alpha, else white).
bool leoCadMask(const std::string& zip, const std::filesystem::path& model, const char* view,
                const TBoundingBox& box, const std::filesystem::path& out, TMask& mask)
{
    // A home of its own: nothing LeoCAD remembers from other runs changes the picture.
    const std::string command = "HOME='" + out.parent_path().string() + "' leocad -l '" + zip + "' -i '" + out.string() + "' -w " + std::to_string(frameSize) +
                                " -h " + std::to_string(frameSize) + " --orthographic " + leoCadCamera(view, box) +
                                " '" + model.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && vornik::test::readLeoCadPicture(out, mask);
}

class RenderCompareTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        gl = std::make_unique<vornik::test::TGLTestContext>(frameSize, frameSize);
        ASSERT_TRUE(gl->isValid()) << gl->error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        ASSERT_TRUE(render.checkPlatform());
    }
    void TearDown() override
    {
        render.shutdown();
        DocumentFixture::TearDown();
    }

    // Draws frames until the helper reports the model complete; false when it never does.
    bool drawComplete(TLDSubFileRenderHelper& helper)
    {
        for (int frame = 0; frame < maxFrames; frame++) {
            manager.processJobResults();
            glClearColor(backR / 255.0f, backG / 255.0f, backB / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (helper.render(nullptr, nullptr, nullptr)) return true;
            std::this_thread::sleep_for(frameWait);
        }
        return false;
    }

    // The box of every instance in the model's own space.
    static TBoundingBox modelBox(const TLDSubFileRenderHelper& helper)
    {
        TBoundingBox model;
        for (int i = 0; i < helper.itemsInUse; i++) {
            const TRenderItem* item = helper.itemPool[i];
            const TBoundingBox* box = item->getBox();
            if (box && box->valid) model.addTransformedBox(*box, item->localMatrix);
        }
        model.updateIfDirty();
        return model;
    }

    // The orthographic projection of LeoCAD's camera for the view.
    static void setProjection(const std::string& view, const TBoundingBox& box)
    {
        const TFraming framing = framingOf(view, box);
        const TBoundingBox& eye = framing.eyeBox;
        const double half = framing.half;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(eye.centre.x - half, eye.centre.x + half, eye.centre.y - half, eye.centre.y + half, -eye.max.z - 10,
                -eye.min.z + 10);
        glMatrixMode(GL_MODELVIEW);
    }

    TMask ownMask()
    {
        gl->capture();
        TMask mask{frameSize, frameSize, std::vector<bool>(size_t(frameSize * frameSize))};
        for (int y = 0; y < frameSize; y++) {
            for (int x = 0; x < frameSize; x++) {
                const vornik::test::TRgb p = gl->pixel(x, frameSize - 1 - y);
                const bool back = std::abs(p.r - backR) <= 1 && std::abs(p.g - backG) <= 1 && std::abs(p.b - backB) <= 1;
                mask.set[size_t(y * frameSize + x)] = !back;
            }
        }
        return mask;
    }

    std::unique_ptr<vornik::test::TGLTestContext> gl;
    TAppEnvironment environment{TWideString("/nowhere/")};
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TRenderManager render;
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
};

// Under ThreadSanitizer, which looks for races in the workers the models
// keep busy rather than at the pictures, the smallest model and the smallest
// packed one (whose parts come from the file itself) go through the same
// loading, preparation and drawing; the other builds draw every model.
void keepThreadSanitizerSample(std::vector<std::filesystem::path>& models)
{
    if (!vornik::test::underThreadSanitizer) return;
    const auto smallest = [&](bool packed) {
        std::filesystem::path best;
        for (const std::filesystem::path& model : models) {
            if ((model.stem().string().ends_with("-packed")) != packed) continue;
            if (best.empty() || std::filesystem::file_size(model) < std::filesystem::file_size(best)) best = model;
        }
        return best;
    };
    std::vector<std::filesystem::path> sample;
    for (bool packed : {false, true}) {
        if (std::filesystem::path model = smallest(packed); !model.empty()) sample.push_back(model);
    }
    models = std::move(sample);
}

TEST_F(RenderCompareTest, SilhouettesAgreeWithLeoCadFromThreeSides)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string why = vornik::test::leoCadUnavailable();
    if (!why.empty()) GTEST_SKIP() << why;
    const std::filesystem::path zip = dataDir / "ldraw" / "complete.zip";
    useSearchPaths({"off -> " + zip.string()}, 8);
    std::vector<std::filesystem::path> models;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "models")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".mpd" || ext == ".ldr") models.push_back(entry.path());
    }
    std::sort(models.begin(), models.end());
    ASSERT_FALSE(models.empty());
    keepThreadSanitizerSample(models);
    for (const auto& model : models) {
        SCOPED_TRACE(model.filename().string());
        TLDSubFile* main = manager.openFilePath(vornik::test::widePath(model), false);
        ASSERT_NE(main, nullptr);
        TLDSubFileRenderHelper helper(nullptr, main, false, true, false);
        ASSERT_TRUE(drawComplete(helper));
        const TBoundingBox box = modelBox(helper);
        ASSERT_TRUE(box.valid);
        for (const char* view : {"front", "top", "left"}) {
            SCOPED_TRACE(view);
            TMask theirs;
            ASSERT_TRUE(leoCadMask(zip.string(), model, view, box, dir / "leocad.png", theirs));
            // The camera leaves room around the model: a silhouette along a
            // border means LeoCAD drew something else than the model.
            EXPECT_FALSE(cutOff(theirs));
            helper.viewMatrix = viewOf(view);
            helper.updateItems();
            setProjection(view, box);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            ASSERT_TRUE(helper.render(nullptr, nullptr, nullptr));
            const double iou =
                vornik::test::overlap(vornik::test::normalised(ownMask()), vornik::test::normalised(theirs));
            EXPECT_GE(iou, minimumOverlap);
            std::printf("%s %s IoU %.3f\n", model.filename().string().c_str(), view, iou);
        }
    }
}

}  // namespace
