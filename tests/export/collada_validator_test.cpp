// The Collada file as an outside reader judges it: the OpenCOLLADA validator
// must call the written file valid. A cut-off copy of the same file shows that
// the verdict is read, not assumed.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/collada_writer.h"
#include "export_scene_fixture.h"
#include "support/byte_files.h"
#include "support/test_data.h"

namespace {

constexpr const char* validatorPath = "/usr/bin/opencolladavalidator";
constexpr double validatedScale = 0.0004;

struct TValidatorRun {
    int status = -1;
    std::string output;
};

// Runs the validator on the file, its messages and its exit status.
TValidatorRun validate(const std::filesystem::path& file)
{
    TValidatorRun run;
    const std::string command = std::string(validatorPath) + " '" + file.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
    run.status = pclose(pipe);
    return run;
}

std::string validVerdict(const std::filesystem::path& file)
{
    return "\"" + file.string() + "\" is valid against the COLLADA 1.4.1 schema.";
}

TEST(ColladaValidator, TheWrittenSceneIsValidAndACutCopyIsNot)
{
    if (!std::filesystem::exists(validatorPath)) {
        if (vornik::test::runningInCI()) FAIL() << validatorPath << " is missing under CI";
        GTEST_SKIP() << validatorPath << " is not installed";
    }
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const TValidatorRun run = validate(c.file);
        const bool saidValid = run.output.find(validVerdict(c.file)) != std::string::npos;
        EXPECT_EQ(saidValid, c.valid) << run.output;
        EXPECT_EQ(run.status == 0, c.valid) << run.output;
    }
}

}  // namespace
