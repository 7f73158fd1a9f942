// The program's start-up and shutdown as a user meets them: the real program
// run under the test display with a scratch home, files named on its command
// line, and start-ups that must end before any window or log exists: --help,
// --version, and a start without a display to open a window on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/program_run.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::countOf;
using vornik::test::runProgram;
using vornik::test::TProgramRun;

// The name and version the log gives: the project's version and platform.
const std::string versionText = std::string("Vornik ") + VORNIK_VERSION_TEXT + " (LNX64)";
// A display that no X server serves.
const char* const unservedDisplay = ":4711";
// Takes both display variables away from the program.
const char* const withoutDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY ";

// Every log file below the folder, at any depth.
std::vector<fs::path> logFiles(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("logFile-")) found.push_back(entry.path());
    }
    return found;
}


std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) found.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

TEST(VornikStartup, OpensTheCommandLineModelsAndEndsTheLogOnQuit)
{
    VORNIK_REQUIRE_TEST_DATA(data);
    // The program takes the current folder as the system gives it, links
    // resolved, so a data folder reached through a link is named that way.
    const fs::path models = fs::canonical(data / "models");
    const fs::path library = data / "ldraw" / "complete.zip";
    struct Case {
        const char* name;
        bool runInModels;   // else in the scratch home
        std::string argument;
        fs::path opened;
    };
    const Case cases[] = {
        {"a relative name is taken from the current folder", true, "car.mpd", models / "car.mpd"},
        {"an absolute name is taken as it is", false, (models / "889-1-RadarTruck.mpd").string(),
         models / "889-1-RadarTruck.mpd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vornik::test::TempDir home;
        fs::create_directories(home / ".vornik");
        std::ofstream(home / ".vornik" / "main.cfg") << "<LDrawPaths>\noff->" << library.string() << "\n";
        const TProgramRun run = runProgram(VORNIK_PROGRAM, home.path(),
                                           c.argument + " notes.txt --exit-after-first-frame", std::string(),
                                           c.runInModels ? models : home.path());
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const std::vector<fs::path> logs = logFiles(home.path());
        ASSERT_EQ(logs.size(), 1u);
        const std::vector<std::string> log = lines(vornik::test::readBytes(logs[0]));
        ASSERT_FALSE(log.empty());
        EXPECT_TRUE(log.front().ends_with(std::string("Starting log for ") + versionText + "."));
        EXPECT_TRUE(log.back().ends_with(std::string("| Progress | Ending log for ") + versionText + "."))
            << log.back();
        const std::string text = vornik::test::readBytes(logs[0]);
        // The steps of the start and of the end, in their order.
        size_t at = 0;
        for (const char* step : {"Main config file load | Starting", "Initializing font manager | Starting",
                                 "LDraw manager initialization | Starting", "Initializing editing manager | Starting",
                                 "Initializing render manager | done (succes).", "Main config file save | done (succes).",
                                 "Deinitializing font manager | Starting", "Threads deinitialization | done."}) {
            const size_t found = text.find(step, at);
            EXPECT_NE(found, std::string::npos) << step;
            if (found != std::string::npos) at = found;
        }
        EXPECT_NE(text.find("LDraw file load | " + c.opened.string() + " | Starting"), std::string::npos);
        // The run ends at the first frame that shows the model whole, not at
        // the first picture of the window, which comes before the model loads.
        const size_t loaded = text.find("LDraw file load | " + c.opened.string() + " | Done");
        const size_t complete = text.find("First complete frame shown after");
        EXPECT_NE(loaded, std::string::npos);
        EXPECT_NE(complete, std::string::npos);
        EXPECT_LT(loaded, complete);
        EXPECT_EQ(countOf(text, "First complete frame shown after"), 1u);
        // A name that is no file is told to the user (here: the scripted
        // answers, which have none left and say so).
        EXPECT_EQ(countOf(run.errors, "Could not open or read from file \"" +
                                          (c.runInModels ? models : home.path()).string() + "/notes.txt\"."),
                  1u)
            << run.errors;
        EXPECT_EQ(countOf(text, "Ending log for"), 1u);
        // The state was saved at shutdown: the library location is still there.
        EXPECT_NE(vornik::test::readBytes(home / ".vornik" / "main.cfg").find("off->" + library.string()), std::string::npos);
    }
}

TEST(VornikStartup, AStartThatCannotGoOnEndsBeforeAnyLog)
{
    vornik::test::TempDir home;
    const fs::path copy = home / "bin" / "vornik";
    fs::create_directories(copy.parent_path());
    // The environment configuration lies beside the executable: a copy of the
    // program gets one of its own.
    fs::copy_file(VORNIK_PROGRAM, copy);
    const fs::path envConfig = home / "bin" / "vornik.cfg";
    struct Case {
        const char* name;
        const char* envConfigText;   // null: no configuration beside the program
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a folder of the environment configuration holds a drive letter", "[paths]\nlogDir=C:/logs\n", "",
         "Fatal error: \"" + envConfig.string() + "\" contains invalid information."},
        {"an unknown switch", nullptr, "-x", "Unknown option 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(envConfig);
        if (c.envConfigText) std::ofstream(envConfig) << c.envConfigText;
        const TProgramRun run = runProgram(copy, home.path(), c.arguments, std::string(), home.path());
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(countOf(run.errors, c.message), 1u) << run.errors;
        EXPECT_EQ(countOf(run.errors, "Fatal error"), c.envConfigText ? 1u : 0u) << run.errors;
        EXPECT_TRUE(logFiles(home.path()).empty());
    }
}

TEST(VornikStartup, HelpAndVersionAnswerOnStandardOutputWithOrWithoutADisplay)
{
    vornik::test::TempDir home;
    const std::string versionLine = std::string("vornik ") + VORNIK_VERSION_TEXT + "\n";
    const std::string unserved = std::string(withoutDisplay) + "DISPLAY='" + unservedDisplay + "' ";
    struct Case {
        const char* name;
        std::string arguments;
        std::string environment;
        bool help;   // else the version line
    };
    const Case cases[] = {
        {"--help on the display", "--help", "", true},
        {"-h without a display", "-h", withoutDisplay, true},
        {"--help on a display nobody serves, after a file name", "car.mpd --help", unserved, true},
        {"--version on the display", "--version", "", false},
        {"--version without a display", "--version", withoutDisplay, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = runProgram(VORNIK_PROGRAM, home.path(), c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        if (c.help) {
            EXPECT_TRUE(run.output.starts_with("Usage: vornik ")) << run.output;
            for (const char* option : {"-h, --help", "--version", "--exit-after-first-frame"}) {
                EXPECT_EQ(countOf(run.output, option), 1u) << option << "\n" << run.output;
            }
        } else {
            EXPECT_EQ(run.output, versionLine);
        }
        EXPECT_TRUE(logFiles(home.path()).empty());
    }
}

TEST(VornikStartup, WithoutADisplayItSaysSoAndEnds)
{
    vornik::test::TempDir home;
    struct Case {
        const char* name;
        std::string environment;
        std::string message;
    };
    const Case cases[] = {
        {"neither variable is set", withoutDisplay,
         "vornik: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"},
        {"DISPLAY names a display nobody serves", std::string(withoutDisplay) + "DISPLAY='" + unservedDisplay + "' ",
         std::string("vornik: cannot open the display (DISPLAY=\"") + unservedDisplay + "\").\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = runProgram(VORNIK_PROGRAM, home.path(), "car.mpd", c.environment);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(countOf(run.errors, c.message), 1u) << run.errors;
        for (const char* noise : {"assert", "Sanitizer"}) {
            EXPECT_EQ(countOf(run.errors, noise), 0u) << run.errors;
        }
        EXPECT_TRUE(logFiles(home.path()).empty());
    }
}

// A display without a usable OpenGL: the program cannot draw anything, so it
// says why and ends with a failure instead of showing an empty window for
// ever.
TEST(VornikStartup, WithoutOpenGLItSaysSoAndEnds)
{
    struct Case {
        const char* name;
        const char* rendering;  // the main configuration's rendering group
        std::string environment;
        const char* logged;
    };
    const Case cases[] = {
        {"the configuration asks for a version no driver makes", "reqVersion=9.9\n", "",
         "Could not create OpenGL context."},
        {"the driver offers too old a version", "", "MESA_GL_VERSION_OVERRIDE=1.0 ",
         "FATAL: GLEW failed to initialize"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vornik::test::TempDir home;
        fs::create_directories(home / ".vornik");
        std::ofstream(home / ".vornik" / "main.cfg") << "[rendering]\n" << c.rendering;
        const TProgramRun run = runProgram(VORNIK_PROGRAM, home.path(), "", c.environment);
        EXPECT_EQ(run.exitCode, EXIT_FAILURE) << run.errors;
        EXPECT_EQ(countOf(run.errors, "vornik: OpenGL could not be started on the display (DISPLAY=\""), 1u)
            << run.errors;
        const std::vector<fs::path> logs = logFiles(home.path());
        ASSERT_EQ(logs.size(), 1u);
        const std::string log = vornik::test::readBytes(logs[0]);
        EXPECT_EQ(countOf(log, c.logged), 1u) << log;
        EXPECT_EQ(countOf(log, "OpenGL could not be started, nothing can be drawn: the program ends."), 1u) << log;
        // the message the user is shown before the end, answered from the script
        EXPECT_EQ(countOf(log, "OpenGL could not be started on this display"), 1u) << log;
        EXPECT_EQ(countOf(log, "Ending log for " + versionText + "."), 1u) << log;
    }
}

}  // namespace
