#pragma once
// Runs the real vornik program as a user would start it, under a scratch home
// folder. No library is set up there, so its first-start questions, like
// every other dialog, are answered "cancel" from an empty script of answers;
// a toolkit assertion ends the run instead of waiting in a box.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vornik::test {

struct TProgramRun {
    int exitCode = -1;   // -1 when the program did not end by itself
    std::string errors;  // what it wrote to standard error
};

// environment: extra "NAME=value " settings; folder: the working folder
// (the current one when empty).
inline TProgramRun runProgram(const std::filesystem::path& program, const std::filesystem::path& home,
                              const std::string& arguments, const std::string& environment = std::string(),
                              const std::filesystem::path& folder = std::filesystem::path())
{
    const std::filesystem::path errors = home / "stderr.txt";
    std::string command = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
    command += "HOME='" + home.string() + "' " + environment + "VORNIK_DIALOG_ANSWERS=/dev/null timeout 120 '" +
               program.string() + "' " + arguments + " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    TProgramRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(errors);
    return run;
}

}  // namespace vornik::test
