// The real program on documents far larger in one direction than any real
// model: a model whose name (its description) and one of its lines are two
// million characters long, and a chain of a hundred thousand sub-models, each
// using the next. Both used to keep the program from ever showing them: the
// name was fitted into the session tab bar one character at a time, and every
// sub-model's editing session subscribed to the event hub through a search of
// all the sessions before it, while the chain's walks recursed once per level.
// The program's log tells what the session panel and the source window show.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/deep_chain.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace {

using namespace vornik::test;

// The source window takes the top of the left column.
const char* const sourceLayout = "[envMan]\nmainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";

constexpr size_t hugeLength = 2000000;
constexpr int chainDepth = 100000;
// A sanitizer build takes minutes over what a release build opens in a second.
constexpr auto openingLimit = std::chrono::minutes(10);

TEST(VornikHugeDocuments, AModelWithANameAndALineOfMillionsOfCharactersOpensAndShowsThemShortened)
{
    TempDir home;
    std::filesystem::create_directories(home / ".vornik");
    std::ofstream(home / ".vornik" / "main.cfg") << sourceLayout;
    const std::string huge(hugeLength, 'x');
    const std::filesystem::path model = home / "huge.ldr";
    std::ofstream(model) << "0 " << huge << "\n0 Name: huge.ldr\n0 // " << huge << "\n"
                         << "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\n";
    TRunningProgram program(home.path(), {model.string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");

    // The tab bar names the session by its description, cut in its middle.
    const std::string shortened = "Session tab bar shows \"xxx";
    if (!waitFor([&] { return program.logHas(shortened); }, openingLimit)) {
        program.reportStall("the name was never shown");
        FAIL();
    }
    const std::string log = program.log();
    const size_t at = log.find(shortened);
    const std::string shown = log.substr(at, log.find('\n', at) - at);
    EXPECT_NE(shown.find("...x"), std::string::npos) << shown;
    EXPECT_NE(shown.find("(huge.ldr)"), std::string::npos) << "its file name stays: " << shown;
    if (!waitFor([&] { return program.logHas("Source window shows "); }, openingLimit)) {
        program.reportStall("the source window never showed the model");
        ADD_FAILURE();
    }
    EXPECT_TRUE(waitFor([&] { return program.logHas("Session panel label shows \"Step 1/1\""); }));
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

TEST(VornikHugeDocuments, AChainOfAHundredThousandSubModelsOpens)
{
    TempDir home;
    const std::filesystem::path model = home / "chain.mpd";
    {
        std::ofstream out(model);
        writeDeepChain(out, chainDepth);
    }
    TRunningProgram program(home.path(), {model.string()});
    ASSERT_NE(program.waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
    if (!waitFor([&] { return program.logHas("Session panel label shows \"Step 1/1\""); }, openingLimit)) {
        program.reportStall("the chain never opened");
        ADD_FAILURE();
    }
    EXPECT_TRUE(program.logHas("containing 100000 subfiles")) << program.log().substr(0, 20000);
    EXPECT_EQ(program.close(), 0) << readBytes(home.path() / "output.txt");
}

}  // namespace
