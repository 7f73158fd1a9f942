// The main frame's background tick: the workers' job results are collected,
// and only when there were any are the windows that wait for them redrawn.
#include <gtest/gtest.h>

#include <memory>

#include "app/gl/gl_win.h"
#include "app/shell/env_manager.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/references_fixture.h"
#include "library/ld_job_result.h"
#include "support/scoped_global.h"

namespace {

class TPlainWin : public TGLWin {
public:
    void releaseGL() override {}
    void render() override {}
};

class BackgroundTickTest : public vornik::test::ReferencesFixture {};

TEST_F(BackgroundTickTest, WindowsWaitingForJobResultsAreRedrawnWhenResultsCame)
{
    TEnvManager env;
    vornik::test::TScopedGlobal<TEnvManager> useEnv(envMan, &env);
    TGLWin* waiting = env.addGLWin(std::make_unique<TPlainWin>());
    TGLWin* other = env.addGLWin(std::make_unique<TPlainWin>());
    waiting->waitsForJobResults = true;
    waiting->redrawPending = false;
    other->redrawPending = false;

    env.onBackgroundTick();
    EXPECT_FALSE(waiting->redrawPending);

    TLDFile* file = openText("loading.ldr", {"0 Loading"});
    manager.postJobResult(file->subFiles[0], jrPrepDone, 1);
    env.onBackgroundTick();
    EXPECT_TRUE(waiting->redrawPending);
    EXPECT_FALSE(other->redrawPending);
    EXPECT_TRUE(manager.jobResults.isEmpty());
}

}  // namespace
