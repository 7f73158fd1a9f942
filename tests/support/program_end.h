#pragma once
// How a test ends the real program as a user does, by closing its window,
// and what it then holds the program to: it ends with 0, leaves no process
// behind, no sanitizer speaks in its output and its log ends with its
// closing line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/running_program.h"
#include "support/text_lines.h"

namespace vornik::test {

// The processes whose environment names the home: the program and anything
// it started.
inline std::vector<int> processesUnder(const std::filesystem::path& home)
{
    const std::string setting = "HOME=" + home.string();
    std::vector<int> found;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
        std::string environment = readBytes(entry.path() / "environ");
        std::replace(environment.begin(), environment.end(), '\0', '\n');
        if (("\n" + environment).find("\n" + setting + "\n") != std::string::npos) found.push_back(std::stoi(name));
    }
    return found;
}

// Closes the program's window as a window manager does and checks its end.
inline void expectCleanEnd(TRunningProgram& program, const std::filesystem::path& home)
{
    EXPECT_EQ(program.close(), 0) << readBytes(home / "output.txt");
    EXPECT_TRUE(processesUnder(home).empty());
    const std::string output = readBytes(home / "output.txt");
    for (const char* report : {"Sanitizer", "runtime error:"}) {
        EXPECT_EQ(output.find(report), std::string::npos) << output;
    }
    const std::vector<std::string> log = linesOf(program.log());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("| Progress | Ending log for "), std::string::npos) << log.back();
}

}  // namespace vornik::test
