#pragma once
// Runs the real vornik program as a user would start it, under a scratch home
// folder. No library is set up there, so its first-start questions, like
// every other dialog, are answered "cancel" from an empty script of answers;
// a toolkit assertion ends the run instead of waiting in a box. Each home
// gets its own runtime folder, so that programs run side by side under
// different homes never meet through the single-instance channel.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/byte_files.h"
#include "support/shader_cache_seed.h"

namespace vornik::test {

struct TProgramRun {
    int exitCode = -1;   // -1 when the program did not end by itself
    std::string output;  // what it wrote to standard output
    std::string errors;  // what it wrote to standard error
};

// The text of the file, which is then removed.
inline std::string takeText(const std::filesystem::path& path)
{
    std::string text = readBytes(path);
    std::filesystem::remove(path);
    return text;
}

// The runtime folder of the programs run under the home: only the user may
// enter it, as the single-instance channel asks of it.
inline std::filesystem::path runtimeDirOf(const std::filesystem::path& home)
{
    const std::filesystem::path folder = home / "run";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

// The shell command that starts the program under the home; environment:
// extra "NAME=value " settings; folder: the working folder (the current one
// when empty).
inline std::string programCommand(const std::filesystem::path& program, const std::filesystem::path& home,
                                  const std::string& arguments, const std::string& environment,
                                  const std::filesystem::path& folder)
{
    std::string command = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
    // The caches (Mesa's compiled shaders) lie in the home too, as a user's
    // do: Mesa reads the home from the password file, not from HOME.
    command += "exec env HOME='" + home.string() + "' XDG_RUNTIME_DIR='" + runtimeDirOf(home).string() + "' " +
               "XDG_CACHE_HOME='" + cacheFolderOf(home).string() + "' " +
               environment + "VORNIK_DIALOG_ANSWERS=/dev/null timeout 120 '" + program.string() + "' " +
               arguments;
    return command;
}

// environment: extra "NAME=value " settings (or "env -u NAME " to take one
// away); folder: the working folder (the current one when empty).
inline TProgramRun runProgram(const std::filesystem::path& program, const std::filesystem::path& home,
                              const std::string& arguments, const std::string& environment = std::string(),
                              const std::filesystem::path& folder = std::filesystem::path())
{
    const std::filesystem::path output = home / "stdout.txt";
    const std::filesystem::path errors = home / "stderr.txt";
    const std::string command = programCommand(program, home, arguments, environment, folder) + " >'" +
                                output.string() + "' 2>'" + errors.string() + "'";
    seedShaderCache(cacheFolderOf(home));
    const int status = std::system(command.c_str());
    keepShaderCache(cacheFolderOf(home));
    TProgramRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.output = takeText(output);
    run.errors = takeText(errors);
    return run;
}

// The program started under the home without waiting for it (standard
// output and error are dropped); the destructor ends it when it still runs.
class TBackgroundProgram {
public:
    TBackgroundProgram(const std::filesystem::path& program, const std::filesystem::path& home,
                       const std::string& arguments)
    {
        seedShaderCache(cacheFolderOf(home));
        const std::string command =
            programCommand(program, home, arguments, std::string(), std::filesystem::path()) + " >/dev/null 2>&1";
        pid = fork();
        if (pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TBackgroundProgram() { stop(); }
    TBackgroundProgram(const TBackgroundProgram&) = delete;
    TBackgroundProgram& operator=(const TBackgroundProgram&) = delete;

    bool started() const { return pid > 0; }
    // Whether it has not ended yet.
    bool running()
    {
        if (pid <= 0) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return true;
        pid = -1;
        return false;
    }
    // Asks it to end (SIGTERM) and waits until it has.
    void stop()
    {
        if (!running()) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
};

}  // namespace vornik::test
