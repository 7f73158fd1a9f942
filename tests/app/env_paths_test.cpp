// Paths the environment works out: the font search folders, the program
// icon, the single-instance identifier and the template sub folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "app/theme/gui_theme.h"
#include "support/scoped_global.h"
#include "support/test_data.h"
#include "support/wide_text.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TScopedGlobal;

TWideString pathText(const fs::path& path) { return TWideString(path.string(), true); }
// The added slash turns "/tmp/x" into "/tmp/x/", the form in which these tests write folder
// settings and expected folders.
TWideString folderOf(const fs::path& path) { return TWideString(path.string() + "/", true); }

using vornik::test::utf8ItemsOf;

class EnvPathsTest : public ::testing::Test {
protected:
    vornik::test::TempDir dir;
    // Members are built in this order, so dir exists before its path is read here, and the
    // environment outlives the scoped global below that refers to it.
    TAppEnvironment environment{folderOf(dir.path())};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TGuiTheme theme;
    TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
};

TEST_F(EnvPathsTest, FontFoldersKeepOnlyFoldersThatOpen)
{
    const fs::path gui = dir / "gui";
    fs::create_directories(gui / "default");
    fs::create_directories(dir / "fonts");
    // Under gui there is a "default" folder but no "missingTemplate", so the theme's share of the
    // result is gui/default/ alone.
    theme.setTemplateFolders(folderOf(gui), TWideString("missingTemplate"));
    environment.userFontLocations.add(pathText(dir / "absent"));
    environment.userFontLocations.add(pathText(dir / "fonts"));
    TWideStringList folders;
    // The expected result lacks this entry, so the call has to replace what the list held, not
    // append to it.
    folders.add(TWideString("left over"));
    environment.listFontFolders(folders);
    std::vector<std::string> expected{(gui / "default").string() + "/", (dir / "fonts").string() + "/"};
    // This folder depends on the machine, so it is expected, in last place, only where it exists.
    if (fs::is_directory("/usr/share/fonts")) expected.push_back("/usr/share/fonts/");
    EXPECT_EQ(utf8ItemsOf(folders), expected);
}

TEST_F(EnvPathsTest, IconAndSingleInstanceIdentifier)
{
    environment.resourcesDir = folderOf(dir / "res");
    EXPECT_EQ(environment.getIconFile(), folderOf(dir / "res") + TWideString("Vornik.ico"));
    environment.altIconName = TWideString("other.ico");
    EXPECT_EQ(environment.getIconFile(), folderOf(dir / "res") + TWideString("other.ico"));

    environment.ipcIDStr = TWideString("myChannel");
    EXPECT_EQ(environment.getIpcId(), TWideString("myChannel"));
    // With no identifier set, the executable's path stands in, its slashes turned into
    // underscores: /opt/run would give _opt_run.
    environment.ipcIDStr = TWideString();
    const std::string id = environment.getIpcId().toUTF8();
    std::string expected = getExePath().toUTF8();
    std::replace(expected.begin(), expected.end(), '/', '_');
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(id.find('/'), std::string::npos);
    // Every byte of a non-ASCII character would differ; the test binary's path is plain.
    EXPECT_EQ(id, expected);
}

TEST_F(EnvPathsTest, TemplateFoldersAreListedWithTheIndexOfDefault)
{
    const fs::path povray = dir / "povray";
    // Two names differ only in case, so the count of three below needs a case-sensitive file
    // system.
    for (const char* name : {"bright", "default", "Default"}) fs::create_directories(povray / name);
    fs::create_directories(povray / "bright" / "nested");
    // Neither this plain file nor the folder nested in "bright" may be listed; only direct sub
    // folders count.
    std::ofstream(povray / "a file");
    TWideStringList names;
    const int index = TAppEnvironment::listCfgFolders(folderOf(povray), names);
    std::vector<std::string> found = utf8ItemsOf(names);
    ASSERT_EQ(found.size(), 3u);
    ASSERT_GE(index, 0);
    // No listing order is assumed: the index is checked through the name it points to, and the
    // names are sorted before they are compared.
    EXPECT_EQ(found[static_cast<size_t>(index)], "default");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Default", "bright", "default"}));

    fs::remove_all(povray / "default");
    EXPECT_EQ(TAppEnvironment::listCfgFolders(folderOf(povray), names), -1) << "case-sensitive";
    EXPECT_EQ(TAppEnvironment::listCfgFolders(folderOf(dir / "absent"), names), -1);
    // An earlier call filled the list, so a folder that does not exist must also empty it.
    EXPECT_EQ(names.count(), 0);
}

}  // namespace
