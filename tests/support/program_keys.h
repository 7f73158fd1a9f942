#pragma once
// Keys, clicks and saves given to the running program as a user gives them,
// each followed by a pause for the program to take it.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/byte_files.h"
#include "support/running_program.h"

namespace vornik::test {

inline constexpr std::chrono::milliseconds programInputPause{400};

// A key with the pointer where it is.
inline bool pressKey(const std::string& name)
{
    const bool done = xdotool("key " + name);
    std::this_thread::sleep_for(programInputPause);
    return done;
}

inline bool clickAt(TRunningProgram& program, int x, int y)
{
    const bool moved = program.pointer(x, y);
    // The canvas hands moves over on its input timer, presses at once.
    std::this_thread::sleep_for(programInputPause);
    return moved && program.pointer(x, y, "click 1");
}

// Saves with Ctrl+S and waits until the model file differs from before; the
// text it then has.
inline std::string saveChanged(const std::filesystem::path& model, const std::string& before)
{
    if (!pressKey("ctrl+s")) return before;
    std::string text = before;
    waitFor([&] {
        text = readBytes(model);
        return text != before;
    });
    return text;
}

}  // namespace vornik::test
