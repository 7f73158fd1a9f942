// The view transform against GLU's own projection: window pixels of model
// points and the points back from window positions, over a table of cameras
// (perspective and orthographic, turned and moved, viewports off the origin).
#include <gtest/gtest.h>

#include <GL/glu.h>

#include <cmath>
#include <string>

#include "base/frustum.h"
#include "base/gl_view_transform.h"

namespace {

struct TCameraCase {
    std::string name;
    bool perspective;
    TFrustum frustum;
    double yaw, tilt;          // degrees
    TVec3d eye;                // moved after turning
    int vx, vy, width, height;
};

TGLViewTransform viewOf(const TCameraCase& c)
{
    TGLViewTransform view;
    if (c.perspective) {
        c.frustum.getPerspective(view.projection);
    } else {
        c.frustum.getOrtho(view.projection);
    }
    view.modelView.setRotate(true, c.yaw, 0, 1, 0);
    view.modelView.mulRotateAB(true, c.tilt, 1, 0, 0);
    view.modelView.mulTranslateAB(c.eye.x, c.eye.y, c.eye.z);
    view.viewportX = c.vx;
    view.viewportY = c.vy;
    view.viewportWidth = c.width;
    view.viewportHeight = c.height;
    return view;
}

const TCameraCase cameras[] = {
    {"plain perspective", true, {-1, 1, -0.75f, 0.75f, 1, 1000}, 0, 0, {0, 0, -300}, 0, 0, 640, 480},
    {"turned perspective", true, {-2, 2, -1, 1, 2, 5000}, 35, -20, {10, -40, -600}, 17, 9, 801, 403},
    {"steep perspective", true, {-0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 900}, -120, 75, {-5, 3, -250}, 100, 200, 257, 257},
    {"plain ortho", false, {-200, 200, -150, 150, -1000, 1000}, 0, 0, {0, 0, 0}, 0, 0, 400, 300},
    {"turned ortho", false, {-64, 64, -30, 30, -500, 500}, 200, 45, {12, -7, -50}, 33, 5, 129, 61},
};

// Points around the model origin, all in front of every camera above.
const TVec3d points[] = {{0, 0, 0}, {20, -10, 5}, {-35, 24, -40}, {50, 50, 50}, {-3.5, 0.25, 18}};

TEST(GLViewTransform, ProjectToWindowAgreesWithGluProject)
{
    for (const TCameraCase& c : cameras) {
        const TGLViewTransform view = viewOf(c);
        const GLint viewport[4] = {c.vx, c.vy, c.width, c.height};
        for (const TVec3d& p : points) {
            GLdouble wx = 0, wy = 0, wz = 0;
            ASSERT_EQ(gluProject(p.x, p.y, p.z, view.modelView.m, view.projection.m, viewport, &wx, &wy, &wz),
                      GL_TRUE);
            int x = 0, y = 0;
            ASSERT_TRUE(view.projectToWindow(x, y, true, p)) << c.name;
            EXPECT_LE(std::fabs(x - wx), 1.0) << c.name << " x of " << p.x << "," << p.y << "," << p.z;
            EXPECT_LE(std::fabs(y - wy), 1.0) << c.name << " y of " << p.x << "," << p.y << "," << p.z;
            int lx = 0, ly = 0;
            view.projectToWindow(lx, ly, false, p);
            EXPECT_EQ(lx, x - c.vx) << c.name;
            EXPECT_EQ(ly, y - c.vy) << c.name;
        }
    }
}

TEST(GLViewTransform, UnprojectAgreesWithGluUnProject)
{
    for (const TCameraCase& c : cameras) {
        const TGLViewTransform view = viewOf(c);
        const GLint viewport[4] = {c.vx, c.vy, c.width, c.height};
        const double windowPoints[][3] = {{double(c.vx), double(c.vy), 0.0},
                                          {c.vx + c.width * 0.5, c.vy + c.height * 0.5, 0.5},
                                          {c.vx + c.width - 1.0, c.vy + 3.0, 0.9},
                                          {c.vx + 7.0, c.vy + c.height - 2.0, 0.25}};
        for (const auto& w : windowPoints) {
            GLdouble ox = 0, oy = 0, oz = 0;
            ASSERT_EQ(gluUnProject(w[0], w[1], w[2], view.modelView.m, view.projection.m, viewport, &ox, &oy, &oz),
                      GL_TRUE);
            TVec3f p{float(w[0]), float(w[1]), float(w[2])};
            view.unproject(p, true, true);
            // Model units; far points of a perspective view are far away.
            const double tolerance = 1e-4 * std::max(1.0, TVec3d(ox, oy, oz).length());
            EXPECT_NEAR(p.x, ox, tolerance) << c.name << " at " << w[0] << "," << w[1] << "," << w[2];
            EXPECT_NEAR(p.y, oy, tolerance) << c.name;
            EXPECT_NEAR(p.z, oz, tolerance) << c.name;
        }
    }
}

TEST(GLViewTransform, PickRayRunsFromTheNearToTheFarPlane)
{
    for (const TCameraCase& c : cameras) {
        const TGLViewTransform view = viewOf(c);
        const GLint viewport[4] = {c.vx, c.vy, c.width, c.height};
        // The lower-left pixel of the viewport maps to the corner (-1, -1).
        for (const auto& [x, y] : {std::pair{c.vx, c.vy}, std::pair{c.vx + c.width / 3, c.vy + c.height - 1}}) {
            TVec3d nearPoint, farPoint;
            view.pickRay(x, y, nearPoint, farPoint, true);
            GLdouble nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
            gluUnProject(x, y, 0.0, view.modelView.m, view.projection.m, viewport, &nx, &ny, &nz);
            gluUnProject(x, y, 1.0, view.modelView.m, view.projection.m, viewport, &fx, &fy, &fz);
            EXPECT_TRUE(nearPoint.sameAs(TVec3d(nx, ny, nz), 1e-6 * std::max(1.0, nearPoint.length()))) << c.name;
            EXPECT_TRUE(farPoint.sameAs(TVec3d(fx, fy, fz), 1e-6 * std::max(1.0, farPoint.length()))) << c.name;
        }
    }
}

TEST(GLViewTransform, CentreAndEyeSpacePoints)
{
    TGLViewTransform view;
    TFrustum(-1, 1, -1, 1, 1, 100).getPerspective(view.projection);
    view.viewportWidth = 101;
    view.viewportHeight = 51;
    int x = 0, y = 0;
    // The centre of the view lands on half the size, rounded down.
    EXPECT_TRUE(view.projectToWindow(x, y, false, TVec3d(0, 0, -10)));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 25);
    // A point in the eye's own plane has no image.
    EXPECT_FALSE(view.projectToWindow(x, y, false, TVec3d(1, 1, 0)));

    // Eye space through the projection: the frustum's corner at the near
    // plane is the viewport's corner; flipped, y counts from the top.
    TVec3d corner(1, 1, -1);
    view.eyeToWindow(corner, false);
    EXPECT_NEAR(corner.x, 101, 1e-9);
    EXPECT_NEAR(corner.y, 51, 1e-9);
    TVec3f flipped(-1, 1, -1);
    view.eyeToWindow(flipped, true);
    EXPECT_NEAR(flipped.x, 0, 1e-5);
    EXPECT_NEAR(flipped.y, 0, 1e-5);
}

}  // namespace
