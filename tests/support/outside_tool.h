#pragma once
// Runs an outside program the way a shell would and keeps what it said (its
// standard output and error together) and its exit status. Used by the
// format checkers, each of which turns a run into its own verdict.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vornik::test {

struct TToolRun {
    bool started = false;
    int status = -1;   // the exit status; -1 when the program did not exit normally
    std::string output;

    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

inline std::string shellQuoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The words run as one command, in workDir when one is given; environment
// entries ("NAME=value") are set for that run only.
inline TToolRun runTool(const std::vector<std::string>& words, const std::filesystem::path& workDir = {},
                        const std::vector<std::string>& environment = {})
{
    std::string command;
    if (!workDir.empty()) command = "cd " + shellQuoted(workDir.string()) + " && ";
    if (!environment.empty()) {
        command += "env";
        for (const std::string& entry : environment) command += " " + shellQuoted(entry);
        command += " ";
    }
    for (size_t i = 0; i < words.size(); ++i) command += (i ? " " : "") + shellQuoted(words[i]);
    command += " 2>&1";
    TToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    run.started = true;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
    const int raw = pclose(pipe);
    run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace vornik::test
