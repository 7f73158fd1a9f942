// main.cfg: the groups in their fixed order with every key, values read back
// as written, a read-only installation leaving the file alone, and the
// notices' answers kept across a re-read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "app/shell/main_cfg_sections.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/logger.h"
#include "base/set_aside_files.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;
using vornik::test::TScopedLog;

const char* const sectionGroups[mcsCount] = {"LDraw",   "rendering", "scripting", "envMan",
                                             "colorBin", "partBin",  "editing",   "menu",
                                             "animation", "partBinDisplayFilterState"};

// What the stand-in managers' routines saw, in call order.
struct RoutineCall {
    int section;
    bool load;
    bool firstStart;
    std::string value;  // the key read back (load) or written
};
std::vector<RoutineCall> routineCalls;

// A stand-in manager: one group named like the manager's, one key.
template <int section>
void standInCfgIO(TIniFile& store, bool load, bool firstStart)
{
    TIniKeyList& keys = store.getKeyGroup(TWideString(sectionGroups[section]))->keys;
    TWideString value = TWideString("value") + TWideString(section);
    keys.strIO(load, TWideString("key"), value, TWideString());
    routineCalls.push_back({section, load, firstStart, value.toUTF8()});
}

template <int... sections>
constexpr TMainCfgRoutine standIns[] = {standInCfgIO<sections>...};

// Puts the stand-ins into every section for one test and the real routines back after.
class StandInManagers {
public:
    StandInManagers()
    {
        constexpr const TMainCfgRoutine* routines = standIns<0, 1, 2, 3, 4, 5, 6, 7, 8, 9>;
        for (int i = 0; i < mcsCount; i++) {
            saved[i] = mainCfgSectionRoutine(static_cast<TMainCfgSection>(i));
            registerMainCfgSection(static_cast<TMainCfgSection>(i), routines[i]);
        }
        routineCalls.clear();
    }
    ~StandInManagers()
    {
        for (int i = 0; i < mcsCount; i++) registerMainCfgSection(static_cast<TMainCfgSection>(i), saved[i]);
    }
    StandInManagers(const StandInManagers&) = delete;
    StandInManagers& operator=(const StandInManagers&) = delete;

private:
    TMainCfgRoutine saved[mcsCount];
};

// The header lines of the file, in file order.
std::vector<std::string> groupHeaders(const std::string& text)
{
    std::vector<std::string> headers;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && (line[0] == '[' || line[0] == '<')) headers.push_back(line);
        start = end + 1;
    }
    return headers;
}

class MainCfg : public ::testing::Test {
protected:
    // An environment whose configuration folder is the scratch folder.
    static void place(TAppEnvironment& environment, const TempDir& dir)
    {
        environment.cfgDir = TWideString(dir.path().string() + "/", true);
        environment.cfgDirOk = true;
    }
    fs::path cfgFile() const { return dir / "main.cfg"; }

    TempDir dir;
    TScopedLog log;
    StandInManagers managers;
};

TEST_F(MainCfg, GroupsComeInTheirOrderWithEveryKey)
{
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    place(environment, dir);
    environment.mainCfgIO(false);
    const std::string text = vornik::test::readBytes(cfgFile());
    const std::vector<std::string> expected = {
        "[general]",   "[log]",      "[guiTemplate]", "<userFontLocations>", "[LDraw]",
        "[rendering]", "[scripting]", "[envMan]",     "[colorBin]",          "[partBin]",
        "[editing]",   "[menu]",      "[animation]",  "[partBinDisplayFilterState]", "[nagMsgState]"};
    EXPECT_EQ(groupHeaders(text), expected);
    // Defaults are written too.
    for (const char* line : {"windowState=\n", "level=info\n", "keepCount=3\n", "name=default\n",
                             "offTemplEditWarn=true\n", "offTemplEditWarnAnswer=false\n", "useAsDefAuthor=true\n",
                             "useAsDefAuthorAnswer=false\n", "spinCtrlRotStepCor2Answer=false\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Notes and notices without a key are never stored.
    EXPECT_EQ(text.find("\n="), std::string::npos);
    EXPECT_EQ(text.find("\nAnswer="), std::string::npos);
    for (const RoutineCall& call : routineCalls) EXPECT_FALSE(call.firstStart) << call.section;
}

TEST_F(MainCfg, WhatIsWrittenReadsBack)
{
    TAppEnvironment written{TWideString("/opt/vornik/")};
    place(written, dir);
    written.level = logLevelWarning;
    written.keepCount = 7;
    written.setNextGuiTemplate(TWideString("dark"));
    written.userFontLocations.add(TWideString("/fonts/a"));
    written.userFontLocations.add(TWideString("/fonts/b/"));
    written.mainWinState.rect = TRect(10, 20, 800, 600);
    written.mainWinState.hasRect = true;
    written.mainWinState.maximised = false;
    written.storeNagAnswer(6, true, true);
    written.storeNagAnswer(0, false, true);
    written.mainCfgIO(false);
    const std::string text = vornik::test::readBytes(cfgFile());
    EXPECT_NE(text.find("windowState=[dims=10, 20, 800, 600] [isMax=false]\n"), std::string::npos);
    // The template chosen during the run is stored; the one in use stays.
    EXPECT_NE(text.find("name=dark\n"), std::string::npos);
    EXPECT_EQ(written.guiTemplateName.toUTF8(), "default");

    routineCalls.clear();
    TAppEnvironment read{TWideString("/opt/vornik/")};
    place(read, dir);
    read.mainCfgIO(true);
    EXPECT_EQ(read.level, logLevelWarning);
    EXPECT_EQ(logger->getLevel(), logLevelWarning);  // the logger hears the level read
    EXPECT_EQ(read.keepCount, 7);
    EXPECT_EQ(read.guiTemplateName.toUTF8(), "dark");
    EXPECT_EQ(read.nextGuiTemplateName.toUTF8(), "dark");
    ASSERT_EQ(read.userFontLocations.count(), 2);
    EXPECT_EQ(read.userFontLocations[0].toUTF8(), "/fonts/a/");
    EXPECT_EQ(read.userFontLocations[1].toUTF8(), "/fonts/b/");
    EXPECT_TRUE(read.mainWinState.hasRect);
    EXPECT_EQ(read.mainWinState.rect, TRect(10, 20, 800, 600));
    EXPECT_FALSE(read.mainWinState.maximised);
    for (int id = 0; id < nagMsgCount; id++) {
        EXPECT_EQ(read.nagShow[id], written.nagShow[id]) << id;
        if (nagMsgKinds[id] != nmkNote) {
            EXPECT_EQ(read.nagAnswer[id], written.nagAnswer[id]) << id;
        }
    }
    // Every manager read back what it wrote, in the same order, on a second start.
    ASSERT_EQ(routineCalls.size(), static_cast<size_t>(mcsCount));
    for (int i = 0; i < mcsCount; i++) {
        EXPECT_EQ(routineCalls[i].section, i);
        EXPECT_TRUE(routineCalls[i].load);
        EXPECT_FALSE(routineCalls[i].firstStart);
        EXPECT_EQ(routineCalls[i].value, "value" + std::to_string(i));
    }
}

TEST_F(MainCfg, FirstStartReadsDefaults)
{
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    place(environment, dir);
    environment.keepCount = 9;
    environment.nagShow[3] = false;
    environment.mainCfgIO(true);
    EXPECT_EQ(environment.keepCount, 3);
    EXPECT_TRUE(environment.nagShow[3]);
    EXPECT_EQ(environment.level, logLevelInfo);
    EXPECT_FALSE(environment.mainWinState.hasRect);
    EXPECT_TRUE(environment.mainWinState.maximised);
    ASSERT_EQ(routineCalls.size(), static_cast<size_t>(mcsCount));
    for (const RoutineCall& call : routineCalls) EXPECT_TRUE(call.firstStart) << call.section;
    EXPECT_FALSE(fs::exists(cfgFile()));
}

TEST_F(MainCfg, UnknownValuesFallBackToDefaults)
{
    std::ofstream(cfgFile()) << "[log]\nlevel=verbose\nkeepCount=many\n"
                                "[general]\nwindowState=[dims=5, x] [isMax=true]\n";
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    place(environment, dir);
    environment.mainCfgIO(true);
    EXPECT_EQ(environment.level, logLevelInfo);
    EXPECT_EQ(environment.keepCount, 3);
    // The numbers that are there count; the others keep the current ones.
    EXPECT_TRUE(environment.mainWinState.hasRect);
    EXPECT_EQ(environment.mainWinState.rect, TRect(5, 0, 0, 0));
    EXPECT_TRUE(environment.mainWinState.maximised);
}

// A main.cfg the program did not leave so is set aside beside itself: of one
// that is no text or empty nothing is read (the start is a first one), of
// one with broken lines every whole group, the broken lines not swallowed by
// the group before them. The next write leaves the copy as it was.
TEST_F(MainCfg, ADamagedFileIsSetAsideAndItsWholeGroupsRead)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool firstStart;
        int keepCount;  // read from the file's "log" group, or the default
        std::string reason;
    };
    const Case cases[] = {
        {"a key group header cut in two", "[log]\nkeepCount=7\n[rendering\nuseVBO=false\n", false, 7,
         "some of its lines are broken"},
        {"a line group header without its bracket",
         "<userFontLocations\n/fonts/\n[log]\nkeepCount=7\n", false, 7, "some of its lines are broken"},
        {"a header without its opening bracket", "[rendering]\nuseVBO=false\nlog]\nkeepCount=5\n", false, 3,
         "some of its lines are broken"},
        {"cut short in a key", "[log]\nkeepCount=7\n[menu]\nsho", false, 7, "it is cut short"},
        {"junk", std::string("\x1f\x8b\x08\0[log]\nkeepCount=7\n", 20), true, 3, "it holds bytes that are no text"},
        {"empty", "", true, 3, "it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeSetAsideFiles();
        vornik::test::writeBytes(cfgFile(), c.bytes);
        routineCalls.clear();
        TAppEnvironment environment{TWideString("/opt/vornik/")};
        place(environment, dir);
        environment.mainCfgIO(true);
        EXPECT_EQ(environment.keepCount, c.keepCount);
        ASSERT_FALSE(routineCalls.empty());
        EXPECT_EQ(routineCalls[0].firstStart, c.firstStart);
        EXPECT_EQ(environment.userFontLocations.count(), 0) << "a broken header's lines went into a group";
        const std::vector<TSetAsideFile> setAside = takeSetAsideFiles();
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(setAside[0].reason, c.reason);
        EXPECT_FALSE(fs::exists(cfgFile()));
        environment.mainCfgIO(false);
        const std::string written = vornik::test::readBytes(cfgFile());
        EXPECT_NE(written.find("[log]\nlevel=info\nkeepCount=" + std::to_string(c.keepCount) + "\n"),
                  std::string::npos);
        for (const char* broken : {"[rendering\n", "<userFontLocations\n", "\nlog]", "\nsho"}) {
            EXPECT_EQ(written.find(broken), std::string::npos) << broken;
        }
        EXPECT_EQ(vornik::test::readBytes(setAside[0].copy.toUTF8()), c.bytes);
        fs::remove(setAside[0].copy.toUTF8());
    }

    // A file the program wrote is read without a word, also at the next start.
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    place(environment, dir);
    environment.mainCfgIO(true);
    EXPECT_TRUE(takeSetAsideFiles().empty());
}

TEST_F(MainCfg, ReadOnlyAndMissingFolderLeaveTheFileAlone)
{
    const std::string original = "[log]\nlevel=error\n";
    std::ofstream(cfgFile()) << original;
    TAppEnvironment readOnly{TWideString("/opt/vornik/")};
    place(readOnly, dir);
    readOnly.readOnly = true;
    readOnly.mainCfgIO(true);
    EXPECT_EQ(readOnly.level, logLevelError);  // reading still happens
    readOnly.keepCount = 12;
    readOnly.mainCfgIO(false);
    EXPECT_EQ(vornik::test::readBytes(cfgFile()), original);
    EXPECT_TRUE(routineCalls.size() == static_cast<size_t>(mcsCount));  // the read only

    TAppEnvironment noFolder{TWideString("/opt/vornik/")};
    place(noFolder, dir);
    noFolder.cfgDirOk = false;
    noFolder.mainCfgIO(false);
    EXPECT_EQ(vornik::test::readBytes(cfgFile()), original);
}

TEST_F(MainCfg, UnwritableFileIsLogged)
{
    ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string(), true)));
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    environment.cfgDir = TWideString((dir / "missing").string() + "/", true);
    environment.cfgDirOk = true;
    environment.mainCfgIO(false);
    EXPECT_NE(vornik::test::readBytes(dir / "log.txt").find("Could not open or write to file."), std::string::npos);
}

// Notices: what a request answers without a dialog, before and after the
// user ticked "Don't ask again", and after main.cfg was written and read again.
TEST_F(MainCfg, NoticeAnswersAreRememberedAcrossARestart)
{
    const struct {
        const char* name;
        int id;
        bool answer;           // given in the dialog with "Don't ask again" ticked
        bool kept;             // still switched off after the restart
        bool answerAfter;      // what a request answers then without a dialog
    } cases[] = {
        {"remembered question, yes", 6, true, true, true},
        {"remembered question, no", 14, false, true, false},
        {"plain question, proceed", 0, true, true, true},
        {"plain question, cancel stays cancel", 3, false, true, false},
        {"question without a key lasts for the run", 5, true, false, false},
        {"note without a key lasts for the run", 12, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAppEnvironment before{TWideString("/opt/vornik/")};
        place(before, dir);
        bool answer = false;
        EXPECT_FALSE(before.getNagAnswer(c.id, answer));  // shown at first
        before.storeNagAnswer(c.id, c.answer, true);
        ASSERT_TRUE(before.getNagAnswer(c.id, answer));
        EXPECT_EQ(answer, nagMsgKinds[c.id] == nmkNote || c.answer);
        before.mainCfgIO(false);

        TAppEnvironment after{TWideString("/opt/vornik/")};
        place(after, dir);
        after.mainCfgIO(true);
        EXPECT_EQ(after.getNagAnswer(c.id, answer), c.kept);
        if (c.kept) {
            EXPECT_EQ(answer, c.answerAfter);
        }
    }
}

TEST_F(MainCfg, NoticeRequestsWithoutDialog)
{
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    bool answer = false;
    // No notice: yes at once, nothing changes.
    EXPECT_TRUE(environment.getNagAnswer(nagMsgNone, answer));
    EXPECT_TRUE(answer);
    // An answer without "Don't ask again" switches nothing off.
    environment.storeNagAnswer(7, true, false);
    EXPECT_FALSE(environment.getNagAnswer(7, answer));
    // An id outside the table is answered no, with an error line.
    ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string(), true)));
    answer = true;
    EXPECT_TRUE(environment.getNagAnswer(17, answer));
    EXPECT_FALSE(answer);
    EXPECT_NE(vornik::test::readBytes(dir / "log.txt").find("Should not happen"), std::string::npos);
    // A file from before the answers of plain questions were kept proceeds.
    std::ofstream(cfgFile()) << "[nagMsgState]\nnestEditNoSubs=false\n";
    place(environment, dir);
    environment.mainCfgIO(true);
    EXPECT_TRUE(environment.getNagAnswer(3, answer));
    EXPECT_TRUE(answer);
}

}  // namespace
