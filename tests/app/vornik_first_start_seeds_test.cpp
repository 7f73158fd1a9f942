// The real program's first start in a fresh home fills the glTF and POV-Ray
// folders from the seeds it ships: the default glTF template set and the
// default POV-Ray configuration land there as shipped, and nothing about
// either folder is logged as an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/byte_files.h"
#include "support/program_run.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;

// Returns the text of the first entry the directory iterator yields, whose order is unspecified,
// so it relies on a fresh home where one run has left one log. Empty when the folder is missing or
// holds nothing.
std::string firstLog(const fs::path& home)
{
    const fs::path logs = home / ".vornik" / "logs";
    if (!fs::is_directory(logs)) return {};
    for (const fs::directory_entry& entry : fs::directory_iterator(logs)) return vornik::test::readBytes(entry.path());
    return {};
}

std::vector<std::string> linesHolding(const std::string& text, const std::string& part)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts: in "a\nb" the second search finds nothing,
        // end becomes 3 and "b" is taken.
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        if (line.find(part) != std::string::npos) out.push_back(line);
        start = end + 1;
    }
    return out;
}

TEST(VornikFirstStartSeeds, FillTheGlTfAndPovRayFoldersWithoutAnError)
{
    vornik::test::TempDir home;
    // The run has to end before its log and folders are read below.
    ASSERT_EQ(vornik::test::runProgram(VORNIK_PROGRAM, home.path(), "--exit-after-first-frame").exitCode, 0);
    const std::string log = firstLog(home.path());
    ASSERT_FALSE(log.empty());
    const fs::path resources = fs::path(VORNIK_SOURCE_DIR) / "resources";
    for (const char* folder : {"glTF", "povray"}) {
        SCOPED_TRACE(folder);
        const fs::path shipped = resources / folder;
        const fs::path seeded = home / ".vornik" / folder;
        int files = 0;
        // Walks the shipped side, so a missing or changed copy fails, while extra files in the
        // home go unnoticed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
            if (!entry.is_regular_file() || entry.path().filename() == "syncOverwriteExcludes.txt") continue;
            // The path below the folder, such as default/mat_plastic.js, so subfolders are
            // compared too.
            const fs::path name = fs::relative(entry.path(), shipped);
            SCOPED_TRACE(name.string());
            ASSERT_TRUE(fs::is_regular_file(seeded / name));
            EXPECT_EQ(vornik::test::readBytes(seeded / name), vornik::test::readBytes(entry.path()));
            ++files;
        }
        // An empty shipped folder would otherwise pass with nothing compared.
        EXPECT_GT(files, 0);
        const std::string section = std::string("| ") + folder + " folder check |";
        // Without a matching line the loop below would check nothing and pass.
        EXPECT_EQ(linesHolding(log, section).empty(), false) << log;
        for (const std::string& line : linesHolding(log, section)) EXPECT_EQ(line.find("| Error"), std::string::npos)
            << line;
        // The spelling "succes" has to match the logged text exactly.
        EXPECT_NE(log.find(section + " done (succes)."), std::string::npos) << log;
    }
    // Named outright, since the loop above can't notice a file gone from the shipped folder
    // itself.
    EXPECT_TRUE(fs::is_regular_file(home / ".vornik" / "glTF" / "default" / "mat_plastic.js"));
    EXPECT_TRUE(fs::is_regular_file(home / ".vornik" / "povray" / "default" / "globalSettings.pov"));
}

}  // namespace
