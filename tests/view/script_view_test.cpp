// Scripts reaching the edit windows' views by number: 0 follows the active
// window, a number names a window once it exists, and the edit plane a
// script reads or sets is the one the view edits in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "edit/edit_vocabulary.h"
#include "ldraw/documents/document_fixture.h"
#include "script/script_env.h"
#include "script/script_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "view/edit_view.h"
#include "view/edit_win.h"

namespace script_view {

using vornik::test::TScopedGlobal;

class ScriptViewTest : public vornik::test::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        TLDFile* file = loadText("model.mpd", {"0 FILE a.ldr", "0 A", "0 FILE b.ldr", "0 B"});
        useEdits = std::make_unique<TScopedGlobal<TEditManager>>(editMan, &edits);
        sessionA = edits.newSession(file->subFiles[0], false);
        sessionB = edits.newSession(file->subFiles[1], false);
        scripts.consoleOutput = [this](const TWideString& text) { console.push_back(text.toUTF8()); };
        scripts.consoleClear = [this] { console.clear(); };
    }
    void TearDown() override
    {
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
        edits.curSession = session;
        TEvent changed(68);
        win.onEvent(&changed);
        edits.setActiveEditWin(&win);
        return win;
    }
    TScriptEnv* load(const std::string& text)
    {
        vornik::test::writeBytes(dir.path() / "views.lua", text);
        TScriptEnv* env = scripts.getOrCreateEnv(TWideString((dir.path() / "views.lua").string(), true));
        EXPECT_TRUE(env->hasState()) << consoleText();
        return env;
    }
    // What the function printed last, or the error it raised.
    std::string run(TScriptEnv* env, const char* function)
    {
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
    TEditManagerSession* sessionA = nullptr;
    TEditManagerSession* sessionB = nullptr;
    std::vector<std::unique_ptr<TEditWin>> wins;
    vornik::test::TempDir dir;
    TScriptManager scripts;
    TScopedGlobal<TScriptManager> useScripts{scriptMan, &scripts};
    std::vector<std::string> console;
};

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
    EXPECT_EQ(run(env, "show"), "true 0 false 2 false 1");
    openWin(sessionB);
    EXPECT_EQ(run(env, "show"), "true 0 true 2 true 2") << "the second window is the active one";
    edits.setActiveEditWin(&first);
    EXPECT_EQ(run(env, "show"), "true 0 true 2 false 2");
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
    EXPECT_EQ(first.currentView->editPlane, epXY);
    EXPECT_EQ(second.currentView->editPlane, epXZ);
}

}  // namespace script_view
