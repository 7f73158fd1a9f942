// The GL context guard and GL buffer creation: a guard inside a paint does
// nothing, nested guards make the context current once, and a buffer that
// cannot be made leaves no name behind.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "render/gl_buffer.h"
#include "render/gl_context_lock.h"
#include "render_test_fixture.h"
#include "support/gl_test_context.h"

namespace {

using vornik::test::RenderManagerFixture;
using vornik::test::TGLTestContext;
using vornik::test::TScopedGlobal;

using GLContextGuardTest = RenderManagerFixture;

// Entering a paint raises the count to 1, so the acquire returns false and asks for no context.
// The token tells the release whether it has anything to undo: with false the count stays at 1
// until the paint leaves.
TEST_F(GLContextGuardTest, InsideAPaintTheGuardDoesNothing)
{
    glContextEnter();
    const bool token = glContextAcquire();
    EXPECT_FALSE(token);
    EXPECT_EQ(env.makeCurrentCalls, 0);
    glContextRelease(token);
    EXPECT_EQ(glContextCount(), 1);
    glContextLeave();
    EXPECT_EQ(glContextCount(), 0);
}

// Only the acquire that finds the count at 0 gets true. Releasing the inner token must not drop
// the context under the outer guard, so the count reaches 0 only with the outer one.
TEST_F(GLContextGuardTest, NestedGuardsMakeTheContextCurrentOnce)
{
    const bool outer = glContextAcquire();
    const bool inner = glContextAcquire();
    EXPECT_TRUE(outer);
    EXPECT_FALSE(inner);
    EXPECT_EQ(env.makeCurrentCalls, 1);
    glContextRelease(inner);
    EXPECT_EQ(glContextCount(), 1);
    glContextRelease(outer);
    EXPECT_EQ(glContextCount(), 0);
}

TEST_F(GLContextGuardTest, WithoutAContextNothingIsHeld)
{
    // Two ways to have no context: the environment cannot supply one, and then there is no
    // environment at all. Neither may raise the count.
    env.contextAvailable = false;
    EXPECT_FALSE(glContextAcquire());
    TScopedGlobal<TEnvManager> noEnv{envMan, nullptr};
    EXPECT_FALSE(glContextAcquire());
    glContextRelease(false);
    EXPECT_EQ(glContextCount(), 0);
}

TEST_F(GLContextGuardTest, BuffersAreMadeOrLeaveNoName)
{
    TGLTestContext gl(4, 4);
    ASSERT_TRUE(gl.isValid()) << gl.error();
    ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
    const float data[6] = {1, 2, 3, 4, 5, 6};
    TGLBuffer vertices;
    ASSERT_TRUE(createGLBuffer(vertices, false, sizeof(data), data, true));
    EXPECT_NE(vertices.name, 0u);
    EXPECT_EQ(vertices.target, static_cast<unsigned>(GL_ARRAY_BUFFER));
    // Starts at -1 so that a query that wrote nothing cannot pass for a binding of 0.
    GLint bound = -1;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);

    TGLBuffer indices;
    // The last argument decides about unbinding: with true the vertex buffer was unbound after
    // filling, with false this one stays bound.
    ASSERT_TRUE(createGLBuffer(indices, true, sizeof(data), data, false));
    EXPECT_EQ(indices.target, static_cast<unsigned>(GL_ELEMENT_ARRAY_BUFFER));
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), indices.name);

    // A size GL refuses stands for a driver out of memory.
    TGLBuffer refused;
    // The negative size raises a GL error, which createGLBuffer has to take itself, as the error
    // check at the end expects none.
    EXPECT_FALSE(createGLBuffer(refused, false, -1, nullptr, true));
    EXPECT_EQ(refused.name, 0u);
    glDeleteBuffers(1, &vertices.name);
    glDeleteBuffers(1, &indices.name);
    EXPECT_TRUE(TGLTestContext::takeErrors().empty());
}

}  // namespace
