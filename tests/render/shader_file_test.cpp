// Shader sources read from the resources folder: lines trimmed, blank lines
// dropped, characters beyond ASCII replaced, every kept line ending in a line
// feed; files that cannot give a source are refused with the reason logged.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>
#include <vector>

#include "render/gl_shader.h"
#include "render/shader_file.h"
#include "shader_fixture.h"
#include "support/scoped_global.h"

namespace {

using ShaderFile = vornik::test::ShaderFixture;

// The bare name is resolved against the environment's resources folder; the cases share it, so
// each write replaces the file of the case before.
constexpr char fileName[] = "test.vsl";

// The source the driver holds for the shader.
std::string sourceOf(const TGLShader& shader)
{
    // GL counts the terminating null in this length and reports 0 for a shader without source, so
    // the one extra byte below keeps the buffer a valid empty string in that case.
    GLint length = 0;
    glGetShaderiv(shader.name, GL_SHADER_SOURCE_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    glGetShaderSource(shader.name, length + 1, nullptr, text.data());
    return text.data();
}

// Each case goes through a real file and a real shader object, and the text is read back from GL,
// so the check covers what the driver was handed and not an intermediate string.
TEST_F(ShaderFile, LinesReachTheDriverCleaned)
{
    struct TCase {
        const char* name;
        const char* file;
        const char* source;
    };
    // Replacement works per character, not per byte: the two bytes C3 A4 give one '_', and so do
    // the three bytes E2 9C 93. A byte order mark gives none.
    const TCase cases[] = {
        {"blanks trimmed, blank lines dropped", "  #version 120\n\n\t \nvoid main() {}  \n",
         "#version 120\nvoid main() {}\n"},
        {"last line without an end", "#version 120\nvoid main() {}", "#version 120\nvoid main() {}\n"},
        {"CR LF and CR line ends", "a\r\nb\rc\r\n", "a\nb\nc\n"},
        {"each character beyond ASCII becomes one '_'", "// L\xC3\xA4uft \xE2\x9C\x93 ok\n", "// L_uft _ ok\n"},
        {"UTF-8 byte order mark skipped", "\xEF\xBB\xBFvoid main() {}\n", "void main() {}\n"},
    };
    // Called once, ahead of the loop: it creates the folder that writeResource needs, and its
    // copying throws when a target file is already there.
    useScratchResources();
    for (const TCase& file : cases) {
        SCOPED_TRACE(file.name);
        writeResource(fileName, file.file);
        TGLShader shader;
        shader.create(true, skVertexShader);
        // A shader without a GL name is refused by the loader, so a failed creation has to stop
        // the test here and not show up as a loading fault.
        ASSERT_NE(shader.name, 0u);
        ASSERT_TRUE(loadShaderFile(shader, fileName, nullptr));
        EXPECT_EQ(sourceOf(shader), file.source);
    }
}

TEST_F(ShaderFile, RefusedWithTheReasonLogged)
{
    useScratchResources();
    // The loader logs the folder joined to the name, so the expected lines are built from the same
    // scratch path.
    const std::string path = (scratch() / fileName).string();
    struct TCase {
        const char* name;
        const char* file;   // null: no file
        const char* logLine;
    };
    // These strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string missing = "Could not open shader file \"" + path + "\".";
    const std::string empty = "Shader file\"" + path + "\" seems to be empty.";
    const TCase cases[] = {
        {"no file", nullptr, missing.c_str()},
        {"empty file", "", empty.c_str()},
        {"only blanks", " \t\r\n\n  \n", empty.c_str()},
    };
    for (const TCase& file : cases) {
        SCOPED_TRACE(file.name);
        // A null pointer means no file at all, while "" writes a file of zero bytes; the two are
        // refused with different messages.
        if (file.file) {
            writeResource(fileName, file.file);
        } else {
            removeResource(fileName);
        }
        TGLShader shader;
        shader.create(true, skVertexShader);
        EXPECT_FALSE(loadShaderFile(shader, fileName, nullptr));
        EXPECT_TRUE(logHas(file.logLine)) << logText();
    }
}

// Two separate preconditions: a shader that was created, and an environment that names the folder.
// The file itself exists, so neither refusal can come from its absence.
TEST_F(ShaderFile, NothingIsReadWithoutAShaderOrAResourcesFolder)
{
    useScratchResources();
    writeResource(fileName, "void main() {}\n");
    TGLShader noShader;
    EXPECT_FALSE(loadShaderFile(noShader, fileName, nullptr));
    TGLShader shader;
    shader.create(true, skVertexShader);
    // Clears the global for the rest of this scope only; it comes after the scratch folder is set
    // up and the shader created.
    vornik::test::TScopedGlobal<TAppEnvironment> noEnvironment(appEnv, nullptr);
    EXPECT_FALSE(loadShaderFile(shader, fileName, nullptr));
    // With no folder to put in front, the message holds just the bare name.
    EXPECT_TRUE(logHas("Could not open shader file \"test.vsl\".")) << logText();
}

TEST_F(ShaderFile, ShaderKindsAndTheirNames)
{
    struct TCase {
        int kind;
        GLint type;   // 0: no shader made
    };
    // The last two rows lie just outside the valid range on either side, and both must leave the
    // name at 0.
    const TCase cases[] = {{skVertexShader, GL_VERTEX_SHADER},
                           {skGeometryShader, GL_GEOMETRY_SHADER},
                           {skFragmentShader, GL_FRAGMENT_SHADER},
                           {skShaderKindCount, 0},
                           {-1, 0}};
    for (const TCase& kind : cases) {
        SCOPED_TRACE(kind.kind);
        TGLShader shader;
        shader.create(true, kind.kind);
        if (kind.type == 0) {
            EXPECT_EQ(shader.name, 0u);
            continue;
        }
        ASSERT_NE(shader.name, 0u);
        GLint type = 0;
        glGetShaderiv(shader.name, GL_SHADER_TYPE, &type);
        EXPECT_EQ(type, kind.type);
        // Copied first because destroy() sets the member to 0, and the old name is needed to ask
        // GL whether the object is really gone.
        const GLuint name = shader.name;
        shader.destroy();
        EXPECT_EQ(shader.name, 0u);
        EXPECT_EQ(glIsShader(name), GL_FALSE);
    }
}

}  // namespace
