/*
 * Drives the logger against real files in temporary folders and compares what it wrote, line by
 * line, with the expected text. The fixture creates the global logger and the root context,
 * openLog starts a file and remembers its path, and closeLog destroys both in reverse order. Tests
 * write through logMsg and through section objects, whose destructors add closing lines, so the
 * braces around a section decide when its last line appears. The file is then read back as raw
 * lines, as parsed fields or as the bare texts behind the level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/date_time.h"
#include "base/log_file_section.h"
#include "base/log_main_context.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/program_version.h"
#include "base/wide_string.h"
#include "support/byte_files.h"
#include "support/test_data.h"

namespace {

const std::string startLine = "Starting log for " + vornik::programBuildTitle() + ".";
const std::string endLine = "Ending log for " + vornik::programBuildTitle() + ".";

// One log line split at its first three separators. Section names put further " | " into the text,
// and those stay in rest. A malformed line keeps number at 0, which no written line has, since
// numbering starts at 1.
struct LogLine {
    int number = 0;
    std::string numberText;
    std::string level;
    std::string rest;  // everything behind the level text and its separator
};

bool allDigits(const std::string& text)
{
    // Empty text has to fail here, because std::stoi in parseLine throws when it finds no digits.
    // A sign fails too.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// True when the text has the shape of the pattern, in which '9' stands for any
// digit and every other character for itself.
bool matchesShape(const std::string& text, const std::string& pattern)
{
    // The loop indexes both strings with one counter, so equal lengths are a precondition and not
    // just a shortcut.
    if (text.size() != pattern.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // std::isdigit is undefined for negative values, which a plain char holds for bytes from
        // 0x80 up where char is signed; hence the cast.
        const bool ok = pattern[i] == '9' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0
                                          : text[i] == pattern[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Splits "%05i | time | level | rest"; fails the test for a line of another shape.
LogLine parseLine(const std::string& line)
{
    LogLine result;
    const size_t first = line.find(" | ");
    // Each search starts behind the previous three-character separator, and a failed search passes
    // npos on, so the single test of third covers all three.
    const size_t second = first == std::string::npos ? first : line.find(" | ", first + 3);
    const size_t third = second == std::string::npos ? second : line.find(" | ", second + 3);
    if (third == std::string::npos) {
        ADD_FAILURE() << "malformed log line: " << line;
        return result;
    }
    // With a five-digit number, first is 5, the 19 characters of the time start at 8, second is
    // 27, the level fills 30 to 37, third is 38 and the rest starts at 41.
    result.numberText = line.substr(0, first);
    const std::string time = line.substr(first + 3, second - first - 3);
    result.level = line.substr(second + 3, third - second - 3);
    result.rest = line.substr(third + 3);
    // Level names are padded to eight characters, which keeps the columns aligned; the padding is
    // part of the comparison.
    const bool knownLevel = result.level == "Error   " || result.level == "Warning " ||
                            result.level == "Progress" || result.level == "Info    ";
    if (result.numberText.size() < 5 || !allDigits(result.numberText) ||
        !matchesShape(time, "9999-99-99_99:99:99") || !knownLevel) {
        ADD_FAILURE() << "malformed log line: " << line;
        return result;
    }
    result.number = std::stoi(result.numberText);
    return result;
}

// A logger with its root context, as start-up builds them, writing into a
// temporary folder.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pointer is not kept: the tests reach the object through the global logger, and
        // deleteLogger ends its life.
        new TLogger;
        logMainContext = new TLogMainContext;
    }
    // Runs also after a test that has called closeLog itself, so closing twice in a row has to be
    // harmless.
    void TearDown() override { closeLog(); }

    // A failed ASSERT here leaves only this helper, not the test that called it; path then stays
    // empty and rawLines finds no lines.
    void openLog()
    {
        openLogFile(TWideString(dir.path().string() + "/", true));
        ASSERT_TRUE(logger->isEnabled());
        // The logger picks the file name from the current time, so the name has to be asked for
        // after opening.
        path = logger->getFileName().toUTF8();
    }
    // The context goes before the logger it belongs to. Clearing the pointer makes a second call
    // delete null, which does nothing. Closing an open log adds the end line.
    void closeLog()
    {
        delete logMainContext;
        logMainContext = nullptr;
        deleteLogger();
    }

    // Reads the file afresh at each call, also while the log is still open; that works because,
    // without timed flushes, a line is in the file once logMsg has returned. Binary mode keeps a
    // stray carriage return visible to the tests.
    std::vector<std::string> rawLines() const
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    std::vector<LogLine> lines() const
    {
        std::vector<LogLine> parsed;
        for (const std::string& line : rawLines()) {
            parsed.push_back(parseLine(line));
        }
        return parsed;
    }
    // The rest fields of all lines after the opening line.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        const std::vector<LogLine> all = lines();
        // Starting at 1 skips the opening line, and an empty file gives an empty result because
        // the loop is not entered.
        for (size_t i = 1; i < all.size(); ++i) {
            result.push_back(all[i].rest);
        }
        return result;
    }

    // Members are destroyed after TearDown, so the log is closed before its folder object goes.
    vornik::test::TempDir dir;
    // Stays valid after closeLog, so a test can read the finished file including its end line.
    std::string path;
};

using Texts = std::vector<std::string>;

TEST_F(LogTest, FileNameAndPlainLines)
{
    openLog();
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_TRUE(matchesShape(name, "logFile-9999-99-99-99-99-99.txt")) << name;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), dir.path());

    logMsg(logMainContext, 0, "an error %d", 1);
    logMsg(logMainContext, 1, "a warning");
    logMsg(logMainContext, 2, "progress");
    // A null context falls back to the root context, so the line carries no section name.
    logMsg(nullptr, 3, "info via the root context");
    closeLog();

    const std::vector<LogLine> all = lines();
    // The opening line, four messages and the end line that closeLog added.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].numberText, "00001");
    EXPECT_EQ(all[0].level, "Progress");
    EXPECT_EQ(all[0].rest, startLine);
    const char* levels[] = {"Error   ", "Warning ", "Progress", "Info    "};
    const char* messages[] = {"an error 1", "a warning", "progress", "info via the root context"};
    for (int i = 0; i < 4; ++i) {
        // Message i sits at index i + 1 behind the opening line, and numbers count from 1: message
        // 0 has number 2.
        EXPECT_EQ(all[i + 1].number, i + 2);
        EXPECT_EQ(all[i + 1].level, levels[i]);
        EXPECT_EQ(all[i + 1].rest, messages[i]);
    }
    EXPECT_EQ(all[5].level, "Progress");
    EXPECT_EQ(all[5].rest, endLine);
}

// Runs started within one second: each keeps its own log, the earlier runs'
// files stay as they were, and the names sort in the order of the runs.
TEST_F(LogTest, ARunStartedInTheSecondOfAnEarlierOneKeepsThatOnesLog)
{
    struct Case {
        std::vector<std::string> earlier;  // suffixes of the files already there
        std::string expected;
    };
    // An empty folder gives the plain name, a taken plain name gives "_02", and with both taken
    // the next is "_03".
    const Case cases[] = {{{}, ""}, {{""}, "_02"}, {{"", "_02"}, "_03"}};
    for (const Case& c : cases) {
        vornik::test::TempDir folder;
        // The files of this second and the next two: the open below may come
        // in a later second than the one they are made in.
        const int64_t now = std::time(nullptr);
        std::vector<std::filesystem::path> made;
        for (int64_t second = now; second <= now + 2; second++) {
            for (const std::string& suffix : c.earlier) {
                made.push_back(folder / ("logFile-" + timeToStr(second, 5) + suffix + ".txt"));
                vornik::test::writeBytes(made.back(), "an earlier run\n");
            }
        }
        // Opened directly and not through openLog, because each case has a folder of its own; path
        // is not set here, and the case builds its file names from folder.
        openLogFile(TWideString(folder.path().string() + "/", true));
        ASSERT_TRUE(logger->isEnabled());
        const std::string name = std::filesystem::path(logger->getFileName().toUTF8()).filename().string();
        EXPECT_TRUE(matchesShape(name, "logFile-9999-99-99-99-99-99" + c.expected + ".txt")) << name;
        // Comparing the whole content shows that an earlier file was neither truncated nor
        // appended to.
        for (const std::filesystem::path& earlier : made) {
            EXPECT_EQ(vornik::test::readBytes(earlier), "an earlier run\n") << earlier;
        }
        logMsg(logMainContext, 2, "this run");
        flushLog();
        const std::string own = vornik::test::readBytes(folder / name);
        EXPECT_NE(own.find(startLine), std::string::npos) << own;
        EXPECT_NE(own.find("this run"), std::string::npos) << own;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string found = entry.path().filename().string();
            // Cuts the suffix and the four characters of ".txt" to get the part shared by runs of
            // one second: a 34-character name ending in "_02.txt" leaves 27. Files made for the
            // later seconds would otherwise sort behind this run's.
            if (found.starts_with(name.substr(0, name.size() - c.expected.size() - 4))) names.push_back(found);
        }
        // In byte order '.' comes before '_', so the plain name sorts ahead of "_02", and that
        // ahead of "_03".
        std::sort(names.begin(), names.end());
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), name) << "the latest run sorts last";
        // The log must be closed before folder is destroyed at the end of the pass. The next case,
        // or TearDown after the last one, expects a logger and a root context to exist.
        closeLog();
        new TLogger;
        logMainContext = new TLogMainContext;
    }
}

TEST_F(LogTest, LongMessagesAreCutAt1023Bytes)
{
    openLog();
    const std::string longText(3000, 'm');
    logMsg(logMainContext, 2, "%s", longText.c_str());
    {
        // Puts the long text into a section name, so the starting and the closing line both have
        // to be cut.
        TLogSection section(2, 0, "%s", longText.c_str());
    }
    for (const std::string& line : rawLines()) {
        EXPECT_LE(line.size(), 1023u);
    }
    // The opening line, the message and the section's two lines; the cut must not lose or split a
    // line.
    ASSERT_EQ(rawLines().size(), 4u);
    // The limit covers the whole line, with number, time and level but without the newline, which
    // std::getline removes. The message itself therefore gets less than 1023 bytes.
    EXPECT_EQ(rawLines()[1].size(), 1023u);
}

TEST_F(LogTest, LevelChangeIsWrittenWhateverTheSetting)
{
    EXPECT_EQ(logger->getLevel(), 4);
    openLog();
    logger->setLevel(0);
    logger->setLevel(0);   // unchanged: nothing
    logger->setLevel(7);   // not a level: nothing
    // Raises no line because it ends up as level 0, which is already set; a value below the range
    // is clamped, while 7 above is ignored.
    logger->setLevel(-1);
    EXPECT_EQ(logger->getLevel(), 0);
    EXPECT_TRUE(logAdmits(0));
    EXPECT_FALSE(logAdmits(1));
    logger->setLevel(3);
    // Five calls leave two lines, for the changes to 0 and to 3.
    EXPECT_EQ(texts(), (Texts{"Log level changed to \"error\".", "Log level changed to \"info\"."}));
    // The change is reported at level 2, which the setting of 0 just made would not admit for an
    // ordinary message.
    EXPECT_EQ(lines()[1].level, "Progress");
}

TEST_F(LogTest, MissingFolderDisablesLogging)
{
    const std::filesystem::path missing = dir.path() / "missing";
    openLogFile(TWideString(missing.string() + "/", true));
    EXPECT_FALSE(logger->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(missing));

    logMsg(logMainContext, 0, "dropped");
    // With logging off the section does not even build its name, so its cost stays low when
    // nothing can be written.
    TLogSection section(2, 1, "nameless");
    EXPECT_EQ(section.name, "");
    // Has to come before the "taken" folder is created, which would make the directory non-empty.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // A name without a folder part and a file that cannot be created.
    EXPECT_FALSE(logger->open(TWideString("logFile.txt")));
    // A directory already holds this name, so opening it as a file for writing fails.
    std::filesystem::create_directory(dir / "taken");
    EXPECT_FALSE(logger->open(TWideString((dir / "taken").string(), true)));
    EXPECT_FALSE(logger->isEnabled());
}

TEST_F(LogTest, SectionClosingLines)
{
    openLog();
    {
        // The first argument is the level of the section's own lines, the second selects the
        // closing line; name and arguments follow in printf style.
        TLogSection plain(2, TLogSection::endDone, "plain %d", 1);
    }
    {
        TLogSection good(2, TLogSection::endSuccess, "good");
        // A warning lowers worstLevel from 2 to 1, as smaller numbers are more severe, but leaves
        // success alone; an error clears it.
        logMsg(&good, 1, "only a warning");
        EXPECT_TRUE(good.success);
        EXPECT_EQ(good.worstLevel, 1);
    }
    {
        TLogSection bad(2, TLogSection::endSuccess, "bad");
        logMsg(&bad, 0, "broken");
        EXPECT_FALSE(bad.success);
        EXPECT_EQ(bad.worstLevel, 0);
    }
    {
        TLogSection expected(2, TLogSection::endSuccess, "expected");
        // Forgives one error and is then cleared by it. The line is still written, and the section
        // still closes as a success.
        expected.ignoreNextError = true;
        logMsg(&expected, 0, "foreseen");
        EXPECT_TRUE(expected.success);
        EXPECT_FALSE(expected.ignoreNextError);
    }
    {
        TLogSection twice(2, TLogSection::endSuccess, "twice");
        twice.ignoreNextError = true;
        logMsg(&twice, 0, "foreseen");
        // The first error used up the flag, so this one counts and the section closes as failed.
        logMsg(&twice, 0, "not foreseen");
    }
    {
        // A closing kind without a text of its own: the section writes its start and ends
        // silently.
        TLogSection silent(2, 5, "silent");
    }
    EXPECT_EQ(texts(), (Texts{
                           "plain 1 | Starting",
                           "plain 1 | done.",
                           "good | Starting",
                           "good | only a warning",
                           "good | done (succes).",
                           "bad | Starting",
                           "bad | broken",
                           "bad | done (failed).",
                           "expected | Starting",
                           "expected | foreseen",
                           "expected | done (succes).",
                           "twice | Starting",
                           "twice | foreseen",
                           "twice | not foreseen",
                           "twice | done (failed).",
                           "silent | Starting",
                       }));
}

TEST_F(LogTest, SectionNamesNestAndExtend)
{
    openLog();
    {
        TLogSection outer(2, 0, "outer");
        {
            // The inner section's lines carry its own name without "outer": sections follow each
            // other in the file but do not inherit names.
            TLogSection inner(2, 1, "inner %s", "A");
            inner.popName();  // nothing saved: nothing happens
            // Appends " | step 1" to the name and saves the earlier one, which popName brings
            // back; pushes nest, so two pops are needed below.
            inner.pushName("step 1");
            logMsg(&inner, 3, "in step");
            inner.pushName("deeper");
            logMsg(&inner, 3, "deeper still");
            inner.popName();
            inner.popName();
            logMsg(&inner, 3, "back");
            // Not popped before the section ends, so the closing line carries the extended name.
            inner.pushName("left open");
        }
        logMsg(&outer, 3, "outer again");
    }
    EXPECT_EQ(texts(), (Texts{
                           "outer | Starting",
                           "inner A | Starting",
                           "inner A | step 1 | in step",
                           "inner A | step 1 | deeper | deeper still",
                           "inner A | back",
                           "inner A | left open | done (succes).",
                           "outer | outer again",
                           "outer | done.",
                       }));
}

TEST_F(LogTest, RestartDropsSavedNamesAndResetsSuccess)
{
    openLog();
    TLogSection section(2, 1);
    EXPECT_EQ(rawLines().size(), 1u);  // nothing until the owner starts it
    section.start("first", true);
    section.pushName("sub");
    logMsg(&section, 0, "failure");
    // Starting again writes no closing line for "first". The new name replaces the extended one,
    // and worstLevel returns to the section's own level, 2.
    section.start("second", true);
    EXPECT_TRUE(section.success);
    EXPECT_EQ(section.worstLevel, 2);
    section.popName();  // the saved names went with the restart
    EXPECT_EQ(section.name, "second");
    // The section is still open at this point, so no closing line is expected.
    EXPECT_EQ(texts(), (Texts{"first | Starting", "first | sub | failure", "second | Starting"}));
}

TEST_F(LogTest, LowSettingSilencesSectionFrames)
{
    openLog();
    // Section frames are written at level 2 and fall away at this setting; the names are still
    // built, because a warning or an error inside has to show them.
    logger->setLevel(1);
    {
        TLogSection section(2, 1, "quiet");
        if (logAdmits(0)) {
            logMsg(&section, 0, "still reported");
        }
        // Callers test logAdmits first to save the formatting; level 2 is not admitted here, so
        // the message is not even put together.
        if (logAdmits(2)) {
            logMsg(&section, 2, "never formatted");
        }
        TLogFileSection fileSection("Loading", TWideString("a.ldr"));
        logMsg(&fileSection, 1, "a warning");
    }
    EXPECT_EQ(texts(), (Texts{"Log level changed to \"warning\".", "quiet | still reported",
                              "Loading | a.ldr | a warning"}));
}

TEST_F(LogTest, FileSectionLines)
{
    openLog();
    {
        TLogFileSection section("Loading file", TWideString("/models/caf\xc3\xa9.ldr", true));
        // A lineNo of 0 means that no line is known, and the line part is left out.
        logMsg(&section, 3, "no line yet");
        section.lineNo = 12;
        section.hasSubName = true;
        section.subName = "main.ldr";
        logMsg(&section, 1, "odd colour %d", 16);
        section.lineOffset = 100;
        section.hasSubName = false;
        logMsg(&section, 0, "bad line");
        section.lineNo = 0;
        section.hasSubName = true;
        logMsg(&section, 3, "sub only");
        // The sub-name is still switched on when the section ends, yet the closing line shows just
        // the action and the path.
        section.subName = "left over";
    }
    {
        // An empty path leaves out its field together with the separator.
        TLogFileSection unnamed("Saving", TWideString());
    }
    const std::vector<LogLine> all = lines();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[3].level, "Warning ");
    EXPECT_EQ(texts(), (Texts{
                           "Loading file | /models/caf\xc3\xa9.ldr | Starting",
                           "Loading file | /models/caf\xc3\xa9.ldr | no line yet",
                           "Loading file | /models/caf\xc3\xa9.ldr | main.ldr | line 12 | odd colour 16",
                           "Loading file | /models/caf\xc3\xa9.ldr | line 112 | bad line",
                           "Loading file | /models/caf\xc3\xa9.ldr | main.ldr | sub only",
                           "Loading file | /models/caf\xc3\xa9.ldr | Done",
                           "Saving | Starting",
                           "Saving | Done",
                       }));
}

TEST_F(LogTest, ControlCharactersAreWrittenEscaped)
{
    openLog();
    // In a message, in a file section's path and in its sub-name alike.
    logMsg(logMainContext, 1, "name \"%s\"", "bad\x1b[2J\x01\x7f\t.ldr");
    // A raw newline would split the message into two lines, the second with a number of its own
    // choice; escaped as \x0a it stays within one.
    logMsg(logMainContext, 1, "forged\n00099 | line");
    logMsg(logMainContext, 1, "C1 \xc2\x9b and plain \xc3\xa9 \\");
    {
        TLogFileSection section("Saving", TWideString("/m/\x1b]0;x\x07.ldr", true));
        section.hasSubName = true;
        section.subName = "sub\r.ldr";
        logMsg(&section, 3, "done");
    }
    closeLog();
    const std::vector<std::string> raw = rawLines();
    for (const std::string& line : raw) {
        // The cast keeps the bytes of accented letters, negative where char is signed, from being
        // taken for controls. This loop would let 0x7f pass; the exact texts below catch it.
        for (const char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << line;
    }
    EXPECT_EQ(texts(), (Texts{
                           "name \"bad\\x1b[2J\\x01\\x7f\\x09.ldr\"",
                           "forged\\x0a00099 | line",
                           "C1 \\u009b and plain \xc3\xa9 \\",
                           "Saving | /m/\\x1b]0;x\\x07.ldr | Starting",
                           "Saving | /m/\\x1b]0;x\\x07.ldr | sub\\x0d.ldr | done",
                           "Saving | /m/\\x1b]0;x\\x07.ldr | Done",
                           endLine,
                       }));
}

// Lines are scanned several bytes at a time: a control, or a C1 control's two
// bytes, is found wherever it falls within a run of plain text.
TEST_F(LogTest, AControlIsEscapedAtEveryPlaceInALongLine)
{
    openLog();
    const std::string plain(20, 'a');
    Texts expected;
    // Runs up to and including size(), so the control also stands first and last: 21 places with
    // three messages each, 63 lines before the end line.
    for (size_t at = 0; at <= plain.size(); at++) {
        logMsg(logMainContext, 1, "%s", (plain.substr(0, at) + "\x1b" + plain.substr(at)).c_str());
        expected.push_back(plain.substr(0, at) + "\\x1b" + plain.substr(at));
        logMsg(logMainContext, 1, "%s", (plain.substr(0, at) + "\xc2\x9b" + plain.substr(at)).c_str());
        expected.push_back(plain.substr(0, at) + "\\u009b" + plain.substr(at));
        // The lead byte alone before a plain byte is no control.
        logMsg(logMainContext, 1, "%s", (plain.substr(0, at) + "\xc2\xa9" + plain.substr(at)).c_str());
        expected.push_back(plain.substr(0, at) + "\xc2\xa9" + plain.substr(at));
    }
    closeLog();
    expected.push_back(endLine);
    EXPECT_EQ(texts(), expected);
}

// With timed flushes, lines wait in the buffer for a flush, but an error line
// takes every line before it to the file at once, flushLog (the shell's
// timer) writes out whatever waits, and so does turning timed flushes off.
TEST_F(LogTest, AnErrorLineAFlushAndTheTimersEndTakeWaitingLinesToTheFile)
{
    openLog();
    setLogTimedFlush(true);
    // Reads the file anew at each call, so it sees what has reached the file and not what still
    // waits in the buffer.
    const auto fileText = [this] { return vornik::test::readBytes(path); };
    logMsg(logMainContext, logLevelInfo, "before the error");
    logMsg(logMainContext, logLevelError, "the error");
    const std::string afterError = fileText();
    EXPECT_NE(afterError.find("before the error"), std::string::npos) << afterError;
    EXPECT_NE(afterError.find("the error"), std::string::npos) << afterError;

    logMsg(logMainContext, logLevelInfo, "waiting");
    flushLog();
    EXPECT_NE(fileText().find("waiting"), std::string::npos);

    logMsg(logMainContext, logLevelInfo, "before the timer ends");
    setLogTimedFlush(false);
    EXPECT_NE(fileText().find("before the timer ends"), std::string::npos);
    // With timed flushes off, even an info line reaches the file without a flush.
    logMsg(logMainContext, logLevelInfo, "without a timer");
    EXPECT_NE(fileText().find("without a timer"), std::string::npos);
}

TEST_F(LogTest, ConcurrentWritersKeepLinesWholeAndNumbered)
{
    openLog();
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 250;
    // Long enough to make torn or mixed lines show, yet well below the length at which the logger
    // cuts a line.
    const std::string payload(300, 'p');
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is copied because the loop changes it while threads start; payload outlives them all,
        // since they are joined below.
        threads.emplace_back([t, &payload] {
            TLogSection section(2, 1, "worker %d", t);
            for (int i = 0; i < linesPerThread; ++i) {
                // Odd lines go through the thread's own section and even ones through the root
                // context, which all threads share.
                TLogContext* context = i % 2 ? static_cast<TLogContext*>(&section) : logMainContext;
                logMsg(context, 3, "thread %d line %d %s", t, i, payload.c_str());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    const std::vector<LogLine> all = lines();
    // Each thread adds its 250 messages and two section frames: 1 + 8 * 252 = 2017 lines, with no
    // end line while the log is open.
    ASSERT_EQ(all.size(), 1u + threadCount * (linesPerThread + 2));
    // Every message line is "[worker T | ]thread T line I ppp...": whole, in
    // the order its thread wrote it, and through the context the thread chose.
    std::vector<int> next(threadCount, 0);
    for (size_t i = 0; i < all.size(); ++i) {
        // Numbers must rise without gaps in file order, so numbering and writing have to happen as
        // one step.
        EXPECT_EQ(all[i].number, static_cast<int>(i) + 1);
        std::string rest = all[i].rest;
        int sectionThread = -1;
        if (rest.rfind("worker ", 0) == 0) {
            // Reads a single digit, which holds while threadCount is at most 10.
            sectionThread = rest[7] - '0';
            rest = rest.substr(std::string("worker 0 | ").size());
        }
        if (rest.rfind("thread ", 0) != 0) {
            continue;  // the opening line and the sections' frames
        }
        int t = -1;
        int lineIndex = -1;
        int payloadStart = 0;
        ASSERT_EQ(std::sscanf(rest.c_str(), "thread %d line %d %n", &t, &lineIndex, &payloadStart), 2)
            << rest;
        // t indexes next below, so a garbled number has to end the test here.
        ASSERT_TRUE(t >= 0 && t < threadCount) << rest;
        EXPECT_EQ(lineIndex, next[t]) << "thread " << t;
        // next[t] equals the line's index at this point, so its parity tells which context the
        // thread used.
        EXPECT_EQ(sectionThread, next[t] % 2 == 1 ? t : -1) << rest;
        EXPECT_EQ(rest.substr(payloadStart), payload);
        ++next[t];
    }
    for (int t = 0; t < threadCount; ++t) {
        // Catches messages missing at the end of a thread's run, which the order check alone
        // cannot see.
        EXPECT_EQ(next[t], linesPerThread) << "thread " << t;
    }
}

}  // namespace
