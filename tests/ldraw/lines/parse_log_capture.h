#pragma once
// Helpers for testing line parsers: a log that records what the parsers report,
// and the split of a whole LDraw line into the rest that a line class reads.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "ldraw/lines/ld_line.h"
#include "support/test_data.h"
#include "support/scoped_global.h"

namespace vornik::test {

struct TLogEntry {
    int level;
    std::string text;
};

// Records every line written to it, at any level.
class TRecordingLog : public TLogContext {
public:
    void write(int level, const char* text) override { entries.push_back({level, text}); }
    std::vector<TLogEntry> entries;
};

// What a parse reported, each entry as "level:text".
inline std::vector<std::string> messages(const std::vector<TLogEntry>& entries)
{
    std::vector<std::string> result;
    for (const TLogEntry& entry : entries) result.push_back(std::to_string(entry.level) + ":" + entry.text);
    return result;
}

inline std::vector<std::string> messages(const TRecordingLog& log) { return messages(log.entries); }

// The root context of the process, recording too (messages without a section).
class TRecordingMainContext : public TLogMainContext {
public:
    void write(int level, const char* text) override { entries.push_back({level, text}); }
    std::vector<TLogEntry> entries;
};

// A fixture whose whole suite writes through one enabled logger (log file in a
// temporary folder); each test reads what its parses report from `log`.
class LoggedSuiteTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        logDir = new vornik::test::TempDir();
        new TLogger();
        logger->open(TWideString((logDir->path() / "log.txt").string().c_str()));
    }
    static void TearDownTestSuite()
    {
        deleteLogger();
        delete logDir;
    }

    static inline vornik::test::TempDir* logDir = nullptr;
    TRecordingLog log;
};

// A fixture with an enabled logger (level setting: everything) whose messages
// end up in `log` (given section) or `rootLog` (no section).
class ParseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        new TLogger;
        rootContext = std::make_unique<TRecordingMainContext>();
        rootLog = rootContext.get();
        useRootLog = std::make_unique<vornik::test::TScopedGlobal<TLogMainContext>>(logMainContext, rootLog);
        ASSERT_TRUE(logger->open(TWideString((dir / "log.txt").string(), true)));
    }
    void TearDown() override
    {
        useRootLog.reset();
        rootContext.reset();
        deleteLogger();
    }

    // The one message of the parse, as "level:text"; empty when none was written.
    std::string onlyMessage() const
    {
        if (log.entries.size() != 1) return log.entries.empty() ? std::string() : "several messages";
        return std::to_string(log.entries[0].level) + ":" + log.entries[0].text;
    }

    vornik::test::TempDir dir;
    TRecordingLog log;
    TRecordingMainContext* rootLog = nullptr;
    std::unique_ptr<TRecordingMainContext> rootContext;
    std::unique_ptr<vornik::test::TScopedGlobal<TLogMainContext>> useRootLog;
};

// What the line factory hands to parseLine: the text behind the first `words`
// words, each cut with the one blank that ends it.
inline TWideString restAfterWords(const TWideString& text, int words)
{
    int pos = 0;
    for (int i = 0; i < words; ++i) text.getWord(pos, &pos);
    return text.subStr(pos);
}

// Builds a line of class T over the whole text (as its raw text) and parses the
// rest behind `words` words.
template <class T, class... Args>
std::unique_ptr<T> parsed(const char* text, int words, TLogContext* log, Args... args)
{
    const TWideString whole(text, true);
    auto line = std::make_unique<T>(nullptr, whole, nullptr, args...);
    TWideString rest = restAfterWords(whole, words);
    line->parseText(rest, false, log);
    return line;
}

// The text a line writes from its fields (as after an edit).
inline std::string written(const TLDLine& line)
{
    TWideString out;
    line.writeLineText(out, true, true);
    return out.toUTF8();
}

inline std::string utf8(const TWideString& text) { return text.toUTF8(); }

}  // namespace vornik::test
