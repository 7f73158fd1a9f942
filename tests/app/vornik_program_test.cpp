// The real program brought up once on the test display and closed after its
// first frame: its log shows what the platform check found, the frame method
// it drew with and the OpenGL shutdown, for Mesa as it is and for Mesa made
// into an OpenGL 2.1 driver without frame buffer objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/program_run.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

// The text of the one log file the run left under the scratch home.
std::string runLog(const fs::path& home)
{
    const fs::path logs = home / ".vornik" / "logs";
    if (!fs::is_directory(logs)) return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(logs)) {
        return vornik::test::readBytes(entry.path());
    }
    return {};
}

// A smoke run under the scratch home with the given environment settings.
int runSmoke(const fs::path& home, const std::string& environment)
{
    return vornik::test::runProgram(VORNIK_PROGRAM, home, "--exit-after-first-frame", environment).exitCode;
}

TEST(VornikProgram, StartsOpenGLAndLogsThePlatform)
{
    struct Case {
        const char* name;
        const char* environment;
        const char* mainCfg;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"Mesa as it is", "", "",
         {"OpenGL platform information: vendor \"", "Frame Buffer Objects are supported.",
          "MSAA supported, max sample count: ", "VBO supported (core).", "Shading supported (core).",
          "Initializing render manager | done (succes).", "Frame Buffer Object init | done (succes).",
          "Initialization of conditional line vertex shader program | done (succes)."},
         // A clean first start finds the folders without a seed of their
         // own as they are meant to be.
         {"Error    | Initializing render manager", "Initializing render manager | done (failed)",
          "folder check | Syncing to seed | Could not find", "folder check | done (failed)"}},
        {"OpenGL 2.1 without frame buffer objects",
         "MESA_GL_VERSION_OVERRIDE=2.1 MESA_EXTENSION_OVERRIDE='-GL_EXT_framebuffer_blit -GL_ARB_framebuffer_object' ",
         "",
         {"version \"2.1", "Frame Buffer Objects are not supported, related features will not be used.",
          "MSAA not available trough core functions, related features will not be used.",
          "glBlitFrameBuffer function is not available, related features will not be used.",
          "Frame render method \"FBO\" is not available"},
         {"Frame Buffer Object init"}},
        {"OpenGL 1.4: the ARB functions stand in", "MESA_GL_VERSION_OVERRIDE=1.4 ", "",
         {"version \"1.4", "VBO supported (ARB).", "Attribute arrays are supported (ARB).", "Shading supported (ARB)."},
         {"Error    | Initializing render manager", "Initializing render manager | done (failed)"}},
        // A main.cfg without stepping presets of the user's own: the new
        // stepping default is taken without a question over the splash.
        {"basic method chosen in main.cfg", "", "[rendering]\nframeRenderMethod=basic\n",
         {"Frame Buffer Objects are supported."},
         {"Frame Buffer Object init", "A new default for grid stepping is available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vornik::test::TempDir home;
        if (*c.mainCfg) {
            fs::create_directories(home / ".vornik");
            std::ofstream(home / ".vornik" / "main.cfg") << c.mainCfg;
        }
        // The program closes itself once its first frame is on screen.
        ASSERT_EQ(runSmoke(home.path(), c.environment), 0);
        const std::string log = runLog(home.path());
        for (const std::string& line : c.present) EXPECT_NE(log.find(line), std::string::npos) << line;
        for (const std::string& line : c.absent) EXPECT_EQ(log.find(line), std::string::npos) << line;
        EXPECT_NE(log.find("Deinitializing render manager | done."), std::string::npos);
    }
}

// A context the driver cannot give: no frame can come, so the smoke run
// says so in its log and ends with a failure, and no box of the toolkit holds
// it up on the way out.
TEST(VornikProgram, ASmokeRunWithoutOpenGLEndsWithAFailure)
{
    vornik::test::TempDir home;
    fs::create_directories(home / ".vornik");
    std::ofstream(home / ".vornik" / "main.cfg") << "[rendering]\nreqVersion=9.9\n";
    ASSERT_EQ(runSmoke(home.path(), ""), EXIT_FAILURE);
    const std::string log = runLog(home.path());
    EXPECT_NE(log.find("Main.cfg requests to use OpenGL version 9.9, will try to force it."), std::string::npos);
    EXPECT_NE(log.find("Could not create OpenGL context."), std::string::npos);
    EXPECT_EQ(log.find("GLEW failed"), std::string::npos);
    EXPECT_NE(log.find("Ending log for"), std::string::npos);
}

}  // namespace
