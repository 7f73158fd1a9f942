#pragma once
// The real program started without a model and without a library, its
// dialogs answered from a script, watched until its start menu shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/test_data.h"

namespace vornik::test {

// Without a library the first start asks for one; these runs go on without.
constexpr const char* noLibraryAnswer = "folder cancel\n";
// A point of the canvas below the menu bar, where keys reach the program.
constexpr int canvasX = 600;
constexpr int canvasY = 400;

class TStartMenuRun : public ::testing::Test {
protected:
    void start(const std::string& answers)
    {
        const std::filesystem::path file = home.path() / "answers.txt";
        std::ofstream(file) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("Start menu shown."); })) << program->log();
        program->settledPicture();
    }

    TempDir home;
    std::filesystem::path config = home.path() / ".vornik";
    std::unique_ptr<TRunningProgram> program;
};

}  // namespace vornik::test
