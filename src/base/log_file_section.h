#pragma once
// A log section for work on one file (loading, saving, preparing for drawing):
// its lines name the file and, while the owner sets them, a sub name and the
// number of the file line being processed.
#include <cstdint>
#include <string>

#include "base/log_context.h"

class TWideString;

class TLogFileSection : public TLogContext {
public:
    // The name becomes "name | file" (the file name in UTF-8) when the file
    // name is not empty; "Starting" is written when the setting is above 1.
    TLogFileSection(const std::string& sectionName, const TWideString& fileName);
    // Writes "Done" when the setting is above 1.
    ~TLogFileSection() override;
    TLogFileSection(const TLogFileSection&) = delete;
    TLogFileSection& operator=(const TLogFileSection&) = delete;

    // "%05i | time | level | name | [subName | ][line N | ]text".
    void write(int level, const char* text) override;

    // Set directly by the owner while it works through the file.
    std::string name;        // section name with the file name
    std::string subName;     // printed while hasSubName is set
    int32_t lineOffset = 0;  // added to lineNo when it is printed
    int32_t lineNo = 0;      // 1-based file line being processed; 0 for none
    bool hasSubName = false;
    // Error lines written through the section: the problems met in the file
    // (warnings tell of what was corrected), which its user is told the
    // number of.
    int32_t problems = 0;

private:
    // The line being written, kept to reuse its storage.
    std::string line;
};
