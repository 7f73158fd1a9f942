// Lua scripts reading and changing models through the vnk library, run the
// way macros run: a script walking the AT-ST's sub-files counts the
// references the model holds; a script moving the selected parts is one undo
// step that takes the file back byte for byte; a script reads and sets the
// session's building step, mode, grid and stepping and a part's render mesh;
// and an object a script keeps after its line, sub-file, session or mesh is
// gone gives a Lua error, not a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/shell/app_environment.h"
#include "base/bounding_box.h"
#include "ldraw/documents/content_handler.h"
#include "app/shell/hot_key.h"
#include "app/shell/input_event.h"
#include "app/shell/input_state.h"
#include "ops_fixture.h"
#include "script/ani_control.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "script/macro_manager.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/unhurried_script_manager.h"

namespace {

using vornik::test::readBytes;
using vornik::test::writeBytes;

// Joins the editing fixture with a script manager whose console is captured line by line. A test
// writes Lua text to a file, runs it in an environment of its own and then compares three things:
// what the script printed, the state of the model, and the number of undo steps. The helpers
// differ in how the model is opened, from a plain session to the full path a user's file takes.
class ScriptModelEdits : public vornik::test::OpsFixture {
protected:
    // The official library when the test data is there, else the small one.
    void installLibrary() override
    {
        // Without the test data the small library of the base fixture is installed, so tests that
        // use just a few basic parts run in either setting. Tests that need the real library check
        // for the data themselves.
        const auto data = vornik::test::testDataDir();
        if (!data) return OpsFixture::installLibrary();
        useSearchPaths({"off -> " + (*data / "ldraw" / "complete.zip").string()}, 4);
    }
    void SetUp() override
    {
        OpsFixture::SetUp();
        // Each print of a script arrives here as one entry, so console.back() is the last printed
        // line or the last error. The callbacks are set before any script is loaded, as loading
        // already runs a script's top level and may print.
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        scripts.consoleClear = [this] { console.clear(); };
        scripts.subscribeEvents();
    }
    void TearDown() override
    {
        // The scripts go first, while the model and session they refer to still exist; the base
        // fixture takes its own part down afterwards.
        scripts.clearScripts();
        OpsFixture::TearDown();
    }
    // The session through the edit manager, current, as a user's opened model is.
    TEditManagerSession* currentSession(TLDSubFile* subFile)
    {
        TEditManagerSession* session = edits->newSession(subFile, false);
        // A session that waits for files is not in an editing mode yet. Ending the wait here lets
        // the tests edit at once.
        if (session && session->waiting) session->setWaiting(false, false);
        return session;
    }
    // A copy of a model of the shared data, loaded, with the current session on it.
    TEditManagerSession* openCopy(const std::filesystem::path& dataDir, const std::string& name)
    {
        // The tests save over the file and compare its bytes, so they work on a copy in the test's
        // own folder and leave the shared data untouched.
        std::filesystem::copy_file(dataDir / "models" / name, dir / name);
        main = openLoaded(dir / name);
        if (!main) return nullptr;
        file = main->file;
        return currentSession(main);
    }
    TScriptEnv* load(const std::string& text)
    {
        // The file name is fixed, which is why the expected errors begin with script.lua and a
        // line number. Since each load writes the same path, tests that load a second text call
        // clearScripts first. A syntax error would leave the environment without a state and is
        // reported with the console text.
        writeBytes(dir / "script.lua", text);
        TScriptEnv* env = scripts.getOrCreateEnv(TWideString((dir / "script.lua").string(), true));
        EXPECT_TRUE(env->hasState()) << consoleText();
        return env;
    }
    std::string consoleText() const
    {
        std::string text;
        for (const std::string& line : console) text += line + "\n";
        return text;
    }

    // The shipped example opened as the user opens it from the Example menu,
    // its script agreed to.
    TEditManagerSession* openExample(const std::string& name)
    {
        // The script is optional: an example without a .lua file, as the macro test for the
        // selection may use, is copied as a model alone.
        for (const char* extension : {".ldr", ".lua"}) {
            const std::filesystem::path shipped = std::filesystem::path(VORNIK_EXAMPLES_SEED_DIR) / (name + extension);
            if (std::filesystem::exists(shipped)) std::filesystem::copy_file(shipped, dir / (name + extension));
        }
        // Both settings have to be in place before the model is loaded, because the question
        // whether its script may run is asked during loading. The prepared answer is yes.
        scripts.active = true;
        env.answers = {TEnvManager::answerYes};
        main = openLoaded(dir / (name + ".ldr"));
        if (!main) return nullptr;
        file = main->file;
        edits->setCurSession(main->session, false);
        return main->session;
    }
    // The model of the lines opened as the user opens one, its session
    // current, its groups built as the session's readiness report builds them.
    TEditManagerSession* openGrouped(const std::string& name, const std::vector<std::string>& lines)
    {
        // The queue must be processed after loading and before the session is used, since the
        // groups are built by a queued message; without it a lookup of a named group would come
        // too early. A null return means that the file did not load or no session was opened for
        // it.
        writeBytes(dir / name, vornik::test::crlfText(lines));
        main = openLoaded(dir / name);
        if (!main) return nullptr;
        file = main->file;
        // The editor opened the model's session when the file came in.
        hub.processQueue();
        if (!main->session) return nullptr;
        edits->setCurSession(main->session, false);
        return main->session;
    }
    // The macro of that name, run as its menu row runs it.
    bool runMacro(const char* name)
    {
        // Takes the first macro with that exact name. A missing macro is reported as a failure of
        // its own, so that it can be told from a macro that ran and returned false.
        for (const std::unique_ptr<TMacro>& macro : macros.macros) {
            if (macro->name.toUTF8() == name) return macro->run();
        }
        ADD_FAILURE() << "no macro " << name;
        return false;
    }

    // Declared before the object that publishes it in the global pointer. Members are built in
    // this order and destroyed in reverse, so the global is released while the manager still
    // exists. The macro manager below follows the same pattern.
    vornik::test::TUnhurriedScriptManager scripts;
    vornik::test::TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    TMacroManager macros;
    vornik::test::TScopedGlobal<TMacroManager> useMacros{macroMan, &macros};
    std::vector<std::string> console;
};

// The references of every sub-file a model uses, parts left out, by name.
void countRefs(TLDSubFile* subFile, std::map<std::string, int>& out)
{
    // The expected values are computed directly from the lines, independent of the script classes
    // under test. The map doubles as the list of visited names, so a sub-file used in several
    // places is counted once.
    const std::string name = subFile->name.toUTF8();
    if (out.count(name)) return;
    int count = 0;
    std::vector<TLDSubFile*> used;
    for (int i = 0; i < subFile->getUserContentEnd(false); i++) {
        TLDLine* line = subFile->getLine(i);
        // Inactive lines, lines without a number and lines that are no references are skipped, and
        // the loop ends at the user's content, so generated lines behind it do not count.
        if (line->state != lsActive || !line->isNumbered() || !line->isRef()) continue;
        count++;
        // References to parts and to missing files are counted above but not followed. This is the
        // same rule the Lua walk uses with isPart, isMissing and isLinked, and the two have to
        // agree for the maps to match.
        TLDSubFile* target = line->getRefSubFile();
        if (target && !target->isPartLevel && target->state != sfMissing) used.push_back(target);
    }
    // The entry is written before the recursion, so that a sub-file that leads back to this one
    // finds its name taken and returns.
    out[name] = count;
    for (TLDSubFile* target : used) countRefs(target, out);
}

TEST_F(ScriptModelEdits, AScriptWalkingTheAtStsSubFilesCountsTheReferencesTheModelHolds)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    ASSERT_NE(openCopy(dataDir, "10174-1-ImperialAT-ST-UCS.mpd"), nullptr);
    std::map<std::string, int> expected;
    countRefs(main, expected);
    // A guard against an empty proof: with a model that failed to load its sub-files, both maps
    // could be nearly empty and still be equal.
    ASSERT_GT(expected.size(), 5u);

    load("local seen = {}\n"
         "local function walk(sf)\n"
         "  local name = sf:getFileName()\n"
         "  if seen[name] then return end\n"
         "  seen[name] = true\n"
         "  print(name .. '=' .. sf:getRefCount())\n"
         "  for i = 1, sf:getRefCount() do\n"
         "    local used = sf:getRef(i):getSubfile()\n"
         "    if used:isLinked() and not used:isPart() and not used:isMissing() then walk(used) end\n"
         "  end\n"
         "end\n"
         "walk(vnk.session():getMainSubfile())\n");
    std::map<std::string, int> counted;
    for (const std::string& line : console) {
        // The script prints name=count. The search runs from the end because a file name may
        // itself contain an equals sign, while the count cannot.
        const auto equals = line.rfind('=');
        ASSERT_NE(equals, std::string::npos) << line;
        counted[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
    }
    EXPECT_EQ(counted, expected);
}

// The script calls setPos once for each selected part, but the whole function call must form a
// single undo step. After one undo the file is saved, and its bytes must equal those of the file
// as it was opened.
TEST_F(ScriptModelEdits, MovingEverySelectedPartIsOneUndoStepAndUndoRestoresTheFile)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    const std::string name = "10174-1-ImperialAT-ST-UCS.mpd";
    TEditManagerSession* session = openCopy(dataDir, name);
    ASSERT_NE(session, nullptr);
    const std::string original = readBytes(dir / name);
    std::vector<TLDLine*> parts;
    for (TLDLine* line : refs(main)) parts.push_back(line);
    ASSERT_GE(parts.size(), 3u);
    // The parts are added one by one to an emptied selection, in file order. The script then sees
    // the same number of references through vnk.selection().
    session->selection.clearSel(scrCleared);
    for (TLDLine* line : parts) session->selection.selectItem(pathOf({line}), nullptr, true, scrAdded, false);
    std::vector<TVec3d> before;
    // Positions are copied as values before the script runs; the lines themselves will show the
    // new ones afterwards.
    for (TLDLine* line : parts) before.emplace_back((*line->getPosOri())[12], (*line->getPosOri())[13],
                                                    (*line->getPosOri())[14]);
    const int stepsBefore = undoSteps(session);

    TScriptEnv* env = load("function moveRight()\n"
                           "  local sel = vnk.selection()\n"
                           "  for i = 1, sel:getRefCount() do\n"
                           "    local ref = sel:getRef(i)\n"
                           "    ref:setPos(ref:getPos() + vnk.vector(20, 0, 0))\n"
                           "  end\n"
                           "  print('moved ' .. sel:getRefCount())\n"
                           "end\n");
    ASSERT_TRUE(env->callFunction("moveRight", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "moved " + std::to_string(parts.size()));
    for (std::size_t i = 0; i < parts.size(); i++) {
        EXPECT_DOUBLE_EQ((*parts[i]->getPosOri())[12], before[i].x + 20) << i;
        EXPECT_DOUBLE_EQ((*parts[i]->getPosOri())[13], before[i].y) << i;
    }
    // One step more than before, whatever the number of parts. A step per setPos call would leave
    // the user with as many undos as parts.
    EXPECT_EQ(undoSteps(session), stepsBefore + 1);

    ASSERT_TRUE(session->undoStep());
    EXPECT_EQ(undoSteps(session), stepsBefore);
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(readBytes(dir / name), original);
}

// Script objects refer to model objects they do not own. Each case keeps such an object in a Lua
// global, removes its target and uses it again: isLinked must answer false without an error, and
// the next call must raise an error that names the missing kind of link.
TEST_F(ScriptModelEdits, AnObjectKeptPastItsTargetIsAScriptErrorAndTheProgramGoesOn)
{
    struct Case {
        const char* name;
        const char* keep;                        // run first, keeps a global
        std::function<void()> away;   // takes the target away
        const char* use;                         // run second, uses the global
        const char* shown;
    };
    const Case cases[] = {
        {"a reference the script deleted", "function keep() kept = vnk.subfile():getRef(1) vnk.subfile():deleteRef(1) end",
         [] {}, "function use() print(kept:isLinked()) print(kept:getName()) end",
         "Active refline link needed."},
        {"a reference whose adding was undone",
         "function keep() kept = vnk.subfile():addNewRef('3002.dat', 4, 0, -24, 0) end",
         [this] { ASSERT_TRUE(edits->curSession->undoStep()); },
         "function use() print(kept:isLinked()) kept:setPos(1, 2, 3) end", "Active refline link needed."},
        {"a sub-file whose file closed", "function keep() kept = vnk.subfile() end",
         [this] { announceClosing(file); },
         "function use() print(kept:isLinked()) print(kept:getLineCount()) end", "Active subfile link needed."},
        {"a session that closed", "function keep() kept = vnk.session() end",
         [this] { edits->closeSession(edits->curSession); },
         "function use() print(kept:isLinked()) print(kept:getCurStepNr()) end", "Active session link needed."},
    };
    // A fresh file and a fresh script environment for each case, so that a target removed in one
    // case cannot influence the next. The file name carries the case's index, found from its
    // position in the array.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripts.clearScripts();
        console.clear();
        const std::string name = "kept" + std::to_string(&c - cases) + ".ldr";
        writeBytes(dir / name, vornik::test::crlfText({"0 Kept", "0 Name: " + name,
                                                       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
                                                       "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
        main = openLoaded(dir / name);
        ASSERT_NE(main, nullptr);
        file = main->file;
        ASSERT_NE(currentSession(main), nullptr);
        TScriptEnv* env = load(std::string(c.keep) + "\n" + c.use + "\n");
        ASSERT_TRUE(env->callFunction("keep", nullptr)) << consoleText();
        c.away();
        // The call fails, but the print before the failing call has already run. The console
        // therefore ends with the word false followed by the error message, in this order.
        EXPECT_FALSE(env->callFunction("use", nullptr));
        ASSERT_GE(console.size(), 2u) << consoleText();
        EXPECT_EQ(console[console.size() - 2], "false");
        EXPECT_NE(console.back().find(std::string("script.lua:2: ") + c.shown), std::string::npos) << consoleText();
        // In the last case the session is closed already, so the current one has to be checked
        // before it is closed here.
        if (edits->curSession) edits->closeSession(edits->curSession);
    }
}

TEST_F(ScriptModelEdits, AScriptFindsTheSubFilesItsModelUsesByName)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    ASSERT_NE(openCopy(dataDir, "10174-1-ImperialAT-ST-UCS.mpd"), nullptr);
    // A sub-model two references down: found by its name in any letter case.
    TLDSubFile* deep = nullptr;
    // Searches for a sub-model that the main file does not reference itself but that one of its
    // sub-models does. Parts and missing files are passed over at both levels. If there are
    // several, the last one found is used; the test needs just one.
    for (TLDLine* line : refs(main)) {
        TLDSubFile* used = line->getRefSubFile();
        if (!used || used->isPartLevel || used->state == sfMissing) continue;
        for (TLDLine* inner : refs(used)) {
            TLDSubFile* below = inner->getRefSubFile();
            if (below && !below->isPartLevel && below->state != sfMissing) deep = below;
        }
    }
    ASSERT_NE(deep, nullptr);
    std::string shouted = deep->name.toUTF8();
    // The cast to unsigned char is required, because toupper is undefined for negative values and
    // the bytes of a UTF-8 name may be negative as plain char.
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Three forms of lookup: a name in capitals finds the sub-file and reports its real spelling,
    // an empty name gives the main sub-file, and an unknown name gives an unlinked object instead
    // of an error.
    load("print(vnk.subfile('" + shouted + "'):getFileName())\n"
         "print(vnk.subfile(''):getFileName() == vnk.session():getMainSubfile():getFileName())\n"
         "print(vnk.subfile('no such model.ldr'):isLinked())\n");
    EXPECT_EQ(console, (std::vector<std::string>{deep->name.toUTF8(), "true", "false"}));
}

// Visibility set by a script belongs to the animation and not to the model. The test walks through
// the states in order: no animation, an animation while the session still edits, animation mode,
// and editing again. In each it checks what setVisible does and what getVisible reports.
TEST_F(ScriptModelEdits, AnAnimationsScriptHidesAndShowsAPartOnlyInAnimationMode)
{
    writeBytes(dir / "shown.ldr", vornik::test::crlfText({"0 Shown", "0 Name: shown.ldr",
                                                          "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
                                                          "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
    main = openLoaded(dir / "shown.ldr");
    ASSERT_NE(main, nullptr);
    file = main->file;
    TEditManagerSession* session = currentSession(main);
    ASSERT_NE(session, nullptr);
    const std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 2u);
    TScriptEnv* script = load("function hide() vnk.subfile():getRef(1):setVisible(false) end\n"
                              "function show() vnk.subfile():getRef(1):setVisible(true) end\n"
                              "function shown() local sf = vnk.subfile()\n"
                              "  print(tostring(sf:getRef(1):getVisible()) .. ' ' .. tostring(sf:getRef(2):getVisible()))\n"
                              "end\n");
    const int stepsBefore = undoSteps(session);

    // Outside an animation the call is refused.
    EXPECT_FALSE(script->callFunction("hide", nullptr));
    EXPECT_NE(console.back().find("script.lua:1: Active animation needed."), std::string::npos) << consoleText();

    // The manager, the animation and the links between them are set up by hand, so the test
    // controls separately whether an animation is active and whether the session is in animation
    // mode.
    TAniManager animations;
    TAnimation animation(false);
    animation.session = session;
    animation.active = true;
    animations.current = &animation;
    // The animation plays but the session still edits: nothing changes.
    ASSERT_TRUE(script->callFunction("hide", nullptr)) << consoleText();
    // The call succeeds, since an animation is active, but the part stays visible: without
    // animation mode in the session the request has no effect.
    EXPECT_EQ(parts[0]->visible, 1);

    session->toggleAniMode(false);
    ASSERT_EQ(session->interactionMode, imAni);
    // At step 2 both parts are built, so the first reading shows true for each. Any false after
    // that must come from setVisible.
    session->setCurStepNr(2, false);
    ASSERT_EQ(session->getCurStepNr(), 2);
    ASSERT_TRUE(script->callFunction("shown", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "true true");
    ASSERT_TRUE(script->callFunction("hide", nullptr)) << consoleText();
    EXPECT_EQ(parts[0]->visible, 0);
    EXPECT_EQ(parts[1]->visible, 1);
    ASSERT_TRUE(script->callFunction("shown", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "false true");
    ASSERT_TRUE(script->callFunction("show", nullptr)) << consoleText();
    EXPECT_EQ(parts[0]->visible, 1);
    // What an animation shows is no change of the model.
    EXPECT_EQ(undoSteps(session), stepsBefore);

    // After the animation: the session's building step and hidden items decide.
    animations.current = nullptr;
    session->toggleAniMode(true);
    // Back in edit mode getVisible follows the building step. The second part comes after the STEP
    // line, so at step 1 the answer is true for the first part and false for the second.
    session->setCurStepNr(1, false);
    ASSERT_EQ(session->getCurStepNr(), 1);
    ASSERT_TRUE(script->callFunction("shown", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "true false");
    session->setCurStepNr(2, false);
    ASSERT_EQ(session->getCurStepNr(), 2);
    // With both steps shown, the item the user hides is the one reported as not visible. The
    // script's own earlier setVisible(true) plays no part in it any more.
    select(session, {parts[0]});
    ASSERT_TRUE(session->hiddenItems.hideSel());
    ASSERT_TRUE(script->callFunction("shown", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "false true");
}

// Four parts; the group "Front" holds the first three, the second is its main item.
const std::vector<std::string> groupedModel = {
    "0 Grouped", "0 Name: grouped.ldr", "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=Xy] [name=Front] [layers=1]",
    "0 !VORNIK GROUP_NXT [ids=0] [nrs=1]", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
    "0 !VORNIK GROUP_NXT [ids=0] [nrs=-2]", "1 4 40 0 0 1 0 0 0 1 0 0 0 1 3001.dat",
    "0 !VORNIK GROUP_NXT [ids=0] [nrs=3]", "1 1 80 0 0 1 0 0 0 1 0 0 0 1 3002.dat",
    "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat"};

// Covers reading a group and changing it in one script call. The group's position is that of its
// main item, and setting it moves the members by the same difference, so the parts at x = 0, 40
// and 80 keep their distances while all three go from y = 0 to -24.
TEST_F(ScriptModelEdits, AScriptMovesAndRecoloursANamedGroupInOneUndoStepThatUndoTakesBack)
{
    TEditManagerSession* session = openGrouped("grouped.ldr", groupedModel);
    ASSERT_NE(session, nullptr);
    const std::string original = readBytes(dir / "grouped.ldr");
    const int stepsBefore = undoSteps(session);
    TScriptEnv* script = load("function work()\n"
                              "  local g = vnk.group('Front')\n"
                              "  print(g:getGroupName(), ' ', tostring(g), ' ', g:getLineCount(), ' ', g:getRefCount(),\n"
                              "        ' ', g:getRefCount('3001.DAT'), ' ', g:getRef('3001.dat', 2):getPos(), ' ',\n"
                              "        g:getRef('3002.dat'):getName(), ' ', g:getLine(1):isGroupItem())\n"
                              "  print(g:getPos(), ' ', g:getOri(), ' ', vnk.group('front'):isLinked(), ' ',\n"
                              "        vnk.group():isLinked(), ' ', vnk.group(g):hasSameLink(g))\n"
                              "  local sf = vnk.subfile()\n"
                              "  print(sf:getGroupCount(0), ' ', sf:getGroup(1):hasSameLink(g), ' ',\n"
                              "        sf:getGroup('Front'):hasSameLink(g), ' ', sf:getGroup(2):isLinked(), ' ',\n"
                              "        sf:getGroup('front'):isLinked())\n"
                              "  g:setPos(g:getPos() + vnk.vector(0, -24, 0))\n"
                              "  g:setColor(14)\n"
                              "end\n");
    ASSERT_TRUE(script->callFunction("work", nullptr)) << consoleText();
    ASSERT_EQ(console.size(), 3u) << consoleText();
    // The fields in order: the name, the object as text, three lines, three references, two of
    // them 3001.dat though the script asks in capitals, the position of the second 3001.dat, the
    // name of the 3002.dat reference, and the check for a group item.
    EXPECT_EQ(console[0], "Front Front 3 3 2 40 0 0 3002.dat true");
    // The first three numbers are the main item's position. The next twelve are the orientation as
    // a matrix with zero position. A group name in another letter case finds nothing, a group
    // object without arguments is unlinked, and a copy has the same link as its source.
    EXPECT_EQ(console[1], "40 0 0 0 0 0 1 0 0 0 1 0 0 0 1 false false true");
    // One group at the top level, reachable by index 1 and by its exact name. Index 2 and the name
    // in small letters both give an unlinked object rather than an error.
    EXPECT_EQ(console[2], "1 true true false false");
    const std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 4u);
    // Builds the start of the line each member should have: colour 14, x of 0, 40 or 80 and y of
    // -24. Comparing the start alone leaves out the rotation and the part name, which the script
    // does not touch.
    for (int i = 0; i < 3; i++) {
        const std::string moved = "1 14 " + std::to_string(i * 40) + " -24 0 ";
        EXPECT_EQ(textOf(parts[i]).substr(0, moved.size()), moved) << i;
    }
    EXPECT_EQ(textOf(parts[3]), "1 2 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat");
    EXPECT_EQ(undoSteps(session), stepsBefore + 1);

    // One undo covers both the move and the new colour. Saving afterwards must give the file's
    // original bytes, including the group lines, so the edit left no trace in the group
    // definitions either.
    ASSERT_TRUE(session->undoStep());
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(readBytes(dir / "grouped.ldr"), original);
}

// The same pattern as for lines, sub-files and sessions, here for groups and the selection. A
// selection object reports the same missing group link as a group, which is why one message serves
// the three cases.
TEST_F(ScriptModelEdits, AGroupOrSelectionKeptPastItsGroupIsAScriptErrorAndTheProgramGoesOn)
{
    struct Case {
        const char* name;
        const char* keep;
        std::function<void(TEditManagerSession*)> away;
        const char* use;
    };
    const Case cases[] = {
        {"a group the user ungrouped", "kept = vnk.group('Front')",
         [this](TEditManagerSession* session) {
             // Ungrouping alone does not delete the group object. The idle tick that follows does,
             // and only then is the kept script object without a target.
             ASSERT_TRUE(session->dissolveLayerGroups());
             // The group manager deletes it at the next idle tick.
             TEvent idle(hubChannelIdleTick);
             hub.post(&idle);
         },
         "print(kept:isLinked()) print(kept:getLineCount())"},
        {"a group whose session closed", "kept = vnk.group('Front')",
         [this](TEditManagerSession* session) { edits->closeSession(session); },
         "print(kept:isLinked()) kept:setPos(1, 2, 3)"},
        {"a selection whose session closed", "kept = vnk.selection()",
         [this](TEditManagerSession* session) { edits->closeSession(session); },
         "print(kept:isLinked()) print(kept:getRefCount())"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripts.clearScripts();
        console.clear();
        const std::string name = "group" + std::to_string(&c - cases) + ".ldr";
        // A copy of the model with the name line replaced, so that each case opens a document of
        // its own and the name inside agrees with the file name.
        std::vector<std::string> lines = groupedModel;
        lines[1] = "0 Name: " + name;
        TEditManagerSession* session = openGrouped(name, lines);
        ASSERT_NE(session, nullptr);
        // Makes sure that the group exists before the script looks for it. Otherwise the kept
        // object would be unlinked from the start and the case would prove nothing.
        ASSERT_NE(groups->findGroupByName(session, gkModel, TWideString("Front"), false), nullptr);
        TScriptEnv* env = load("function keep() " + std::string(c.keep) + " end\nfunction use() " + c.use + " end\n");
        ASSERT_TRUE(env->callFunction("keep", nullptr)) << consoleText();
        c.away(session);
        EXPECT_FALSE(env->callFunction("use", nullptr));
        ASSERT_GE(console.size(), 2u) << consoleText();
        EXPECT_EQ(console[console.size() - 2], "false");
        EXPECT_NE(console.back().find("script.lua:2: Active group link needed."), std::string::npos) << consoleText();
        if (edits->curSession) edits->closeSession(edits->curSession);
    }
}

// The first half changes the selection and checks the return values, which tell whether something
// changed. The second half runs calls that must be refused and compares the message of each.
TEST_F(ScriptModelEdits, TheSelectionChangesAsTheUserWouldAndRefusesWhatItMust)
{
    TEditManagerSession* session = openGrouped("grouped.ldr", groupedModel);
    ASSERT_NE(session, nullptr);
    session->selection.clearSel(scrCleared);
    TScriptEnv* script = load("function change()\n"
                              "  local sel = vnk.selection()\n"
                              "  local sf = vnk.subfile()\n"
                              "  print(sel:remove(), ' ', sel:add(sf:getRef(4)), ' ', sel:add(sf:getRef(4)), ' ',\n"
                              "        sel:getRefCount(), ' ', sel:getRef(1):getName(), ' ', sel:getPos())\n"
                              "  sel:inverse()\n"
                              "  print(sel:getRefCount(), ' ', sel:remove(sf:getRef(4)), ' ', sel:remove(), ' ',\n"
                              "        sel:getLineCount(), ' ', sel:link(), ' ', sel:link(vnk.session()))\n"
                              "end\n");
    ASSERT_TRUE(script->callFunction("change", nullptr)) << consoleText();
    // First line: removing from an empty selection gives false, adding the fourth part true,
    // adding it again false, then one reference with its name and position. Inverting four parts
    // with one selected gives three. The fourth is no longer among them, so removing it gives
    // false; remove without arguments empties the selection; link without a session is false and
    // with one true.
    EXPECT_EQ(console, (std::vector<std::string>{"false true false 1 3003.dat 0 -24 0", "3 false true 0 false true"}));

    struct Case {
        const char* call;
        const char* shown;
        int mode;   // the session's interaction mode during the call
    };
    const Case cases[] = {
        {"vnk.selection():add(vnk.group('Front'):getRef(1))", "Invalid parameter value.", imEditNorm},
        {"vnk.selection():add(5)", "Invalid parameter value.", imEditNorm},
        {"vnk.group():setColor(-1)", "Invalid LDraw colour number.", imEditNorm},
        {"vnk.group():getLineCount()", "Active group link needed.", imEditNorm},
        {"vnk.group('Front'):getRef({})", "Invalid / unknown parameters.", imEditNorm},
        {"vnk.group('Front'):getRef(4)", "Index out of bound.", imEditNorm},
        {"vnk.group('Front'):getRef('3003.dat')", "Index out of bound.", imEditNorm},
        {"vnk.group('Front'):setVisible(false)", "Active animation needed.", imEditNorm},
        {"vnk.group('Front', true, 1)", "Invalid number of parameters.", imEditNorm},
        {"vnk.subfile():getGroupCount()", "Invalid number of parameters.", imEditNorm},
        {"vnk.subfile():getGroup(true)", "Invalid / unknown parameters.", imEditNorm},
        {"vnk.selection():add()", "Active (in edit mode) session link needed.", imView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        console.clear();
        scripts.clearScripts();
        script = load(std::string("function go() ") + c.call + " end\n");
        // The second half of the condition is needed because the session may already be in the
        // wanted mode, in which case setIntMode need not report a change.
        ASSERT_TRUE(session->setIntMode(c.mode, false, true, false) || session->interactionMode == c.mode);
        EXPECT_FALSE(script->callFunction("go", nullptr));
        EXPECT_NE(consoleText().find(std::string("script.lua:1: ") + c.shown), std::string::npos) << consoleText();
    }
}

// The bins hold one work part and one work colour for the whole editor, so the steps build on each
// other: a refused or unknown value must leave what an earlier step set.
TEST_F(ScriptModelEdits, AScriptSetsTheWorkPartAndTheWorkColourAsTheBinsDo)
{
    TEditManagerSession* session = openGrouped("grouped.ldr", groupedModel);
    ASSERT_NE(session, nullptr);
    edits->setWorkPartSubfile(nullptr, false);
    const std::string shows = "function showPart() local p = vnk.partBin.getWorkPart()\n"
                              "  print(p:isLinked() and p:getFileName() or '-') end\n"
                              "function showColour() print(vnk.colorBin.getWorkColor()) end\n";
    struct Step {
        const char* call;
        bool followColours;   // the colour bin follows picked colours
        const char* shown;
    };
    // An unknown part name leaves 3001.dat in place, while an unlinked sub-file object clears the
    // work part and shows a dash. The colour 14.9 is cut to 14. While the bin does not follow
    // picked colours, the request for colour 2 is passed over and 14 stays. A call with a colon
    // passes the table itself as an argument and is refused for its number of parameters.
    const Step steps[] = {
        {"vnk.partBin.setWorkPart('3001.dat') showPart()", true, "3001.dat"},
        {"vnk.partBin.setWorkPart('no such part.dat') showPart()", true, "3001.dat"},
        {"vnk.partBin.setWorkPart(vnk.subfile()) showPart()", true, "grouped.ldr"},
        {"vnk.partBin.setWorkPart(vnk.subfile('no such model.ldr')) showPart()", true, "-"},
        {"vnk.partBin.getWorkPart(1, 2) showPart()", true, "-"},
        {"vnk.colorBin.setWorkColor(4) showColour()", true, "4"},
        {"vnk.colorBin.setWorkColor(14.9) showColour()", true, "14"},
        {"vnk.colorBin.setWorkColor(2) showColour()", false, "14"},
        {"vnk.partBin.setWorkPart(5)", true, "script.lua:4: Invalid parameter value."},
        {"vnk.partBin.setWorkPart()", true, "script.lua:4: Invalid number of parameters."},
        {"vnk.partBin:getWorkPart()", true, "script.lua:4: Invalid number of parameters."},
        {"vnk.colorBin.setWorkColor('red')", true, "script.lua:4: bad argument #1"},
        {"vnk.colorBin:getWorkColor()", true, "script.lua:4: Invalid number of parameters."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.call);
        console.clear();
        scripts.clearScripts();
        // The table says whether the bin follows, the manager stores the opposite, hence the
        // negation. It is set in every pass, so the one step that suspends it does not affect the
        // next.
        edits->workColorAdoptionSuspended = !step.followColours;
        TScriptEnv* script = load(shows + "function go() " + step.call + " end\n");
        // A row expects an error exactly when its text begins with the script's name, so the table
        // needs no separate field for it.
        const bool refused = std::string(step.shown).rfind("script.lua", 0) == 0;
        EXPECT_EQ(script->callFunction("go", nullptr), !refused);
        ASSERT_FALSE(console.empty());
        EXPECT_NE(console.back().find(step.shown), std::string::npos) << consoleText();
    }
    // What the part bin and the colour bin show.
    EXPECT_EQ(edits->workPart.kind, 0);
    // The last five steps were refused and must not have changed the bin: it still holds the 14
    // from the step with 14.9.
    ASSERT_NE(edits->workColor, nullptr);
    EXPECT_EQ(edits->workColor->code, 14);
}

// Three building steps; the second places the sub-model.
const std::vector<std::string> steppedModel = {
    "0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
    "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 sub.ldr", "0 STEP", "1 2 0 -48 0 1 0 0 0 1 0 0 0 1 3003.dat",
    "0 FILE sub.ldr", "0 Sub", "0 Name: sub.ldr", "1 14 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"};

// Each row runs one line of Lua on the same session and sees what the rows before it left. The
// checks after the loop then read the session directly, to make sure that the script's view and
// the session's own state agree.
TEST_F(ScriptModelEdits, AScriptReadsAndSetsTheSessionsStepModeGridAndStepping)
{
    TEditManagerSession* session = openGrouped("stepped.mpd", steppedModel);
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->getStepCount(), 3);
    // Zero stands for a step that was not chosen yet. The first row relies on it: it reads the
    // last of the three steps.
    session->curStep = 0;
    const std::string helpers =
        "function xyz(v) return string.format('%g %g %g', v:getX(), v:getY(), v:getZ()) end\n"
        "function rounded(m) local t = {m:get()} for i = 1, 12 do t[i] = math.floor(t[i] + 0.5) end\n"
        "  return table.concat(t, ' ') end\n";
    // In the order run: each step sees what the ones before it left.
    struct Step {
        const char* call;
        std::string shown;   // the last console line, or the start of the error after the script's line
    };
    // Values outside the range behave differently by member: step 9 is held to the last step, 3,
    // and 1.8 is cut to 1, while an edit mode of 0 or 5 is an error. A string is refused for a
    // step even if it holds a number.
    const Step steps[] = {
        // A step never chosen reads as the last one.
        {"print(vnk.session():getCurStepNr())", "3"},
        {"local s = vnk.session() s:setCurStepNr(2) print(s:getCurStepNr())", "2"},
        {"local s = vnk.session() s:setCurStepNr(9) print(s:getCurStepNr())", "3"},
        {"local s = vnk.session() s:setCurStepNr(1.8) print(s:getCurStepNr())", "1"},
        {"vnk.session():setCurStepNr('2')", "bad argument #1"},
        {"print(vnk.session():getEditMode())", "2"},
        // Without an animation the session refuses animation mode, silently.
        {"local s = vnk.session() s:setEditMode(4) print(s:getEditMode())", "2"},
        {"local s = vnk.session() s:setEditMode(1) print(s:getEditMode())", "1"},
        {"local s = vnk.session() s:setEditMode(2) print(s:getEditMode())", "2"},
        {"vnk.session():setEditMode(0)", "Index out of bound."},
        {"vnk.session():setEditMode(5)", "Index out of bound."},
        {"vnk.session():getEditMode(1)", "Invalid number of parameters."},
        {"print(xyz(vnk.session():getGridPosOri():getPos()))", "0 0 0"},
        {"local s = vnk.session() s:setGridPosOri(10, 20, 30) print(xyz(s:getGridPosOri():getPos()))", "10 20 30"},
        {"local m = vnk.matrix() m:setRotate(90, 0, 1, 0) m:setPos(1, 2, 3) vnk.session():setGridPosOri(m)\n"
         "  print(rounded(vnk.session():getGridPosOri()))",
         "1 2 3 0 0 1 0 1 0 -1 0 0"},
        {"vnk.session():setGridPosOri(1, 2)", "Invalid number of parameters."},
        {"print(vnk.session():getBufferExchangeActive())", "true"},
        {"local s = vnk.session() s:setBufferExchangeActive(false) print(s:getBufferExchangeActive())", "false"},
        {"vnk.session():setBufferExchangeActive(1)", "bad argument #1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.call);
        console.clear();
        scripts.clearScripts();
        TScriptEnv* script = load(helpers + "function go() " + step.call + " end\n");
        // A result begins with a digit or is true or false; any other text is the expected error.
        // A new row whose result starts with a minus sign or a letter would be taken for an error,
        // so the test here would have to change with it.
        const bool refused = !std::isdigit(static_cast<unsigned char>(step.shown[0])) && step.shown != "true" &&
                             step.shown != "false";
        EXPECT_EQ(script->callFunction("go", nullptr), !refused);
        ASSERT_FALSE(console.empty());
        if (refused) {
            EXPECT_NE(console.back().find("script.lua:4: " + step.shown), std::string::npos) << consoleText();
        } else {
            EXPECT_EQ(console.back(), step.shown);
        }
    }
    // A session waiting for its files reads as the mode it enters then.
    session->setWaiting(true, false);
    console.clear();
    scripts.clearScripts();
    // The session is waiting at this point, yet the script must read 2, the mode the session
    // enters once the wait is over.
    TScriptEnv* waiting = load("function go() print(vnk.session():getEditMode()) end\n");
    EXPECT_TRUE(waiting->callFunction("go", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "2");
    session->setWaiting(false, false);

    // What the user sees of the session afterwards.
    EXPECT_EQ(session->getCurStepNr(), 1);
    // Scripts count the modes from one and the session counts from zero, so the last mode set by a
    // script, 2, is 1 here.
    EXPECT_EQ(session->interactionMode, 1);
    EXPECT_FALSE(session->useBufExChg);
    // The origin comes from the matrix row with the position 1 2 3. The later call with two
    // numbers was refused and must not have moved the grid.
    const TVec3d origin = session->grid.getOrigin();
    EXPECT_DOUBLE_EQ(origin.x, 1);
    EXPECT_DOUBLE_EQ(origin.y, 2);
    EXPECT_DOUBLE_EQ(origin.z, 3);
}

TEST_F(ScriptModelEdits, AScriptReadsTheWorkPlacementTheSteppingAndTheSubFileNewLinesGoInto)
{
    TEditManagerSession* session = openGrouped("stepped.mpd", steppedModel);
    ASSERT_NE(session, nullptr);
    TLDSubFile* sub = file->subFiles[1];
    session->setWorkPlacement(TVec3d(5, -8, 12.5), TMatrix());
    // The second sets, so that a script that read the first ones would show it.
    session->selectMoveStepping(1);
    // Both steppings are switched to the set at index 1, so that a script class reading the first
    // set would give other numbers.
    session->selectRotateStepping(1);
    // The expected line is formatted from the session's own values with the same %g that the
    // script uses, so the test holds whatever sizes the stepping sets contain.
    char expected[128];
    std::snprintf(expected, sizeof expected, "%g %g %g %g %g", session->getMoveStep(0), session->getMoveStep(1),
                  session->getMoveStep(2), session->getSlideStep(), session->getRotateStep());
    TScriptEnv* script = load("function xyz(v) return string.format('%g %g %g', v:getX(), v:getY(), v:getZ()) end\n"
                              "function work() print(xyz(vnk.session():getWorkPosOri():getPos())) end\n"
                              "function stepping() local s = vnk.session()\n"
                              "  print(xyz(s:getGridMoveStep()) .. string.format(' %g %g', s:getGridSlideStep(),\n"
                              "        s:getGridRotateStep())) end\n"
                              "function nest() vnk.session():setEditMode(3) end\n"
                              "function unnest() vnk.session():setEditMode(2) end\n"
                              "function target() local s = vnk.session()\n"
                              "  print(s:getMainSubfile():getFileName() .. ' ' .. s:getInsSubfile():getFileName()) end\n");
    ASSERT_TRUE(script->callFunction("work", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "5 -8 12.5");
    ASSERT_TRUE(script->callFunction("stepping", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), expected);

    // Outside nesting, new lines go into the main sub-file, so both names are the same. The next
    // steps change the mode and the target one after the other to show that the answer follows
    // both.
    ASSERT_TRUE(script->callFunction("target", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "main.ldr main.ldr");
    ASSERT_TRUE(script->callFunction("nest", nullptr)) << consoleText();
    // The script asked for mode 3, which is 2 in the session's own counting.
    ASSERT_EQ(session->interactionMode, 2);
    // The user picks the sub-model to nest into.
    session->insertSubFile = sub;
    ASSERT_TRUE(script->callFunction("target", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "main.ldr sub.ldr");
    // Leaving the nesting mode is enough to make the main sub-file the target again; the test does
    // not reset insertSubFile itself.
    ASSERT_TRUE(script->callFunction("unnest", nullptr)) << consoleText();
    ASSERT_TRUE(script->callFunction("target", nullptr)) << consoleText();
    EXPECT_EQ(console.back(), "main.ldr main.ldr");
}

// The order of checks decides which message a script author sees. With the session gone, a wrong
// number, type or range of arguments is still reported as such, and the missing link is reported
// only when the arguments are in order.
TEST_F(ScriptModelEdits, ASessionObjectWhoseSessionClosedChecksItsArgumentsBeforeItsLink)
{
    ASSERT_NE(openGrouped("stepped.mpd", steppedModel), nullptr);
    struct Use {
        const char* call;
        const char* shown;   // the last console line, or the error
        bool refused;
    };
    // The two calls of setEditMode show the order best: 9 is out of range and gives the range
    // error, 2 is valid and gives the missing session. Name, text form and selection can still be
    // read and come back empty or unlinked.
    const Use uses[] = {
        {"print('[' .. kept:getName() .. '][' .. tostring(kept) .. ']')", "[][]", false},
        {"print(kept:getSelection():isLinked())", "false", false},
        {"print(kept:getCurStepNr(1))", "Invalid number of parameters.", true},
        {"kept:setEditMode(9)", "Index out of bound.", true},
        {"kept:setBufferExchangeActive('yes')", "bad argument #1", true},
        {"kept:setEditMode(2)", "Active session link needed.", true},
        {"kept:getGridPosOri()", "Active session link needed.", true},
        {"kept:getInsSubfile()", "Active session link needed.", true},
        {"kept:setGridPosOri(1, 2, 3)", "Active session link needed.", true},
    };
    // One function per use, each on its own line.
    std::string text = "function keep() kept = vnk.session() end\n";
    // Writing one function on each line gives every use its own line number in the error messages
    // and lets all of them run in one environment, which still holds the kept object.
    for (const Use& use : uses) text += "function use" + std::to_string(&use - uses) + "() " + use.call + " end\n";
    TScriptEnv* script = load(text);
    ASSERT_TRUE(script->callFunction("keep", nullptr)) << consoleText();
    edits->closeSession(edits->curSession);
    for (const Use& use : uses) {
        SCOPED_TRACE(use.call);
        console.clear();
        const int index = static_cast<int>(&use - uses);
        EXPECT_EQ(script->callFunction(("use" + std::to_string(index)).c_str(), nullptr), !use.refused);
        ASSERT_FALSE(console.empty());
        if (use.refused) {
            const std::string at = "script.lua:" + std::to_string(index + 2) + ": ";
            EXPECT_NE(console.back().find(at + use.shown), std::string::npos) << consoleText();
        } else {
            EXPECT_EQ(console.back(), use.shown);
        }
    }
}

// A model using a part of its own: one triangle, one quad, one edge line and
// one conditional line, each in its own group, and a snap point of each kind.
const std::vector<std::string> platedModel = {
    "0 FILE main.ldr", "0 Main", "0 Name: main.ldr", "1 4 0 0 0 1 0 0 0 1 0 0 0 1 plate.dat",
    "0 FILE plate.dat", "0 Plate", "0 Name: plate.dat", "0 !LDRAW_ORG Part", "0 BFC CERTIFY CCW",
    "0 !VORNIK SNAP_CYL [ID=stud] [group=top] [gender=M] [secs=R 6 4] [pos=0 -4 0]",
    "0 !VORNIK SNAP_CLP [ID=clip] [pos=10 0 0]", "0 !VORNIK SNAP_FGR [genderOfs=F] [seq=4 8 4] [radius=6] [pos=0 0 30]",
    "0 !VORNIK SNAP_GEN [gender=F] [bounding=cyl 4 10] [pos=20 0 0]", "3 16 0 0 0 0 0 10 10 0 0", "4 14 20 0 0 20 0 10 30 0 10 30 0 0", "2 24 0 0 0 10 0 0",
    "5 24 0 0 0 0 0 10 10 0 0 -10 0 0"};

// The plate's sub-file with its mesh built, as the views have it once it is drawn.
TLDSubFile* preparedPlate(TLDFile* file)
{
    // The plate is the second sub-file of the document, after the main model. The mesh is built
    // only if the sub-file is not ready, so the function can be called again after a test has
    // dropped the mesh, and it returns null if no mesh could be made.
    TLDSubFile* plate = file->subFiles[1];
    if (plate->state != sfReady && plate->prepData()) plate->state = sfReady;
    return plate->state == sfReady && plate->renderData ? plate : nullptr;
}

// Lua that prints what the render data and render groups show of the plate.
const char* const meshReader =
    "function xyz(v) return string.format('%g %g %g', v:getX(), v:getY(), v:getZ()) end\n"
    "function plate() return vnk.renderData(vnk.subfile():getRef(1):getSubfile()) end\n"
    // The points of every element of the group, looked up through its indices.
    "function points(rd, g)\n"
    "  local out = {}\n"
    "  for e = 1, g:getCount() do\n"
    "    local idx = {g:getPositionIndices(e)}\n"
    "    local p = {}\n"
    "    for i = 1, #idx do p[i] = xyz(g:isPolygon() and rd:getPosition(idx[i]) or rd:getLinePos(idx[i])) end\n"
    "    table.sort(p)\n"
    "    out[#out + 1] = table.concat(p, ', ')\n"
    "  end\n"
    "  return table.concat(out, '; ')\n"
    "end\n"
    "function counts() local rd = plate()\n"
    "  print(rd:getTriangleCount(), rd:getQuadCount(), rd:getLineCount(), rd:getConditionalLineCount(),\n"
    "        rd:getGroupCount(), rd:usesBFC(), rd:getNormalCount() == rd:getPositionCount(), tostring(rd)) end\n"
    "function groups() local rd = plate()\n"
    "  for n = 1, rd:getGroupCount() do local g = rd:getGroup(n)\n"
    "    print(g:getKind() .. ' ' .. g:getColorNr() .. ' ' .. tostring(g:isTriangle()) .. tostring(g:isQuad()) ..\n"
    "          tostring(g:isLine()) .. tostring(g:isConditionalLine()) .. tostring(g:isPolygon()) ..\n"
    "          tostring(g:isEdge()) .. ' ' .. points(rd, g)) end end\n"
    "function quads() local rd = plate()\n"
    "  for n = 1, rd:getGroupCount() do if rd:getGroup(n):isQuad() then return n end end end\n"
    "function whole() local g = vnk.renderGroup(plate(), quads()) local v = {g:get(1)}\n"
    "  local n = {g:getNormalIndices(1)} local p = {g:getPositionIndices(1)}\n"
    "  print(#v, v[9], v[5] == n[1] and v[1] == p[1] and v[8] == n[4], tostring(g),\n"
    "        g:hasSameLink(plate():getGroup(quads())), g:hasSameLink(vnk.renderGroup(g)),\n"
    "        g:hasSameLink(g:clone()), g:hasSameLink(plate():getGroup(1))) end\n";

// The script does not see the mesh lines in file order but as groups by kind and colour, with
// indices into shared point tables. The helper looks each index up again, so the test compares
// points and does not depend on how the mesh numbers them.
TEST_F(ScriptModelEdits, AScriptReadsThePartsRenderMeshThroughItsGroupsAndIndices)
{
    ASSERT_NE(openGrouped("plated.mpd", platedModel), nullptr);
    TLDSubFile* plate = preparedPlate(file);
    ASSERT_NE(plate, nullptr);
    TScriptEnv* script = load(meshReader);
    ASSERT_TRUE(script->callFunction("counts", nullptr)) << consoleText();
    // The console joins the printed values without separators: one triangle, one quad, one line,
    // one conditional line, four groups, then true for the culling, true for as many normals as
    // positions, and the object's text form.
    EXPECT_EQ(console.back(), "11114truetruerenderData");

    ASSERT_TRUE(script->callFunction("groups", nullptr)) << consoleText();
    ASSERT_GE(console.size(), 4u);
    std::vector<std::string> groups(console.end() - 4, console.end());
    // The order of the groups is not part of what is tested, so the four lines are sorted. Each
    // begins with its kind number, which puts them in the order triangle, quad, line, conditional
    // line.
    std::sort(groups.begin(), groups.end());
    // The six joined flags are triangle, quad, line, conditional line, polygon and edge. Triangles
    // and quads count as polygons, the two line kinds as edges. The conditional line shows four
    // points, because its two control points belong to the element.
    EXPECT_EQ(groups, (std::vector<std::string>{
                          "1 16 truefalsefalsefalsetruefalse 0 0 0, 0 0 10, 10 0 0",
                          "2 14 falsetruefalsefalsetruefalse 20 0 0, 20 0 10, 30 0 0, 30 0 10",
                          "3 24 falsefalsetruefalsefalsetrue 0 0 0, 10 0 0",
                          "4 24 falsefalsefalsetruefalsetrue -10 0 0, 0 0 0, 0 0 10, 10 0 0"}))
        << consoleText();
}

TEST_F(ScriptModelEdits, ARenderGroupsElementGivesItsIndicesTwiceAndItsColour)
{
    ASSERT_NE(openGrouped("plated.mpd", platedModel), nullptr);
    ASSERT_NE(preparedPlate(file), nullptr);
    TScriptEnv* script = load(meshReader);
    // The output reads as 9 values, colour 14 as the ninth, true for the matching indices, and the
    // text renderGroup. The last four are link comparisons: the same group fetched again, an
    // object made from it and its clone all match, the group at index 1 does not.
    ASSERT_TRUE(script->callFunction("whole", nullptr)) << consoleText();
    // Four position indices, the same four for the normals, then colour 14.
    EXPECT_EQ(console.back(), "914truerenderGrouptruetruetruefalse");
}

TEST_F(ScriptModelEdits, AScriptReadsThePartsSnapPointsAndItsMeshThroughItsSubFile)
{
    ASSERT_NE(openGrouped("plated.mpd", platedModel), nullptr);
    ASSERT_NE(preparedPlate(file), nullptr);
    TScriptEnv* script = load(
        "function snaps() local sf = vnk.subfile():getRef(1):getSubfile()\n"
        "  for n = 1, sf:getSnapInfoCount() do local s = sf:getSnapInfo(n) local p = s:getPos()\n"
        "    print(string.format('%s %s %s %s %g %g %g %g %g at %g %g %g', s:getId(), s:getGroup(), s:getKindName(),\n"
        "          s:getGenderName(), s:getLength(), s:getYOfs(), s:getMinRadius(), s:getMaxRadius(), s:getRadius(),\n"
        "          p:getX(), p:getY(), p:getZ())) end end\n"
        "function mesh() local sf = vnk.subfile():getRef(1):getSubfile()\n"
        "  print(sf:getRenderData():getQuadCount(), sf:getRenderData():hasSameLink(vnk.renderData(sf)),\n"
        "        vnk.subfile():getRenderData():isLinked(), vnk.subfile():getSnapInfoCount()) end\n"
        "function outside() vnk.subfile():getRef(1):getSubfile():getSnapInfo(5) end\n"
        "function none() vnk.subfile():getSnapInfo(1) end\n");
    console.clear();
    // Loading printed nothing that matters, and the cleared console must now hold exactly one line
    // for each of the four snap points. Values taken from the file can be followed: the stud's
    // section of radius 6 and length 4, the finger's sequence 4 + 8 + 4 = 16, and the generic
    // cylinder's half height 10 doubled to 20. Points without an ID or group leave a blank there.
    ASSERT_TRUE(script->callFunction("snaps", nullptr)) << consoleText();
    // The clip's sizes are its defaults; the generic cylinder is twice its
    // half height long.
    EXPECT_EQ(console, (std::vector<std::string>{"stud top CYL MALE 4 0 6 6 6 at 0 -4 0",
                                                 "clip  CLP FEMALE 8 0 6 6 6 at 10 0 0",
                                                 "  FGR FEMALE 16 8 6 6 6 at 0 0 30",
                                                 "  GEN FEMALE 20 0 4 4 4 at 20 0 0"}))
        << consoleText();
    ASSERT_TRUE(script->callFunction("mesh", nullptr)) << consoleText();
    // The model has no mesh and no snap points of its own.
    EXPECT_EQ(console.back(), "1truefalse0");
    // The plate has four snap points, so 5 is the first index outside. The main model has none, so
    // even 1 is refused.
    EXPECT_FALSE(script->callFunction("outside", nullptr));
    EXPECT_NE(console.back().find("script.lua:9: Index out of bound."), std::string::npos) << consoleText();
    EXPECT_FALSE(script->callFunction("none", nullptr));
    EXPECT_NE(console.back().find("script.lua:10: Index out of bound."), std::string::npos) << consoleText();
}

// Two separate subjects: the refusals of the render classes while the mesh exists, and the fate of
// kept objects once it goes. Both use one script, since the kept objects live in its globals.
TEST_F(ScriptModelEdits, TheRenderClassesRefuseWhatTheyMustAndAKeptMeshGoesWithItsSubFile)
{
    ASSERT_NE(openGrouped("plated.mpd", platedModel), nullptr);
    TLDSubFile* plate = preparedPlate(file);
    ASSERT_NE(plate, nullptr);
    struct Use {
        const char* call;
        const char* shown;   // the last console line, or the error
        bool refused;
    };
    // Indices count from one, so 0 is refused as well as one past the count. The row with the
    // string '1' and a further argument fails on the number of arguments, while 'one' in place of
    // a number fails on its type. The rows with an unlinked object show that building a group from
    // empty render data is refused too.
    const Use uses[] = {
        {"print(vnk.renderData():isLinked(), vnk.renderData(vnk.subfile()):isLinked(), vnk.renderGroup():isLinked())",
         "falsefalsefalse", false},
        {"local rd = vnk.renderData() rd:link(plate()) print(rd:isLinked(), rd:hasSameLink(plate())) rd:link()\n"
         "  print(rd:isLinked())", "false", false},
        {"plate():getPosition(0)", "Index out of bound.", true},
        {"local rd = plate() rd:getPosition(rd:getPositionCount() + 1)", "Index out of bound.", true},
        {"local rd = plate() rd:getNormal(rd:getNormalCount() + 1)", "Index out of bound.", true},
        {"local rd = plate() rd:getLinePos(rd:getLinePosCount() + 1)", "Index out of bound.", true},
        {"plate():getGroup(5)", "Index out of bound.", true},
        {"vnk.renderGroup(plate(), 0)", "Index out of bound.", true},
        {"vnk.renderGroup(vnk.renderData(), 1)", "Active render data link needed.", true},
        {"vnk.renderGroup(plate(), '1', 2)", "Invalid number of parameters.", true},
        {"vnk.renderGroup(plate(), 'one')", "bad argument #", true},
        {"plate():getGroup(1):getPositionIndices(2)", "Index out of bound.", true},
        {"plate():getPositionCount(1)", "Invalid number of parameters.", true},
        {"vnk.renderData(plate(), 1)", "Invalid number of parameters.", true},
        {"vnk.renderData(5)", "bad argument #", true},
        {"vnk.renderData():getPositionCount()", "Active render data link needed.", true},
        {"vnk.renderGroup():getColorNr()", "Active render group link needed.", true},
        // The number is checked before the link.
        {"vnk.renderData():getPosition('x')", "bad argument #1", true},
        {"vnk.renderData():getPosition(1)", "Active render data link needed.", true},
    };
    std::string text = std::string(meshReader) +
                       "function keep() keptData = plate() keptGroup = keptData:getGroup(1) end\n"
                       "function useKept() print(keptData:isLinked(), keptGroup:isLinked()) keptGroup:getKind() end\n"
                       "function useKeptData() keptData:getGroupCount() end\n";
    // The script line each use starts on.
    int line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<int> lines;
    // A use may span several script lines, so the starting line of each is recorded while the text
    // is put together. A call containing one line break advances the counter by two, others by
    // one.
    for (const Use& use : uses) {
        text += "function use" + std::to_string(&use - uses) + "() " + use.call + " end\n";
        lines.push_back(line);
        line += static_cast<int>(std::count(use.call, use.call + std::strlen(use.call), '\n')) + 1;
    }
    TScriptEnv* script = load(text);
    for (const Use& use : uses) {
        SCOPED_TRACE(use.call);
        console.clear();
        const int index = static_cast<int>(&use - uses);
        EXPECT_EQ(script->callFunction(("use" + std::to_string(index)).c_str(), nullptr), !use.refused);
        ASSERT_FALSE(console.empty());
        // The error position is taken from the recorded starting line and not from the index,
        // because one of the uses before it takes two lines.
        if (use.refused) {
            const std::string at = "script.lua:" + std::to_string(lines[index]) + ": ";
            EXPECT_NE(console.back().find(at + use.shown), std::string::npos) << consoleText();
        } else {
            EXPECT_EQ(console.back(), use.shown);
        }
    }

    // The mesh goes: prepared again, dropped, or its file closed.
    const std::function<void()> aways[] = {
        [&] { plate->applyAnimationUpdate(true, false); },
        [&] { plate->dropRenderData(); },
        [&] { announceClosing(file); },
    };
    // Closing the file comes last, since the passes before it still need the document. Each pass
    // builds the mesh again and takes new script objects from it, so a pass does not depend on
    // links that the previous one cut.
    for (const auto& away : aways) {
        SCOPED_TRACE(&away - aways);
        ASSERT_NE(preparedPlate(file), nullptr);
        ASSERT_TRUE(script->callFunction("keep", nullptr)) << consoleText();
        away();
        console.clear();
        // The function prints both link states first and then calls a method on the group. Two
        // console lines are therefore expected: falsefalse and the error about the missing group
        // link.
        EXPECT_FALSE(script->callFunction("useKept", nullptr));
        ASSERT_EQ(console.size(), 2u) << consoleText();
        EXPECT_EQ(console[0], "falsefalse");
        EXPECT_NE(console[1].find("Active render group link needed."), std::string::npos) << consoleText();
        // The kept render data is tried in a call of its own, as the first error has already ended
        // the other function.
        EXPECT_FALSE(script->callFunction("useKeptData", nullptr));
        EXPECT_NE(console.back().find("Active render data link needed."), std::string::npos) << consoleText();
    }
}

// The user's decision is remembered for the script file with its current content, not for the
// model. The steps depend on their order: a refusal is remembered, changing the text makes the
// question come back, and the agreement then holds for the next model that names the same script.
TEST_F(ScriptModelEdits, AModelsScriptRunsOnlyOnceTheUserAgreedForItAsItIsNow)
{
    scripts.active = true;
    writeBytes(dir / "wall.lua", "print('the wall script ran')\n");
    struct Step {
        const char* name;
        const char* scriptText;   // null: the script stays as it is
        int answer;               // the user's answer when asked
        bool asked;
        bool ran;
    };
    // In the two steps without a question the prepared answer is the opposite of the remembered
    // one. If the program did ask, or used that answer, the script would run where it must not or
    // stay silent where it must run.
    const Step steps[] = {
        {"declined", nullptr, TEnvManager::answerNo, true, false},
        {"declined before, not asked again", nullptr, TEnvManager::answerYes, false, false},
        {"the script changed: asked again", "print('the wall script ran')\nprint('changed')\n", TEnvManager::answerYes,
         true, true},
        {"agreed before, not asked again", nullptr, TEnvManager::answerNo, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.scriptText) writeBytes(dir / "wall.lua", step.scriptText);
        console.clear();
        env.questions.clear();
        env.answers = {step.answer};
        // Each time another model naming the same script, opened as the user opens one.
        const std::string name = "wall" + std::to_string(&step - steps) + ".ldr";
        // A new model file for each step shows that the decision does not hang on the model's
        // name. The script file beside it stays the same one.
        writeBytes(dir / name, vornik::test::crlfText({"0 Wall", "0 Name: " + name, "0 !VORNIK SCRIPT [source=wall.lua]",
                                                       "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat"}));
        main = openLoaded(dir / name);
        ASSERT_NE(main, nullptr);
        // The editor opened the model's session when the file came in.
        TEditManagerSession* session = main->session;
        ASSERT_NE(session, nullptr);
        EXPECT_EQ(env.questions.size(), step.asked ? 1u : 0u);
        // The question has to name the full path of the script, so that the user can see what is
        // about to run. The second condition keeps the index valid if the count above already
        // failed.
        if (step.asked && !env.questions.empty()) {
            EXPECT_NE(env.questions[0].find((dir / "wall.lua").string()), std::string::npos) << env.questions[0];
        }
        EXPECT_EQ(scripts.findEnvOf(session) != nullptr, step.ran);
        // Only the first printed line is compared, because the changed script prints a second one.
        // The condition also holds for steps in which nothing runs, where the console stays empty.
        EXPECT_EQ(!console.empty() && console[0] == "the wall script ran", step.ran) << consoleText();
        // Closing the session must also end its script environment; otherwise the environments of
        // earlier steps would pile up beside the next one.
        edits->closeSession(session);
        EXPECT_EQ(scripts.findEnvOf(session), nullptr);
    }
}

// The examples are run as a user would run them, through their macros. The expected console line,
// the number of references and the single undo step are tied to the shipped files, so a change to
// an example's script may need a change here.
TEST_F(ScriptModelEdits, TheShippedExamplesScriptsChangeTheirModelsInOneUndoStepEach)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    struct Case {
        const char* example;
        const char* macro;
        int refsAfter;
        const char* shown;
    };
    const Case cases[] = {
        {"brick_wall", "Build wall", 11, "Brick wall: 10 bricks laid in 4 courses."},
        {"staircase", "Add step", 2, "Staircase: 2 steps."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        console.clear();
        TEditManagerSession* session = openExample(c.example);
        ASSERT_NE(session, nullptr);
        // Without an environment the macro would be missing, and the failure would point at the
        // wrong place. Checking here shows a script that was not loaded or not agreed to.
        ASSERT_NE(scripts.findEnvOf(session), nullptr) << consoleText();
        const std::size_t refsBefore = refs(main).size();
        const int stepsBefore = undoSteps(session);
        ASSERT_TRUE(runMacro(c.macro)) << consoleText();
        EXPECT_EQ(console.back(), c.shown);
        EXPECT_EQ(refs(main).size(), static_cast<std::size_t>(c.refsAfter));
        // Asks that the parts placed by the script can be found in the library. A misspelled part
        // name would still give the right count of references.
        for (TLDLine* line : refs(main)) EXPECT_NE(line->getRefSubFile()->state, sfMissing) << textOf(line);
        EXPECT_EQ(undoSteps(session), stepsBefore + 1);
        // A single undo must remove everything the macro added, so the count returns to the one
        // taken before the run.
        ASSERT_TRUE(session->undoStep());
        EXPECT_EQ(refs(main).size(), refsBefore);
        edits->closeSession(session);
    }
}

TEST_F(ScriptModelEdits, TheShippedGlobalMacrosAlignTheSelectionAndCountThePartsByColour)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    // The base folder does not exist on purpose: the folder of the global scripts is the one that
    // matters here, and it is set explicitly to the shipped scripts before they are loaded.
    TAppEnvironment environment{TWideString("/nowhere/")};
    environment.userFolders[ufScripts] = TWideString(std::string(VORNIK_SCRIPTS_SEED_DIR) + "/", true);
    vornik::test::TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    scripts.loadGlobalScripts();
    ASSERT_EQ(scripts.getScripts(true).size(), 2u) << consoleText();
    // Having a state means that the script was read and run without an error, so both shipped
    // files are checked before a macro is asked for.
    for (TScriptEnv* script : scripts.getScripts(true)) EXPECT_TRUE(script->hasState()) << consoleText();

    TEditManagerSession* session = openExample("tower");
    ASSERT_NE(session, nullptr);
    console.clear();
    ASSERT_TRUE(runMacro("Count parts by colour")) << consoleText();
    // The first line gives the totals, the rest one line for each colour in ascending order of the
    // colour number, so 14 comes after 4 and not before 2.
    EXPECT_EQ(console, (std::vector<std::string>{"Part count of tower.ldr: 5 parts in 5 colours.", "  colour 1: 1",
                                                 "  colour 2: 1", "  colour 4: 1", "  colour 14: 1", "  colour 15: 1"}));

    std::vector<TLDLine*> parts = refs(main);
    ASSERT_EQ(parts.size(), 5u);
    TMatrix nudged = *parts[0]->getPosOri();
    // The first brick is moved off the grid to x = 3, y = -27 directly on the line, not through an
    // edit. The second brick is selected as well but already on the grid, which is why the macro
    // must report one of two.
    nudged[12] = 3;
    nudged[13] = -27;
    parts[0]->setPosOri(nudged);
    select(session, {parts[0], parts[1]});
    console.clear();
    ASSERT_TRUE(runMacro("Align selection to grid")) << consoleText();
    EXPECT_EQ(console.back(), "Align to grid: 1 of 2 selected parts moved.");
    // The macro goes to the nearest grid point: 3 goes to 0 and -27 to -24.
    EXPECT_DOUBLE_EQ((*parts[0]->getPosOri())[12], 0);
    EXPECT_DOUBLE_EQ((*parts[0]->getPosOri())[13], -24);
}

}  // namespace

// A model whose script turns its first brick a quarter turn a second about
// the vertical axis, at 10 frames a second for two seconds.
const std::vector<std::string> turntableModel = {
    "0 Turntable", "0 Name: turntable.ldr", "0 !VORNIK SCRIPT [source=turntable.lua]",
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 3003.dat"};
// Ten frames a second for two seconds make 20 frames, numbered 0 to 19. The orientation is
// computed from the frame number rather than added up, so a frame looks the same whichever way
// playback reaches it: frame 10 is always 90 degrees.
const char* const turntableScript =
    "local ani = vnk.animation('Turn')\n"
    "ani:setFPS(10)\n"
    "ani:setLength(2)\n"
    "ani:setEvent('start', 'started')\n"
    "ani:setEvent('frame', 'turnFrame')\n"
    "function started() print('started ' .. vnk.animation.getCurrent():getName()) end\n"
    "function turnFrame()\n"
    "  local current = vnk.animation.getCurrent()\n"
    "  local turn = vnk.matrix()\n"
    "  turn:setRotate(current:getFrameNr() * 9, 0, 1, 0)\n"
    "  vnk.subfile():getRef(1):setOri(turn)\n"
    "  print('frame ' .. current:getFrameNr() .. ' of ' .. current:getFrameCount())\n"
    "end\n";

// Adds an animation manager and the playback controls to the script fixture. A test opens a model
// with its script in animation mode, presses the panel's actions and advances time itself with
// ticks, so no real clock is involved. The bytes of the file are kept in original for comparison
// after the animation ends.
class ScriptAnimations : public ScriptModelEdits {
protected:
    // The turntable opened as the user opens a model with a script, the
    // script agreed to, and the session in animation mode.
    // Each case opens its own copy, in a folder of its own.
    TEditManagerSession* openTurntable(const std::string& folder = "turntable",
                                       const std::string& script = turntableScript,
                                       const std::vector<std::string>& model = turntableModel)
    {
        return openInAniMode(folder, "turntable.ldr", "turntable.lua", script, model);
    }

    // A model and its script written into the folder and opened that way.
    TEditManagerSession* openInAniMode(const std::string& folder, const std::string& modelName,
                                       const std::string& scriptName, const std::string& script,
                                       const std::vector<std::string>& model)
    {
        std::filesystem::create_directories(dir / folder);
        modelPath = dir / folder / modelName;
        // The script is written before the model, as it has to be found when the model that names
        // it is loaded.
        writeBytes(dir / folder / scriptName, script);
        writeBytes(modelPath, vornik::test::crlfText(model));
        // Read back from disk after writing, so that it is exactly what a later save must
        // reproduce, line ends included.
        original = readBytes(modelPath);
        scripts.active = true;
        env.answers = {TEnvManager::answerYes};
        main = openLoaded(modelPath);
        if (!main || !main->session) return nullptr;
        file = main->file;
        edits->setCurSession(main->session, false);
        // The script has run during loading and has registered its animations by now. Playback
        // needs the session in animation mode, which is entered last.
        main->session->toggleAniMode(false);
        return main->session;
    }
    // A playback button pressed as the panel presses it.
    bool press(const char* action)
    {
        // Returns false for a disabled action just as for one that did not run, because a user
        // could not press it either. An unknown name is reported as a failure of its own.
        TAction* found = envMan->findAction(TWideString(action));
        if (!found) ADD_FAILURE() << "no action " << action;
        return found && found->isEnabled() && found->execute(1);
    }
    // One tick of the playback clock.
    void tick()
    {
        // One event stands for one frame time. The first tick after starting shows frame 0, so n
        // ticks lead to frame n - 1.
        TEvent event(hubChannelPlaybackTick);
        hub.post(&event);
    }
    // Returns a copy, so a placement read before playback stays comparable after the line has
    // moved.
    TMatrix firstPlacement() { return *refs(main)[0]->getPosOri(); }

    TAniManager animations;
    std::filesystem::path modelPath;
    std::string original;
};

// Follows playback through its modes in one run: playing, paused, stepping, reverse, and forward
// to the end. The script prints each frame it draws, so the console shows exactly which frame was
// reached.
TEST_F(ScriptAnimations, PlayingTheScriptsAnimationTurnsThePartFrameByFrame)
{
    TEditManagerSession* session = openTurntable();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->interactionMode, imAni) << consoleText();
    TAnimation* turn = animations.getCurrent();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->name.toUTF8(), "Turn");
    // A length of 2 seconds at 10 frames a second.
    EXPECT_EQ(turn->getFrameCount(), 20);
    const int stepsBefore = undoSteps(session);

    ASSERT_TRUE(press("aniMan_play"));
    EXPECT_EQ(animations.mode, apmPlaying);
    EXPECT_EQ(console.back(), "started Turn");
    tick();
    EXPECT_EQ(console.back(), "frame 0 of 20");
    // Frame 0 is already shown, so ten more ticks end at frame 10.
    for (int n = 0; n < 10; n++) tick();
    EXPECT_EQ(console.back(), "frame 10 of 20");
    // Ten frames at 9 degrees: a quarter turn about the vertical axis.
    const TMatrix turned = firstPlacement();
    // At 90 degrees the first matrix element, the cosine, is 0 and the third, the sine, has the
    // size 1. Its sign depends on the direction of turning, which the test leaves open.
    EXPECT_NEAR(turned[0], 0.0, 1e-9);
    EXPECT_NEAR(std::abs(turned[2]), 1.0, 1e-9);

    // Pause holds the frame (the playback clock stops); step and reverse
    // move it by one.
    ASSERT_TRUE(press("aniMan_pause"));
    EXPECT_EQ(animations.mode, apmPaused);
    // Stepping works while paused and moves from frame 10 to 11. The two reverse ticks after it
    // then show 10 and 9.
    ASSERT_TRUE(press("aniMan_seekFrameInc"));
    EXPECT_EQ(console.back(), "frame 11 of 20");
    ASSERT_TRUE(press("aniMan_reverse"));
    tick();
    tick();
    EXPECT_EQ(console.back(), "frame 9 of 20");
    // Forward without loop: the last frame shows, then playback stops.
    ASSERT_TRUE(press("aniMan_play"));
    // From frame 9, ten ticks lead to frame 19 and one more ends playback. The limit of 20 keeps
    // the test from hanging if the stop never came.
    for (int n = 0; n < 20 && animations.mode != apmStopped; n++) tick();
    EXPECT_EQ(animations.mode, apmStopped);
    // The whole console text is searched, as the test asks that the last frame was shown, not that
    // it is the last thing printed.
    EXPECT_NE(consoleText().find("frame 19 of 20"), std::string::npos) << consoleText();
    // What the animation showed is no change of the model.
    EXPECT_EQ(undoSteps(session), stepsBefore);
    // The stop has put the first brick back to its upright start, so the cosine is 1 again.
    EXPECT_DOUBLE_EQ(firstPlacement()[0], 1.0);
}

// An animation moves the real lines of the model, so each way of ending it has to restore them:
// the stop button, a restart of the script, and the closing of the session. After each the
// placement must match and the file must save to its original bytes.
TEST_F(ScriptAnimations, EndingTheAnimationPutsEveryPartBackAndLeavesNothingToSave)
{
    enum TEnding { byStop, byReload, byClosing };
    const std::pair<const char*, TEnding> cases[] = {
        {"stop", byStop}, {"reloading the script", byReload}, {"closing the session", byClosing}};
    for (const auto& [name, ending] : cases) {
        SCOPED_TRACE(name);
        console.clear();
        // The case's name serves as the folder, which keeps the files of the three cases apart.
        TEditManagerSession* session = openTurntable(name);
        ASSERT_NE(session, nullptr);
        const TMatrix before = firstPlacement();
        ASSERT_TRUE(press("aniMan_play"));
        for (int n = 0; n < 5; n++) tick();
        // Five ticks show frames 0 to 4. At frame 4 the brick is turned by 36 degrees, so its
        // first matrix element is about 0.81 and differs from the 1 it started with.
        ASSERT_EQ(console.back(), "frame 4 of 20") << consoleText();
        ASSERT_NE(firstPlacement()[0], before[0]);

        // Each ending is reached by its own path: a button, the script environment, or the edit
        // manager. The checks after it are the same for all three.
        if (ending == byStop) ASSERT_TRUE(press("aniMan_stop"));
        if (ending == byReload) ASSERT_TRUE(scripts.findEnvOf(session)->restart()) << consoleText();
        if (ending == byClosing) edits->closeSession(session);
        EXPECT_EQ(animations.mode, apmStopped);
        // Compares the sixteen matrix elements exactly, not within a tolerance: the placement must
        // be the old one put back, not one turned back by calculation. The document is still
        // loaded after its session was closed, so this also works in the last case.
        for (int n = 0; n < 16; n++) EXPECT_DOUBLE_EQ(firstPlacement()[n], before[n]) << n;
        // Nothing is offered for saving: the file would be written as it was.
        if (ending != byClosing) EXPECT_FALSE(edits->hasUnsavedChanges());
        // Saving and reading the file is the final proof, since a difference in the text would
        // show even if the matrix compares equal.
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        EXPECT_EQ(readBytes(modelPath), original);
        if (ending != byClosing) edits->closeSession(session);
    }
}

// Playback gives up when frames take too long several times running. The frame times are handed in
// directly, so the result does not depend on the speed of the machine.
TEST_F(ScriptAnimations, FiveSlowFramesInARowStopPlaybackWithTheMessage)
{
    struct Case {
        const char* name;
        std::vector<double> frameMs;   // the first paint only starts the measurement
        bool stops;
    };
    // At 25 frames a second a frame has 40 ms, and the limit lies a little above that at 42. Five
    // frames of 45 ms in a row stop playback, six of 41 ms do not. In the last row a frame of 10
    // ms interrupts the slow ones, so neither the two before nor the two after it make a row of
    // five.
    const Case cases[] = {
        {"45 ms at 25 fps", {0, 45, 45, 45, 45, 45}, true},
        {"41 ms is within 42", {0, 41, 41, 41, 41, 41, 41}, false},
        {"one fast frame among slow ones", {0, 45, 45, 10, 45, 45}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console.clear();
        TEditManagerSession* session = openTurntable(c.name);
        ASSERT_NE(session, nullptr);
        TAnimation* turn = animations.getCurrent();
        ASSERT_NE(turn, nullptr);
        // The script asked for 10 frames a second, at which 45 ms would be fast enough. The rate
        // is raised as a user's setting to make the limits apply.
        turn->setFPS(25, TAnimation::fkUser);
        const TMatrix before = firstPlacement();
        ASSERT_TRUE(press("aniMan_play"));
        for (int n = 0; n < 3; n++) tick();
        for (std::size_t n = 0; n < c.frameMs.size(); n++) {
            // Checked before each value is passed in, so that playback must survive the first four
            // slow frames and stop at the fifth and not earlier.
            EXPECT_EQ(animations.mode, apmPlaying) << n;
            animations.trackFrameTime(c.frameMs[n]);
        }
        EXPECT_EQ(animations.mode, c.stops ? apmStopped : apmPlaying);
        if (c.stops) {
            // The message gives the average of the slow frames, here five times 45 ms. Stopping
            // for this reason must restore the model like the stop button does.
            EXPECT_EQ(console.back(), "Playback is too slow for 25 fps at an avg frame time of 45.00ms.");
            EXPECT_DOUBLE_EQ(firstPlacement()[0], before[0]);
        }
        // The result is ignored, because in the first case playback has stopped already and the
        // button may not be usable.
        press("aniMan_stop");
        edits->closeSession(session);
    }
}

// Checks the refusals of the animation class in two situations: outside playback, where the
// current frame is not available, and inside an event, where no new animation may be made.
TEST_F(ScriptAnimations, TheScriptsAnimationClassRefusesWhatItMust)
{
    TEditManagerSession* session = openTurntable();
    ASSERT_NE(session, nullptr);
    TScriptEnv* script = scripts.findEnvOf(session);
    ASSERT_NE(script, nullptr);
    // The second object asks for an interactive animation by a name that already exists. It is
    // linked to the existing one, which stays non-interactive. The event name Start with a capital
    // is unknown, so event names are matched by case.
    const std::string checks =
        "function checks()\n"
        "  local a = vnk.animation('Turn')\n"
        "  local b = vnk.animation('Turn', true)\n"
        "  print(tostring(a:hasSameLink(b)) .. ' ' .. tostring(b:isInteractive()))\n"
        "  print(select(2, pcall(function() return a:getFrameNr() end)))\n"
        "  print(select(2, pcall(function() a:setEvent('Start') end)))\n"
        "  print(tostring(vnk.animation():isLinked()) .. ' ' .. tostring(vnk.animation():link('none')))\n"
        "end\n"
        "function inside() print(select(2, pcall(function() vnk.animation('Turn') end))) end\n"
        "function interval() print(table.concat({vnk.animation.getCurrent():getFrameInterval()}, ' ')) end\n";
    writeBytes(dir / "checks.lua", checks);
    // Runs the extra file in the environment that holds the model's own script, so its functions
    // can be called there and also as events of the animation.
    ASSERT_TRUE(script->runFile(TWideString((dir / "checks.lua").string(), true), true, nullptr)) << consoleText();
    ASSERT_TRUE(script->callFunction("checks", nullptr)) << consoleText();
    // The function prints four lines, and the last four are taken because loading the model may
    // have printed before.
    const std::vector<std::string> shown(console.end() - 4, console.end());
    EXPECT_EQ(shown[0], "true false");
    EXPECT_NE(shown[1].find("Active animation needed."), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("Unknown event."), std::string::npos) << shown[2];
    EXPECT_EQ(shown[3], "false false");

    // Inside its own events the animation is active: no new ones, and the
    // interval of the whole animation.
    TAnimation* turn = animations.getCurrent();
    ASSERT_NE(turn, nullptr);
    // Pausing starts the animation without letting the clock advance it. It is active then, as the
    // refusal inside its own event requires, and stays at one frame.
    ASSERT_TRUE(press("aniMan_pause"));
    ASSERT_TRUE(turn->runEvent("inside", ""));
    EXPECT_NE(console.back().find("Not allowed while an animation is active."), std::string::npos) << consoleText();
    ASSERT_TRUE(turn->runEvent("interval", ""));
    // First frame 0, last frame 19 and 20 frames in between them, the whole animation, since no
    // interval was chosen.
    EXPECT_EQ(console.back(), "0 19 20");
    press("aniMan_stop");
}

// Reloading runs the script again and builds its animations anew. What the user chose in the panel
// has to be carried over by name: which animation is current, its loop and its interval.
TEST_F(ScriptAnimations, AReloadedScriptKeepsTheLoopTheIntervalAndTheChosenAnimation)
{
    const std::string script = std::string(turntableScript) + "vnk.animation('Tilt'):setLength(3)\n";
    TEditManagerSession* session = openTurntable("reload", script);
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(animations.sessionAnimations(session).size(), 2u) << consoleText();
    TAnimation* tilt = animations.sessionAnimations(session)[1];
    // The second animation is chosen, because the first is current by default and would hide a
    // lost choice.
    ASSERT_TRUE(animations.setCurrent(tilt, false));
    ASSERT_TRUE(press("aniMan_flipLoop"));
    tilt->setInterval(5, 12);

    // The pointer to the animation from before must not be used after this line; the test fetches
    // the current one again and recognises it by its name.
    ASSERT_TRUE(scripts.findEnvOf(session)->restart()) << consoleText();
    TAnimation* current = animations.getCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name.toUTF8(), "Tilt");
    EXPECT_TRUE(current->loop);
    EXPECT_EQ(current->intStart, 5);
    EXPECT_EQ(current->intEnd, 12);
    // The other animation kept what its script gave it.
    const TAnimation* turn = animations.sessionAnimations(session)[0];
    // Loop and interval were set for one animation alone. The other must come out of the reload
    // with its own values, where -1 means that no interval is set.
    EXPECT_FALSE(turn->loop);
    EXPECT_EQ(turn->intStart, -1);
}

// Each case is one Lua expression; the script prints what it gives, or the
// message of the error it raises. "{fov}" stands for the editor's field of
// view.
struct TScriptCase {
    const char* code;
    const char* shown;
};

// Turns a list of Lua expressions and expected texts into one script, so that dozens of small
// checks share one environment. Results and error messages are compared in the same way, which
// lets a row test a refusal without any extra marking.
class ScriptCamerasAndLights : public ScriptAnimations {
protected:
    // What the script printed for each case, in order.
    std::vector<std::string> runCases(const std::vector<TScriptCase>& cases)
    {
        // Each expression runs under pcall, so an error in one does not end the others. The
        // pattern cuts the file and line from the front of the message. The extra parentheses
        // around gsub keep its first result and drop the number of replacements.
        std::string text =
            "function show(f)\n"
            "  local ok, result = pcall(f)\n"
            "  if ok then print(tostring(result)) else print((tostring(result):gsub('^.-:%d+: ', ''))) end\n"
            "end\n"
            "function cases()\n";
        for (const TScriptCase& c : cases) text += "  show(function() return " + std::string(c.code) + " end)\n";
        text += "end\n";
        TScriptEnv* script = load(text);
        // Emptied after loading, so that the entries match the cases one to one.
        console.clear();
        EXPECT_TRUE(script->callFunction("cases", nullptr)) << consoleText();
        return console;
    }
    static std::string expected(const char* shown, double fov)
    {
        // The field of view is a setting of the editor, so it is filled in when the test runs. It
        // is formatted with two decimals like the camera's text. The marker is five characters
        // long, and its first occurrence is replaced.
        std::string text = shown;
        char number[32];
        std::snprintf(number, sizeof number, "%.2f", fov);
        const std::size_t at = text.find("{fov}");
        if (at != std::string::npos) text.replace(at, 5, number);
        return text;
    }
    void expectShown(const std::vector<TScriptCase>& cases)
    {
        const std::vector<std::string> shown = runCases(cases);
        // The number of lines is checked first. An expression that printed too much or too little
        // would shift the rest and make the comparisons below meaningless.
        ASSERT_EQ(shown.size(), cases.size()) << consoleText();
        for (std::size_t i = 0; i < cases.size(); i++) {
            EXPECT_EQ(shown[i], expected(cases[i].shown, edits->horFOV)) << cases[i].code;
        }
    }
};

// A free camera belongs to no animation, so its whole behaviour can be seen in its text form and
// return values. The rows cover the constructors by mode, the setters each mode refuses, the
// change between modes, derived values and cloning.
TEST_F(ScriptCamerasAndLights, AFreeCameraTakesWhatItsModeAllowsAndRefusesTheRestWithItsMessage)
{
    // The mode decides which values can be set: a first person camera has an eye but refuses a
    // look-at point, and a third person camera the other way round. Mode 2 can neither be entered
    // from another mode nor left. A first person camera's look-at point is derived, so it reads 0
    // 0 0 until getOri brings the camera up to date; then eye 0 and distance 100 give 0 0 100.
    expectShown({
        {"vnk.camera()", "mode: Third person; lookat: 0.00, 0.00, 0.00; distance: 250.00; yaw: 0.00; tilt: 0.00; "
                         "roll: 0.00; horFOV: {fov}"},
        {"vnk.camera(0)", "mode: Advanced; eye: 0.00, 0.00, 0.00; distance: 250.00; ori: 1.000, 0.000, 0.000, "
                          "0.000, 1.000, 0.000, 0.000, 0.000, 1.000; horFOV: {fov}"},
        {"vnk.camera(1, vnk.vector(0, 0, 0), 100, 90)",
         "mode: First person; eye: 0.00, 0.00, 0.00; distance: 100.00; yaw: 90.00; tilt: 0.00; roll: 0.00; "
         "horFOV: {fov}"},
        {"vnk.camera(2, vnk.vector(0, 0, -250), vnk.vector(0, 0, 0))",
         "mode: Two points; lookat: 0.00, 0.00, 0.00; eye: 0.00, 0.00, -250.000; roll: 0.00; horFOV: {fov}"},
        {"vnk.camera(4)", "Invalid parameter value."},
        {"vnk.camera(1, vnk.vector(0, 0, 0), 10, 'far')", "Invalid number of parameters."},
        {"vnk.camera(3, 5)", "Invalid number of parameters."},
        {"vnk.camera(vnk.camera(), 1)", "Invalid number of parameters."},
        // Without an eye, the matrix's position is the eye.
        {"(function() local m = vnk.matrix() m:setPos(vnk.vector(1, 2, 3)) return vnk.camera(0, m):getEye() end)()",
         "1 2 3"},
        {"vnk.camera(0, vnk.vector(1, 2, 3), 10)", "Invalid number of parameters."},
        {"vnk.camera(0, vnk.vector(1, 2, 3)):getEye()", "1 2 3"},
        {"(function() local c = vnk.camera(1) c:setMode(2) end)()", "Action not supported in current camera mode."},
        {"(function() local c = vnk.camera(2) c:setMode(1) end)()", "Action not supported in current camera mode."},
        {"(function() local c = vnk.camera(0) c:setMode(1) return c:getMode() end)()", "1"},
        {"vnk.camera(0):setMode(7)", "Invalid parameter value."},
        {"vnk.camera(0):getRoll()", "Action not supported in current camera mode."},
        {"vnk.camera(2):getTilt()", "Action not supported in current camera mode."},
        {"vnk.camera(3):getRoll()", "0.0"},
        {"vnk.camera(2):getDistance()", "250.0"},
        {"vnk.camera(2):setDistance(5)", "Action not supported in current camera mode."},
        {"vnk.camera(1):setLookAt(vnk.vector(1, 1, 1))", "Action not supported in current camera mode."},
        {"vnk.camera(3):setEye(vnk.vector(1, 1, 1))", "Action not supported in current camera mode."},
        {"vnk.camera(0):setPos(vnk.vector(1, 1, 1))", "Action not supported in current camera mode."},
        {"vnk.camera(1):setOri(vnk.matrix())", "Action not supported in current camera mode."},
        {"(function() local c = vnk.camera() c:setPos(vnk.vector(1, 2, 3)) return c:getLookAt() end)()", "1 2 3"},
        {"(function() local c = vnk.camera() c:setPos(vnk.vector(1, 2, 3)) return c:getPos() end)()", "1 2 3"},
        // Derived values are current once the camera is brought up to date.
        {"(function() local c = vnk.camera(1, vnk.vector(0, 0, 0), 100) return c:getLookAt() end)()", "0 0 0"},
        {"(function() local c = vnk.camera(1, vnk.vector(0, 0, 0), 100) c:getOri() return c:getLookAt() end)()",
         "0 0 100"},
        {"(function() local c = vnk.camera() c:setOrthographic(0) return c:getOrthoWidth() end)()", "1000.0"},
        {"(function() local c = vnk.camera() c:setOrthographic(0) return c:isOrthographic() end)()", "true"},
        {"(function() local c = vnk.camera() c:setPerspective(-1) return string.format('%.2f', c:getHorFOV()) end)()",
         "{fov}"},
        {"(function() local a = vnk.camera(1) local b = a:clone() b:setYaw(30) return a:getYaw() end)()", "0.0"},
        {"vnk.camera(vnk.camera(1)):isFirstPerson()", "true"},
        {"vnk.camera():apply()", "false"},
        {"vnk.camera():apply(-1)", "false"},
        {"vnk.camera():isLinked()", "false"},
        {"vnk.camera():hasSameLink(vnk.camera(1))", "true"},
        {"vnk.camera():getIndex()", "0"},
        {"(function() local c = vnk.camera(0) local m = vnk.matrix() m:setRotate(90, 0, 1, 0) "
         "m:setPos(vnk.vector(1, 2, 3)) c:setPosOri(m) return c end)()",
         "mode: Advanced; eye: 1.00, 2.00, 3.00; distance: 250.00; ori: 0.000, 0.000, 1.000, 0.000, 1.000, 0.000, "
         "-1.000, 0.000, 0.000; horFOV: {fov}"},
        {"vnk.camera(1):setPosOri(vnk.matrix())", "Action not supported in current camera mode."},
        {"vnk.camera(3, vnk.vector(4, 5, 6)):getPosOri():getPos()", "4 5 6"},
        {"(function() local c = vnk.camera(1) c:setThirdPerson(vnk.vector(1, 1, 1), 10) return c end)()",
         "mode: Third person; lookat: 1.00, 1.00, 1.00; distance: 10.00; yaw: 0.00; tilt: 0.00; roll: 0.00; "
         "horFOV: {fov}"},
    });
}

// The rows check that a light accepts the arguments of its kind and refuses extra ones, that
// values outside their range are replaced, and that a clone can be changed without touching its
// source.
TEST_F(ScriptCamerasAndLights, AFreeLightTakesItsKindsArgumentsAndKeepsItsAnglesInACone)
{
    // Turning 90 degrees about X takes the matrix's Y axis to Z, so a light at 5 0 0 points at 5 0
    // 1. A falloff of 120 is replaced by 89, while 89.5 is still accepted as given. A radius of 0
    // becomes 1.
    expectShown({
        {"vnk.light()", "kind: point; enabled: 1; shadows: 1; pos: 0.00, 0.00, 0.00; color: 1.00, 1.00, 1.00"},
        {"vnk.light(2, vnk.vector(0, -100, 0), vnk.vector(0, 0, 0), vnk.vector(1, 0, 0))",
         "kind: parallel; enabled: 1; shadows: 1; pos: 0.00, -100.00, 0.00; pointAt: 0.00, 0.00, 0.00; color: "
         "1.00, 0.00, 0.00"},
        // A matrix: its position, pointing along its Y axis.
        {"vnk.light(1, vnk.vector(1, 2, 3), 20)", "Invalid number of parameters."},
        {"(function() local m = vnk.matrix() m:setRotate(90, 1, 0, 0) m:setPos(vnk.vector(5, 0, 0)) "
         "return vnk.light(1, m, 20) end)()",
         "kind: spot; enabled: 1; shadows: 1; pos: 5.00, 0.00, 0.00; pointAt: 5.00, 0.00, 1.00; radius: 20.00; "
         "falloff: 45.00; color: 1.00, 1.00, 1.00"},
        {"vnk.light(3)", "Invalid parameter value."},
        {"vnk.light(0, vnk.vector(1, 2, 3), vnk.vector(1, 1, 1), 7)", "Invalid number of parameters."},
        {"vnk.light(vnk.light(), 1)", "Invalid number of parameters."},
        {"vnk.light():setKind(3)", "Invalid parameter value."},
        {"(function() local l = vnk.light() l:setFalloff(120) l:setRadius(0) "
         "return l:getFalloff() .. ' ' .. l:getRadius() end)()",
         "89.0 1.0"},
        {"(function() local l = vnk.light() l:setFalloff(89.5) return l:getFalloff() .. ' ' .. l:getRadius() end)()",
         "89.5 30.0"},
        {"(function() local l = vnk.light() l:setEnabled(false) l:setCastShadows(false) l:setSpot() "
         "return l end)()",
         "kind: spot; enabled: 0; shadows: 0; pos: 0.00, 0.00, 0.00; pointAt: 0.00, 0.00, 0.00; radius: 30.00; "
         "falloff: 45.00; color: 1.00, 1.00, 1.00"},
        {"(function() local l = vnk.light() l:setColor(vnk.vector(0.5, 0.25, 0)) return l:getColor() end)()",
         "0.5 0.25 0"},
        {"(function() local a = vnk.light() local b = a:clone() b:setPos(vnk.vector(1, 1, 1)) return a:getPos() "
         "end)()",
         "0 0 0"},
        {"vnk.light():isLinked()", "false"},
    });
}

// A model whose animation builds a camera and a light when it starts and
// turns the camera frame by frame.
const char* const orbitScript =
    "local ani = vnk.animation('Orbit')\n"
    "ani:setFPS(10)\n"
    "ani:setLength(2)\n"
    "ani:setEvent('start', 'started')\n"
    "ani:setEvent('frame', 'framed')\n"
    "function show(f) local ok, e = pcall(f) print(ok and tostring(e) or (tostring(e):gsub('^.-:%d+: ', ''))) end\n"
    "function started()\n"
    "  local a = vnk.animation.getCurrent()\n"
    "  kept = a:addCamera(vnk.camera(3, vnk.vector(0, 0, 0), 300))\n"
    "  show(function() return kept:getIndex() .. ' ' .. tostring(kept:isLinked()) .. ' ' .. a:getCameraCount() end)\n"
    "  a:setCameraCount(5)\n"
    "  a:setOutputCamera(4)\n"
    "  a:setCameraCount(3)\n"
    "  show(function() return a:getOutputCamera():getIndex() .. ' ' .. tostring(a:getCamera(2):isAdvanced()) end)\n"
    "  a:setOutputCamera(kept)\n"
    "  a:setCameraCount(1)\n"
    "  show(function() return a:getOutputCamera():hasSameLink(kept) end)\n"
    "  show(function() a:setOutputCamera(vnk.camera()) end)\n"
    "  show(function() a:getCamera(2) end)\n"
    "  local light = a:addLight(vnk.light(1, vnk.vector(0, -100, 0), vnk.vector(0, 0, 0)))\n"
    "  a:setLightCount(2)\n"
    "  a:getLight(2):setKind(2)\n"
    "  a:setLight(1, vnk.light())\n"
    "  show(function() return a:getLightCount() .. ' ' .. light:getKind() .. ' ' .. a:getLight(2):getKind() end)\n"
    "  show(function() return vnk.camera(kept):hasSameLink(kept) end)\n"
    "  show(function() return kept:apply(1) end)\n"
    "  show(function() return kept:apply() end)\n"
    "end\n"
    "function framed()\n"
    "  local a = vnk.animation.getCurrent()\n"
    "  a:getCamera(1):setYaw(a:getFrameNr() * 9)\n"
    "  show(function() a:addCamera(vnk.camera()) end)\n"
    "  show(function() a:setLightCount(0) end)\n"
    "end\n"
    "function afterwards()\n"
    "  show(function() return kept:isLinked() end)\n"
    "  show(function() return kept:getYaw() end)\n"
    "end\n";

// Cameras and lights of an animation are built in its start event and live until it ends. The
// script keeps one camera object in a global, which first has to act on the animation's own camera
// and later has to read as unlinked.
TEST_F(ScriptCamerasAndLights, TheStartEventBuildsTheAnimationsCamerasAndLightsWhichGoWhenItEnds)
{
    TEditManagerSession* session = openTurntable("orbit", orbitScript);
    ASSERT_NE(session, nullptr);
    TAnimation* orbit = animations.getCurrent();
    ASSERT_NE(orbit, nullptr);
    ASSERT_TRUE(press("aniMan_play"));
    // The start event shows nine results, taken here in the order in which the script prints them.
    const std::vector<std::string> started(console.end() - 9, console.end());
    EXPECT_EQ(started[0], "1 true 1");
    // The output camera fell off the end: the last one; an added camera is
    // the first, still the output camera when the count grows.
    EXPECT_EQ(started[1], "3 true");
    // The first camera was made the output before the count was cut to one, so it remains the
    // output. Handing over a camera that belongs to no animation is refused in the next result, as
    // is reading a second camera that no longer exists.
    EXPECT_EQ(started[2], "true");
    EXPECT_EQ(started[3], "Index out of bound.");
    EXPECT_EQ(started[4], "Index out of bound.");
    // Two lights, the first of kind 0, the second of kind 2. The first began as a spot light and
    // was overwritten by a default one through setLight; the object taken before shows the new
    // kind, so the light was changed in place.
    EXPECT_EQ(started[5], "2 0 2");
    // A second object on the same animation camera; applying it needs no view
    // number, and without an edit window nothing shows it.
    EXPECT_EQ(started[6], "true");
    EXPECT_EQ(started[7], "Invalid number of parameters.");
    EXPECT_EQ(started[8], "false");
    ASSERT_EQ(orbit->cameras.size(), 1u);
    // The manager counts cameras from zero, the script from one, so the script's first camera is 0
    // here.
    EXPECT_EQ(orbit->outputCamera, 0);
    ASSERT_EQ(orbit->lights.size(), 2u);
    EXPECT_EQ(orbit->lights[0]->kind, lkPoint);
    EXPECT_EQ(orbit->lights[1]->kind, lkParallel);

    // Four ticks show the frames 0 to 3, and the yaw is set to 3 times 9, that is 27.
    for (int n = 0; n < 4; n++) tick();
    // Writing through the object turns the animation's own camera.
    EXPECT_DOUBLE_EQ(orbit->cameras[0]->yaw, 27.0);
    // Each frame also tries to add a camera and to remove the lights. Both are refused, so the
    // lists built by the start event cannot change while frames are drawn.
    EXPECT_EQ(console[console.size() - 2], "Function can only be used inside a start event.");
    EXPECT_EQ(console.back(), "Function can only be used inside a start event.");

    ASSERT_TRUE(press("aniMan_stop"));
    EXPECT_TRUE(orbit->cameras.empty());
    EXPECT_TRUE(orbit->lights.empty());
    // With the cameras gone there is no output camera left; -1 stands for none.
    EXPECT_EQ(orbit->outputCamera, -1);
    console.clear();
    // Called outside the animation with the camera object from the start event. Asking for the
    // link is allowed and gives false, while reading a value raises an error instead of touching
    // the camera that was removed.
    ASSERT_TRUE(scripts.findEnvOf(session)->callFunction("afterwards", nullptr)) << consoleText();
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0], "false");
    EXPECT_EQ(console[1], "Unexpected / internal error, please send a bug report.");
}

namespace {

// The sub-file of the document of that name.
TLDSubFile* subFileNamed(TLDFile* file, const std::string& name)
{
    // Returns null if the document has no such sub-file. The comparison is exact, including letter
    // case.
    for (TLDSubFile* subFile : file->subFiles) {
        if (subFile->name.toUTF8() == name) return subFile;
    }
    return nullptr;
}

// How far right the prepared part reaches; NaN while it shows no meshes.
double farthestRight(TLDSubFile* part)
{
    // The bounds are asked from the content handler, so they cover the generated shape. An invalid
    // box gives NaN, which the caller can tell from a part that really reaches to 0.
    TBoundingBox box;
    part->contentHandler->calcOwnBounds(box);
    return box.valid ? box.max.x : std::nan("");
}

}  // namespace

// A hose or spring is shaped from its end points, so moving an end in an animation has to rebuild
// the shape for the next frame and restore it at the stop. Both kinds go through the same steps.
// The width to the right serves as the measure, as it grows when the lower end moves that way.
TEST_F(ScriptAnimations, AHoseOrSpringWhoseEndTheAnimationMovesIsReshapedEachFrameAndPutBackAtStop)
{
    const std::vector<std::string> mainPart = {
        "0 FILE main.ldr", "0 Brick and hose", "0 Name: main.ldr", "0 !VORNIK SCRIPT [source=turntable.lua]",
        "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 1 0 -24 0 1 0 0 0 1 0 0 0 1 flex.ldr", ""};
    const std::vector<std::string> hose = {
        "0 FILE flex.ldr", "0 Hose", "0 Name: flex.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=path]",
        "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
        "0 !VORNIK PATH_POINT [type=bezier] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
        "0 !VORNIK PATH_SKIN [donPart=3001.dat] [donPlace=refsStat]"};
    const std::vector<std::string> spring = {
        "0 FILE flex.ldr", "0 Spring", "0 Name: flex.ldr", "0 Author: Tester", "0 !VORNIK CONTENT [type=spring]",
        "0 !VORNIK SPRING_POINT [group=start] [posOri=0 0 0 1 0 0 0 1 0 0 0 1]",
        "0 !VORNIK SPRING_POINT [group=end] [posOri=0 -80 0 1 0 0 0 1 0 0 0 1]",
        "0 !VORNIK SPRING_SECTION [windingCnt=10] [proportion=1]"};
    constexpr double moveRight = 40;
    for (const auto& [name, part] : {std::pair{"hose", hose}, std::pair{"spring", spring}}) {
        SCOPED_TRACE(name);
        std::vector<std::string> model = mainPart;
        // The flexible part is added behind the main model in the same document. Both kinds use
        // the name flex.ldr, so one main model serves for either.
        model.insert(model.end(), part.begin(), part.end());
        TEditManagerSession* session = openTurntable(name, turntableScript, model);
        ASSERT_NE(session, nullptr);
        TLDSubFile* flex = subFileNamed(file, "flex.ldr");
        ASSERT_NE(flex, nullptr);
        ASSERT_NE(flex->contentHandler, nullptr);
        // The first save writes the part's generated block; what follows
        // must leave the file as that save wrote it.
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        const std::string saved = readBytes(modelPath);
        TLDLine* end = nullptr;
        // The end point is found by its position in the text. Its index cannot be fixed in
        // advance, because the save above has written the generated block into the part.
        for (int i = 0; i < flex->lineCount; i++) {
            if (textOf(flex->getLine(i)).find("posOri=0 -80 0") != std::string::npos) end = flex->getLine(i);
        }
        ASSERT_NE(end, nullptr);

        ASSERT_TRUE(press("aniMan_play"));
        tick();
        // Drawn, the part asks for its preparation.
        flex->checkDependencies();
        // The preparation runs on another thread. Waiting here gives the test a finished shape to
        // measure; the frame after the move must then do without such a wait.
        libMan->threadManager->waitForRenderPrep(true);
        ASSERT_EQ(flex->state, sfReady);
        const double before = farthestRight(flex);
        // Without a valid starting width the comparisons after it would have nothing to stand on.
        ASSERT_FALSE(std::isnan(before));
        // The end moves during playback as a control dragging it moves it
        // (through the script's placement setter); the next frame shows the
        // part reshaped, without waiting.
        TMatrix moved = *end->getPosOri();
        moved.m[12] += moveRight;
        ASSERT_TRUE(session->scriptSetRefPosOri(end, moved));
        tick();
        EXPECT_EQ(flex->state, sfReady);
        // Half the movement of 40 is asked for, so the shape must reach more than 20 further
        // right. How far exactly depends on the skin and the curve, which the test leaves open.
        EXPECT_GT(farthestRight(flex), before + moveRight / 2);

        ASSERT_TRUE(press("aniMan_stop"));
        EXPECT_EQ(flex->state, sfReady);
        // The restored shape is computed again from the old end points, so a small tolerance is
        // allowed. The file below, in contrast, has to match byte for byte.
        EXPECT_NEAR(farthestRight(flex), before, 1e-3);
        EXPECT_FALSE(edits->hasUnsavedChanges()) << "the animated part leaves nothing to save";
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        EXPECT_EQ(readBytes(modelPath), saved);
        edits->closeSession(session);
    }
}

// Runs the shipped templates on a small model and compares positions and visibility at chosen
// frames. The model file keeps the name turntable.ldr, and each template's text is written as the
// script it names.
TEST_F(ScriptAnimations, TheShippedAnimationTemplatesTurnTheModelAndBuildItUpStepByStep)
{
    // Three bricks in three building steps, their middle on the upright axis.
    const std::vector<std::string> model = {
        "0 Three steps", "0 Name: turntable.ldr", "0 !VORNIK SCRIPT [source=turntable.lua]",
        "1 4 -20 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP", "1 1 20 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP",
        "1 14 0 -24 0 1 0 0 0 1 0 0 0 1 3001.dat", "0 STEP"};
    const std::filesystem::path templates = std::filesystem::path(VORNIK_SCRIPTS_SEED_DIR) / "vornik" / "templates";
    struct Shown {
        int frame;
        std::vector<double> x;     // where each brick stands across
        std::vector<int> visible;  // whether each brick shows
    };
    struct Case {
        const char* script;
        const char* animation;
        int frameCount;
        std::vector<Shown> frames;
    };
    // Frame 100 of 200 is half a turn, which takes the brick at -20 to 20 and the other way round,
    // while the one in the middle stays. For building up, three steps share 100 frames, so frame
    // 40 lies in the second third and shows two bricks, and frame 99 shows all three.
    const Case cases[] = {
        // Half a turn about the middle swaps the outer bricks.
        {"turntable.lua", "Turntable", 200, {{0, {-20, 20, 0}, {1, 1, 1}}, {100, {20, -20, 0}, {1, 1, 1}}}},
        // The three steps spread over its hundred frames.
        {"build_up.lua",
         "Build up",
         100,
         {{0, {-20, 20, 0}, {1, 0, 0}}, {40, {-20, 20, 0}, {1, 1, 0}}, {99, {-20, 20, 0}, {1, 1, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        console.clear();
        // The name of the animation is used as the folder, so the two templates do not share
        // files.
        TEditManagerSession* session = openTurntable(c.animation, readBytes(templates / c.script), model);
        ASSERT_NE(session, nullptr);
        TAnimation* animation = animations.getCurrent();
        ASSERT_NE(animation, nullptr) << consoleText();
        EXPECT_EQ(animation->name.toUTF8(), c.animation);
        EXPECT_EQ(animation->getFrameCount(), c.frameCount) << consoleText();
        ASSERT_TRUE(press("aniMan_play")) << consoleText();
        tick();
        for (const Shown& shown : c.frames) {
            SCOPED_TRACE(shown.frame);
            // Frame 0 is already shown by the tick. Later frames are reached by seeking, which
            // spares a hundred ticks and relies on the scripts computing a frame from its number.
            if (shown.frame > 0) ASSERT_TRUE(animations.seek(shown.frame, false, false)) << consoleText();
            const std::vector<TLDLine*> bricks = refs(main);
            ASSERT_EQ(bricks.size(), shown.x.size());
            for (std::size_t i = 0; i < bricks.size(); i++) {
                EXPECT_NEAR((*bricks[i]->getPosOri())[12], shown.x[i], 1e-6) << i;
                EXPECT_EQ(bricks[i]->visible, shown.visible[i]) << i;
            }
        }
        ASSERT_TRUE(press("aniMan_stop"));
        // The build-up hides bricks, so after the stop each must be visible again. The file check
        // after it covers the positions.
        for (TLDLine* brick : refs(main)) EXPECT_EQ(brick->visible, 1);
        ASSERT_TRUE(file->save(false, nullptr, nullptr));
        EXPECT_EQ(readBytes(modelPath), original);
        edits->closeSession(session);
    }
}

// A door model: a brick to click on, and a sub-model whose brick lies below
// the model's top level.
const std::vector<std::string> doorModel = {
    "0 FILE door.mpd", "0 Door", "0 Name: door.mpd", "0 !VORNIK SCRIPT [source=door.lua]",
    "1 4 0 0 0 1 0 0 0 1 0 0 0 1 3001.dat", "1 7 0 0 40 1 0 0 0 1 0 0 0 1 frame.ldr", "0 NOFILE",
    "0 FILE frame.ldr", "0 Frame", "0 Name: frame.ldr", "1 1 0 0 0 1 0 0 0 1 0 0 0 1 3003.dat", "0 NOFILE"};
// An interactive animation whose start event makes a control of the first
// brick; every handler prints what its event says.
const char* const doorScript =
    "local door = vnk.animation('Door', true)\n"
    "door:setEvent('start', 'doorStart')\n"
    "function doorStart()\n"
    "  local ani = vnk.animation.getCurrent()\n"
    "  local c = ani:newControl()\n"
    "  c:addItem(vnk.subfile():getRef(1))\n"
    "  c:addItem(vnk.subfile():getRef(1))\n"
    "  c:setEvent('down', 'clicked')\n"
    "  c:setEvent('enter', 'entered')\n"
    "  c:setEvent('leave')\n"
    "  c:setEvent('move', 'moved')\n"
    "  print('controls ' .. ani:getControlCount() .. ' index ' .. c:getIndex())\n"
    "end\n"
    "function clicked()\n"
    "  local e = vnk.event()\n"
    "  print('down ' .. tostring(e:isMouseDownEvent()) .. ' ' .. e:getControl():getIndex() .. ' ' ..\n"
    "        tostring(e:leftMouseButtonIsDown()) .. ' ' .. tostring(e:shiftKeyIsDown()))\n"
    "end\n"
    "function entered() print('enter ' .. tostring(vnk.event():isMouseEnterEvent())) end\n"
    "function leave() print('leave ' .. tostring(vnk.event():isMouseLeaveEvent())) end\n"
    "function moved() print('move ' .. tostring(vnk.event():isMouseMoveEvent())) end\n"
    "function disable() vnk.animation.getCurrent():getControl(1):setEnabled(false) end\n"
    "function keep() kept = vnk.control(1) print('kept ' .. tostring(kept:isLinked())) end\n";

// Adds a model with an interactive animation, whose controls react to the mouse and the keyboard.
// Events are handed straight to a control or to the manager, so no window is needed, and the
// handlers' prints show which of them ran.
class ScriptControls : public ScriptAnimations {
protected:
    // The door opened as the user opens it, its script agreed to, in
    // animation mode; its interactive animation plays.
    TAnimation* playDoor(const std::string& extra = "")
    {
        // The extra text is appended to the door's script, so a test can define further handlers
        // and call them as events. Null means that the model did not open or the animation did not
        // start.
        if (!openInAniMode("door", "door.mpd", "door.lua", std::string(doorScript) + extra, doorModel)) return nullptr;
        if (!press("aniMan_play")) return nullptr;
        return animations.getCurrent();
    }
    // What the last handler printed; empty when none printed since the last call.
    std::string printed()
    {
        // Compares the length of the console with the length at the previous call, so an old line
        // is not mistaken for a new one. A test that clears the console in between would have to
        // reset the counter as well.
        const std::string last = console.size() > seen ? console.back() : std::string();
        seen = console.size();
        return last;
    }
    std::size_t seen = 0;
};

// A control passes an event to its handler and tells the caller whether it used it. The test
// covers which events have handlers, the limit of one run in a frame, the disabled state, and what
// is left of the control after the stop.
TEST_F(ScriptControls, AControlsHandlersRunOncePerFrameForTheLeftButtonAndThePointer)
{
    TAnimation* door = playDoor();
    ASSERT_NE(door, nullptr) << consoleText();
    ASSERT_TRUE(door->active) << consoleText();
    EXPECT_EQ(printed(), "controls 1 index 1");
    ASSERT_EQ(door->controls.size(), 1u);
    // The reference is valid until the stop, which empties the list of controls. The checks after
    // the stop use the list and the session instead.
    TAniControl& control = *door->controls[0];
    // The brick was added once, and the view finds the control's group under it.
    EXPECT_EQ(control.lines.size(), 1u);
    ASSERT_NE(control.group, nullptr);
    EXPECT_EQ(main->session->currentGroupOf(refs(main)[0]), control.group);
    // Begins a new frame, so that the events below find the handlers ready to run.
    tick();

    struct Case {
        const char* name;
        int kind;
        bool consumed;
        bool handled;
        const char* shown;
    };
    // No tick comes between the rows, so all of them fall into one frame. The limit counts for
    // each event by itself: after the press has run, a move still runs its own handler, and the
    // second press and the second move do not. The down handler marks the event as handled, while
    // the move leaves it open for others.
    const Case cases[] = {
        {"a right click reaches no handler", ptrRightDown, false, false, ""},
        {"a left press runs the down handler", ptrLeftDown, true, true, "down true 1 true true"},
        {"a second press in the same frame runs nothing", ptrLeftDown, false, false, ""},
        {"a release without an up handler", ptrLeftUp, false, false, ""},
        {"a move runs the move handler and passes on", ptrMotion, true, false, "move true"},
        {"a second move in the same frame waits", ptrMotion, false, false, ""},
        {"a double click reaches no handler", ptrDoubleClick, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The button and shift states are set in every row, though just one handler prints them.
        // They account for the last two values in the output of the left press; the 1 before them
        // is the control's index.
        TInputState input;
        input.kind = c.kind;
        input.leftDown = true;
        input.shiftDown = true;
        EXPECT_EQ(control.dispatchEvent(input), c.consumed);
        EXPECT_EQ(input.handled, c.handled);
        EXPECT_EQ(printed(), c.shown) << consoleText();
    }
    // The leave event was set without naming a function. That its line is printed shows that the
    // function with the event's own name is used then.
    control.fireFocusEvent(true);
    EXPECT_EQ(printed(), "enter true");
    control.fireFocusEvent(false);
    EXPECT_EQ(printed(), "leave true");

    // A disabled control takes the click and runs nothing.
    ASSERT_TRUE(door->runEvent("disable", ""));
    // A new frame, so that the silence which follows comes from the disabled control and not from
    // the limit of one run in a frame.
    tick();
    TInputState click;
    click.kind = ptrLeftDown;
    EXPECT_TRUE(control.dispatchEvent(click));
    EXPECT_EQ(printed(), "");
    control.fireFocusEvent(true);
    EXPECT_EQ(printed(), "");

    // The stop takes the controls and their group away; a control object
    // kept from the run reads as unlinked.
    ASSERT_TRUE(door->runEvent("keep", ""));
    // Taken during the run, the object is linked. The same global is read again after the stop and
    // must then report that it is not.
    EXPECT_EQ(printed(), "kept true");
    ASSERT_TRUE(press("aniMan_stop"));
    EXPECT_TRUE(door->controls.empty());
    EXPECT_EQ(main->session->currentGroupOf(refs(main)[0]), nullptr);
    // Run as a file in the same environment, because the global kept lives there and the
    // animation's events can no longer be used after the stop.
    writeBytes(dir / "after.lua", "print('after ' .. tostring(kept:isLinked()))\n");
    ASSERT_TRUE(scripts.findEnvOf(main->session)->runFile(TWideString((dir / "after.lua").string(), true), true,
                                                          nullptr));
    EXPECT_EQ(printed(), "after false");
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(readBytes(modelPath), original);
}

// Captured keys call a function, watched keys are only read. The script registers both inside an
// event, and the test then feeds key events to the manager and reads the results. At the end the
// stop has to forget both lists.
TEST_F(ScriptControls, CapturedKeysRunTheirHandlersAndWatchedKeysReadTheirState)
{
    TAnimation* door = playDoor(
        "function keys()\n"
        "  local a = vnk.input.captureHotKey('CTRL+X', 'first')\n"
        "  local b = vnk.input.captureHotKey('CTRL+X', 'second')\n"
        "  local c = vnk.input.captureChars('typed')\n"
        "  print('ids ' .. a .. ' ' .. b .. ' ' .. c)\n"
        "  print('watch ' .. vnk.input.monitorKey('A') .. vnk.input.monitorKey('A') .. vnk.input.monitorKey('B') ..\n"
        "        vnk.input.monitorKey('C'))\n"
        "end\n"
        "function first() print('first') end\n"
        "function second()\n"
        "  local e = vnk.event()\n"
        "  print('second ' .. tostring(e:isKeyEvent()) .. ' ' .. e:getKeyId() .. ' ' .. tostring(e:ctrlKeyIsDown()))\n"
        "end\n"
        "function typed()\n"
        "  local e = vnk.event()\n"
        "  print('typed ' .. e:getKeyChar() .. e:getKeyChar(true) .. ' ' .. e:getKeyId() .. ' ' ..\n"
        "        tostring(e:isCharEvent()) .. ' ' .. tostring(e:isKeyBoardEvent()))\n"
        "end\n"
        "function states()\n"
        "  local e = vnk.event()\n"
        "  local b, c = e:getKeyState(2, 2)\n"
        "  print(tostring(e:getKeyState(1)) .. ' ' .. tostring(b) .. ' ' .. tostring(c) .. ' ' ..\n"
        "        select(2, pcall(e.getKeyState, e, 3, 2)))\n"
        "end\n");
    ASSERT_NE(door, nullptr) << consoleText();
    ASSERT_TRUE(door->runEvent("keys", ""));
    ASSERT_GE(console.size(), 2u);
    // Capturing the same hot key twice gives the same number, and the later function replaces the
    // earlier one. The character handler gets the next number.
    EXPECT_EQ(console[console.size() - 2], "ids 1 1 2");
    // Watching A twice gives 1 both times, then B gets 2 and C gets 3. These numbers are the ones
    // the states function uses below.
    EXPECT_EQ(console.back(), "watch 1123");
    // Called for its effect on the counter alone, so that the lines printed so far do not count as
    // output of the first case.
    printed();

    const int ctrlX = str2HotKey(TWideString("CTRL+X"));
    const int plainB = str2HotKey(TWideString("B"));
    // Builds one keyboard event with the four fields the cases differ in. A character event
    // carries no hot key, and a key event carries no character.
    const auto keyEvent = [](int kind, int code, char32_t character, bool ctrl) {
        TInputEvent event;
        event.kind = kind;
        event.hotKey = code;
        event.character = character;
        event.ctrlDown = ctrl;
        return event;
    };
    struct Case {
        const char* name;
        TInputEvent event;
        bool taken;
        const char* shown;
    };
    const Case cases[] = {
        {"the hot key runs the handler captured last", keyEvent(iekKeyDown, ctrlX, 0, true), true,
         "second true 1 true"},
        {"a typed character runs the character handler", keyEvent(iekCharacter, noHotKey, U'a', false), true,
         "typed aA 2 true true"},
        {"a character event without a character", keyEvent(iekCharacter, noHotKey, 0, false), false, ""},
        {"a key nobody captured", keyEvent(iekKeyDown, plainB, 0, false), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, as dispatchKey marks the event as handled and the table is constant. The mark
        // has to agree with the return value in each row.
        TInputEvent event = c.event;
        EXPECT_EQ(animations.dispatchKey(event), c.taken);
        EXPECT_EQ(event.handled, c.taken);
        EXPECT_EQ(printed(), c.shown) << consoleText();
    }

    // B pressed with CTRL held is the plain key B going down.
    EXPECT_TRUE(animations.setMonitoredKeyState(str2HotKey(TWideString("CTRL+B")), false));
    // D was not watched, so its state is not stored and the call reports that.
    EXPECT_FALSE(animations.setMonitoredKeyState(str2HotKey(TWideString("D")), false));
    ASSERT_TRUE(door->runEvent("states", ""));
    // The script asks for key 1, then for two keys starting at 2, which gives B as pressed and C
    // as not. Two keys starting at 3 would need a fourth one, so that request is out of bounds.
    EXPECT_EQ(printed(), "false true false Index out of bound.");
    EXPECT_TRUE(animations.setMonitoredKeyState(plainB, true));
    ASSERT_TRUE(door->runEvent("states", ""));
    EXPECT_EQ(printed(), "false false false Index out of bound.");

    // The stop forgets what the run captured and watched.
    ASSERT_TRUE(press("aniMan_stop"));
    // The same hot key that ran a handler before the stop now finds none.
    TInputEvent again = keyEvent(iekKeyDown, ctrlX, 0, true);
    EXPECT_FALSE(animations.dispatchKey(again));
    EXPECT_TRUE(animations.getMonitoredKeyStates().empty());
}

// Collects the refusals of the control, event and input classes in one function, run as an event
// of the active animation. Later parts check a redirect's plane and what is refused once playback
// has ended.
TEST_F(ScriptControls, TheControlEventAndInputClassesRefuseWhatTheyMust)
{
    // The extra script defines a second animation that is not interactive. It stands behind the
    // door's own, so it is the second in the session's list, which is how it is fetched at the
    // end.
    TAnimation* door = playDoor(
        "vnk.animation('Plain'):setEvent('start', 'plainStart')\n"
        "function plainStart() print(select(2, pcall(function() vnk.animation.getCurrent():newControl() end))) end\n"
        "local function try(f) local ok, message = pcall(f) print(ok and 'ok' or message) end\n"
        "function checks()\n"
        "  try(function() vnk.animation.getCurrent():newControl() end)\n"
        "  print(vnk.control(0):getIndex())\n"
        "  try(function() vnk.control(0):getGroup() end)\n"
        "  try(function() vnk.control(2) end)\n"
        "  try(function() vnk.control(1, 2) end)\n"
        "  try(function() vnk.control.getCurrent(1) end)\n"
        "  try(function() vnk.control(1):addItem(vnk.group()) end)\n"
        "  try(function() vnk.control(1):addItem(5) end)\n"
        "  try(function() vnk.control(1):addItem(vnk.subfile('frame.ldr'):getRef(1)) end)\n"
        "  try(function() vnk.control(1):setEvent('Down') end)\n"
        "  try(function() vnk.control():setEnabled(true) end)\n"
        "  print(tostring(vnk.control(1):getGroup()) .. ' ' .. tostring(vnk.control(1)))\n"
        "  try(function() vnk.event(1) end)\n"
        "  try(function() vnk.event.getCurrent() end)\n"
        "  local e = vnk.event:getCurrent()\n"
        "  print(tostring(e) .. ' ' .. tostring(e:isMouseEvent()) .. ' ' .. tostring(e:isKeyBoardEvent()) .. ' ' ..\n"
        "        e:getKeyId() .. ' [' .. e:getKeyChar() .. '] ' .. tostring(e:getControl():isLinked()))\n"
        "  try(function() vnk.input.monitorKey('CTRL+A') end)\n"
        "  try(function() vnk.input.captureHotKey('nokey', 'first') end)\n"
        "  try(function() vnk.input.captureChars() end)\n"
        "  try(function() vnk.input.endRedirect(1) end)\n"
        "  vnk.input.startPlaneRedirect(vnk.vector(0, 0, 0), vnk.vector(0, 0, 0))\n"
        "  print(tostring(vnk.input.redirectIsActive()))\n"
        "  vnk.input.endRedirect()\n"
        "  print(tostring(vnk.input.redirectIsActive()))\n"
        "end\n"
        "function normal() vnk.input.startPlaneRedirect(vnk.vector(0, 0, 0), vnk.vector(0, -3, 4)) end\n");
    ASSERT_NE(door, nullptr) << consoleText();
    console.clear();
    ASSERT_TRUE(door->runEvent("checks", "")) << consoleText();
    // One entry for each printed line, in the order of the script's calls. An added check has to
    // be entered at the same place here, or the comparisons after it shift.
    const std::vector<std::string> expected = {
        "Function can only be used inside a start event.",
        "0",
        "The animation control group is not available in the current context.",
        "Index out of bound.",
        "Invalid number of parameters.",
        "Invalid number of parameters.",
        "Can not add non linked item to control.",
        "Invalid / unknown parameters.",
        "Can only add top level items to control.",
        "Unknown event.",
        "Active control link needed.",
        "Animation control #1 control",
        "Invalid number of parameters.",
        "Invalid number of parameters.",
        "event false false 0 [] false",
        "Unknown key.",
        "Unknown key.",
        "Invalid number of parameters.",
        "Invalid number of parameters.",
        "true",
        "false",
    };
    ASSERT_EQ(console.size(), expected.size()) << consoleText();
    // Compares by containing the text, since an error message also carries the script's name and
    // line in front.
    for (std::size_t i = 0; i < expected.size(); i++) {
        EXPECT_NE(console[i].find(expected[i]), std::string::npos) << i << ": " << console[i];
    }
    // A zero normal stays zero; another is made a unit normal.
    EXPECT_EQ(animations.redirectNormal.length(), 0.0);
    // The vector 0 -3 4 has the length 5, so the unit normal is 0 -0.6 0.8. A zero vector cannot
    // be scaled like this, which is why it is kept as it is in the check before.
    ASSERT_TRUE(door->runEvent("normal", ""));
    EXPECT_NEAR(animations.redirectNormal.y, -0.6, 1e-6);
    EXPECT_NEAR(animations.redirectNormal.z, 0.8, 1e-6);

    // Outside playback nothing of this is allowed; a plain animation makes no controls.
    ASSERT_TRUE(press("aniMan_stop"));
    console.clear();
    // The same call that worked during playback. Run as a plain file after the stop, it has no
    // active animation to belong to.
    writeBytes(dir / "outside.lua", "print(select(2, pcall(function() vnk.input.monitorKey('A') end)))\n");
    ASSERT_TRUE(scripts.findEnvOf(main->session)->runFile(TWideString((dir / "outside.lua").string(), true), true,
                                                          nullptr));
    EXPECT_NE(console.back().find("Active animation needed."), std::string::npos) << consoleText();
    TAnimation* plain = animations.sessionAnimations(main->session).at(1);
    // Making the animation current with true also starts it, and its start event prints the
    // refusal that is checked next.
    ASSERT_TRUE(animations.setCurrent(plain, true));
    EXPECT_NE(console.back().find("Only allowed while an interactive animation is active."), std::string::npos)
        << consoleText();
    press("aniMan_stop");
}

// Runs the shipped door example from opening to stopping, with clicks in between. The model's
// lines and the file must be as shipped at the end, although the door line itself was turned.
TEST_F(ScriptControls, TheShippedDoorOpensAndShutsOnClicksAndStoppingLeavesTheFileAsItWas)
{
    VORNIK_REQUIRE_TEST_DATA(dataDir);
    TEditManagerSession* session = openExample("door");
    ASSERT_NE(session, nullptr);
    ASSERT_NE(scripts.findEnvOf(session), nullptr) << consoleText();
    // Read before the animation starts, so it can be compared with the file saved after the stop.
    const std::string shipped = readBytes(dir / "door.ldr");
    for (TLDLine* line : refs(main)) EXPECT_NE(line->getRefSubFile()->state, sfMissing) << textOf(line);
    // The door is the second reference of the example. The test depends on this order in the
    // shipped model, and the check of the control's group below confirms that it is the line the
    // script made clickable.
    TLDLine* doorLine = refs(main).at(1);
    const TMatrix shut = *doorLine->getPosOri();
    session->toggleAniMode(false);
    ASSERT_TRUE(press("aniMan_play")) << consoleText();
    TAnimation* door = animations.getCurrent();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->name.toUTF8(), "Open the door");
    ASSERT_EQ(door->controls.size(), 1u) << consoleText();
    EXPECT_EQ(session->currentGroupOf(doorLine), door->controls[0]->group);

    // The tick before each press begins a new frame. Without it a second click would fall into the
    // same frame and its handler would not run.
    const auto click = [&] {
        tick();
        TInputState input;
        input.kind = ptrLeftDown;
        return door->controls[0]->dispatchEvent(input);
    };
    // Each click swings the door about its hinge, open and shut again.
    const auto isOpen = [&] { return std::abs((*doorLine->getPosOri())[2]) > 0.5; };
    ASSERT_TRUE(click());
    // A quarter turn: the cosine in element 0 is 0 and the sine in element 2 has the size 1.
    // Either direction of opening is accepted.
    const TMatrix open = *doorLine->getPosOri();
    EXPECT_NEAR(open[0], 0.0, 1e-9);
    EXPECT_NEAR(std::abs(open[2]), 1.0, 1e-9);
    // The position must not change, because the door turns about its own origin, where the hinge
    // is.
    for (int n = 12; n < 15; n++) EXPECT_DOUBLE_EQ(open[n], shut[n]) << n;
    ASSERT_TRUE(click());
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(click());
    EXPECT_TRUE(isOpen());

    ASSERT_TRUE(press("aniMan_stop"));
    // The door was left open by the third click, so the stop has a real difference to undo before
    // the file is saved.
    for (int n = 0; n < 16; n++) EXPECT_DOUBLE_EQ((*doorLine->getPosOri())[n], shut[n]) << n;
    ASSERT_TRUE(file->save(false, nullptr, nullptr));
    EXPECT_EQ(readBytes(dir / "door.ldr"), shipped);
}
