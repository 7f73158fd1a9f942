#pragma once
// What the texture and text tests share: a log written to a file they read
// back, a render manager with the driver limits the test sets, the system's
// DejaVu Sans, and a pixel-exact projection for drawing into a test context.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/wide_string.h"
#include "render/render_manager.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace vornik::test {

// The font package the project installs; its absence is a set-up fault.
inline const char* const dejaVuSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(log.open(TWideString((dir / "log.txt").string(), true)));
        logger->setLevel(logLevelInfo);
        renderManager.maxTextureSize = 4096;
    }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }
    bool logHas(const std::string& line) const { return logText().find(line) != std::string::npos; }
    // The first log line holding the text (with its level), empty when none does.
    std::string logLine(const std::string& text) const
    {
        const std::string all = logText();
        const size_t at = all.find(text);
        if (at == std::string::npos) return std::string();
        const size_t start = all.rfind('\n', at);
        const size_t end = all.find('\n', at);
        const size_t first = start == std::string::npos ? 0 : start + 1;
        return all.substr(first, end == std::string::npos ? std::string::npos : end - first);
    }
    // How often the text stands in the log.
    int logCount(const std::string& text) const
    {
        const std::string all = logText();
        int count = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) count++;
        return count;
    }

    TempDir dir;
    TScopedLog log;
    TRenderManager renderManager;
    TScopedGlobal<TRenderManager> useRenderManager{renMan, &renderManager};
};

// The entry points of buffers and mipmaps, for a context made current.
inline bool startGlew()
{
    glewExperimental = GL_TRUE;
    const GLenum result = glewInit();
    // GLEW's own probe may leave an error behind.
    while (glGetError() != GL_NO_ERROR) {
    }
    return result == GLEW_OK;
}

// Window coordinates with y down and integer coordinates on pixel centres,
// as the OpenGL-drawn windows use them; black background, textures blended.
inline void setPixelProjection(int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.5, width - 0.5, height - 0.5, -0.5, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

}  // namespace vornik::test
