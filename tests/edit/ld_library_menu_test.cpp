// The library settings menu: the 23 actions with their texts and states, the
// option commands and the setting numbers they announce on channel 27, the
// driver-dependent setters, the dialog commands and the derived values.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_event.h"
#include "app/shell/ld_library_action.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "edit/edit_manager.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "library/copy_paste_options.h"
#include "library/ld_environment.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"
#include "library/ld_search_path_list.h"
#include "render/render_manager.h"
#include "support/scoped_global.h"

namespace {

// Notes the setting numbers of channel 27 and the posts of channel 24.
class TSettingListener : public TEventListener {
public:
    // The cast to TLDEvent is made only after the channel has been matched. Posts about recent
    // files are counted without looking into the event. The vector keeps order and repeats, so a
    // test can compare the exact sequence of announcements.
    void onEvent(TEvent* event) override
    {
        if (event->channel == hubChannelLibrarySetting) settings.push_back(static_cast<TLDEvent*>(event)->detail);
        if (event->channel == hubChannelRecentFiles) recentPosts++;
    }
    std::vector<int> settings;
    int recentPosts = 0;
};

// GoogleTest builds a new fixture for each test, so options changed in one test do not carry over
// to the next. Inside one test they do, which is why the table loops set their start values and
// clear the listener for each case.
class LibraryMenu : public ::testing::Test {
protected:
    // Listening starts after the members have been constructed, so the recorded lists hold only
    // what happens from here on.
    void SetUp() override
    {
        hub.subscribe(&listener, hubChannelLibrarySetting);
        hub.subscribe(&listener, hubChannelRecentFiles);
    }
    TAction* action(int index) { return manager.actions[index]; }
    // The text starts out empty, so an action without a state yields an empty string here.
    std::string state(int index)
    {
        TWideString text;
        action(index)->getStateText(text);
        return text.toUTF8();
    }
    // Renderer abilities: vertex-shader and geometry-shader conditional lines, MSAA.
    void driver(bool vertexShader, bool geometryShader, bool msaa)
    {
        // Each shader ability is set together with the ready flag of its program, so the tests
        // describe a driver that either has a method completely or lacks it.
        render.glslUsable = vertexShader;
        render.conLineVSProgramReady = vertexShader;
        render.geometryShaderAvailable = geometryShader;
        render.conLineGSProgramReady = geometryShader;
        // Only the frame buffer half of multisampling is set here. The sample count is a separate
        // field, which the anti-alias test sets itself.
        render.frameBuffersAvailable = msaa;
    }

    TEventHub hub;
    TRenderManager render;
    TSettingListener listener;
    TLDLibraryManager manager;
    // The three globals are declared after the objects they point to. Members are destroyed in
    // reverse order, so the scoped globals end before the hub, renderer and manager do. Keep them
    // last when adding members.
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    vornik::test::TScopedGlobal<TRenderManager> useRender{renMan, &render};
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
};

TEST_F(LibraryMenu, ActionsCarryTheirIdsNamesTextsAndNoHotKey)
{
    // A wrong count must end the test here, because the loops below index the actions up to 22.
    ASSERT_EQ(manager.actions.count(), 23);
    struct Case {
        int index;
        const char* name;
        const char* caption;
        const char* category;
        bool state;
    } cases[] = {
        {0, "ldraw_configFilesDlg", "Configuration files ..", "Config", false},
        {3, "file_clearRecent", "Clear list", "Files", false},
        {5, "file_cleanShadow", "Cleanup shadow", "Files", false},
        {6, "ldraw_toggleVertexProcessingMode", "Vertex processing", "Mesh", true},
        {7, "ldraw_flipIseShadowFiles", "Shadow files", "Mesh", true},
        {9, "ldraw_flipCalcDither", "Calculate missing dithered", "Colors", true},
        {15, "ldraw_toggleAAKind", "Anti-alias", "Rendering", true},
        {22, "ldraw_flipCheckHisFiles", "Check recent files", "Files", true},
    };
    for (const Case& c : cases) {
        TWideString name, caption, category;
        action(c.index)->getName(name);
        action(c.index)->getCaption(caption);
        action(c.index)->getCategory(category);
        EXPECT_EQ(name.toUTF8(), c.name);
        EXPECT_EQ(caption.toUTF8(), c.caption);
        EXPECT_EQ(category.toUTF8(), c.category);
        EXPECT_EQ(action(c.index)->hasState(), c.state) << c.name;
    }
    // Ids follow the position in the list: index 0 has id 20000 and index 22 has id 20022.
    // Inserting an action in the middle would shift the ids of those behind it, as well as the
    // indices used throughout these tests.
    for (int i = 0; i < 23; i++) {
        EXPECT_EQ(action(i)->getId(), 20000 + i);
        EXPECT_EQ(action(i)->getDefHotKey(), noHotKey);
        EXPECT_EQ(action(i)->hotKey, noHotKey);
        EXPECT_TRUE(action(i)->isEnabled()) << i;
        TWideString hint;
        action(i)->getHint(hint);
        EXPECT_FALSE(hint.isEmpty()) << i;
    }
    TWideString hint;
    action(16)->getHint(hint);
    EXPECT_EQ(hint.toUTF8(), "Toggle the selected parts indication method..");
}

// The first table is read from an untouched manager, so it also pins the default options. A
// changed default fails here even when the text lookup still works.
TEST_F(LibraryMenu, StateTextsShowTheCurrentValues)
{
    struct Case {
        int index;
        const char* expected;
    } cases[] = {
        {0, ""},          {6, "Smoothing"},   {7, "Enabled"},      {8, "Disabled"},
        {10, "Alpha blending"}, {11, "All views"}, {13, "Vertex shader"}, {15, "MSAA"},
        {16, "Edges"},    {20, "No"},         {22, "Enabled"},
    };
    for (const Case& c : cases) EXPECT_EQ(state(c.index), c.expected) << c.index;
    // The fields are written directly, without running a command. The texts must follow at once,
    // so they have to be read from the manager on each request and not be kept in the action.
    manager.reportMissing = true;
    manager.useShadowFiles = false;
    manager.drawEdges = 2;
    manager.vertexProcessingMode = 1;
    EXPECT_EQ(state(20), "Yes");
    EXPECT_EQ(state(7), "Disabled");
    EXPECT_EQ(state(11), "Part bin only");
    EXPECT_EQ(state(6), "Minimal");
}

// The new value is start plus step, wrapped into the option's range. Vertex processing has three
// values, so 2 + 1 gives 0 and 0 - 1 gives 2, while 1 + 3 returns to 1 and posts nothing.
// Conditional edges have four, so 0 - 5 gives 3; a plain C++ remainder would leave -1, hence
// negative steps need their own care.
TEST_F(LibraryMenu, MultiValuedOptionsStepWithWrapAroundAndAnnounceOnlyChanges)
{
    struct Case {
        int index;
        // Pointers to members let one loop set and read a different option in each row.
        int TLDLibraryManager::* field;
        int start;
        int step;
        int expected;
        std::vector<int> posted;
    } cases[] = {
        {6, &TLDLibraryManager::vertexProcessingMode, 2, 1, 0, {0}},
        {6, &TLDLibraryManager::vertexProcessingMode, 0, -1, 2, {0}},
        {6, &TLDLibraryManager::vertexProcessingMode, 1, 3, 1, {}},
        {10, &TLDLibraryManager::transparencyMethod, 1, 1, 0, {4}},
        {11, &TLDLibraryManager::drawEdges, 3, 1, 0, {5}},
        {12, &TLDLibraryManager::drawConEdges, 0, -5, 3, {6}},
        {16, &TLDLibraryManager::selectionIndicationMethod, 0, 1, 1, {10}},
    };
    for (const Case& c : cases) {
        listener.settings.clear();
        manager.*c.field = c.start;
        // The command reports success even when a full turn leaves the value as it was. Only the
        // announcement depends on a real change.
        EXPECT_TRUE(action(c.index)->execute(c.step));
        EXPECT_EQ(manager.*c.field, c.expected) << c.index << " step " << c.step;
        EXPECT_EQ(listener.settings, c.posted) << c.index << " step " << c.step;
    }
}

// A flip ignores the step: -7 and 1 both invert the option once. Unlike the stepped options, each
// flip changes the value, so two runs post the setting number twice and end at the starting value.
TEST_F(LibraryMenu, FlipsInvertAndAnnounceEveryTime)
{
    struct Case {
        int index;
        bool TLDLibraryManager::* field;
        int setting;
    } cases[] = {
        {7, &TLDLibraryManager::useShadowFiles, 1},
        {8, &TLDLibraryManager::calcMissingTransMaterial, 2},
        {9, &TLDLibraryManager::calcMissingDitheredMaterial, 3},
        {14, &TLDLibraryManager::useStaticEdgeCol, 8},
        {17, &TLDLibraryManager::useLighting, 11},
        {18, &TLDLibraryManager::useBFC, 12},
        {19, &TLDLibraryManager::useTextures, 13},
        {20, &TLDLibraryManager::reportMissing, 14},
        {21, &TLDLibraryManager::doTwoSidedTrans, 15},
        {22, &TLDLibraryManager::checkHisFiles, 16},
    };
    for (const Case& c : cases) {
        listener.settings.clear();
        // The start value is read and not assumed, so the test holds whatever the default of the
        // option is.
        const bool before = manager.*c.field;
        EXPECT_TRUE(action(c.index)->execute(-7));
        EXPECT_EQ(manager.*c.field, !before) << c.index;
        EXPECT_TRUE(action(c.index)->execute(1));
        EXPECT_EQ(manager.*c.field, before) << c.index;
        EXPECT_EQ(listener.settings, (std::vector<int>{c.setting, c.setting})) << c.index;
    }
}

// Method 0 needs nothing from the driver, 1 needs the vertex shader and 2 the geometry shader.
// Stepping moves on in the given direction until it finds an available method. With only the
// geometry shader, 0 + 1 passes over 1 and stops at 2. With neither shader the search comes back
// to 0, so the command returns false and posts nothing.
TEST_F(LibraryMenu, ConditionalEdgeMethodSkipsWhatTheDriverLacks)
{
    struct Case {
        bool vertexShader, geometryShader;
        int start, step;
        bool result;
        int expected;
    } cases[] = {
        {true, true, 1, 1, true, 2},
        {true, false, 1, 1, true, 0},    // skips the geometry shader
        {true, false, 0, -1, true, 1},   // backwards past the geometry shader
        {false, false, 0, 1, false, 0},  // nothing else available
        {false, true, 0, 1, true, 2},
    };
    for (const Case& c : cases) {
        driver(c.vertexShader, c.geometryShader, false);
        manager.conEdgesRenderMethod = c.start;
        listener.settings.clear();
        EXPECT_EQ(action(13)->execute(c.step), c.result);
        EXPECT_EQ(manager.conEdgesRenderMethod, c.expected);
        EXPECT_EQ(listener.settings, c.result ? std::vector<int>{7} : std::vector<int>{});
    }
    driver(true, false, false);
    manager.conEdgesRenderMethod = 1;
    // The setter returns false for three different reasons: method 1 is already current, 2 is not
    // supported by this driver, and 3 is out of range. A false result therefore does not tell
    // whether the requested method is active.
    EXPECT_FALSE(manager.setConEdgeMethod(1));
    EXPECT_FALSE(manager.setConEdgeMethod(2));
    EXPECT_FALSE(manager.setConEdgeMethod(3));
    EXPECT_EQ(manager.conEdgesRenderMethod, 1);
    // A negative method is answered with false, so callers may ask about a value before checking
    // its range.
    EXPECT_FALSE(manager.isConEdgeMethodAvailable(-1));

    // An unavailable method switches conditional edges off altogether.
    manager.conEdgesRenderMethod = 2;
    manager.drawConEdges = 3;
    manager.validateConEdgeMethod();
    EXPECT_EQ(manager.conEdgesRenderMethod, 0);
    EXPECT_EQ(manager.drawConEdges, 0);
    // The driver still offers the vertex shader, so validation must leave both the method and the
    // edge visibility alone.
    manager.conEdgesRenderMethod = 1;
    manager.drawConEdges = 3;
    manager.validateConEdgeMethod();
    EXPECT_EQ(manager.conEdgesRenderMethod, 1);
    EXPECT_EQ(manager.drawConEdges, 3);
}

// Kind 1 is multisampling and needs both frame buffers and a sample count above zero; lacking
// either one, 0 + 1 skips it and lands on 2. Going backwards, 0 - 1 wraps to 2, and 2 + 1 wraps to
// 0. Each row ends on a different kind than it started with, so each posts setting 9 once.
TEST_F(LibraryMenu, AntiAliasSkipsMultisamplingWithoutSupport)
{
    struct Case {
        bool frameBuffers;
        int samples;
        int start, step;
        bool result;
        int expected;
    } cases[] = {
        {false, 4, 0, 1, true, 2},
        {true, 0, 0, 1, true, 2},
        {true, 4, 0, 1, true, 1},
        {true, 4, 0, -1, true, 2},
        {false, 4, 2, 1, true, 0},
    };
    for (const Case& c : cases) {
        render.frameBuffersAvailable = c.frameBuffers;
        render.msaaSampleCnt = c.samples;
        manager.aaKind = c.start;
        listener.settings.clear();
        EXPECT_EQ(action(15)->execute(c.step), c.result);
        EXPECT_EQ(manager.aaKind, c.expected);
        EXPECT_EQ(listener.settings, std::vector<int>{9});
    }
    render.frameBuffersAvailable = false;
    manager.aaKind = 0;
    // As with the conditional edge methods, false covers an unsupported kind, the kind already set
    // and a kind out of range. None of the three may alter aaKind.
    EXPECT_FALSE(manager.setAAKind(1));
    EXPECT_FALSE(manager.setAAKind(0));
    EXPECT_FALSE(manager.setAAKind(3));
    EXPECT_EQ(manager.aaKind, 0);

    // Frame buffers are still switched off here, yet kind 1 reports 8 samples. The count is taken
    // from the renderer without asking whether multisampling is available; isMSAAAvailable answers
    // that question separately.
    render.msaaSampleCnt = 8;
    EXPECT_EQ(manager.getAASampleCount(1), 8);
    EXPECT_EQ(manager.getAASampleCount(2), 0);
    // Without a renderer the manager must still answer: zero samples, no multisampling, and only
    // conditional edge method 0, which needs no driver support. This local scope ends before the
    // fixture's own renderer scope.
    vornik::test::TScopedGlobal<TRenderManager> noRender(renMan, nullptr);
    EXPECT_EQ(manager.getAASampleCount(1), 0);
    EXPECT_FALSE(manager.isMSAAAvailable());
    EXPECT_FALSE(manager.isConEdgeMethodAvailable(1));
    EXPECT_TRUE(manager.isConEdgeMethodAvailable(0));
}

// Records the search paths and shadow clean-up dialogs and discards them,
// after editing what they were handed.
class TDiscardingLibraryDialogs : public TEnvManager {
public:
    // The list is emptied although the dialog is discarded. If the command passed the manager's
    // own list by reference, the search path would be gone afterwards.
    bool runSearchPathsDlg(TLDSearchPathList& list) override
    {
        shownPaths = list.count;
        list.clear();
        return false;
    }
    bool runShadowCleanupDlg(TShadowCleanupOptions& options, bool) override
    {
        // The defaults are noted before the options are altered: forced formatting on, the other
        // two off.
        shadowDefaults = options.forceFormat && !options.saveChanged && !options.loadedOnly;
        options.saveChanged = true;
        return false;
    }
    // The value -1 tells a dialog that never opened from one that opened on an empty list.
    int shownPaths = -1;
    bool shadowDefaults = false;
};

// Both commands open their dialog on a working copy; a discarded dialog
// leaves the library as it was and starts nothing.
TEST_F(LibraryMenu, TheSearchPathsAndShadowCleanUpOpenTheirDialogsAndADiscardChangesNothing)
{
    TDiscardingLibraryDialogs env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    // Ownership of the path moves into the list with the unique_ptr.
    manager.searchPaths.add(std::make_unique<TLDSearchPath>(spkOff, TWideString("/lib/")));
    EXPECT_FALSE(action(2)->execute(1));
    EXPECT_EQ(env.shownPaths, 1);
    EXPECT_EQ(manager.searchPaths.count, 1);
    EXPECT_FALSE(action(5)->execute(1));
    EXPECT_TRUE(env.shadowDefaults);
    EXPECT_TRUE(listener.settings.empty());
}

// Records the copy and paste options dialog: the mode and the rows shown.
class TCopyPasteDefaultsEnv : public TEnvManager {
public:
    // The rows are checked before an answer is written, so allShown describes what the command
    // handed over. An answer is set only on acceptance.
    bool runCopyPasteCfgDlg(TCopyPasteOptions& options, int mode) override
    {
        modes.push_back(mode);
        allShown = options.copyMoveMainLine.enabled && options.pasteStripNonVis.enabled;
        if (accept) options.pasteStripSteps.mode = TCopyPasteOptions::always;
        return accept;
    }
    std::vector<int> modes;
    bool allShown = false;
    bool accept = true;
};

TEST_F(LibraryMenu, CopyPasteDefaultsShowEveryQuestionAndKeepTheAnswers)
{
    TCopyPasteDefaultsEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    // Questions that were switched off earlier must still appear in the settings dialog. The
    // command therefore has to enable the rows itself before it opens the dialog.
    manager.copyPasteOptions.setCopyEnabled(false);
    manager.copyPasteOptions.pasteStripNonVis.enabled = false;
    EXPECT_TRUE(action(4)->isEnabled());
    EXPECT_TRUE(action(4)->execute(1));
    // Comparing the whole vector also proves that the dialog opened exactly once.
    EXPECT_EQ(env.modes, std::vector<int>{TLDEnvironment::copyPasteModeSettings});
    EXPECT_TRUE(env.allShown);
    EXPECT_EQ(manager.copyPasteOptions.pasteStripSteps.mode, TCopyPasteOptions::always);
    env.accept = false;
    EXPECT_FALSE(action(4)->execute(1));
}

// Answers the list dialogs: accepted, each list gains an item.
class TFileListsEnv : public TEnvManager {
public:
    bool runConfigFilesDlg(TWideStringList& files) override { return edit(files, "/m/extra.ldr"); }
    bool runTemplateLocsDlg(TWideStringList& folders) override { return edit(folders, "/t/more/"); }
    // The item is added whether or not the dialog is accepted. After a refusal the manager's count
    // must still be 1, which holds only if the dialog worked on a copy.
    bool edit(TWideStringList& list, const char* item)
    {
        list.add(TWideString(item));
        return accept;
    }
    bool accept = true;
};

TEST_F(LibraryMenu, AcceptedListDialogsReplaceTheListsAndConfigurationFilesAreGatheredAgain)
{
    TFileListsEnv env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    manager.ldConfigEntries.add(TWideString("auto->LDConfig.ldr"));
    manager.templateLocations.add(TWideString("/t/"));
    // An empty array stands for configuration files that were already gathered. A refused dialog
    // must keep it, while an accepted one must reset it to null so that they are gathered again.
    manager.ldConfigSubFiles = std::make_unique<TGrowArray<TLDSubFile*>>();
    env.accept = false;
    EXPECT_FALSE(action(0)->execute(1));
    EXPECT_FALSE(action(1)->execute(1));
    EXPECT_EQ(manager.ldConfigEntries.count(), 1);
    EXPECT_EQ(manager.templateLocations.count(), 1);
    EXPECT_NE(manager.ldConfigSubFiles, nullptr);

    env.accept = true;
    EXPECT_TRUE(action(0)->execute(1));
    ASSERT_EQ(manager.ldConfigEntries.count(), 2);
    EXPECT_EQ(manager.ldConfigEntries[1].toUTF8(), "/m/extra.ldr");
    // The next idle tick gathers the files of the new list.
    EXPECT_EQ(manager.ldConfigSubFiles, nullptr);
    EXPECT_TRUE(action(1)->execute(1));
    ASSERT_EQ(manager.templateLocations.count(), 2);
    EXPECT_EQ(manager.templateLocations[1].toUTF8(), "/t/more/");
}

TEST_F(LibraryMenu, ClearingRecentFilesAnnouncesTheEmptyList)
{
    manager.recentFiles.add(TWideString("/m/a.ldr"));
    EXPECT_TRUE(action(3)->execute(1));
    EXPECT_EQ(manager.recentFiles.count(), 0);
    EXPECT_EQ(listener.recentPosts, 1);
    // The shadow clean-up starts only from its dialog, which needs the shell.
    EXPECT_FALSE(action(5)->execute(1));
    // Index 23 lies just past the last action, 22, and is turned down by execute.
    EXPECT_FALSE(TLDLibraryAction(23).execute(1));
    // The fixture still reaches the action through its own member, but the action looks for the
    // manager in the global. With none there it returns false and flips nothing.
    vornik::test::TScopedGlobal<TLDLibraryManager> noManager(libMan, nullptr);
    EXPECT_FALSE(action(7)->execute(1));
}

TEST_F(LibraryMenu, HotKeysReachTheActions)
{
    constexpr int ctrlL = 11 * 8 + 1;
    // The actions start without hot keys, so the test assigns the only one in use.
    action(17)->hotKey = ctrlL;
    TInputEvent event;
    event.hotKey = ctrlL;
    manager.handleHotKey(event);
    EXPECT_TRUE(event.handled);
    EXPECT_FALSE(manager.useLighting);
    // A handled event is not offered again.
    manager.handleHotKey(event);
    // Lighting is on by default and the first call switched it off. A second run of the action
    // would switch it on again, so a value that is still false proves that the handled event was
    // passed over.
    EXPECT_FALSE(manager.useLighting);
    TInputEvent other;
    other.hotKey = ctrlL + 1;
    manager.handleHotKey(other);
    EXPECT_FALSE(other.handled);
}

// The expected values fit half the width divided by the tangent of half the field of view, times
// 3.5, or times 7 for the part bin, with the sign turned negative. For 1000 at 90 degrees that is
// 500 / 1 * 3.5 = 1750. For 800 at 45 degrees it is 400 / 0.4142 * 3.5 = 3379.9, where rounding
// down would give -3380 in place of -3379.
TEST_F(LibraryMenu, EdgeVisibilityDistanceFollowsWidthMultiplierAndFieldOfView)
{
    TEditManager editing;
    struct Case {
        int width;
        double fov;
        bool partBin;
        int expected;
    } cases[] = {
        {1000, 90.0, false, -1750},
        {1000, 90.0, true, -3500},
        {0, 90.0, false, 0},
        {800, 45.0, false, -3379},   // 3379.9 truncates towards zero
    };
    {
        // The inner block limits how long the edit manager is installed, so that the last check
        // runs after it has been withdrawn.
        vornik::test::TScopedGlobal useEditing(editMan, &editing);
        for (const Case& c : cases) {
            editing.horFOV = c.fov;
            EXPECT_EQ(manager.calcEdgeMaxVisDist(c.width, c.partBin), c.expected) << c.width << " " << c.fov;
        }
    }
    // Without the edit manager the result equals the 45 degree row, so that is the angle used when
    // no field of view can be read.
    EXPECT_EQ(manager.calcEdgeMaxVisDist(800, false), -3379);
}

}  // namespace
