// The frame rate commands: the default rate of all animations and the rate of
// the current session's animation, each asked for in an input box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/dialogs/kit/scripted_answers.h"
#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/main_frame.h"
#include "base/event_hub.h"
#include "edit/edit_manager.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"
#include "script/ani_manager.h"
#include "script/animation.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/toolkit_app.h"

namespace {

using vornik::test::TScopedGlobal;

// Runs the two commands by name through the environment, answers their boxes from a scripted queue
// and checks both the stored rate and what the box showed. The fixture puts its own library, hub,
// answers, environment and managers behind the program's global pointers. SetUp then loads a
// one-line model, opens a session on it and makes an animation of that session the current one, so
// both tests start from a session rate of 25.
class AnimationFpsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The input box is asked only with a main frame to stand over.
        ASSERT_TRUE(vornik::test::ensureToolkit()) << "no display";
        frame = new TMainFrame(nullptr);
        const std::filesystem::path path = dir / "walk.ldr";
        std::ofstream(path, std::ios::binary) << "0 Walk\r\n";
        file = std::make_unique<TLDFile>(TWideString(path.string(), true), TWideString(), lkNormal, skModel, false);
        file->load();
        file->finishLoad();
        session = edit.newSession(file->subFiles[0], false);
        session->setWaiting(false, false);
        animation.session = session;
        animation.fps = 25;
        animation.fpsKind = TAnimation::fkScript;
        animations.current = &animation;
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the frame goes while the globals
        // still point to live objects. If SetUp stopped at its first check, the pointer is null
        // and the delete does nothing.
        delete frame;
        manager.threadManager->stop();
    }
    bool run(const char* name)
    {
        TAction* command = env.findAction(TWideString(name));
        // The chain stops at the first failure: an unknown or disabled command is not executed and
        // gives false, just as a failed execute does.
        return command && command->isEnabled() && command->execute(1);
    }
    // Needs at least one dialog to have been asked, since back() on an empty list is undefined.
    const TAskedDialog& lastAsked() const { return script.asked.back(); }

    vornik::test::TempDir dir;
    TLDLibraryManager manager;
    TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    // Made before the edit manager, so that its sessions go first.
    std::unique_ptr<TLDFile> file;
    TScriptedAnswers script;
    TScopedGlobal<TScriptedAnswers> useScript{scriptedAnswers, &script};
    TEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TEditManager edit;
    TScopedGlobal<TEditManager> useEdit{editMan, &edit};
    TAniManager animations;
    TAnimation animation{false};
    TMainFrame* frame = nullptr;
    TEditManagerSession* session = nullptr;
};

TEST_F(AnimationFpsCommandsTest, TheDefaultRateIsAskedForAndKeptWithinItsBounds)
{
    struct Case {
        const char* answer;
        bool done;
        int rate;
    };
    // The rows build on each other, as one manager serves them all: 250 is cut to 100, 0 is raised
    // to 1, and the cancelled box keeps that 1.
    const Case cases[] = {{"input ok 60", true, 60}, {"input ok 250", true, 100}, {"input ok 0", true, 1},
                          {"input cancel", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Taken before the command runs, because the box must open on the old rate. In the second
        // row that is 60, left by the first.
        const std::string shown = std::to_string(animations.defFPS);
        ASSERT_TRUE(script.addText(c.answer));
        EXPECT_EQ(run("edit_animationDefFPS"), c.done);
        EXPECT_EQ(lastAsked().text, "new fps");
        EXPECT_EQ(lastAsked().title, "Input");
        EXPECT_EQ(lastAsked().value, shown);
        EXPECT_EQ(animations.defFPS, c.rate);
    }
    EXPECT_EQ(script.failures, 0);
}

TEST_F(AnimationFpsCommandsTest, TheSessionsAnimationTakesTheUsersRateUnlessItPlays)
{
    ASSERT_TRUE(script.addText("input ok 50"));
    EXPECT_TRUE(run("editSes_setAniFPS"));
    EXPECT_EQ(lastAsked().value, "25");
    EXPECT_EQ(animation.fps, 50);
    EXPECT_EQ(animation.fpsKind, TAnimation::fkUser);

    // While it plays the user hears why nothing changes.
    animation.active = true;
    ASSERT_TRUE(script.addText("message ok"));
    EXPECT_FALSE(run("editSes_setAniFPS"));
    EXPECT_EQ(lastAsked().text, "You can not change the fps setting while the animation is active.");
    EXPECT_EQ(animation.fps, 50);

    // Another session's animation, or none, is not this session's to change.
    animation.active = false;
    // Remembered to show that the two refusals below are silent, unlike the one for a playing
    // animation.
    const size_t asked = script.asked.size();
    animation.session = nullptr;
    EXPECT_FALSE(run("editSes_setAniFPS"));
    animations.current = nullptr;
    EXPECT_FALSE(run("editSes_setAniFPS"));
    EXPECT_EQ(script.asked.size(), asked);
    EXPECT_EQ(script.failures, 0);
}

}  // namespace
