// The Collada file as outside readers judge it: the OpenCOLLADA validator and
// xmllint against the COLLADA 1.4.1 schema must both call the written file
// valid. A cut-off copy of the same file shows that each verdict is read, not
// assumed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/collada_writer.h"
#include "export_scene_fixture.h"
#include "support/byte_files.h"
#include "support/collada_schema_check.h"
#include "support/test_data.h"

namespace {

using vornik::test::TColladaCheck;

constexpr double validatedScale = 0.0004;

TEST(ColladaValidator, TheWrittenSceneIsValidAndACutCopyIsNot)
{
    vornik::test::TempDir dir;
    const std::filesystem::path written = dir / "scene.dae";
    ASSERT_TRUE(writeColladaFile(written.string(), vornik::test::twoColourScene(), validatedScale));
    const std::string text = vornik::test::readBytes(written);
    const std::filesystem::path cut = dir / "cut.dae";
    std::ofstream(cut, std::ios::binary) << text.substr(0, text.size() / 2);

    const struct {
        std::filesystem::path file;
        bool valid;
    } cases[] = {{written, true}, {cut, false}};
    for (const TColladaCheck& check : vornik::test::colladaChecks()) {
        if (!check.installed()) {
            if (vornik::test::runningInCI()) FAIL() << check.tool << " is missing under CI";
            GTEST_SKIP() << check.tool << " is not installed";
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(check.tool + " on " + c.file.filename().string());
            const vornik::test::TColladaVerdict verdict = check.judge(c.file);
            EXPECT_EQ(verdict.valid, c.valid) << verdict.output;
        }
    }
}

}  // namespace
