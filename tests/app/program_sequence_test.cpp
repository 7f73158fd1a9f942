// The start-up and shutdown sequences run in the test's own process: every
// manager exists after the start, the shutdown takes the GL windows down
// while the managers they point into still exist, then clears every pointer
// and ends the log with its closing line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/gl/gl_win.h"
#include "app/program/app_shutdown.h"
#include "app/program/app_startup.h"
#include "app/shell/action.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event_hub.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/program_version.h"
#include "base/wide_string_list.h"
#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"
#include "edit/edit_manager.h"
#include "edit/group_manager.h"
#include "library/ld_library_manager.h"
#include "menu/action_menu_item.h"
#include "menu/menu_item.h"
#include "menu/menu_manager.h"
#include "render/font_manager.h"
#include "render/render_manager.h"
#include "script/ani_manager.h"
#include "script/macro_manager.h"
#include "script/script_manager.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

// Each process-wide object by name, answering whether it exists.
struct TManagerProbe {
    const char* name;
    bool (*exists)();
};

const TManagerProbe managers[] = {
    {"logger", [] { return logger != nullptr; }},
    {"environment", [] { return appEnv != nullptr; }},
    {"root log context", [] { return logMainContext != nullptr; }},
    {"event hub", [] { return eventHub != nullptr; }},
    {"envMan", [] { return envMan != nullptr; }},
    {"GUI theme", [] { return guiTheme != nullptr; }},
    {"resource manager", [] { return resMan != nullptr; }},
    {"font manager", [] { return fontMan != nullptr; }},
    {"render manager", [] { return renMan != nullptr; }},
    {"library manager", [] { return libMan != nullptr; }},
    {"colour bin manager", [] { return colorBinMan != nullptr; }},
    {"part bin manager", [] { return partBinMan != nullptr; }},
    {"group manager", [] { return groupMan != nullptr; }},
    {"edit manager", [] { return editMan != nullptr; }},
    {"menu manager", [] { return menuMan != nullptr; }},
    {"script manager", [] { return scriptMan != nullptr; }},
    {"animation manager", [] { return aniMan != nullptr; }},
    {"macro manager", [] { return macroMan != nullptr; }},
};

// A window that notes, when it is destroyed, which managers are gone.
class TProbeWin : public TGLWin {
public:
    explicit TProbeWin(std::vector<std::string>& goneAtDestruction) : gone(goneAtDestruction) {}
    ~TProbeWin() override
    {
        for (const TManagerProbe& manager : managers) {
            if (!manager.exists()) gone.push_back(manager.name);
        }
    }
    void releaseGL() override {}
    void render() override {}

private:
    std::vector<std::string>& gone;
};

// HOME pointed at a scratch folder for the scope, without a runtime folder,
// so that the single-instance channel lies in the scratch home too.
class TScopedHome {
public:
    explicit TScopedHome(const fs::path& home)
    {
        if (const char* old = std::getenv("HOME")) previous = old;
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) previousRuntime = old;
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    ~TScopedHome()
    {
        setenv("HOME", previous.c_str(), 1);
        if (!previousRuntime.empty()) setenv("XDG_RUNTIME_DIR", previousRuntime.c_str(), 1);
    }
    TScopedHome(const TScopedHome&) = delete;
    TScopedHome& operator=(const TScopedHome&) = delete;

private:
    std::string previous;
    std::string previousRuntime;
};

std::vector<std::string> logLines(const fs::path& folder)
{
    std::vector<std::string> lines;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with("logFile-")) continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
}

// A start-up under a scratch home. No library is set up there: its
// first-start questions are answered "cancel" by an empty script instead of
// waiting on screen.
class ProgramSequence : public testing::Test {
protected:
    bool start(TWideStringList& files)
    {
        fs::create_directories(home / "app");
        return appStartup(TWideString((home / "app").string() + "/", true), files) == srReady;
    }

    vornik::test::TempDir home;
    TScopedHome useHome{home.path()};
    TScriptedAnswers script;
    vornik::test::TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
};

TEST_F(ProgramSequence, ShutdownTakesTheWindowsDownFirstAndClearsEveryManager)
{
    // Names that cannot be made absolute (above the root, only the current
    // folder) are dropped, and the name after each is still examined; an
    // empty name stays.
    std::string aboveRoot;
    for (int i = 0; i < 40; i++) aboveRoot += "../";
    TWideStringList files;
    for (const std::string& name : {std::string("model.ldr"), aboveRoot + "x.ldr", std::string("./"),
                                     std::string("/tmp/b.ldr"), std::string()}) {
        files.add(TWideString(name, true));
    }

    ASSERT_TRUE(start(files));
    for (const TManagerProbe& manager : managers) EXPECT_TRUE(manager.exists()) << manager.name;
    // This copy holds the single-instance lock and serves its socket until shutdown.
    const fs::path channel = home / ".vornik-ipc";
    const auto channelFiles = [&channel] {
        return std::distance(fs::directory_iterator(channel), fs::directory_iterator());
    };
    EXPECT_EQ(channelFiles(), 2);
    EXPECT_TRUE(scriptMan->active);
    // The names reach envMan absolute: a relative one against the current folder.
    ASSERT_EQ(envMan->cmdLineFiles.count(), 3);
    EXPECT_EQ(envMan->cmdLineFiles[0].toUTF8(), (fs::current_path() / "model.ldr").string());
    EXPECT_EQ(envMan->cmdLineFiles[1].toUTF8(), "/tmp/b.ldr");
    EXPECT_EQ(envMan->cmdLineFiles[2].toUTF8(), "");

    std::vector<std::string> goneAtDestruction;
    envMan->addGLWin(std::make_unique<TProbeWin>(goneAtDestruction));
    appShutdown();
    EXPECT_TRUE(goneAtDestruction.empty()) << "first gone: " << goneAtDestruction.front();
    for (const TManagerProbe& manager : managers) EXPECT_FALSE(manager.exists()) << manager.name;
    EXPECT_EQ(channelFiles(), 0);

    const std::vector<std::string> log = logLines(home.path());
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log.front().ends_with("Starting log for " + vornik::programBuildTitle() + "."));
    EXPECT_TRUE(log.back().ends_with("| Progress | Ending log for " + vornik::programBuildTitle() + ".")) << log.back();
}

bool hasLine(const std::vector<std::string>& lines, const std::string& ending)
{
    for (const std::string& line : lines) {
        if (line.ends_with(ending)) return true;
    }
    return false;
}

TEST_F(ProgramSequence, TheShutdownBeforeExitSavesClosesStopsTheWorkersAndEndsTheLogButFreesNothing)
{
    TWideStringList files;
    ASSERT_TRUE(start(files));
    const fs::path settings = fs::path(appEnv->cfgDir.toUTF8()) / "main.cfg";
    fs::remove(settings);
    std::vector<std::string> goneAtDestruction;
    envMan->addGLWin(std::make_unique<TProbeWin>(goneAtDestruction));
    // A program quit while an animation plays: its playback thread stops
    // with the rest.
    aniMan->updateTimer(true);

    appShutdownBeforeExit();
    EXPECT_FALSE(aniMan->playbackThreadRuns());
    EXPECT_TRUE(goneAtDestruction.empty()) << "first gone: " << goneAtDestruction.front();
    EXPECT_TRUE(fs::exists(settings));
    EXPECT_EQ(std::distance(fs::directory_iterator(home / ".vornik-ipc"), fs::directory_iterator()), 0);
    EXPECT_EQ(logger, nullptr);
    EXPECT_EQ(logMainContext, nullptr);
    EXPECT_NE(libMan, nullptr);
    EXPECT_NE(editMan, nullptr);
    const std::vector<std::string> log = logLines(home.path());
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(hasLine(log, "| Threads deinitialization | All threads ended."));
    EXPECT_TRUE(log.back().ends_with("| Progress | Ending log for " + vornik::programBuildTitle() + ".")) << log.back();

    // The test's own process goes on: what the process would have left goes now.
    appShutdown();
    for (const TManagerProbe& manager : managers) EXPECT_FALSE(manager.exists()) << manager.name;
}

// Every row of every menu of the started program shows a caption, never an
// action's name, and every command row names a command the program has
// registered: none is left as a greyed stand-in.
TEST_F(ProgramSequence, EveryMenuRowShowsACaptionAndNamesARegisteredCommand)
{
    TWideStringList files;
    ASSERT_TRUE(start(files));
    ASSERT_NE(menuMan, nullptr);
    // An action name as the hot key file and scripts know it, never a caption.
    const std::regex actionName("[A-Za-z]+_[A-Za-z0-9]+");
    int rows = 0;
    std::function<void(TMenuItem*, const std::string&)> visit = [&](TMenuItem* menu, const std::string& path) {
        menu->buildIfDirty();
        for (int i = 0; i < menu->childCount(); i++) {
            TMenuItem* row = menu->child(i);
            const std::string caption = row->getDisplayCaption().toUTF8();
            SCOPED_TRACE(path + " > " + caption);
            rows++;
            EXPECT_FALSE(std::regex_match(caption, actionName));
            if (auto* entry = dynamic_cast<TActionMenuItem*>(row)) {
                EXPECT_GE(entry->action->getId(), 0) << "a stand-in for a command nothing registered";
            }
            if (row->kind == mkSubMenu) visit(row, path + " > " + caption);
        }
    };
    visit(menuMan->mainMenu.get(), "Main menu");
    EXPECT_GT(rows, 0);
    appShutdown();
}

}  // namespace
