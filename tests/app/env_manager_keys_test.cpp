// envMan's hot keys: the file main.hkc at first start, when it holds the
// user's keys and when it is no text (set aside); the order in which an unhandled key
// reaches the providers; envMan's own actions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/action.h"
#include "app/shell/action_list.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/theme/gui_theme.h"
#include "base/env_man_event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/program_version.h"
#include "base/set_aside_files.h"
#include "bins/color_bin_manager.h"
#include "bins/part_bin_manager.h"
#include "render/render_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"

namespace {

using vornik::test::TempDir;
using vornik::test::TScopedGlobal;

// The value is 481; the tests below find it written to the file as CTRL+SPACE.
constexpr int ctrlSpace = 60 * 8 + 1;
// The value is 201, read from "ctrl + z" and written as CTRL+Z.
constexpr int ctrlZ = 25 * 8 + 1;

void writeKeysFile(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode keeps the bytes as given, without changing line ends, which the junk test needs.
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

// An action of another provider that notes its runs and answers `result`.
class TProviderAction : public TAction {
public:
    TProviderAction(const char* name, int defKey, std::vector<std::string>& log) : name(name), defKey(defKey), log(log)
    {
        // The default becomes the key in effect at once, because no key file is loaded for this
        // action.
        hotKey = defKey;
    }
    bool execute(int) override
    {
        // Noted before the answer is given, so a run that returns false leaves an entry as well.
        log.push_back(name);
        // False makes the dispatch offer the key to the next provider.
        return result;
    }
    int getId() const override { return 60000; }
    void getName(TWideString& out) const override { out = TWideString(name); }
    int getDefHotKey() const override { return defKey; }
    void getCaption(TWideString& out) const override { out = TWideString(name); }
    void getHint(TWideString& out) const override { out = TWideString(); }
    void getCategory(TWideString& out) const override { out = TWideString("Test"); }

    const char* name;
    int defKey;
    bool result = true;
    // A reference, so the vector must outlive the action.
    std::vector<std::string>& log;
};

// envMan with its configuration folder in a fresh temporary folder.
class HotKeyFileTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so `env` was constructed before the configuration
    // folder pointed into the temporary one. The key file is reached only by later calls, such as
    // `loadHotKeys` or the first idle tick.
    HotKeyFileTest() { environment.cfgDir = TWideString(dir.path().string() + "/", true); }

    // Gives null for a name that is not registered, which the tests of the bin managers use to see
    // commands disappear.
    TAction* own(const char* name) { return env.findAction(TWideString(name)); }
    std::filesystem::path hkc() const { return dir / "main.hkc"; }

    TempDir dir;
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    // Declared between the environment and the manager on purpose: the global is set before `env`
    // is constructed, and it outlives `env` when the members are destroyed in reverse.
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
};

TEST_F(HotKeyFileTest, FirstStartWritesTheDefaultsAndAStoredFileWins)
{
    TAction* zoom = own("env_flipZoomEditArea");
    ASSERT_NE(zoom, nullptr);
    // Cleared first, so that the default found afterwards can only come from the loading.
    zoom->hotKey = noHotKey;
    env.startPhase = 1;
    env.onIdleTick();   // the first idle tick loads the keys
    EXPECT_EQ(zoom->hotKey, ctrlSpace);
    const std::string written = vornik::test::readBytes(hkc());
    EXPECT_NE(written.find("[globalHotKeys]\n"), std::string::npos) << written;
    EXPECT_NE(written.find("env_flipZoomEditArea=CTRL+SPACE\n"), std::string::npos) << written;
    // An action without a key writes an empty value, so that it stays without one.
    EXPECT_NE(written.find("cfg_toggleLogLevel=\n"), std::string::npos) << written;

    // The user's file: an empty value drops a default key, an unknown action
    // is ignored, an action missing from the file takes its default.
    const std::string user = "[globalHotKeys]\nenv_flipZoomEditArea=\ncfg_toggleLogLevel=ctrl + z\n"
                             "gone_action=F05\n";
    writeKeysFile(hkc(), user);
    TAction* logLevel = own("cfg_toggleLogLevel");
    TAction* vbo = own("renMan_flipUseVBO");
    // The file gives this key to another action and does not mention this one. Loading must
    // therefore take the key away again, back to a default of none, and not leave it as it was.
    vbo->hotKey = ctrlZ;
    env.loadHotKeys();
    EXPECT_EQ(zoom->hotKey, noHotKey);
    // Small letters and blanks around the plus sign are accepted: "ctrl + z" gives the same value
    // as "CTRL+Z".
    EXPECT_EQ(logLevel->hotKey, ctrlZ);
    EXPECT_EQ(vbo->hotKey, noHotKey);
    // Loading does not tidy the file: the unknown action and the user's own spelling stay as
    // written.
    EXPECT_EQ(vornik::test::readBytes(hkc()), user);

    // Shutdown leaves an existing file alone and writes a missing one with
    // the keys in effect.
    env.flushAtShutdown();
    EXPECT_EQ(vornik::test::readBytes(hkc()), user);
    std::filesystem::remove(hkc());
    env.flushAtShutdown();
    // The defaults give this action no key, so finding CTRL+Z shows that the keys in effect are
    // written and not the defaults.
    EXPECT_NE(vornik::test::readBytes(hkc()).find("cfg_toggleLogLevel=CTRL+Z\n"), std::string::npos);
}

// The copies of the hot key file set aside beside it.
std::vector<std::filesystem::path> setAsideCopies(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> copies;
    // Only the start of the name is fixed, "main.hkc.damaged-" here; what follows it may differ
    // between copies, so they are found by this prefix.
    const std::string prefix = file.filename().string() + ".damaged-";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    return copies;
}

TEST_F(HotKeyFileTest, AFileThatIsNoTextIsSetAsideAndTheDefaultsAreWrittenInItsPlace)
{
    TAction* zoom = own("env_flipZoomEditArea");
    {
        // A folder in the file's place cannot be read as text, whoever runs the test.
        SCOPED_TRACE("folder");
        // Taking the list also empties it. Doing so first drops what earlier tests may have left,
        // so the count below belongs to this block.
        takeSetAsideFiles();
        std::filesystem::create_directory(hkc());
        // A file inside the folder, to show later that the folder was set aside with its content
        // intact.
        writeKeysFile(hkc() / "keep", "mine");
        zoom->hotKey = noHotKey;
        // Asked directly, the routine answers false for something it cannot read. The recovery is
        // checked after `loadHotKeys`.
        EXPECT_FALSE(env.hotKeyFileIO(TWideString(hkc().string(), true), true));
        env.loadHotKeys();
        EXPECT_EQ(zoom->hotKey, ctrlSpace);
        const std::vector<std::filesystem::path> copies = setAsideCopies(hkc());
        // Stops the test here if there is no copy, since the first one is used next.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(vornik::test::readBytes(copies[0] / "keep"), "mine");
        EXPECT_NE(vornik::test::readBytes(hkc()).find("env_flipZoomEditArea=CTRL+SPACE\n"), std::string::npos);
        EXPECT_EQ(takeSetAsideFiles().size(), 1u);
        // Removed so that the next block again expects exactly one copy.
        std::filesystem::remove_all(copies[0]);
    }
    {
        // Bytes that are no text: kept beside the file, never written back.
        SCOPED_TRACE("junk");
        const char junkBytes[] = "[globalHotKeys]\nenv_flipZoomEditArea=F05\n\0\x01\xff\n";
        // The length is given because the text contains a zero byte, at which a plain conversion
        // would stop. One is taken off for the terminator that the compiler adds.
        const std::string junk(junkBytes, sizeof junkBytes - 1);
        writeKeysFile(hkc(), junk);
        env.loadHotKeys();
        // The junk starts with a well-formed entry for F05. It must not take effect: a file that
        // is no text is rejected as a whole and not read up to the first bad byte.
        EXPECT_EQ(zoom->hotKey, ctrlSpace);
        const std::vector<std::filesystem::path> copies = setAsideCopies(hkc());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(vornik::test::readBytes(copies[0]), junk);
        EXPECT_EQ(takeSetAsideFiles().size(), 1u);
        std::filesystem::remove(copies[0]);
    }
    {
        // A file edited by hand whose last line has no line end is the user's.
        SCOPED_TRACE("no last line end");
        const std::string user = "[globalHotKeys]\nenv_flipZoomEditArea=F05";
        writeKeysFile(hkc(), user);
        env.loadHotKeys();
        EXPECT_EQ(hotKey2Str(zoom->hotKey, false, false).toUTF8(), "F05");
        // The missing line end is not added either; reading leaves the bytes as they were.
        EXPECT_EQ(vornik::test::readBytes(hkc()), user);
        EXPECT_TRUE(setAsideCopies(hkc()).empty());
        EXPECT_TRUE(takeSetAsideFiles().empty());
    }
}

TEST_F(HotKeyFileTest, NothingIsWrittenWithoutAPlaceForIt)
{
    // In read-only mode the keys still get their defaults in memory; just the writing is left out.
    environment.readOnly = true;
    env.loadHotKeys();
    env.flushAtShutdown();
    EXPECT_FALSE(std::filesystem::exists(hkc()));
    EXPECT_EQ(own("env_flipZoomEditArea")->hotKey, ctrlSpace);

    // Without a configuration folder no file lands in the working folder.
    environment.readOnly = false;
    // With an empty folder the path would shrink to the bare name "main.hkc", which is relative to
    // the working folder.
    environment.cfgDir = TWideString();
    env.loadHotKeys();
    env.flushAtShutdown();
    EXPECT_FALSE(std::filesystem::exists("main.hkc"));
}

TEST_F(HotKeyFileTest, AKeyBoundInTwoListsRunsTheFirstProvidersAction)
{
    std::vector<std::string> log;
    TActionList editList(true, false);
    // Uses the key that is also the default of env_flipZoomEditArea, so two providers want the
    // same event.
    auto* editAction = new TProviderAction("edit_zoomIn", ctrlSpace, log);
    editList.add(editAction);
    // The handler holds the list by reference, so it has to be replaced or removed before the list
    // goes away.
    env.setHotKeyHandler(TEnvManager::hkpEditManager, [&](TInputEvent& e) { editList.dispatchHotKey(e); });

    TInputEvent event;
    event.hotKey = ctrlSpace;
    env.dispatchHotKey(event);
    EXPECT_TRUE(event.handled);
    EXPECT_EQ(log, std::vector<std::string>{"edit_zoomIn"});
    // The editor's action took the key, so envMan's own action for it did not run.
    EXPECT_FALSE(env.zoomEditArea);

    // An action that does not run leaves the key to the next providers.
    editAction->result = false;
    TInputEvent second;
    second.hotKey = ctrlSpace;
    env.dispatchHotKey(second);
    EXPECT_TRUE(second.handled);
    // The editor's action was tried first and refused, so the log now has two entries, and then
    // envMan's own action flipped the zoom.
    EXPECT_TRUE(env.zoomEditArea);

    // A key a window handled reaches nobody; unknown providers are refused.
    TInputEvent handled;
    handled.hotKey = ctrlSpace;
    handled.handled = true;
    // Neither the zoom nor the log changes, so an event that arrives as handled is offered to no
    // provider.
    env.dispatchHotKey(handled);
    EXPECT_TRUE(env.zoomEditArea);
    EXPECT_EQ(log.size(), 2u);
    // The count is one past the last provider and so no valid index; the handler is dropped, and
    // "never" must not appear in the log.
    env.setHotKeyHandler(TEnvManager::hkpCount, [&](TInputEvent&) { log.push_back("never"); });
    // A null handler takes the provider out again.
    env.setHotKeyHandler(TEnvManager::hkpEditManager, nullptr);
    env.dispatchHotKey(second);
    EXPECT_EQ(log.size(), 2u);

    // A key nobody takes passes the providers in their fixed order.
    std::vector<int> order;
    // Registered in exactly the reverse of the expected order, so the result cannot come from the
    // order of registration.
    for (int provider : {TEnvManager::hkpMacro, TEnvManager::hkpScript, TEnvManager::hkpMenu, TEnvManager::hkpColorBin,
                         TEnvManager::hkpPartBin, TEnvManager::hkpEditManager}) {
        // The provider's number is captured by value because it changes with each pass, the result
        // list by reference because it collects from all of the handlers. None of them marks the
        // event as handled, so it travels on to the last.
        env.setHotKeyHandler(provider, [&order, provider](TInputEvent&) { order.push_back(provider); });
    }
    TInputEvent unbound;
    unbound.hotKey = ctrlZ;
    env.dispatchHotKey(unbound);
    EXPECT_FALSE(unbound.handled);
    EXPECT_EQ(order, (std::vector<int>{TEnvManager::hkpEditManager, TEnvManager::hkpPartBin, TEnvManager::hkpColorBin,
                                       TEnvManager::hkpMenu, TEnvManager::hkpScript, TEnvManager::hkpMacro}));
}

TEST_F(HotKeyFileTest, OwnActionsTextsAndStates)
{
    // Written in capitals to show that the lookup by name ignores case.
    TAction* logLevel = own("CFG_TOGGLELOGLEVEL");
    ASSERT_NE(logLevel, nullptr);
    EXPECT_EQ(env.findActionById(10007), logLevel);
    // The text counts from 1 while the setting counts from 0, so level 3 is shown as "4: >=Info".
    environment.level = 3;
    TWideString state;
    logLevel->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "4: >=Info");
    // 3 is the last level: one step forward wraps round to 0, and one step back from 0 returns to
    // 3.
    EXPECT_TRUE(logLevel->execute(1));
    EXPECT_EQ(environment.level, 0);
    EXPECT_TRUE(logLevel->execute(-1));
    EXPECT_EQ(environment.level, 3);

    TAction* lock = own("envMan_flipLockDocking");
    EXPECT_TRUE(lock->execute(1));
    EXPECT_TRUE(env.dockingLocked);
    // Emptied before each read, so that a text left from the previous call cannot pass the check.
    state = TWideString();
    lock->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "Yes");
    TAction* src = own("srcWins_flipHotTracking");
    // One run leads to "Disabled", so hot tracking in the source windows is on at the start. This
    // action words its state differently from the Yes and No of the others.
    EXPECT_TRUE(src->execute(1));
    state = TWideString();
    src->getStateText(state);
    EXPECT_EQ(state.toUTF8(), "Disabled");

    // Without a render manager the rendering switches cannot run.
    TAction* msaa = own("renMan_toggleMSAASampleCnt");
    TAction* vbo = own("renMan_flipUseVBO");
    // Both answers must come back normally while the render manager is null.
    EXPECT_FALSE(msaa->isEnabled());
    EXPECT_FALSE(vbo->execute(1));
    {
        TRenderManager render;
        // Declared after `render`, so the global is released before the object goes when the block
        // ends.
        TScopedGlobal<TRenderManager> useRender(renMan, &render);
        // Six samples are told as "4x", so the text is not simply the stored number.
        render.msaaSampleCnt = 6;
        state = TWideString();
        msaa->getStateText(state);
        EXPECT_EQ(state.toUTF8(), "4x");
        EXPECT_FALSE(msaa->isEnabled());
        // The switch is offered only once the maximum allows multisampling, whatever sample count
        // is stored.
        render.maxMSAASamples = 8;
        EXPECT_TRUE(msaa->isEnabled());
        // VBOs count as in use only where they are supported.
        render.vboAvailable = false;
        state = TWideString();
        vbo->getStateText(state);
        EXPECT_EQ(state.toUTF8(), "No");
        // The flip works on the stored setting even where VBOs are not supported. It ends at
        // false, so the setting was true while the text above said "No".
        EXPECT_TRUE(vbo->execute(1));
        EXPECT_FALSE(render.useVBO);
        // The frame method is told by its code name, as main.cfg has it.
        TAction* method = own("renMan_toggleFrameRenderMethod");
        for (const auto& [value, text] : {std::pair{frmBasic, "basic"}, std::pair{frmFBO, "FBO"}}) {
            render.frameRenderMethod = value;
            state = TWideString();
            method->getStateText(state);
            EXPECT_EQ(state.toUTF8(), text);
        }
    }
    TWideString hint;
    // The key is appended in square brackets and small letters, unlike the capitals used in the
    // key file.
    own("env_flipZoomEditArea")->getHintWithHotKey(hint, true);
    EXPECT_EQ(hint.toUTF8(), "Zoom/unzoom editing area. [ctrl+space]");
}

// Notes the settings envMan announces.
class TSettingRecorder : public TEventListener {
public:
    // Subscribes on construction, so the event hub must be in place before a recorder is made.
    TSettingRecorder() { hubSubscribe(this, hubChannelEnvManSetting); }
    void onEvent(TEvent* event) override
    {
        // Events of another type are passed over; the cast gives null for them.
        if (auto* setting = dynamic_cast<TEnvManEvent*>(event)) settings.push_back(setting->value);
    }
    std::vector<int> settings;
};

TEST_F(HotKeyFileTest, EveryOwnActionIsListedUnderItsIdAndName)
{
    // The whole registry of envMan's own actions in the order of their ids. The count is compared
    // as well, so an action added or removed there needs its row changed here. Ids are not
    // positions: 10001 is not used, and index 1 holds 10002.
    const struct {
        int id;
        const char* name;
        const char* caption;
        const char* category;
        const char* defKey;
        bool hasState;
    } cases[] = {
        {10000, "misc_aboutDlg", "About ..", "Misc", "F01", false},
        {10002, "envMan_reloadColors", "Reload colours", "Config", "", false},
        {10003, "envMan_exit", "Exit", "Misc", "", false},
        {10004, "envMan_flipUseAbsFileNameInTitleBar", "Show abs filename", "Config", "", true},
        {10005, "envMan_flipLockDocking", "Lock docked windows", "Config", "", true},
        {10006, "srcWins_flipHotTracking", "In sources", "Config", "", true},
        {10007, "cfg_toggleLogLevel", "Log level", "Config", "", true},
        {10008, "env_flipZoomEditArea", "Zoom edit area", "Config", "CTRL+SPACE", true},
        {10009, "envMan_flipHideMainTitleBar", "Hide program title bar", "Config", "", true},
        {10010, "envMan_flipSmallHintFont", "Small hint bar font", "Config", "", true},
        {10011, "renMan_flipGlobalHotTracking", "Allow hot tracking", "Config", "", true},
        {10012, "renMan_flipUseVBO", "Use VBO", "Rendering", "", true},
        {10013, "renMan_toggleFrameRenderMethod", "Frame render method", "Rendering", "", true},
        {10014, "renMan_toggleMSAASampleCnt", "MSAA", "Rendering", "", true},
    };
    ASSERT_EQ(env.ownActions->count(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); i++) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        TAction* action = env.findActionById(c.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ((*env.ownActions)[static_cast<int>(i)], action) << "listed in the order of their ids";
        EXPECT_EQ(own(c.name), action);
        TWideString text;
        action->getCaption(text);
        EXPECT_EQ(text.toUTF8(), c.caption);
        text = TWideString();
        action->getCategory(text);
        EXPECT_EQ(text.toUTF8(), c.category);
        EXPECT_EQ(action->getDefHotKey(), str2HotKey(TWideString(c.defKey)));
        // No key file has been loaded in this test, so the default must already be in effect after
        // construction.
        EXPECT_EQ(action->hotKey, action->getDefHotKey());
        EXPECT_EQ(action->hasState(), c.hasState);
    }
}

// The bins' commands that need no bin window join the registry with their
// manager and leave it with it; without a creator for its kind of window a
// new window command fails.
TEST_F(HotKeyFileTest, TheBinsNewWindowCommandsAreRegisteredWhileTheirManagerLives)
{
    // The two hints differ in their full stop, and the comparison is exact.
    const struct {
        int id;
        const char* name;
        const char* caption;
        const char* hint;
    } cases[] = {
        {40000, "colBinWin_new", "New colour bin window", "Open a new colour bin window"},
        {50000, "partBinWin_new", "New part bin window", "Open a new part bin window."},
    };
    {
        // Constructing a manager is enough to register its commands with envMan; its own global is
        // not set in this test. Both managers end with the block and so before `env`.
        TColorBinManager colorBins;
        TPartBinManager partBins;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            TAction* action = own(c.name);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(env.findActionById(c.id), action);
            TWideString text;
            action->getCaption(text);
            EXPECT_EQ(text.toUTF8(), c.caption);
            text = TWideString();
            action->getHint(text);
            EXPECT_EQ(text.toUTF8(), c.hint);
            text = TWideString();
            action->getCategory(text);
            EXPECT_EQ(text.toUTF8(), "Windows");
            EXPECT_EQ(action->getDefHotKey(), noHotKey);
            EXPECT_FALSE(action->hasState());
            EXPECT_FALSE(action->execute(1)) << "no window of the kind can be made here";
        }
    }
    // Looked up after the block, when the destructors have taken the commands out again.
    for (const auto& c : cases) EXPECT_EQ(own(c.name), nullptr) << c.name;
}

// The bins' commands that need no bin window take the keys the user gives
// them in main.hkc, from wherever the pointer is, while their manager lives.
TEST_F(HotKeyFileTest, TheBinsOwnCommandsTakeTheirHotKeysWhileTheirManagerLives)
{
    // Differs from the defaults of envMan's own actions, F01 and CTRL+SPACE, which would otherwise
    // compete for the event.
    const int key = str2HotKey(TWideString("F07"));
    ASSERT_TRUE(isValidHotKey(key));
    {
        TColorBinManager colorBins;
        TPartBinManager partBins;
        // Declared after both managers, so the globals are released first when the block ends.
        TScopedGlobal<TColorBinManager> useColorBins{colorBinMan, &colorBins};
        TScopedGlobal<TPartBinManager> usePartBins{partBinMan, &partBins};
        const struct {
            const char* name;
            // A pointer and not a copy, so the same row gives the value before and after the key.
            const bool* setting;
        } cases[] = {
            {"colBin_flipHotTracking", &colorBins.useHotTracking},
            {"partBinWin_flipHotTracking", &partBins.useHotTracking},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            TAction* action = own(c.name);
            ASSERT_NE(action, nullptr);
            action->hotKey = key;
            // Compared with its own earlier value, so the test does not depend on how the setting
            // starts.
            const bool before = *c.setting;
            TInputEvent event;
            event.hotKey = key;
            env.dispatchHotKey(event);
            EXPECT_TRUE(event.handled);
            EXPECT_NE(*c.setting, before);
            // Both rows use the same key. Left in place, this action could take the event meant
            // for the next one.
            action->hotKey = noHotKey;
        }
    }
    // Gone with their managers: the key reaches nobody.
    TInputEvent event;
    event.hotKey = key;
    env.dispatchHotKey(event);
    EXPECT_FALSE(event.handled);
}

TEST_F(HotKeyFileTest, TheTitleAndHintBarSwitchesFlipTheirSettingAndAnnounceIt)
{
    // The order matters: hub, then the global, then the recorder, whose constructor subscribes.
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub(eventHub, &hub);
    TSettingRecorder recorder;
    const struct {
        const char* name;
        // A pointer to member lets one loop read three different flags of the manager.
        bool TEnvManager::*flag;
        int setting;
    } cases[] = {
        {"envMan_flipUseAbsFileNameInTitleBar", &TEnvManager::useAbsFileNameInTitleBar, 0},
        {"envMan_flipHideMainTitleBar", &TEnvManager::hideMainTitleBar, 3},
        {"envMan_flipSmallHintFont", &TEnvManager::smallHintFont, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.settings.clear();
        TAction* action = own(c.name);
        ASSERT_NE(action, nullptr);
        const bool before = env.*c.flag;
        // Runs the action twice, to the opposite value and back, so both texts are seen and the
        // flag ends as it began.
        for (const bool expected : {!before, before}) {
            EXPECT_TRUE(action->execute(1));
            EXPECT_EQ(env.*c.flag, expected);
            TWideString state;
            action->getStateText(state);
            EXPECT_EQ(state.toUTF8(), expected ? "Yes" : "No");
        }
        // The same number comes for both directions: the event names the setting that changed and
        // not its new value, which a listener reads from the manager.
        EXPECT_EQ(recorder.settings, (std::vector<int>{c.setting, c.setting}));
    }
    // A menu entry showing the state hears of its changes.
    TSettingRecorder entry;
    // The recorder has already subscribed in its constructor. Subscribing once more through the
    // action must still deliver a single event for the one run.
    own("envMan_flipSmallHintFont")->subscribeStateEvents(&entry);
    own("envMan_flipSmallHintFont")->execute(1);
    EXPECT_EQ(entry.settings, std::vector<int>{4});
}

TEST_F(HotKeyFileTest, TheAboutBoxShowsTheVersionAndTheLibrariesAndAnswersOnceClosed)
{
    TScriptedAnswers script;
    // The answer has to be queued beforehand, because `execute` does not return until the box is
    // closed.
    script.add("about", "close");
    TScopedGlobal<TScriptedAnswers> useScript(scriptedAnswers, &script);
    EXPECT_TRUE(own("misc_aboutDlg")->execute(1));
    ASSERT_EQ(script.asked.size(), 1u);
    for (const std::string& part : {vornik::programTitle(), std::string("LDraw"), std::string("wxWidgets")}) {
        EXPECT_NE(script.asked[0].text.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(script.failures, 0);
    // F01 opens it from the keyboard.
    TScriptedAnswers keyScript;
    keyScript.add("about", "close");
    // Replaces the first script for the rest of the test, so the count at the end covers the box
    // opened from the keyboard alone.
    TScopedGlobal<TScriptedAnswers> useKeyScript(scriptedAnswers, &keyScript);
    TInputEvent key;
    key.hotKey = str2HotKey(TWideString("F01"));
    env.dispatchHotKey(key);
    EXPECT_TRUE(key.handled);
    EXPECT_EQ(keyScript.asked.size(), 1u);
}

TEST_F(HotKeyFileTest, ReloadingColoursReadsTheTemplateAgainAndLeavesTheKeyToOthers)
{
    TAction* reload = own("envMan_reloadColors");
    // Nothing to read without a theme.
    EXPECT_FALSE(reload->execute(1));

    environment.userFolders[ufGui] = TWideString(dir.path().string() + "/gui/", true);
    const std::filesystem::path gui = dir / "gui" / "default" / "main.gui";
    // Opening a stream does not create missing folders, so the path down to the template is made
    // first.
    std::filesystem::create_directories(gui.parent_path());
    // Starts with blue, so x is 0; the later red, 1 0 0, changes both x and z and shows that the
    // entry was read again.
    writeKeysFile(gui, "[colors]\nmenu_BG=0 0 1\n");
    TGuiTheme theme;
    TScopedGlobal<TGuiTheme> useTheme(guiTheme, &theme);
    theme.loadTemplate();
    EXPECT_EQ(theme.colors.menu_BG.x, 0.0f);
    writeKeysFile(gui, "[colors]\nmenu_BG=1 0 0\n");
    // False is no sign of failure here, as the new colours below prove. It leaves the event
    // unhandled, so other providers get the key as well.
    EXPECT_FALSE(reload->execute(1));
    EXPECT_EQ(theme.colors.menu_BG.x, 1.0f);
    EXPECT_EQ(theme.colors.menu_BG.z, 0.0f);
}

TEST_F(HotKeyFileTest, LeavingNeedsTheMainFrame)
{
    // There is no main frame to close in this test, so the action answers false and the program
    // keeps running.
    EXPECT_FALSE(own("envMan_exit")->execute(1));
}

}  // namespace
