// The main menu tree: the rows of the menus, every action row resolving to a
// registered action (a stand-in for names whose owners are not built yet,
// shown disabled), and the lists that follow the program's state.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/action.h"
#include "app/shell/app_environment.h"
#include "base/grow_array.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "library/ld_library_manager.h"
#include "menu/action_menu_item.h"
#include "menu/caption_menu_item.h"
#include "menu/edit_action_menu_item.h"
#include "menu/examples_menu.h"
#include "menu/menu_fixture.h"
#include "menu/menu_vocabulary.h"
#include "menu/separator_menu_item.h"
#include "menu/sub_menu_item.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/macro_manager.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/test_data.h"

namespace {

using vornik::test::MenuFixture;
using vornik::test::TTestAction;
using vornik::test::TempDir;

// One line per row: "A name" for an action, "V name" for an action that
// sets one of several values, "M caption" for a submenu, "-" or "- label"
// for a separator, "H label" for a heading, else the caption.
std::vector<std::string> dumpRows(TMenuItem* menu)
{
    std::vector<std::string> rows;
    // Menus fill themselves only when needed, so the rows can't be counted before this call. A
    // menu that is not marked dirty keeps the rows it had.
    menu->buildIfDirty();
    for (int i = 0; i < menu->childCount(); i++) {
        TMenuItem* row = menu->child(i);
        // The type tests run from specific to general, and the first match decides. A row that
        // matches none of them ends up as its bare caption.
        if (auto* action = dynamic_cast<TActionMenuItem*>(row)) {
            TWideString name;
            action->action->getName(name);
            rows.push_back("A " + name.toUTF8());
        } else if (auto* value = dynamic_cast<TEditActionMenuItem*>(row); value && value->action->getId() < 0) {
            // A stand-in: the command's owner, the view, is not there.
            TWideString name;
            // Only value rows whose action has a negative id come here. With a real action behind
            // it, such a row falls through to the later branches.
            value->action->getName(name);
            rows.push_back("V " + name.toUTF8());
        } else if (row->kind == mkSubMenu) {
            rows.push_back("M " + row->getCaption().toUTF8());
        } else if (auto* sep = dynamic_cast<TSeparatorMenuItem*>(row)) {
            // An unlabelled separator prints as "-", a labelled one as "- 2D" for example.
            rows.push_back(sep->text.isEmpty() ? "-" : "- " + sep->text.toUTF8());
        } else if (auto* heading = dynamic_cast<TCaptionMenuItem*>(row)) {
            rows.push_back("H " + heading->text.toUTF8());
        } else {
            // Rows without a type of their own in this list end here, such as recent files,
            // example models, macros and animations.
            rows.push_back(row->getCaption().toUTF8());
        }
    }
    return rows;
}

using Rows = std::vector<std::string>;

// Menus are compared as lists of short strings from dumpRows, so one comparison covers the kind,
// the name and the order of the rows, and a failure prints both lists.
class MenuTreeTest : public MenuFixture {
protected:
    // Gives the first menu with the id in tree order, or null when there is none.
    TMenuItem* menu(int id) { return menus->findMenuById(id); }
};

// No script, library or edit manager is set up here, so the lists that follow the program's state
// stay short. The Scripts menu, for instance, has only its console row.
TEST_F(MenuTreeTest, MenusHoldTheirRowsInOrder)
{
    // The leading letters are those dumpRows writes. A new, moved or renamed row in one of these
    // menus has to be entered here as well.
    const struct {
        int id;
        Rows rows;
    } cases[] = {
        {miNone,
         {"M File", "M Session", "M View", "M Edit", "M Scripts", "-", "M Colour bin", "M Part bin", "M Source", "-",
          "M Preferences", "A misc_aboutDlg"}},
        {miFile,
         {"A file_newModel", "A file_new", "A file_open", "A file_reload", "-", "M LDConfig files", "-", "A file_save",
          "A file_saveAs", "A file_saveAll", "-", "A file_close", "A file_closeAll", "A file_closeAllNonChg", "-",
          "A file_clean", "M Export", "-", "M Recent", "M Example", "-", "A envMan_exit"}},
        {miModel,
         {"M Change current session", "A editSes_sesPrev", "A editSes_sesMain", "-", "A file_save",
          "A editSes_newSubModel", "A editSes_newSub", "-", "A editSes_headerDlg", "A editSes_MPDMakeMainSf",
          "A editSes_missingFilesDlg", "A editSes_openDir", "A editSes_updateShadowHeader", "-",
          "A editSes_subfileDel", "A editSes_subfileDup", "A editSes_subfileMir", "A editSes_subfileDetach", "-",
          "A editSes_defStateLoad", "A editSes_defStateSave", "-", "M Grid", "M Interaction", "M Session settings",
          "M Scripting", "M Animation"}},
        {miViewAngle,
         {"- 2D", "A editWin_viewAngleLeft", "A editWin_viewAngleRight", "A editWin_viewAngleFront",
          "A editWin_viewAngleBack", "A editWin_viewAngleTop", "A editWin_viewAngleBottom", "- 3D",
          "A editWin_viewAngleLeft3D", "A editWin_viewAngleRight3D"}},
        {miEditPlane,
         {"A editSes_gridSelOri", "A editSes_gridResetOri", "A editWin_flipAutoPlane", "A editWin_flipPartSnap",
          "- Edit plane", "V editWin_planeSetFront", "V editWin_planeSetTop", "V editWin_planeSetSides"}},
        {miEditViews,
         {"A editWin_flipPerspective", "A editWin_toggleRotCtrl", "A editWin_viewSelCenter", "A editWin_viewFitModel",
          "A editWin_flipStepRot", "A editWin_compassEnabled", "- Base edit mode", "V editWin_editPinModeRot",
          "V editWin_editPinModeMov", "V editWin_editPinModeCenMov", "-", "M Editing plane", "M View angle", "M Split",
          "M Export"}},
        {miEditSelReorg,
         {"M Move to step", "A editSes_selInlineSf", "A editSes_selRemoveRedir", "A editSes_selMove2Sf",
          "A editSes_selMove2Top", "A editSes_SelEmbed", "A editSes_SelDetach"}},
        {miPrefs, {"M LDraw", "M OpenGL", "M Editing", "M Animation", "M System", "M GUI"}},
        {miGUI,
         {"M GUI Template", "A envMan_flipUseAbsFileNameInTitleBar", "A envMan_flipHideMainTitleBar",
          "A envMan_flipLockDocking", "A menuMan_flipShowMenuBar", "A env_flipZoomEditArea",
          "A menuMan_toggleFontSize", "A envMan_flipSmallHintFont", "A menuMan_menuBarCfgDlg",
          "A menuMan_hotKeyManDlg", "- Hot tracking", "A menuMan_flipHotTracking", "A colBin_flipHotTracking",
          "A partBinWin_flipHotTracking", "A edit_flipHotTracking", "A srcWins_flipHotTracking"}},
        {miStepping,
         {"A editSes_stepFirst", "A editSes_stepLast", "A editSes_stepPrev", "A editSes_stepNext",
          "A editSes_stepGoto", "A editSes_selGoToMainStep", "-", "A editSes_stepAppend", "A editSes_stepEdit",
          "A editSes_stepDel", "A editSes_stepInsert", "A editSes_stepSelInsert", "M Move to step", "-"}},
        {miScripts, {"A scriptMan_showConsole"}},
        {miGrid,
         {"A editSes_toggleGridSnapMode", "A editSes_toggleSnapToRotateGrid", "- Position", "- Rotation"}},
    };
    for (const auto& c : cases) {
        // Names the menu in a failure message, since the cases share one loop.
        SCOPED_TRACE(menuIdText(c.id));
        // miNone stands for the root of the tree here, which is taken from the manager directly
        // instead of being searched for.
        TMenuItem* item = c.id == miNone ? menus->mainMenu.get() : menu(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(dumpRows(item), c.rows);
    }
    EXPECT_EQ(menus->mainMenu->getCaption().toUTF8(), "Main menu");
}

TEST_F(MenuTreeTest, EveryActionRowResolvesAndOnlyRealActionsAreEnabled)
{
    // Registered before the walk, since the last part expects the File menu's row to hold this
    // very action.
    TTestAction* open = addAction("file_open");
    int actionRows = 0;
    int submenus = 0;
    // A std::function and not auto, because the lambda has to call itself for the submenus. It
    // also counts through the captured references.
    std::function<void(TMenuItem*)> visit = [&](TMenuItem* item) {
        // An unbuilt submenu would look empty, and the walk would pass over its rows unchecked.
        item->buildIfDirty();
        for (int i = 0; i < item->childCount(); i++) {
            TMenuItem* row = item->child(i);
            if (auto* entry = dynamic_cast<TActionMenuItem*>(row)) {
                actionRows++;
                TWideString name;
                entry->action->getName(name);
                SCOPED_TRACE(name.toUTF8());
                // The registry hands out the row's action under its name.
                EXPECT_EQ(env.findAction(name), entry->action);
                // Stand-ins for commands not built yet never run.
                if (entry->action->getId() < 0) {
                    EXPECT_FALSE(entry->isEnabled());
                    EXPECT_FALSE(entry->choose(nullptr));
                }
            } else if (row->kind == mkSubMenu) {
                // Value rows are neither plain action rows nor submenus, so the walk passes them
                // by without counting them.
                submenus++;
                visit(row);
            }
        }
    };
    visit(menus->mainMenu.get());
    // Lower bounds, not exact counts: they keep the test from passing on a walk that found almost
    // nothing, while leaving room for new rows.
    EXPECT_GT(actionRows, 250);
    EXPECT_GT(submenus, 40);
    // A registered action stays the one the rows run.
    TMenuItem* file = menu(miFile);
    // Index 2 follows the File menu's row order: file_newModel, file_new, file_open.
    auto* openRow = dynamic_cast<TActionMenuItem*>(file->child(2));
    ASSERT_NE(openRow, nullptr);
    EXPECT_EQ(openRow->action, open);
    EXPECT_TRUE(openRow->choose(nullptr));
    // One run shows that choosing the row reached the registered action.
    EXPECT_EQ(open->runs, 1);
}

TEST_F(MenuTreeTest, RecentMenuShowsNoneOrTheFilesAfterTheClearCommand)
{
    // The menu reads its files from the global library manager, so a local one is put in its place
    // for this test.
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    TMenuItem* recent = menu(miFileRecent);
    // With a library but no files the menu shows a heading that can't be chosen, not an empty
    // window.
    EXPECT_EQ(dumpRows(recent), (Rows{"H none"}));

    for (const char* path : {"/models/c.ldr", "/models/b.mpd", "/models/a.ldr"}) {
        // The paths are only listed and never opened, so the files need not exist.
        library.recentFiles.add(TWideString(path));
    }
    // The menu was built for the first dump and would keep its old rows, so it has to be marked
    // for rebuilding.
    recent->invalidateAndRelayout(true);
    // Files appear in the order of the list and without their folders; the hint below still gives
    // the full path.
    EXPECT_EQ(dumpRows(recent), (Rows{"A file_clearRecent", "-", "c.ldr", "b.mpd", "a.ldr"}));
    // Row 3 is the second file, because the clear command and the separator take rows 0 and 1.
    EXPECT_EQ(recent->child(3)->getHint().toUTF8(), "Reopen: /models/b.mpd");
    // A list that shrank before the menu was rebuilt leaves the entry empty.
    library.recentFiles.clear();
    // The rows are still those for three files, since nothing has rebuilt the menu. Row 4 looks
    // for the third file in a list that is now empty, so it shows no caption and refuses to run.
    EXPECT_EQ(recent->child(4)->getCaption().toUTF8(), "");
    EXPECT_FALSE(recent->child(4)->choose(nullptr));
}

TEST_F(MenuTreeTest, ExamplesAreListedInNaturalOrderWithTheirScripts)
{
    TempDir dir;
    // car10.lua belongs to car10.ldr and only adds the mark to its row, and notes.txt is not
    // listed. Natural order compares the numbers, so car2 comes before car10; plain text order
    // would reverse them.
    for (const char* name : {"car10.ldr", "car2.ldr", "car10.lua", "notes.txt", "truck.mpd"}) {
        std::ofstream(dir / name) << "0 x\n";
    }
    TAppEnvironment environment{TWideString("/nowhere/")};
    // Folder settings end in a slash, which the path of the temporary directory lacks.
    environment.userFolders[ufExamples] = TWideString(dir.path().string() + "/", true);
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);
    EXPECT_EQ(dumpRows(menu(miFileExample)), (Rows{"car2.ldr", "car10.ldr {scripted}", "truck.mpd"}));
    // The hint names the full path, so equal file names in different folders can be told apart.
    EXPECT_EQ(menu(miFileExample)->child(0)->getHint().toUTF8(), "Open: " + (dir / "car2.ldr").string());
    EXPECT_TRUE(menu(miFileExample)->isEnabled());
    EXPECT_EQ(menu(miFileExample)->getHint().toUTF8(), "Open one of the example models supplied with Vornik.");

    // A folder without models, as the program comes without examples: the
    // File menu's row is greyed and says why, before and after it is built.
    TempDir empty;
    // The same environment now points at the empty folder, which replaces the one with models.
    environment.userFolders[ufExamples] = TWideString(empty.path().string() + "/", true);
    // A menu made just for this part, because the one in the tree has already been built from the
    // first folder.
    TExamplesMenu none(nullptr);
    // The first round looks at the menu before it is built, and the build at the end of that round
    // prepares the second. The answer must not depend on whether the rows exist yet.
    for (int built = 0; built < 2; built++) {
        SCOPED_TRACE(built);
        EXPECT_FALSE(none.isEnabled());
        EXPECT_EQ(none.getHint().toUTF8(),
                  "Open one of the example models supplied with Vornik. Not available in this version.");
        none.buildIfDirty();
    }
    EXPECT_EQ(none.childCount(), 0);
}

}  // namespace

namespace {

// The Scripts menu: the console, then each loaded script's menu under
// "Global", with its reload and open rows and its macros by name; a macro
// row left from before a reload runs nothing.
TEST_F(MenuTreeTest, TheScriptsMenuListsEveryScriptWithItsMacros)
{
    // Rows are picked by index in this test, and the row pointers only hold until the menu is
    // built again. That decides where dumpRows may be called between the steps.
    TempDir dir;
    TScriptManager scripts;
    vornik::test::TScopedGlobal<TScriptManager> useScripts(scriptMan, &scripts);
    TMacroManager macros;
    vornik::test::TScopedGlobal<TMacroManager> useMacros(macroMan, &macros);
    std::vector<std::string> printed;
    // Takes what the scripts print, which is how the test sees that a macro has really run.
    scripts.consoleOutput = [&printed](const TWideString& text) { printed.push_back(text.toUTF8()); };
    // Zebra is registered before Apple, so the order in the menu must come from the names. Running
    // Apple registers a third macro, Mango, which the end of the test relies on.
    std::ofstream(dir / "tool.lua") << "vnk.macro('Zebra'):setEvent('run', 'z')\nvnk.macro('Apple'):setEvent('run', 'a')\n"
                                       "function a() print('apple ran') vnk.macro('Mango'):setEvent('run', 'm') end\n"
                                       "function z() end\nfunction m() end\n";
    // Loading the file runs it, which registers the two macros. The script has no session, so its
    // menu goes under "Global".
    TScriptEnv* tool = scripts.getOrCreateEnv(TWideString((dir / "tool.lua").string(), true));
    ASSERT_TRUE(tool->hasState());
    TMenuItem* scriptsMenu = menu(miScripts);
    // The menu is marked by hand so that the next dump reads the list of scripts afresh.
    scriptsMenu->dirty = true;
    EXPECT_EQ(dumpRows(scriptsMenu), (Rows{"A scriptMan_showConsole", "- Global", "M tool"}));
    TMenuItem* toolMenu = scriptsMenu->child(2);
    // Two script commands and the separator come first, so the macros start at row 3.
    EXPECT_EQ(dumpRows(toolMenu), (Rows{"Reload script", "Open script", "- Macros", "Apple", "Zebra"}));
    // The rows name the script they act on.
    const std::string path = (dir / "tool.lua").string();
    EXPECT_EQ(toolMenu->child(0)->getHint().toUTF8(), "Reload the \"" + path + "\" lua script.");
    EXPECT_EQ(toolMenu->child(1)->getHint().toUTF8(),
              "Open the \"" + path + "\" lua script using the system's default .lua handler.");
    TMenuItem* apple = toolMenu->child(3);
    // Prints "apple ran" and also adds Mango, but the rows stay as they are until the next build,
    // so the pointer to this row can still be used.
    EXPECT_TRUE(apple->choose(nullptr));
    EXPECT_EQ(printed, (std::vector<std::string>{"apple ran"}));

    // Restarting runs the file from the start: Zebra and Apple are registered anew, and Mango is
    // gone until Apple runs again.
    ASSERT_TRUE(tool->restart());
    // This row still refers to the macro from before the restart. It has to be tried before the
    // next dump builds new rows.
    EXPECT_FALSE(apple->choose(nullptr));
    // Still the one line from the first run, so the old row printed nothing.
    EXPECT_EQ(printed.size(), 1u);

    // A macro that a macro adds when it runs is listed at once.
    EXPECT_EQ(dumpRows(toolMenu), (Rows{"Reload script", "Open script", "- Macros", "Apple", "Zebra"}));
    // The row is fetched again here, since the earlier pointer belongs to the old set of rows.
    EXPECT_TRUE(toolMenu->child(3)->choose(nullptr));
    // The menu was not marked by hand this time. Adding Mango did that, and the name lands between
    // the other two.
    EXPECT_EQ(dumpRows(toolMenu), (Rows{"Reload script", "Open script", "- Macros", "Apple", "Mango", "Zebra"}));
}

// A model whose script turns its brick 9 degrees a frame about the vertical
// axis, in two animations; the script also has a macro and adds a third
// animation when asked.
const char* const turntableScript =
    "vnk.macro('Reset'):setEvent('run', 'reset')\n"
    "local turn = vnk.animation('Turn 10')\n"
    "turn:setHint('A slow turn')\n"
    "turn:setEvent('frame', 'turnFrame')\n"
    "vnk.animation('Turn 9'):setEvent('frame', 'turnFrame')\n"
    "function reset() end\n"
    "function later() vnk.animation('Later') end\n"
    "function turnFrame()\n"
    "  local current = vnk.animation.getCurrent()\n"
    "  local turn = vnk.matrix()\n"
    "  turn:setRotate(current:getFrameNr() * 9, 0, 1, 0)\n"
    "  vnk.subfile():getRef(1):setOri(turn)\n"
    "  print(current:getName() .. ' frame ' .. current:getFrameNr())\n"
    "end\n";

// A script's menu lists its animations by name under "Animations", after its
// macros, each hinted to play it (not with the script's own hint text).
// Choosing one switches to the script's model and plays the animation there.
// Only notices about the script's own animations rebuild the menu, and a row
// left from before a reload plays nothing.
TEST_F(MenuTreeTest, AScriptsMenuPlaysTheAnimationsTheScriptRegistered)
{
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    // The model is made in memory and its path need not exist. The files are declared before the
    // managers that use them, and locals are destroyed in reverse order, so the files outlive
    // them.
    TLDFile turntable{TWideString("/models/turntable.ldr"), TWideString(), lkNormal, skModel, false};
    turntable.finishLoad();
    TLDSubFile* model = turntable.subFiles[0];
    TWideString rest;
    // The first step makes the line and leaves the unread text in rest, which parseText then takes
    // in. The brick sits at the origin with the identity matrix, so any later rotation comes from
    // the script alone.
    TLDLine* brick =
        createLineFromText(&turntable, model, TWideString("1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"), rest);
    brick->parseText(rest, false, nullptr);
    turntable.appendLine(brick);
    // Nothing loads this model from disk, so it is marked as ready by hand.
    model->state = sfReady;
    TLDFile other{TWideString("/models/other.ldr"), TWideString(), lkNormal, skModel, false};
    other.finishLoad();
    other.subFiles[0]->state = sfReady;
    TEditManager editor;
    vornik::test::TScopedGlobal<TEditManager> useEditor(editMan, &editor);
    TEditManagerSession* session = editor.newSession(model, false);
    editor.newSession(other.subFiles[0], false);
    // The session opened last is the current one. Choosing an animation must therefore switch
    // sessions, and without this check a missing switch could go unnoticed.
    ASSERT_NE(editor.curSession, session);
    TMacroManager macros;
    vornik::test::TScopedGlobal<TMacroManager> useMacros(macroMan, &macros);
    TAniManager animations;
    TScriptManager scripts;
    vornik::test::TScopedGlobal<TScriptManager> useScripts(scriptMan, &scripts);
    std::vector<std::string> printed;
    scripts.consoleOutput = [&printed](const TWideString& text) { printed.push_back(text.toUTF8()); };
    TempDir dir;
    std::ofstream(dir / "turntable.lua") << turntableScript;
    // This script is tied to the turntable's session, which puts its menu under "Local" instead of
    // "Global".
    TScriptEnv* script = scripts.newEnv(TWideString((dir / "turntable.lua").string(), true), session);
    ASSERT_TRUE(script->hasState());

    TMenuItem* scriptsMenu = menu(miScripts);
    scriptsMenu->dirty = true;
    EXPECT_EQ(dumpRows(scriptsMenu), (Rows{"A scriptMan_showConsole", "- Local", "M turntable"}));
    TMenuItem* scriptMenu = scriptsMenu->child(2);
    // Turn 10 was registered before Turn 9, so this order comes from comparing the names with
    // their numbers.
    EXPECT_EQ(dumpRows(scriptMenu),
              (Rows{"Reload script", "Open script", "- Macros", "Reset", "- Animations", "Turn 9", "Turn 10"}));
    EXPECT_EQ(scriptMenu->child(5)->getHint().toUTF8(), "Play the \"Turn 9\" animation.");
    // The script gave this animation the hint "A slow turn", which does not appear here.
    EXPECT_EQ(scriptMenu->child(6)->getHint().toUTF8(), "Play the \"Turn 10\" animation.");
    EXPECT_TRUE(scriptMenu->child(6)->closesMenu());

    // Another script's new animation leaves the menu as it is; one of its own
    // shows up in its place.
    animations.findOrCreateAnimation(TWideString("Elsewhere"), nullptr, true, false);
    EXPECT_FALSE(scriptMenu->dirty);
    // The function runs inside the script's own environment, so the new animation belongs to it
    // and marks the menu.
    ASSERT_TRUE(script->callFunction("later", nullptr));
    EXPECT_TRUE(scriptMenu->dirty);
    EXPECT_EQ(dumpRows(scriptMenu), (Rows{"Reload script", "Open script", "- Macros", "Reset", "- Animations",
                                          "Later", "Turn 9", "Turn 10"}));

    // "Later" now comes first among the animations, so Turn 9 has moved from row 5 to row 6.
    TMenuItem* turn9 = scriptMenu->child(6);
    ASSERT_TRUE(turn9->choose(nullptr));
    // The session left behind at the start is current again, although nothing but the row asked
    // for it.
    EXPECT_EQ(editor.curSession, session);
    EXPECT_EQ(session->interactionMode, imAni);
    ASSERT_NE(animations.getCurrent(), nullptr);
    EXPECT_EQ(animations.getCurrent()->name.toUTF8(), "Turn 9");
    EXPECT_EQ(animations.mode, apmPlaying);
    TEvent tick(hubChannelPlaybackTick);
    // Eleven ticks, counted from 0 to 10, bring the animation to frame 10. They are posted by
    // hand, so the test does not wait for real time.
    for (int n = 0; n <= 10; n++) hub.post(&tick);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back(), "Turn 9 frame 10");
    // Ten frames at 9 degrees: a quarter turn about the vertical axis.
    const TMatrix turned = *brick->getPosOri();
    // At 10 * 9 = 90 degrees the cosine in the first entry is 0 and the sine in the third is 1 in
    // size. Its sign depends on the direction of the turn, which is not checked here.
    EXPECT_NEAR(turned[0], 0.0, 1e-9);
    EXPECT_NEAR(std::abs(turned[2]), 1.0, 1e-9);
    // Stopped before the last step, so that the final check can tell whether the old row started
    // anything.
    animations.setPlayMode(apmStopped, false);

    ASSERT_TRUE(script->restart());
    // The row still refers to the animation from before the restart. Choosing it reports false and
    // leaves playback stopped.
    EXPECT_FALSE(turn9->choose(nullptr));
    EXPECT_EQ(animations.mode, apmStopped);
    editor.curSession = nullptr;
}

TEST_F(MenuTreeTest, LDConfigRowsOpenTheirFileWhileItIsStillInUse)
{
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    TLDFile file{TWideString("/library/LDConfig.ldr"), TWideString(), lkNormal, skModel, false};
    file.finishLoad();
    TLDSubFile* config = file.subFiles[0];
    config->state = sfReady;
    // The library holds its LDConfig files in an array of its own, which is set up here with one
    // entry because no real library is loaded.
    library.ldConfigSubFiles = std::make_unique<TGrowArray<TLDSubFile*>>();
    library.ldConfigSubFiles->add(config);
    TEditManager editor;
    vornik::test::TScopedGlobal<TEditManager> useEditor(editMan, &editor);

    TMenuItem* list = menu(miCurLDConfig);
    list->buildIfDirty();
    // Stops the test when the count is off, since the next line takes the first row.
    ASSERT_EQ(list->childCount(), 1);
    TMenuItem* row = list->child(0);
    EXPECT_EQ(row->getCaption().toUTF8(), "LDConfig.ldr");
    EXPECT_EQ(row->getHint().toUTF8(), "Open session for \"" + config->getListLabel(false, false).toUTF8() + "\"");
    EXPECT_TRUE(row->choose(nullptr));
    ASSERT_NE(editor.curSession, nullptr);
    // The session belongs to the very file the library listed, not to another copy of it.
    EXPECT_EQ(editor.curSession->subFile, config);
    // Once the library no longer uses the file the row does nothing.
    library.ldConfigSubFiles->count = 0;
    EXPECT_FALSE(row->choose(nullptr));
    // Still the one session from the first choice, so the second opened nothing.
    EXPECT_EQ(editor.sessions.count, 1);
    editor.curSession = nullptr;
}

TEST_F(MenuTreeTest, SelectAnimationListsTheSessionsAnimationsThenTheGlobalOnesAndChoosesOne)
{
    TLDLibraryManager library;
    vornik::test::TScopedGlobal<TLDLibraryManager> useLibrary(libMan, &library);
    TEditManager editor;
    vornik::test::TScopedGlobal<TEditManager> useEditor(editMan, &editor);
    TLDFile file{TWideString("/models/walker.ldr"), TWideString(), lkNormal, skModel, false};
    file.finishLoad();
    file.subFiles[0]->state = sfReady;
    TMenuItem* list = menu(miAnimation);
    // Marked by hand before every dump in this test, so that a dump reads the present session and
    // animations and not the rows built earlier.
    list->dirty = true;
    EXPECT_EQ(dumpRows(list), Rows{}) << "no session, no rows";
    // Opens a session for the model and makes it the current one, which the list depends on.
    ASSERT_NE(editor.activateSessionFor(file.subFiles[0], true), nullptr);
    list->dirty = true;
    // A session without animations gives one row, "none". It has no "H" in front, so unlike in the
    // recent files menu it is not a heading row.
    EXPECT_EQ(dumpRows(list), Rows{"none"});

    TAniManager animations;
    TempDir dir;
    std::ofstream(dir / "walker.lua") << "\n";
    // The script file holds just a line break, because the test registers the animations itself
    // and needs the script only as their owner within this session.
    TScriptEnv script(TWideString((dir / "walker.lua").string(), true), editor.curSession);
    // Walk 10 is registered first on purpose: the list must sort Walk 9 before it, while the
    // session must still take Walk 10 as its current animation.
    animations.findOrCreateAnimation(TWideString("Walk 10"), &script, true, false);
    animations.findOrCreateAnimation(TWideString("Walk 9"), &script, true, false);
    // With no script as its owner this one is listed under "Global".
    animations.findOrCreateAnimation(TWideString("Spin"), nullptr, true, false);
    list->dirty = true;
    EXPECT_EQ(dumpRows(list), (Rows{"- Local", "Walk 9", "Walk 10", "- Global", "Spin"}));
    // The first one the script registered is the session's until another is chosen.
    EXPECT_EQ(animations.getCurrent()->name.toUTF8(), "Walk 10");
    // Row 0 is the "- Local" separator, so the first animation is row 1.
    TMenuItem* walk9 = list->child(1);
    EXPECT_EQ(walk9->getHint().toUTF8(), "Make \"Walk 9\" the active animation of the current session.");
    EXPECT_TRUE(walk9->choose(nullptr));
    // Choosing the row replaces the session's first pick, Walk 10.
    EXPECT_EQ(animations.getCurrent()->name.toUTF8(), "Walk 9");
    editor.curSession = nullptr;
}

}  // namespace
