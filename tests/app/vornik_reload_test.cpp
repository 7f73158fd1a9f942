// The reload question in the real program: a model named on the command line
// is changed on disk while another window has the focus; when the program
// gets the focus back it asks, in the "File reload" dialog, whether to
// reload the model, and does what the answer says: an unticked row is
// ignored, a ticked one reloads the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/running_program.h"
#include "support/other_window.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace {

using namespace vornik::test;

void writeText(const std::filesystem::path& path, const std::string& text, std::ios::openmode mode = std::ios::trunc)
{
    std::ofstream(path, std::ios::out | mode) << text;
}

TEST(VornikReload, AModelChangedWhileAwayIsOfferedOnReturnAndTheAnswerCarriedOut)
{
    TempDir home;
    const std::filesystem::path models = home.path() / "models";
    std::filesystem::create_directories(models);
    const std::filesystem::path model = models / "box.ldr";
    writeText(model, "0 Box\n0 Name: box.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
    // The first start asks for the LDraw library; then the answers to the
    // two reload questions: first the row unticked (which asks whether
    // nothing is to be reloaded), then ticked.
    const std::filesystem::path answers = home.path() / "answers.txt";
    writeText(answers, "folder cancel\nreload accept 0\nconfirm yes\nreload accept 1\n");

    TRunningProgram program(home.path(), {model.string()}, answers);
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    const std::string watched = "Adding \"" + models.string() + "/\" to file change watch list. | done";
    ASSERT_TRUE(waitFor([&] { return program.logHas(watched); })) << program.log();
    TOtherWindow other;
    ASSERT_TRUE(other.isOpen());

    const std::string loaded = "LDraw file load | " + model.string() + " | Done";
    const std::string asked = "to the reload dialog \"File reload\" (\"box.ldr\" in \"" + models.string() + "/\")";
    const struct {
        const char* answer;
        std::string outcome;
        size_t loads;
    } rounds[] = {
        {"accept 0", "Ignoring \"" + model.string() + "\" per client's request.", 1},
        {"accept 1", "Processing \"" + model.string() + "\".", 2},
    };
    size_t round = 0;
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.answer);
        ++round;
        ASSERT_TRUE(other.takeFocus());
        writeText(model, "1 4 " + std::to_string(round * 40) + " 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n", std::ios::app);
        ASSERT_TRUE(waitFor([&] {
            return countOf(program.log(), "Event is needed by a client, schedule for batch processing.") == round;
        })) << program.log();
        // Nothing is asked while the program is away.
        EXPECT_EQ(countOf(program.log(), "Consulting user."), round - 1);

        ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(program.window)));
        ASSERT_TRUE(waitFor([&] { return program.logHas(r.outcome); })) << program.log();
        const std::string log = program.log();
        EXPECT_EQ(countOf(log, "Consulting user."), round);
        EXPECT_NE(log.find("Scripted answer \"" + std::string(r.answer) + "\" " + asked), std::string::npos) << log;
        EXPECT_TRUE(waitFor([&] { return countOf(program.log(), loaded) == r.loads; })) << program.log();
    }
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
    EXPECT_EQ(countOf(program.log(), "Scripted answers:"), 0u) << program.log();
}

}  // namespace
