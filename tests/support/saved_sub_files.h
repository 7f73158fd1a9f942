#pragma once
// The sub-files of a saved multi-part document in order, each with its name
// and the lines below its "0 FILE" line.
#include <string>
#include <vector>

#include "support/text_lines.h"

namespace vornik::test {

struct TSavedSubFile {
    std::string name;
    std::vector<std::string> lines;
};

inline std::vector<TSavedSubFile> subFilesOf(const std::string& saved)
{
    std::vector<TSavedSubFile> out;
    for (const std::string& line : linesOf(saved)) {
        if (line.starts_with("0 FILE ")) {
            out.push_back({line.substr(7), {}});
        } else if (!out.empty()) {
            out.back().lines.push_back(line);
        }
    }
    return out;
}

}  // namespace vornik::test
