// The reload question in the real program: a model named on the command line
// is changed on disk while another window has the focus; when the program
// gets the focus back it asks, in the "File reload" dialog, whether to
// reload the model, and does what the answer says: an unticked row is
// ignored, a ticked one reloads the model. It asks also when it was busy all
// the time the user was away.
#include <gtest/gtest.h>

#include <signal.h>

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

// A one-brick model in the home's models folder, and the dialog answers of a
// start that first asks for the LDraw library.
struct TBoxModel {
    explicit TBoxModel(const std::string& reloadAnswers)
    {
        std::filesystem::create_directories(models);
        writeText(model, "0 Box\n0 Name: box.ldr\n1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n");
        writeText(answers, "folder cancel\n" + reloadAnswers);
    }
    // A brick more at x = 40 times the round, as an outside editor saves it.
    void append(size_t round) const
    {
        writeText(model, "1 4 " + std::to_string(round * 40) + " 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n", std::ios::app);
    }
    std::string watched() const { return "Adding \"" + models.string() + "/\" to file change watch list. | done"; }
    std::string loaded() const { return "LDraw file load | " + model.string() + " | Done"; }

    TempDir home;
    const std::filesystem::path models = home.path() / "models";
    const std::filesystem::path model = models / "box.ldr";
    const std::filesystem::path answers = home.path() / "answers.txt";
};

TEST(VornikReload, AModelChangedWhileAwayIsOfferedOnReturnAndTheAnswerCarriedOut)
{
    // The two reload questions: first the row unticked (which asks whether
    // nothing is to be reloaded), then ticked.
    const TBoxModel box("reload accept 0\nconfirm yes\nreload accept 1\n");
    const std::filesystem::path& model = box.model;
    TRunningProgram program(box.home.path(), {model.string()}, box.answers);
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(box.home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas(box.watched()); })) << program.log();
    TOtherWindow other;
    ASSERT_TRUE(other.isOpen());

    const std::string loaded = box.loaded();
    const std::string asked = "to the reload dialog \"File reload\" (\"box.ldr\" in \"" + box.models.string() + "/\")";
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
        // The user is away once the program noticed.
        ASSERT_TRUE(waitFor([&] { return countOf(program.log(), "The application lost the focus.") == round; }))
            << program.log();
        box.append(round);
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
    EXPECT_EQ(program.close(), 0) << readBytes(box.home.path() / "output.txt");
    EXPECT_EQ(countOf(program.log(), "Scripted answers:"), 0u) << program.log();
}

// Stopped while the user is in another program, the program finds on waking
// the focus gone and back in one go, which the toolkit does not take for a
// leave at all: the model saved meanwhile is offered all the same.
TEST(VornikReload, AModelChangedWhileTheProgramWasBusyIsOfferedOnReturn)
{
    const TBoxModel box("reload accept 1\n");
    TRunningProgram program(box.home.path(), {box.model.string()}, box.answers);
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(box.home.path() / "output.txt");
    ASSERT_TRUE(waitFor([&] { return program.logHas(box.watched()); })) << program.log();
    TOtherWindow other;
    ASSERT_TRUE(other.isOpen());

    ASSERT_EQ(kill(program.pid, SIGSTOP), 0);
    const bool away = other.takeFocus();
    box.append(1);
    const bool back = xdotool("windowfocus --sync " + std::to_string(program.window));
    ASSERT_EQ(kill(program.pid, SIGCONT), 0);
    ASSERT_TRUE(away && back);

    ASSERT_TRUE(waitFor([&] { return program.logHas("Processing \"" + box.model.string() + "\"."); }))
        << program.log();
    EXPECT_TRUE(waitFor([&] { return countOf(program.log(), box.loaded()) == 2; })) << program.log();
    EXPECT_EQ(program.close(), 0) << readBytes(box.home.path() / "output.txt");
    EXPECT_EQ(countOf(program.log(), "Scripted answers:"), 0u) << program.log();
}

}  // namespace
