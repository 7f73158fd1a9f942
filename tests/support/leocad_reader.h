#pragma once
// LeoCAD as an independent LDraw reader for the real-data tests: whether it
// can run here, the parts a model text places, and the pieces LeoCAD reads
// from a model (one group per placed piece in its Wavefront export).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/test_data.h"

namespace vornik::test {

// Empty when LeoCAD can run; otherwise why not. A missing LeoCAD fails under CI.
inline std::string leoCadUnavailable()
{
    if (std::system("command -v leocad >/dev/null 2>&1") != 0) {
        if (vornik::test::runningInCI()) ADD_FAILURE() << "leocad is not installed (scripts/install-deps.sh)";
        return "leocad is not installed";
    }
    if (!std::getenv("DISPLAY")) return "no X display for LeoCAD";
    return std::string();
}

// The parts a model places: references to its own sub-files are followed,
// every other reference is one part.
inline int countPlacedParts(const std::string& text)
{
    std::map<std::string, std::vector<std::string>> refs;
    std::vector<std::string> order;
    std::string current;
    std::istringstream in(text);
    std::string line;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        std::string second;
        words >> first >> second;
        if (first == "0" && second == "FILE") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            current = lower(rest);
            order.push_back(current);
            continue;
        }
        if (order.empty()) order.push_back(current);
        if (first != "1") continue;
        std::string word;
        for (int i = 0; i < 12 && words >> word; i++) {
        }
        std::string name;
        std::getline(words >> std::ws, name);
        refs[current].push_back(lower(name));
    }
    std::function<int(const std::string&, int)> count = [&](const std::string& sub, int depth) {
        int n = 0;
        for (const std::string& name : refs[sub]) n += refs.count(name) && depth < 64 ? count(name, depth + 1) : 1;
        return n;
    };
    return order.empty() ? 0 : count(order[0], 0);
}

// Runs LeoCAD on the model with the library; false when it failed. Its
// output goes to leocad.log in home.
inline bool runLeoCad(const std::filesystem::path& home, const std::filesystem::path& library,
                      const std::string& option, const std::filesystem::path& output,
                      const std::filesystem::path& model)
{
    const std::string command = "HOME='" + home.string() + "' timeout 300 leocad -l '" + library.string() + "' " +
                                option + " '" + output.string() + "' '" + model.string() + "' >'" +
                                (home / "leocad.log").string() + "' 2>&1";
    return std::system(command.c_str()) == 0;
}

// The pieces LeoCAD places for the model (-1 when it failed).
inline int leoCadPieceCount(const std::filesystem::path& home, const std::filesystem::path& library,
                            const std::filesystem::path& model)
{
    const std::filesystem::path obj = home / (model.stem().string() + ".obj");
    if (!runLeoCad(home, library, "-obj", obj, model)) return -1;
    std::istringstream text(readBytes(obj));
    int groups = 0;
    for (std::string line; std::getline(text, line);) groups += line.rfind("g ", 0) == 0;
    return groups;
}

}  // namespace vornik::test
