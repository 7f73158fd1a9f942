// A finished mesh in a real GL context: its face data goes to buffer objects
// when they are offered and stays in the client arrays when not, and its line
// data is uploaded for the geometry-shader method; the buffers are deleted
// again with the mesh's release calls.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <memory>

#include "ldraw/documents/render_data.h"
#include "library/ld_library_manager.h"
#include "render/render_manager.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"

namespace {

class RenderDataGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.isValid()) << context.error();
        ASSERT_EQ(glewInit(), GLEW_OK);
        manager.conEdgesRenderMethod = 2;
        ASSERT_TRUE(mesh.beginRawData(1, 0, 1, 1, true, nullptr));
        const TVec3f triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        const TVec3f edge[2] = {{0, 0, 0}, {1, 0, 0}};
        const TVec3f cond[4] = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
        mesh.addTriangle(triangle, TLDrawColorRef(), nullptr);
        mesh.addLine(edge, TLDrawColorRef(24), true);
        mesh.addConditionalLine(cond, TLDrawColorRef(24), true);
        ASSERT_TRUE(mesh.finalize());
    }

    vornik::test::TGLTestContext context{16, 16};
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    TRenderManager renderManager;
    vornik::test::TScopedGlobal<TRenderManager> useRenderManager{renMan, &renderManager};
    TRenderData mesh{nullptr, true};
};

TEST_F(RenderDataGLTest, FaceDataGoesToBuffersWhenOffered)
{
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        renderManager.vboAvailable = offered;
        mesh.uploadBuffers();
        EXPECT_EQ(mesh.faceGLState, glsDone);
        EXPECT_EQ(mesh.positionBuffer != 0, offered);
        EXPECT_EQ(mesh.faceIndexBuffer != 0, offered);
        // The client arrays stay for picking and export.
        EXPECT_EQ(mesh.positions.count, 3);
        mesh.releaseBuffers();
        EXPECT_EQ(mesh.positionBuffer, 0u);
        EXPECT_EQ(mesh.faceGLState, glsNone);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(RenderDataGLTest, LineDataIsUploadedForTheGeometryShaderMethod)
{
    renderManager.vboAvailable = true;
    ASSERT_TRUE(mesh.prepareLineGLData(true));
    EXPECT_EQ(mesh.lineGLState, glsDone);
    EXPECT_NE(mesh.lineVertexBuffer, 0u);
    EXPECT_NE(mesh.lineIndexBuffer, 0u);
    EXPECT_EQ(mesh.lineDrawIndices, nullptr);   // drawn from the buffer
    EXPECT_EQ(mesh.lineDrawIndexCount, 6);
    mesh.releaseAllBuffers();
    EXPECT_EQ(mesh.lineVertexBuffer, 0u);
    EXPECT_EQ(mesh.lineGLState, glsNone);
}

}  // namespace
