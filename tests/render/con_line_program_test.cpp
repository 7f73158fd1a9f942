// The conditional-line programs: both build from the shipped sources with
// either function set and really hide a line whose control points lie on
// opposite sides of it on screen; the vertex attribute arrays follow the
// render manager's flags; broken, blank or missing sources fail only the
// program that reads them, with the driver's or the loader's reason logged.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "render/con_line_gs_program.h"
#include "render/con_line_vs_program.h"
#include "shader_fixture.h"

namespace {

using vornik::test::ShaderFixture;

// Three floats without padding, so an array of these can be passed to OpenGL as three components
// with stride 0.
struct TVec {
    float x, y, z;
};

// One conditional line and whether it must be seen.
struct TLineCase {
    const char* name;
    bool perspective;   // a frustum instead of the identity projection
    TVec pnt1, pnt2, ctrl1, ctrl2;
    bool visible;
};

// Without perspective the coordinates are screen positions from -1 to 1. With it, the eye is at
// the origin looking along negative z, and screen y is y / -z. The line at y 0.5, z -2 appears at
// 0.25; the control point at 0.6, -10 appears at 0.06, below it, while the one at 1.0, -2 appears
// at 0.5, above it. Behind the eye the sign turns: 1.0 at z 2 gives -0.5.
const TLineCase lineCases[] = {
    {"same side", false, {-0.8f, 0, 0}, {0.8f, 0, 0}, {0, 0.5f, 0}, {0.3f, 0.6f, 0}, true},
    {"opposite sides", false, {-0.8f, 0, 0}, {0.8f, 0, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, false},
    {"control point on the line", false, {-0.8f, 0, 0}, {0.8f, 0, 0}, {0, 0.5f, 0}, {2.0f, 0, 0}, true},
    {"slanted line, opposite sides", false, {-0.8f, -0.8f, 0}, {0.8f, 0.8f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0},
     false},
    {"perspective, same side", true, {-0.8f, 0.5f, -2}, {0.8f, 0.5f, -2}, {0, 1.0f, -2}, {0.5f, 1.5f, -4}, true},
    // Above the line in space, but far enough away to fall below it on screen.
    {"perspective moves a control point across", true, {-0.8f, 0.5f, -2}, {0.8f, 0.5f, -2}, {0, 1.0f, -2},
     {0, 0.6f, -10}, false},
    // A point behind the eye projects mirrored: above in space is below on screen.
    {"control point behind the eye, mirrored below", true, {-0.8f, 0.5f, -2}, {0.8f, 0.5f, -2}, {0, 1.0f, -2},
     {0, 1.0f, 2}, false},
    {"control point behind the eye, mirrored above", true, {-0.8f, 0.5f, -2}, {0.8f, 0.5f, -2}, {0, 1.0f, -2},
     {0, -1.0f, 2}, true},
};

enum TProgramKind { vertexMethod, geometryMethod };

// Runs the same checks for both ways of drawing and both function sets. The kind of the parameter
// decides which class is made and also how the line is fed to it, so the two choices must stay in
// step.
class ConLinePrograms : public ShaderFixture, public ::testing::WithParamInterface<std::tuple<TProgramKind, bool>> {
protected:
    TProgramKind kind() const { return std::get<0>(GetParam()); }
    bool core() const { return std::get<1>(GetParam()); }

    // The caller gets the base type; drawnPixels casts back to the vertex program by the same
    // kind(), which is what makes that cast valid.
    std::unique_ptr<TGLShaderProgram> makeProgram() const
    {
        if (kind() == vertexMethod) return std::make_unique<TConLineVSProgram>(core());
        return std::make_unique<TConLineGSProgram>(core());
    }

    // The red pixels after drawing the line in red on black.
    int drawnPixels(TGLShaderProgram& program, const TLineCase& line)
    {
        // Clearing for every line keeps the pixels of the previous case out of the count.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The count is about the program's decision, so the depth test must not be able to remove
        // pixels.
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        // glFrustum multiplies the current matrix, so the identity has to be loaded first, also to
        // drop the frustum of an earlier case.
        glLoadIdentity();
        if (line.perspective) glFrustum(-1, 1, -1, 1, 1, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1, 0, 0);
        // Both methods feed positions through the fixed vertex array, so it is switched on here
        // for either of them and off again after the draw.
        glEnableClientState(GL_VERTEX_ARRAY);
        if (kind() == vertexMethod) {
            drawVertexMethod(static_cast<TConLineVSProgram&>(program), line);
        } else {
            drawGeometryMethod(program, line);
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        // The frame has to be captured before single pixels can be read from it.
        context.capture();
        int red = 0;
        for (int y = 0; y < frameSize; y++) {
            for (int x = 0; x < frameSize; x++) {
                const vornik::test::TRgb rgb = context.pixel(x, y);
                // The limits leave room for colours that are not exactly pure red, such as 250, 3,
                // 3, while black background stays out.
                if (rgb.r > 128 && rgb.g < 64 && rgb.b < 64) red++;
            }
        }
        return red;
    }

    // Each end carries the whole line in its attributes.
    static void drawVertexMethod(TConLineVSProgram& program, const TLineCase& line)
    {
        // Five parallel arrays of two entries: the position differs between the two vertices, but
        // the line data is repeated. Both ends therefore have the same input for the visibility
        // decision, although a vertex shader sees one vertex at a time. The arrays are local,
        // which is enough because glDrawArrays reads them before it returns.
        const TVec ends[] = {line.pnt1, line.pnt2};
        const TVec pnt1[] = {line.pnt1, line.pnt1};
        const TVec pnt2[] = {line.pnt2, line.pnt2};
        const TVec ctrl1[] = {line.ctrl1, line.ctrl1};
        const TVec ctrl2[] = {line.ctrl2, line.ctrl2};
        program.use();
        // The attribute locations are found by init(), so the program must have been initialised
        // before it is drawn with.
        glVertexAttribPointer(program.inPnt1, 3, GL_FLOAT, GL_FALSE, 0, pnt1);
        glVertexAttribPointer(program.inPnt2, 3, GL_FLOAT, GL_FALSE, 0, pnt2);
        glVertexAttribPointer(program.inCtrl1, 3, GL_FLOAT, GL_FALSE, 0, ctrl1);
        glVertexAttribPointer(program.inCtrl2, 3, GL_FLOAT, GL_FALSE, 0, ctrl2);
        glVertexPointer(3, GL_FLOAT, 0, ends);
        glDrawArrays(GL_LINES, 0, 2);
        program.unuse();
    }

    static void drawGeometryMethod(TGLShaderProgram& program, const TLineCase& line)
    {
        // The order is fixed by GL_LINES_ADJACENCY: of each four vertices the middle two are the
        // line and the outer two its neighbours. Swapping them would draw a line between the wrong
        // points.
        const TVec points[] = {line.ctrl1, line.pnt1, line.pnt2, line.ctrl2};
        program.use();
        glVertexPointer(3, GL_FLOAT, 0, points);
        glDrawArrays(GL_LINES_ADJACENCY, 0, 4);
        program.unuse();
    }
};

TEST_P(ConLinePrograms, BuildFromShippedSourcesAndDecideVisibilityOnScreen)
{
    // One program serves all the lines, so this also shows that repeated use and unuse keep it
    // working.
    std::unique_ptr<TGLShaderProgram> program = makeProgram();
    ASSERT_TRUE(program->init()) << logText();
    EXPECT_TRUE(program->ready);
    EXPECT_TRUE(logHas("done (succes).")) << logText();
    EXPECT_FALSE(logHas("will not be available")) << logText();
    for (const TLineCase& line : lineCases) {
        SCOPED_TRACE(line.name);
        const int drawn = drawnPixels(*program, line);
        if (line.visible) {
            // A quarter of the frame is well under the shortest visible line. In a frame 100
            // pixels wide the plain lines run from -0.8 to 0.8, about 80 pixels, and the
            // perspective ones from -0.4 to 0.4, about 40, against a limit of 25.
            EXPECT_GT(drawn, frameSize / 4);
        } else {
            // A hidden line must leave nothing at all, not even a stray pixel at one end.
            EXPECT_EQ(drawn, 0);
        }
    }
    EXPECT_TRUE(vornik::test::TGLTestContext::takeErrors().empty());
}

// Two methods times two function sets give four runs, with names such as vertexCore and
// geometryARB. GoogleTest requires these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(MethodsAndFunctionSets, ConLinePrograms,
                         ::testing::Combine(::testing::Values(vertexMethod, geometryMethod), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == vertexMethod ? "vertex" : "geometry") +
                                    (std::get<1>(info.param) ? "Core" : "ARB");
                         });

using ConLineProgramAttributes = ShaderFixture;

// Compares two records of the same state: the manager's flags and what OpenGL itself reports.
// Checking the flags alone would miss a flag that changes without the array being switched.
TEST_F(ConLineProgramAttributes, ArraysFollowTheRenderManagersFlags)
{
    TConLineVSProgram program(true);
    ASSERT_TRUE(program.init()) << logText();
    // Read after init(), since the locations are not known before the program is linked.
    const int locations[] = {program.inPnt1, program.inPnt2, program.inCtrl1, program.inCtrl2};
    auto arrayOn = [](int location) {
        GLint on = GL_FALSE;
        glGetVertexAttribiv(static_cast<GLuint>(location), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &on);
        return on == GL_TRUE;
    };
    for (int location : locations) {
        ASSERT_GE(location, 0);
        // Guards the indexing below, and shows that init() registered the locations so that the
        // manager's list covers them.
        ASSERT_LT(static_cast<size_t>(location), manager.attribArrayEnabled.size());
        EXPECT_EQ(manager.attribArrayEnabled[location], 0);
    }
    program.use();
    for (int location : locations) {
        EXPECT_EQ(manager.attribArrayEnabled[location], 1);
        EXPECT_TRUE(arrayOn(location));
    }
    program.unuse();
    for (int location : locations) {
        EXPECT_EQ(manager.attribArrayEnabled[location], 0);
        EXPECT_FALSE(arrayOn(location));
    }
}

// Walks one manager through registration step by step, so the order matters. Registering 2 on an
// empty manager yields six cleared flags; 0 and 5 already fit, so the size stays at six, and
// registering 5 again resets the flag set by hand.
TEST(RenderManagerAttributes, RegistrationCoversTheIndexAndClearsItsFlag)
{
    TRenderManager manager;
    manager.registerAttribute(2);
    EXPECT_EQ(manager.attribArrayEnabled, std::vector<uint8_t>(6, 0));
    manager.attribArrayEnabled[5] = 1;
    manager.registerAttribute(0);   // covered already: nothing grows
    EXPECT_EQ(manager.attribArrayEnabled.size(), 6u);
    manager.registerAttribute(5);
    EXPECT_EQ(manager.attribArrayEnabled[5], 0);
    // -1 is the location OpenGL gives for an attribute it does not know; it must leave the list
    // unchanged.
    manager.registerAttribute(-1);
    EXPECT_EQ(manager.attribArrayEnabled.size(), 6u);
}

// A vertex shader of the vertex method that reads the given attributes.
std::string vertexMethodSource(const std::vector<std::string>& attributes, const std::string& comment = "")
{
    // The version directive has to come before any other code, so the optional comment goes on the
    // line after it.
    std::string text = "#version 120\n" + comment + "\n";
    // Every listed attribute is added into the position, because a driver may drop one that does
    // not affect the output. For in_pnt1 alone the sum reads vec3(0.0) + in_pnt1; the starting
    // value keeps the source valid for an empty list. The distorted position does no harm, since
    // these sources are built but not drawn with.
    std::string sum = "vec3(0.0)";
    for (const std::string& attribute : attributes) {
        text += "attribute vec3 " + attribute + ";\n";
        sum += " + " + attribute;
    }
    return text + "void main()\n{\n  gl_FrontColor = gl_Color;\n  gl_Position = ftransform() + vec4(" + sum +
           ", 0.0);\n}\n";
}

const std::vector<std::string> allAttributes = {"in_pnt1", "in_pnt2", "in_ctrl1", "in_ctrl2"};

// The vertex method's source as the test writes it (nothing: the file is
// missing), whether the program builds, and a log line that must appear.
struct TSourceCase {
    const char* name;
    const char* source;   // null: no file
    bool builds;
    const char* logLine;
};

using ConLineProgramSources = ShaderFixture;

TEST_F(ConLineProgramSources, VertexMethodFailsWithTheReasonLogged)
{
    // The generated sources are kept in named strings because the table below stores just their
    // character pointers.
    const std::string allUsed = vertexMethodSource(allAttributes);
    const std::string noCtrl2 = vertexMethodSource({"in_pnt1", "in_pnt2", "in_ctrl1"});
    // The comment holds bytes outside ASCII, which must not stop the build. A hexadecimal escape
    // runs on for as long as hexadecimal digits follow; here the letter u ends the second one.
    const std::string umlautComment = vertexMethodSource(allAttributes, "// L\xC3\xA4uft \xE2\x9C\x93");
    const TSourceCase cases[] = {
        {"all lines blank", "  \n\t\n\n   \n", false, "seems to be empty."},
        {"empty file", "", false, "seems to be empty."},
        {"no file", nullptr, false, "Could not open shader file \""},
        {"does not compile", "#version 120\nvoid main() { gl_Position = nothing; }\n", false,
         "Compiling of shader \"verVS\" failed, driver reports: "},
        {"in_ctrl2 unused", noCtrl2.c_str(), false, "Invalid attrib index returned by driver for \"in_ctrl2\"."},
        {"non-ASCII comment", umlautComment.c_str(), true, "done (succes)."},
        {"all attributes used", allUsed.c_str(), true, "done (succes)."},
    };
    // Must come before the first write or removal, since those calls name the file but not where
    // it lies.
    useScratchResources();
    for (const TSourceCase& source : cases) {
        SCOPED_TRACE(source.name);
        // Null and an empty string are different cases: null removes the file and an empty string
        // writes a file without content, and the loader reports each with its own message.
        if (source.source) {
            writeResource(conLineVSFileName, source.source);
        } else {
            removeResource(conLineVSFileName);
        }
        // The log grows through the whole loop, so just the part written in this round is
        // searched. Otherwise the message of the blank file would also satisfy the case of the
        // empty one.
        const size_t logStart = logText().size();
        TConLineVSProgram program(true);
        EXPECT_EQ(program.init(), source.builds);
        const std::string written = logText().substr(logStart);
        EXPECT_NE(written.find(source.logLine), std::string::npos) << written;
        const bool unavailable = written.find("Conditional line rendering using the vertex shader(VS) method, "
                                              "will not be available.") != std::string::npos;
        // Checked in both directions: the notice must appear when the build fails and must be
        // absent when it succeeds.
        EXPECT_EQ(unavailable, !source.builds) << written;
    }
}

// A missing attribute makes init() fail, but the lookup still records the other three. Valid
// locations are therefore no sign of a usable program; ready is.
TEST_F(ConLineProgramSources, AttributeTheDriverDroppedLeavesTheOthersFound)
{
    useScratchResources();
    writeResource(conLineVSFileName, vertexMethodSource({"in_pnt1", "in_pnt2", "in_ctrl1"}));
    TConLineVSProgram program(true);
    EXPECT_FALSE(program.init());
    EXPECT_FALSE(program.ready);
    EXPECT_GE(program.inPnt1, 0);
    EXPECT_GE(program.inPnt2, 0);
    EXPECT_GE(program.inCtrl1, 0);
    EXPECT_EQ(program.inCtrl2, -1);
}

TEST_F(ConLineProgramSources, GeometrySourceTroubleLeavesTheVertexMethodAlone)
{
    struct TCase {
        const char* name;
        const char* geometrySource;   // null: no file
        const char* logLine;
    };
    // The first log line holds just the end of the path and the closing quote, so the folder in
    // front of it can be anything.
    const TCase cases[] = {
        {"no geometry shader file", nullptr, "conLine_geoMethod.gsl\"."},
        {"geometry shader does not compile", "#version 150 compatibility\nvoid main() { EmitVertex(; }\n",
         "Compiling of shader \"geoGS\" failed, driver reports: "},
    };
    // The scratch resources must already contain the other shader sources: the vertex program
    // below builds although this test writes nothing but the geometry file.
    useScratchResources();
    for (const TCase& trouble : cases) {
        SCOPED_TRACE(trouble.name);
        if (trouble.geometrySource) {
            writeResource(conLineGSGeometryFileName, trouble.geometrySource);
        } else {
            removeResource(conLineGSGeometryFileName);
        }
        const size_t logStart = logText().size();
        TConLineGSProgram geometryProgram(true);
        EXPECT_FALSE(geometryProgram.init());
        // Built after the geometry program has failed, so it would also notice a failure that
        // leaves something behind for the next program.
        TConLineVSProgram vertexProgram(true);
        EXPECT_TRUE(vertexProgram.init());
        const std::string written = logText().substr(logStart);
        EXPECT_NE(written.find(trouble.logLine), std::string::npos) << written;
        EXPECT_NE(written.find("Conditional line rendering using the geometry shader(GS) method, will not be "
                               "available."),
                  std::string::npos)
            << written;
        // The geometry notice has to appear and the vertex one must not, which ties the reported
        // loss to the method that really failed.
        EXPECT_EQ(written.find("vertex shader(VS) method, will not be available."), std::string::npos) << written;
    }
}

TEST_F(ConLineProgramSources, DriverWithoutProgramFunctionsFailsWithoutACall)
{
    // A driver that lacks the entry points leaves GLEW's pointers null.
    const PFNGLCREATEPROGRAMPROC createProgram = glCreateProgram;
    // GLEW exposes the entry point as a function pointer that can be assigned, so clearing it
    // imitates such a driver for as long as the constructor runs.
    glCreateProgram = nullptr;
    TConLineVSProgram program(true);
    // Put back before any check, so later tests in the same process find the function again. The
    // program has already got the name 0 by then, and init() must fail on that name even though
    // the pointer is valid once more.
    glCreateProgram = createProgram;
    EXPECT_EQ(program.name, 0u);
    EXPECT_FALSE(program.init());
    EXPECT_TRUE(logHas("Creation of program failed.")) << logText();
}

}  // namespace
