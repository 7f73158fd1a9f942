// Two copies of the real program under one home: the second start hands its
// names to the running copy and ends without a log of its own; the running
// copy comes to the front and opens the LDraw files among them, or says
// which it could not read. A copy that was killed leaves nothing that stops
// the next start, and a runtime folder that others may enter is not used for
// the channel.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/byte_files.h"
#include "support/program_run.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::runProgram;
using vornik::test::TProgramRun;

// The program's start-up and first frame under the sanitizers and a loaded
// machine can take long; a wait ends as soon as its condition holds.
constexpr auto longestWait = std::chrono::seconds(90);
constexpr auto pollPause = std::chrono::milliseconds(100);

std::vector<fs::path> logFiles(const fs::path& home)
{
    std::vector<fs::path> files;
    const fs::path logs = home / ".vornik" / "logs";
    if (!fs::is_directory(logs)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(logs)) files.push_back(entry.path());
    return files;
}

// The first log file's text; empty while there is none.
std::string firstLog(const fs::path& home)
{
    const std::vector<fs::path> files = logFiles(home);
    return files.empty() ? std::string() : vornik::test::readBytes(files.front());
}

size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) count++;
    return count;
}

// Waits until the running copy's log satisfies the condition; false when the
// wait ran out.
bool waitForLog(const fs::path& home, const std::function<bool(const std::string&)>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition(firstLog(home))) return true;
        std::this_thread::sleep_for(pollPause);
    }
    return false;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(VornikSingleInstance, ASecondStartHandsItsNamesToTheRunningCopyAndEnds)
{
    vornik::test::TempDir home;
    const fs::path models = home / "models";
    fs::create_directories(models);
    vornik::test::writeBytes(models / "a.ldr", "0 first model\n");
    vornik::test::writeBytes(models / "B.MPD", "0 FILE b.ldr\n0 second model\n");
    vornik::test::writeBytes(models / "c.ldr", "0 third model\n");
    vornik::test::writeBytes(models / "notes.txt", "not a model\n");
    vornik::test::TBackgroundProgram first(VORNIK_PROGRAM, home.path(), "");
    ASSERT_TRUE(first.started());
    // The running copy answers once its start-up is complete: its first idle
    // event starts OpenGL.
    ASSERT_TRUE(waitForLog(home.path(), [](const std::string& log) {
        return contains(log, "Initializing render manager | done");
    })) << firstLog(home.path());

    const std::string showLine = "Another Vornik instance wants to bring us to the foreground.";
    const struct {
        const char* name;
        std::string arguments;
        std::vector<std::string> opened;   // in the running copy's log, in this order
        std::string told;                  // on the second start's standard error; empty: nothing
        bool succeeds;                     // the second start's exit code is 0, else any other
        std::string shown;                 // the message the running copy shows; empty: none
    } cases[] = {
        {"no names: only to the front", "", {}, "", true, ""},
        {"two models", "a.ldr B.MPD", {(models / "a.ldr").string(), (models / "B.MPD").string()}, "", true, ""},
        {"a model and a text file", "c.ldr notes.txt", {(models / "c.ldr").string()},
         "The running Vornik did not open:\n" + (models / "notes.txt").string(), false, ""},
        // As a direct start with that name says it.
        {"a model that is not there", "gone.ldr", {}, "", true,
         "the message dialog \"Message\" (Could not open or read from file \"" + (models / "gone.ldr").string() +
             "\".)"},
    };
    size_t shows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun second = runProgram(VORNIK_PROGRAM, home.path(), c.arguments, std::string(), models);
        // A hand-over that worked ends with success; one that left a name unopened does not.
        if (c.succeeds) {
            EXPECT_EQ(second.exitCode, 0) << second.errors;
        } else {
            EXPECT_NE(second.exitCode, 0);
        }
        EXPECT_FALSE(contains(second.errors, "wxWidgets assertion")) << second.errors;
        if (c.told.empty()) {
            EXPECT_FALSE(contains(second.errors, "did not open")) << second.errors;
            EXPECT_FALSE(contains(second.errors, "already running")) << second.errors;
        } else {
            EXPECT_TRUE(contains(second.errors, c.told)) << second.errors;
        }
        shows++;
        const std::string lastOpened = c.opened.empty() ? std::string() : c.opened.back();
        ASSERT_TRUE(waitForLog(home.path(), [&](const std::string& log) {
            return countOf(log, showLine) == shows &&
                   (lastOpened.empty() || contains(log, "LDraw file load | " + lastOpened + " | Done")) &&
                   (c.shown.empty() || contains(log, c.shown));
        })) << firstLog(home.path());
        const std::string log = firstLog(home.path());
        size_t at = log.rfind(showLine);
        for (const std::string& name : c.opened) {
            const size_t asked = log.find("Another Vornik instance wants us to open \"" + name + "\".", at);
            EXPECT_NE(asked, std::string::npos) << name;
            if (asked != std::string::npos) at = asked;
            EXPECT_NE(log.find("LDraw file load | " + name + " | Starting", at), std::string::npos) << name;
        }
    }
    const std::string log = firstLog(home.path());
    EXPECT_TRUE(contains(log, "Refusing to open \"" + (models / "notes.txt").string() + "\""));
    EXPECT_FALSE(contains(log, "LDraw file load | " + (models / "notes.txt").string()));
    // The second starts wrote no log.
    EXPECT_EQ(logFiles(home.path()).size(), 1u);

    // A copy that is killed leaves its lock and socket files; the next start
    // runs on its own all the same.
    first.stop();
    const TProgramRun later = runProgram(VORNIK_PROGRAM, home.path(), "--exit-after-first-frame");
    EXPECT_EQ(later.exitCode, 0) << later.errors;
    EXPECT_EQ(logFiles(home.path()).size(), 2u);
    // Its shutdown took its lock and socket away.
    EXPECT_TRUE(fs::is_empty(home / "run"));
}

TEST(VornikSingleInstance, ARuntimeFolderOthersMayEnterIsNotUsed)
{
    vornik::test::TempDir home;
    const fs::path shared = home / "shared";
    fs::create_directories(shared);
    chmod(shared.c_str(), 0755);
    const TProgramRun run = runProgram(VORNIK_PROGRAM, home.path(), "--exit-after-first-frame",
                                       "XDG_RUNTIME_DIR='" + shared.string() + "' ");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(contains(firstLog(home.path()), "Single instance: XDG_RUNTIME_DIR \"" + shared.string() +
                                                    "\" may be entered by other users."))
        << firstLog(home.path());
    EXPECT_TRUE(fs::is_empty(shared));
    // The channel lay in the home's private folder, and went at the end.
    EXPECT_TRUE(fs::is_directory(home / ".vornik-ipc"));
    EXPECT_TRUE(fs::is_empty(home / ".vornik-ipc"));
}

}  // namespace
