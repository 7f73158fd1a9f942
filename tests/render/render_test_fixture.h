#pragma once
// What the render manager's tests share: a scratch folder with the log in it,
// a render manager installed as renMan, the hub, and an environment manager
// that records what the render manager asks of the window list; for the tests
// that draw, a GL context too.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/env_manager.h"
#include "base/event_hub.h"
#include "render/render_manager.h"
#include "support/byte_files.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace vornik::test {

// Draws each frame as one clear of its colour and counts what it was asked.
class TRecordingEnvManager : public TEnvManager {
public:
    void drawWindows(bool all) override
    {
        drawCalls++;
        if (all) redrawAllCalls++;
        glClearColor(clearColour[0], clearColour[1], clearColour[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    bool makeGLCurrent() override
    {
        makeCurrentCalls++;
        return contextAvailable;
    }
    void refresh(int layer) override { refreshes.push_back(layer); }
    void releaseAllGL() override { windowReleases++; }
    bool runMessage(const TWideString& text, const TWideString&, bool) override
    {
        messages.push_back(text.toUTF8());
        return true;
    }

    float clearColour[3] = {0.0f, 1.0f, 0.0f};
    bool contextAvailable = true;
    int drawCalls = 0;
    int redrawAllCalls = 0;
    int makeCurrentCalls = 0;
    int windowReleases = 0;
    std::vector<int> refreshes;
    std::vector<std::string> messages;
};

class RenderManagerFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string().c_str()))); }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }
    bool logHas(const std::string& text) const { return logText().find(text) != std::string::npos; }

    TempDir dir;
    TScopedLog log;
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    TRecordingEnvManager env;
    TScopedGlobal<TEnvManager> useEnv{envMan, &env};
    TRenderManager render;
    TScopedGlobal<TRenderManager> useRender{renMan, &render};
};

// The same with an offscreen GL context of side x side pixels current and
// GLEW's entry points loaded.
class GLRenderManagerFixture : public RenderManagerFixture {
protected:
    explicit GLRenderManagerFixture(int side = 16) : gl(side, side) {}
    void SetUp() override
    {
        RenderManagerFixture::SetUp();
        ASSERT_TRUE(gl.isValid()) << gl.error();
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
    }

    TGLTestContext gl;
};

}  // namespace vornik::test
