#pragma once
// The real program started on a model to be exported: the library the real
// one, the views laid out beside the source window and part bin, the
// exports on keys of their own, its dialogs answered from a script. Both
// export test programs drive it the same way, the view under the pointer.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/byte_files.h"
#include "support/edit_area_picture.h"
#include "support/prepared_inventory.h"
#include "support/program_keys.h"
#include "support/running_program.h"
#include "support/test_data.h"
#include "support/text_count.h"

namespace vornik::test {

class TExportProgramRun {
protected:
    // keys: the hot key file, which puts the exports under test on keys.
    explicit TExportProgramRun(std::string keys) : hotKeys(std::move(keys)) {}
    virtual ~TExportProgramRun() = default;

    void closeProgram()
    {
        if (program && !program->ended) EXPECT_EQ(program->close(), 0) << readBytes(home.path() / "output.txt");
    }

    // The program on the model, the library the one in the data folder, its
    // dialogs answered as given.
    void start(const std::filesystem::path& data, const std::filesystem::path& model, const std::string& answers)
    {
        const std::filesystem::path config = home.path() / ".vornik";
        std::filesystem::create_directories(config);
        const std::filesystem::path library = data / "ldraw" / "complete.zip";
        std::ofstream(config / "main.cfg") << "[envMan]\n" << layout << "<LDrawPaths>\noff->" << library.string()
                                           << "\n";
        seedPreparedInventory(config, library);
        std::ofstream(config / "main.hkc") << hotKeys;
        const std::filesystem::path file = home.path() / "answers.txt";
        std::ofstream(file) << answers;
        program = std::make_unique<TRunningProgram>(home.path(), std::vector<std::string>{model.string()}, file);
        ASSERT_NE(program->waitForWindow(), 0u) << readBytes(home.path() / "output.txt");
        ASSERT_TRUE(waitFor([&] { return program->logHas("LDraw file load | " + model.string() + " | Done"); },
                            modelWait))
            << program->log();
        program->settledPicture([](const TWindowPicture&) { return true; }, modelWait);
        // Keys go to the view under the pointer.
        ASSERT_TRUE(program->pointer(editAreaLeft + 100, editAreaTop + 100));
    }

    // Into the animation mode once the model's script has run.
    void enterAnimation(const std::filesystem::path& script)
    {
        ASSERT_TRUE(
            waitFor([&] { return program->logHas("Initializing LUA environment for \"" + script.string()); }))
            << program->log();
        ASSERT_TRUE(pressKey("a"));
        program->settledPicture();
    }

    bool logCount(const std::string& text, size_t times) const
    {
        return waitFor([&] { return countOf(program->log(), text) >= times; }, modelWait);
    }

    TempDir home;
    std::unique_ptr<TRunningProgram> program;

private:
    static constexpr auto modelWait = std::chrono::minutes(3);
    static constexpr const char* layout = "mainLayout=[ver 275 [hor 250 [srcWin] [partBin]] [editArea]]\n";
    std::string hotKeys;
};

// What the program answered the user with, as the scripted answers logged it.
inline std::string messageShown(const std::string& text)
{
    return "to the message dialog \"Message\" (" + text + ")";
}

// The export dialog's destination fields set to the file's folder and stem.
inline std::string destination(const std::filesystem::path& file)
{
    return " dstDir=\"" + file.parent_path().string() + "\" baseName=\"" + file.stem().string() + "\"";
}

// The frames of the turntable model's animation.
constexpr int turntableFrames = 10;

// A brick turned 9 degrees a frame for 10 frames at 10 frames a second, on a
// brick that stays, written with its script into the folder; the model's path.
inline std::filesystem::path writeTurntable(const std::filesystem::path& folder)
{
    const std::filesystem::path model = folder / "turntable.ldr";
    writeBytes(model, "0 Turntable\r\n0 Name: turntable.ldr\r\n0 !VORNIK SCRIPT [source=turntable.lua]\r\n"
                      "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat\r\n1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat\r\n");
    writeBytes(folder / "turntable.lua", "local ani = vnk.animation('Turn')\n"
                                         "ani:setFPS(10)\n"
                                         "ani:setLength(1)\n"
                                         "ani:setEvent('frame', 'turnFrame')\n"
                                         "function turnFrame()\n"
                                         "  local current = vnk.animation.getCurrent()\n"
                                         "  local turn = vnk.matrix()\n"
                                         "  turn:setRotate(current:getFrameNr() * 9, 0, 1, 0)\n"
                                         "  vnk.subfile():getRef(1):setOri(turn)\n"
                                         "end\n");
    return model;
}

}  // namespace vornik::test
