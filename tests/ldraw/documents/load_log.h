#pragma once
// Reading back what a load wrote into the log: the messages of the
// "LDraw file load" sections, each as "<level>@<line>: <text>" with the level
// as a word (error, warning, progress, info) and the file line number the
// message names (0 for none); the section's "Starting" and "Done" lines are
// left out.
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "support/wide_text_printer.h"


namespace vornik::test {

struct TLoadMessage {
    int level;
    int line;
    std::string subName;
    std::string text;
    std::string brief() const
    {
        static const char* const names[] = {"error", "warning", "progress", "info"};
        return std::string(names[level]) + "@" + std::to_string(line) + ": " + text;
    }
};

inline int levelOfText(const std::string& field)
{
    if (field.rfind("Error", 0) == 0) return 0;
    if (field.rfind("Warning", 0) == 0) return 1;
    if (field.rfind("Progress", 0) == 0) return 2;
    return 3;
}

// The messages of every section whose name starts with sectionName, in order.
inline std::vector<TLoadMessage> loadMessages(const std::string& logText,
                                              const std::string& sectionName = "LDraw file load")
{
    std::vector<TLoadMessage> out;
    std::istringstream lines(logText);
    std::string row;
    while (std::getline(lines, row)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t bar; (bar = row.find(" | ", start)) != std::string::npos; start = bar + 3) {
            fields.push_back(row.substr(start, bar - start));
        }
        fields.push_back(row.substr(start));
        // number | time | level | section | file | [sub name | ][line N | ]text
        if (fields.size() < 6 || fields[3] != sectionName) continue;
        TLoadMessage message{levelOfText(fields[2]), 0, "", fields.back()};
        for (size_t i = 5; i + 1 < fields.size(); i++) {
            if (fields[i].rfind("line ", 0) == 0) {
                message.line = std::stoi(fields[i].substr(5));
            } else {
                message.subName = fields[i];
            }
        }
        if (message.text == "Starting" || message.text == "Done") continue;
        out.push_back(message);
    }
    return out;
}

// The brief forms of the messages up to the level (0 errors only ... 3 all).
inline std::vector<std::string> briefMessages(const std::string& logText, int maxLevel)
{
    std::vector<std::string> out;
    for (const TLoadMessage& message : loadMessages(logText)) {
        if (message.level <= maxLevel) out.push_back(message.brief());
    }
    return out;
}

}  // namespace vornik::test
