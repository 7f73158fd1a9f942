#pragma once
// A fixture for the shader tests: an offscreen GL context with GLEW's entry
// points, a log whose text the test reads, a render manager for the attribute
// flags, and an environment whose resources folder is either the build's copy
// of the shipped shader sources or a scratch folder the test fills.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/shell/app_environment.h"
#include "render/render_manager.h"
#include "support/byte_files.h"
#include "support/gl_test_context.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace vornik::test {

inline TWideString folderText(const std::filesystem::path& folder)
{
    return TWideString(folder.string() + "/", true);
}

class ShaderFixture : public ::testing::Test {
protected:
    static constexpr int frameSize = 64;

    void SetUp() override
    {
        ASSERT_TRUE(context.isValid()) << context.error();
        ASSERT_EQ(glewInit(), GLEW_OK);
        ASSERT_TRUE(log.open(folderText(dir.path()) + TWideString("log.txt")));
        environment.resourcesDir = folderText(VORNIK_RESOURCES_DIR);
    }

    // Makes a scratch resources folder the one the loader reads, holding a copy
    // of every shipped shader source.
    void useScratchResources()
    {
        std::filesystem::create_directories(scratch());
        for (const auto& entry : std::filesystem::directory_iterator(VORNIK_RESOURCES_DIR)) {
            std::filesystem::copy_file(entry.path(), scratch() / entry.path().filename());
        }
        environment.resourcesDir = folderText(scratch());
    }

    // Writes a file of the scratch resources folder.
    void writeResource(const std::string& name, const std::string& text)
    {
        std::ofstream out(scratch() / name, std::ios::binary);
        out << text;
    }

    void removeResource(const std::string& name) { std::filesystem::remove(scratch() / name); }

    std::string logText() const { return vornik::test::readBytes(dir.path() / "log.txt"); }

    bool logHas(const std::string& text) const { return logText().find(text) != std::string::npos; }

    std::filesystem::path scratch() const { return dir.path() / "resources"; }

    TGLTestContext context{frameSize, frameSize};
    TempDir dir;
    TScopedLog log;
    TAppEnvironment environment{TWideString(dir.path().string(), true)};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TRenderManager manager;
    TScopedGlobal<TRenderManager> useManager{renMan, &manager};
};

}  // namespace vornik::test
