// Scripts reaching the edit windows' views by number: 0 follows the active
// window, a number names a window once it exists, and the edit plane and the
// camera a script reads or sets are the ones the view shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "render/rot_ctrl.h"
#include "script/camera_def.h"
#include "ldraw/documents/document_fixture.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/unhurried_script_manager.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

namespace script_view {

using vornik::test::TScopedGlobal;

constexpr int viewWidth = 800;
constexpr int viewHeight = 600;
// Sizes, positions and orientation matrices pass through a camera definition and back, so they are
// compared within this margin and not bit for bit.
constexpr double cameraTolerance = 1e-6;

// Gives each test two sessions over the two submodels of one document, and a script manager whose
// console is caught in a vector. Windows are not opened here: a test opens them when it needs
// them, so it can also run scripts while there are none.
class ScriptViewTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("model.mpd", {"0 FILE a.ldr", "0 A", "0 FILE b.ldr", "0 B"});
        // The manager becomes the global one after the base fixture is set up and before the first
        // session is made; TearDown gives the global back before the base fixture goes.
        useEdits = std::make_unique<TScopedGlobal<TEditManager>>(editMan, &edits);
        sessionA = edits.newSession(file->subFiles[0], false);
        sessionB = edits.newSession(file->subFiles[1], false);
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        scripts.consoleClear = [this] { console.clear(); };
    }
    void TearDown() override
    {
        // The order matters. Scripts go first, while the windows their views refer to still exist.
        // The manager's list and active pointer are emptied before the windows they point to are
        // destroyed, and the sessions are closed once no window shows them.
        scripts.clearScripts();
        edits.editWins.clear();
        edits.activeEditWin = nullptr;
        wins.clear();
        while (edits.sessions.count > 0) edits.closeSession(edits.sessions[0]);
        useEdits.reset();
        DocumentFixture::TearDown();
    }
    // A new edit window showing the session, listed last, made active.
    TEditWin& openWin(TEditManagerSession* session)
    {
        wins.push_back(std::make_unique<TEditWin>());
        TEditWin& win = *wins.back();
        edits.editWins.add(&win);
        // The window is not handed a session, so the session is made current before the event is
        // sent. The event has to come before the lines below, which use the window's current view.
        edits.curSession = session;
        TEvent changed(68);
        win.onEvent(&changed);
        edits.setActiveEditWin(&win);
        // Each window gets the same viewport, so a camera applied in one can be compared with the
        // same camera applied in another.
        win.currentView->viewTransform.viewportWidth = viewWidth;
        win.currentView->viewTransform.viewportHeight = viewHeight;
        return win;
    }
    // The view's own camera: orientation about an axis, width and centre.
    static void placeCamera(TEditView& view, double angle, const TVec3d& axis, double size, const TVec3d& centre)
    {
        TMatrix ori;
        ori.setRotate(true, angle, axis.x, axis.y, axis.z);
        view.setOrientationFrom(ori);
        view.setSize(size);
        // The centre is written straight into the field, so the view is marked dirty by hand.
        view.position = centre;
        view.dirty = true;
    }
    // The first view is the one under test, the second holds the expected camera. The checks do
    // not stop at the first difference, so a failure shows which parts of the camera disagree.
    static void expectSameCamera(const TEditView& view, const TEditView& expected)
    {
        EXPECT_EQ(view.perspective, expected.perspective);
        EXPECT_NEAR(view.size, expected.size, cameraTolerance);
        EXPECT_NEAR(view.position.x, expected.position.x, cameraTolerance);
        EXPECT_NEAR(view.position.y, expected.position.y, cameraTolerance);
        EXPECT_NEAR(view.position.z, expected.position.z, cameraTolerance);
        const TMatrix ori = expected.rotCtrl->getMatrix();
        EXPECT_TRUE(view.rotCtrl->getMatrix().isNear(&ori, false, true, cameraTolerance));
    }
    TScriptEnv* load(const std::string& text)
    {
        // The file name and the line breaks in the text are part of the tests: expected errors
        // read like "views.lua:4: ...", so a line added to a script shifts the numbers after it.
        vornik::test::writeBytes(dir.path() / "views.lua", text);
        TScriptEnv* env = scripts.getOrCreateEnv(TWideString((dir.path() / "views.lua").string(), true));
        // A script that fails to load is reported with the console's text, and the environment is
        // still returned.
        EXPECT_TRUE(env->hasState()) << consoleText();
        return env;
    }
    // What the function printed last, or the error it raised.
    std::string run(TScriptEnv* env, const char* function)
    {
        // Emptied first so that an earlier call's output can't pass for this one's. An empty
        // result therefore means the function printed nothing and reported no error.
        console.clear();
        env->callFunction(function, nullptr);
        return console.empty() ? std::string() : console.back();
    }
    std::string consoleText() const
    {
        std::string text;
        for (const std::string& line : console) text += line + "\n";
        return text;
    }

    TEditManager edits;
    std::unique_ptr<TScopedGlobal<TEditManager>> useEdits;
    // The sessions belong to the edit manager; these pointers are stale once TearDown has closed
    // them.
    TEditManagerSession* sessionA = nullptr;
    TEditManagerSession* sessionB = nullptr;
    // Owns the windows. They are held by pointer so that their addresses stay put when the vector
    // grows, since the manager's list and the references returned by openWin point at them.
    std::vector<std::unique_ptr<TEditWin>> wins;
    vornik::test::TempDir dir;
    vornik::test::TUnhurriedScriptManager scripts;
    // Declared after the script manager, so it is destroyed first and the global no longer points
    // at the manager when that goes.
    TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    std::vector<std::string> console;
};

// The script keeps two view objects from before any window exists and asks them again after each
// change, so their answers must follow the windows at the time of the call, not those at creation.
TEST_F(ScriptViewTest, AViewByNumberFollowsTheWindowsAsTheyOpenAndTheActiveOneChanges)
{
    TScriptEnv* env = load("function keep() active = vnk.view() second = vnk.view(2) end\n"
                           "function show() print(tostring(active:isLinked()) .. ' ' .. active:getIndex() .. ' ' ..\n"
                           "  tostring(second:isLinked()) .. ' ' .. tostring(second) .. ' ' ..\n"
                           "  tostring(active:hasSameLink(second)) .. ' ' .. vnk.view.getCount():getIndex()) end\n"
                           "function relink() print(second:link(1), second:getIndex(), second:link(), second:getIndex(),\n"
                           "  vnk.view(-1):hasSameLink(vnk.view.getCurrent())) end\n");
    ASSERT_EQ(run(env, "keep"), "");
    EXPECT_EQ(run(env, "show"), "false 0 false 2 true 0") << "no window: both unlinked alike";
    TEditWin& first = openWin(sessionA);
    // With one window open, view 0 is linked to it and view 2 still has no window, so their links
    // differ and the count is 1.
    EXPECT_EQ(run(env, "show"), "true 0 false 2 false 1");
    openWin(sessionB);
    EXPECT_EQ(run(env, "show"), "true 0 true 2 true 2") << "the second window is the active one";
    // The first window is active again: both views stay linked, but 0 now means window 1, so the
    // links differ once more.
    edits.setActiveEditWin(&first);
    EXPECT_EQ(run(env, "show"), "true 0 true 2 false 2");
    // The printed values are joined without separators. Relinking changes the object in place:
    // link(1) answers true and the index reads 1, then link() without a number answers true and
    // the index is back to 0.
    EXPECT_EQ(run(env, "relink"), "true1true0true");
}

TEST_F(ScriptViewTest, AScriptReadsAndSetsTheEditPlaneOfTheViewItNames)
{
    TEditWin& first = openWin(sessionA);
    TEditWin& second = openWin(sessionB);
    first.currentView->setEditPlane(epYZ, false);
    second.currentView->setEditPlane(epXZ, false);
    TScriptEnv* env = load("function planes() print(vnk.view(1):getEditPlaneKind() .. ' ' ..\n"
                           "  vnk.view(2):getEditPlaneKind() .. ' ' .. vnk.view():getEditPlaneKind()) end\n"
                           "function front() vnk.view(1):setEditPlaneKind(3) end\n"
                           "function tooHigh() vnk.view():setEditPlaneKind(4) end\n"
                           "function zero() vnk.view():setEditPlaneKind(0) end\n"
                           "function text() vnk.view():setEditPlaneKind('3') end\n"
                           "function extra() vnk.view():getEditPlaneKind(1) end\n"
                           "function missingBad() vnk.view(3):setEditPlaneKind(7) end\n"
                           "function missing() vnk.view(3):setEditPlaneKind(1) end\n"
                           "function missingRead() vnk.view(3):getEditPlaneKind() end\n");
    // The kinds read as 1 for epYZ, 2 for epXZ and 3 for epXY. The last value is the second
    // window's, as that one was opened last and is active.
    EXPECT_EQ(run(env, "planes"), "1 2 2");
    EXPECT_EQ(run(env, "front"), "");
    EXPECT_EQ(first.currentView->editPlane, epXY);
    EXPECT_EQ(second.currentView->editPlane, epXZ);
    EXPECT_EQ(run(env, "planes"), "3 2 2");

    struct Refusal {
        const char* function;
        const char* shown;
    };
    const Refusal refusals[] = {
        {"tooHigh", "views.lua:4: Index out of bound."},
        {"zero", "views.lua:5: Index out of bound."},
        {"text", "views.lua:6: bad argument #1"},
        {"extra", "views.lua:7: Invalid number of parameters."},
        // The value is checked before the link.
        {"missingBad", "views.lua:8: Index out of bound."},
        {"missing", "views.lua:9: Active view link needed."},
        {"missingRead", "views.lua:10: Active view link needed."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.function);
        EXPECT_NE(run(env, refusal.function).find(refusal.shown), std::string::npos) << consoleText();
    }
    // The refused calls must leave both planes as they were, including that of the active second
    // window, which most of them address.
    EXPECT_EQ(first.currentView->editPlane, epXY);
    EXPECT_EQ(second.currentView->editPlane, epXZ);
}

TEST_F(ScriptViewTest, ACameraReadFromAViewAndSetBackGivesTheViewItsCameraAgain)
{
    TEditWin& first = openWin(sessionA);
    TEditWin& second = openWin(sessionB);
    TEditView& view = *first.currentView;
    TScriptEnv* env = load("function keep() saved = vnk.view(1):getCamera()\n"
                           "  print(saved:getMode() .. ' ' .. tostring(saved:isLinked())) end\n"
                           "function restore() print(vnk.view(1):setCamera(saved)) end\n"
                           "function copy() print(vnk.view(2):setCamera(vnk.view(1):getCamera())) end\n");
    struct Case {
        const char* name;
        double angle;
        TVec3d axis;
        double size;
        TVec3d centre;
    };
    const Case cases[] = {
        {"front", 0.0, {0, 1, 0}, 400.0, {0, 0, 0}},
        {"turned and tilted", 35.0, {1, 1, 0}, 1000.0, {10, -20, 5}},
        {"from below", -120.0, {1, 0, 0}, 25.0, {-300, 40, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placeCamera(view, c.angle, c.axis, c.size, c.centre);
        // A separate view, not listed with the manager, is given the same camera and serves as the
        // record of what to expect; no script call reaches it.
        TEditView before(&first, sessionA);
        placeCamera(before, c.angle, c.axis, c.size, c.centre);
        EXPECT_EQ(run(env, "keep"), "0 false") << "a free advanced camera";
        // The view is moved well away before the restore, so a setCamera that did nothing would be
        // noticed. It also shows that the saved camera keeps its values when the view it came from
        // moves.
        placeCamera(view, 70.0, {0, 0, 1}, 123.0, {1, 2, 3});
        EXPECT_EQ(run(env, "restore"), "true");
        expectSameCamera(view, before);

        // The second view starts from yet another camera, for the same reason, and must end up
        // with the first view's.
        placeCamera(*second.currentView, -40.0, {0, 1, 1}, 60.0, {9, 9, 9});
        EXPECT_EQ(run(env, "copy"), "true");
        expectSameCamera(*second.currentView, before);
    }
}

TEST_F(ScriptViewTest, ACameraOfAnotherModeTurnsTheViewAsTheCameraSays)
{
    TEditWin& first = openWin(sessionA);
    TEditWin& second = openWin(sessionB);
    TScriptEnv* env = load("function third() print(vnk.view(1):setCamera(\n"
                           "  vnk.camera(3, vnk.vector(10, -20, 30), 500, 45, 30, 0))) end\n"
                           "function twoPoint() print(vnk.view(1):setCamera(\n"
                           "  vnk.camera(2, vnk.vector(0, -200, -400), vnk.vector(5, 5, 5), 15))) end\n");
    struct Case {
        const char* function;
        std::function<void(TCameraDef&)> build;
    };
    // Each build function must use the same numbers as the script function it is paired with, as
    // the two results are compared.
    const Case cases[] = {
        {"third", [](TCameraDef& def) { def.setThirdPerson(TVec3d(10, -20, 30), 500, 45, 30, 0); }},
        {"twoPoint", [](TCameraDef& def) { def.setTwoPoint(TVec3d(0, -200, -400), TVec3d(5, 5, 5), 15); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Moves the first view off whatever the previous case left, so that a match can only come
        // from this case's call.
        placeCamera(*first.currentView, 70.0, {0, 0, 1}, 123.0, {1, 2, 3});
        TCameraDef def;
        c.build(def);
        // The expected camera is worked out by applying the same definition directly to the second
        // view, without a script.
        ASSERT_TRUE(second.currentView->applyCamera(def));
        EXPECT_EQ(run(env, c.function), "true");
        expectSameCamera(*first.currentView, *second.currentView);
    }
    // A check against a plain number, since the comparison above would miss an error shared by
    // both views. It relies on twoPoint being the last case: its target is (5, 5, 5), so the
    // centre's x is 5.
    EXPECT_NEAR(first.currentView->position.x, 5.0, cameraTolerance) << "the two point camera looks at its point";
}

// Reading a camera from a view that isn't there raises an error, while setting one there answers
// false. Wrong arguments raise an error in both.
TEST_F(ScriptViewTest, ACameraCallThatCannotBeServedFailsOrAnswersFalse)
{
    TEditWin& win = openWin(sessionA);
    placeCamera(*win.currentView, 35.0, {1, 1, 0}, 1000.0, {10, -20, 5});
    TEditView before(&win, sessionA);
    placeCamera(before, 35.0, {1, 1, 0}, 1000.0, {10, -20, 5});
    TScriptEnv* env = load("cam = vnk.camera(3, vnk.vector(0, 0, 0), 100, 0, 0, 0)\n"
                           "function missingGet() vnk.view(2):getCamera() end\n"
                           "function extraGet() vnk.view():getCamera(1) end\n"
                           "function noCamera() vnk.view():setCamera() end\n"
                           "function notCamera() vnk.view():setCamera(vnk.vector(1, 2, 3)) end\n"
                           "function extraSet() vnk.view():setCamera(cam, 1) end\n"
                           "function missingSet() print(vnk.view(2):setCamera(cam)) end\n"
                           "function negativeSet() print(vnk.view(-1):setCamera(cam)) end\n"
                           "function refusedSet() print(vnk.view(1):setCamera(cam)) end\n");
    // With this off, view 1 answers false to a camera of mode 3, a mode the previous test sets
    // with success; refusedSet depends on it.
    sessionA->aniCamsEnabled = false;
    struct Refusal {
        const char* function;
        const char* shown;
    };
    const Refusal refusals[] = {
        {"missingGet", "views.lua:2: Active view link needed."},
        {"extraGet", "views.lua:3: Invalid number of parameters."},
        {"noCamera", "views.lua:4: Invalid number of parameters."},
        {"notCamera", "views.lua:5: bad argument #1"},
        {"extraSet", "views.lua:6: Invalid number of parameters."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.function);
        EXPECT_NE(run(env, refusal.function).find(refusal.shown), std::string::npos) << consoleText();
    }
    // No view, or one that refuses the camera, is an answer.
    for (const char* function : {"missingSet", "negativeSet", "refusedSet"}) {
        EXPECT_EQ(run(env, function), "false") << function;
    }
    // None of the failed calls may have moved the one open view.
    expectSameCamera(*win.currentView, before);
}

}  // namespace script_view
