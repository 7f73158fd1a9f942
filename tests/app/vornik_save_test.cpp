// Saving in the real program: a Save As that cannot write (a folder where no
// file may be made) says why in the system's words and leaves the document
// as it was, so that a later Ctrl+S has nothing to write and the close asks
// nothing; the save dialog refuses a name with control characters, which
// reach the log only escaped; and the temporary file a killed save left
// beside a model goes when the model is opened again, other files staying.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

namespace fs = std::filesystem;
using namespace vornik::test;

// Not even the super-user may create files in this folder.
const char* const refusingFolder = "/sys/kernel/";
constexpr auto keyPause = std::chrono::milliseconds(300);
const char* const boxModel = "0 Box\r\n0 Name: box.ldr\r\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n";

class VornikSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(models);
        fs::create_directories(home.path() / ".vornik");
        model = models / "box.ldr";
        writeBytes(model, boxModel);
        // Save As has no key of its own.
        writeBytes(home.path() / ".vornik" / "main.hkc", "[globalHotKeys]\nfile_saveAs=F06\n");
    }

    // The program with the model on its command line, the dialogs answered
    // as given after the first start's question for the library.
    void start(const std::string& answers)
    {
        const fs::path file = home.path() / "answers.txt";
        writeBytes(file, "folder cancel\n" + answers);
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(logHas("LDraw file load | " + model.string() + " | Done")) << program->log();
    }

    bool logHas(const std::string& text) const
    {
        return waitFor([&] { return program->logHas(text); });
    }

    static bool key(const std::string& name)
    {
        const bool done = xdotool("key " + name);
        std::this_thread::sleep_for(keyPause);
        return done;
    }

    // Ends the program by its window's close: no question may be left over.
    void closeQuietly()
    {
        EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
        EXPECT_EQ(countOf(program->log(), "Scripted answers:"), 0u) << program->log();
    }

    TempDir home;
    fs::path models = home.path() / "models";
    fs::path model;
    std::unique_ptr<TRunningProgram> program;
};

TEST_F(VornikSave, AFailedSaveAsSaysWhyAndLeavesTheDocumentAsItWas)
{
    const std::string target = std::string(refusingFolder) + "box.ldr";
    // Save As fails and says so; the second Save As, after the Ctrl+S in
    // between, is only there to show that the Ctrl+S asked nothing.
    ASSERT_NO_FATAL_FAILURE(start("save ok " + target + "\nmessage ok\nsave cancel\n"));
    ASSERT_TRUE(key("F6"));
    ASSERT_TRUE(logHas("Scripted answer \"ok \" to the message dialog \"Message\" (Could not open or write to file \"" +
                       target + "\" (Permission denied).)."))
        << program->log();

    // The document kept its name and is unchanged: Ctrl+S writes nothing,
    // neither to the refused name nor to the model.
    ASSERT_TRUE(key("ctrl+s"));
    ASSERT_TRUE(key("F6"));
    ASSERT_TRUE(logHas("Scripted answer \"cancel \" to the save dialog")) << program->log();
    EXPECT_EQ(countOf(program->log(), "LDraw file save | " + target + " | Starting"), 1u) << program->log();
    EXPECT_EQ(countOf(program->log(), "LDraw file save | " + model.string() + " | Starting"), 0u) << program->log();
    EXPECT_EQ(readBytes(model), boxModel);
    closeQuietly();
}

TEST_F(VornikSave, ANameWithControlCharactersIsRefusedAndLoggedEscaped)
{
    const std::string bad = (models / "bad\x1b[2J\x01.ldr").string();
    ASSERT_NO_FATAL_FAILURE(start("save ok " + bad + "\nmessage ok\nsave cancel\n"));
    ASSERT_TRUE(key("F6"));
    ASSERT_TRUE(logHas("Scripted answer \"cancel \" to the save dialog")) << program->log();
    const std::string log = program->log();
    EXPECT_NE(log.find("to the message dialog \"Message\" (File names must not contain control characters.)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("bad\\x1b[2J\\x01.ldr"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos);
    EXPECT_EQ(log.find('\x01'), std::string::npos);
    closeQuietly();
    EXPECT_EQ(std::distance(fs::directory_iterator(models), fs::directory_iterator()), 1);
}

TEST_F(VornikSave, OpeningAModelRemovesTheTemporaryFileAKilledSaveLeft)
{
    // The id of a process that has ended, as the killed program has.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const fs::path stale = models / ("box.ldr.tmp-" + std::to_string(ended) + "-0-0");
    const fs::path others[] = {models / "box.ldr.tmp-mine", models / ("car.ldr.tmp-" + std::to_string(ended) + "-0-0")};
    writeBytes(stale, "0 Bo");
    for (const fs::path& other : others) writeBytes(other, "kept");

    ASSERT_NO_FATAL_FAILURE(start(""));
    EXPECT_FALSE(fs::exists(stale));
    for (const fs::path& other : others) EXPECT_EQ(readBytes(other), "kept") << other;
    EXPECT_TRUE(program->logHas("Removed \"" + stale.string() + "\", left behind by an interrupted save."))
        << program->log();
    EXPECT_EQ(readBytes(model), boxModel);
    closeQuietly();
}

}  // namespace
