#pragma once
// The fixture of the generated part tests: CONTENT and GENERATED lines, and
// files loaded with the errors and warnings of their load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/logger.h"
#include "base/program_version.h"
#include "document_fixture.h"
#include "load_log.h"

namespace vornik::test {

using Lines = std::vector<std::string>;

inline const char* const pathContent = "0 !VORNIK CONTENT [type=path]";
inline const char* const springContent = "0 !VORNIK CONTENT [type=spring]";
inline const std::string generated = "0 !VORNIK GENERATED [generator=" + vornik::programTitle() + "]";
inline const char* const managedWarning =
    "Subfile has managed geometry, yet 'normal' LDraw lines have been encountered. All such lines will be ignored "
    "for this subfile. Do note other LDraw software is likely to render everything.";

inline std::string generatedFor(const std::string& master)
{
    return generated + " [master=" + master + "]";
}

class GeneratedContentTest : public DocumentFixture {
protected:
    // Loads the lines as a file and keeps the messages of that load.
    TLDFile* loadCase(const std::string& name, const Lines& lines)
    {
        const size_t before = logText().size();
        TLDFile* file = loadText(name, lines);
        messages = loadMessages(logText().substr(before));
        return file;
    }

    // Errors and warnings as "level@line: text", or with the sub name as
    // "level@line [sub]: text"; only those whose text holds `about` when given.
    std::vector<std::string> problems(const std::string& about = std::string()) const
    {
        std::vector<std::string> out;
        for (const TLoadMessage& message : messages) {
            if (message.level > logLevelWarning || message.text.find(about) == std::string::npos) continue;
            std::string brief = message.brief();
            if (!message.subName.empty()) brief.insert(brief.find(':'), " [" + message.subName + "]");
            out.push_back(brief);
        }
        return out;
    }

    std::vector<TLoadMessage> messages;
};

}  // namespace vornik::test
