// The environment's folder layout: where its configuration file is found, how
// folder texts expand, what the configuration changes and what makes it fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/shell/app_environment.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/logger.h"
#include "base/program_version.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;

// Sets an environment variable (or unsets it for nullopt) for one scope.
class ScopedEnvVar {
public:
    ScopedEnvVar(const char* name, std::optional<std::string> value) : name(name)
    {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned. A variable that was not set leaves previous without a
        // value.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvVar()
    {
        // Tests whether there was a value, not whether it had any text: a variable that was set
        // but empty becomes empty again and is not removed.
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // A copy would restore the variable a second time, perhaps over a value set in between.
    ScopedEnvVar(const ScopedEnvVar&) = delete;
    ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object. The tests pass string literals.
    const char* name;
    std::optional<std::string> previous;
};

std::string utf8(const TWideString& text) { return text.toUTF8(); }

void writeFile(const fs::path& path, const std::string& text)
{
    // An output stream creates the file but not its folders, so these must exist before it is
    // opened.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(AppEnvironment, ExecutableFolderIsNormalised)
{
    // The folder is the text up to and including the last separator, so "/opt/vornik/vornik" loses
    // its last name while "/opt/vornik/" stays whole. Backslashes count as separators and come out
    // as slashes.
    const struct {
        const char* given;
        const char* appDir;
    } cases[] = {
        {"/opt/vornik/", "/opt/vornik/"},
        {"/opt/vornik/vornik", "/opt/vornik/"},     // a full executable path gives its folder
        {"\\opt\\vornik\\", "/opt/vornik/"},
        {"vornik", ""},                             // no separator: no folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        TAppEnvironment environment{TWideString(c.given)};
        EXPECT_EQ(utf8(environment.appDir), c.appDir);
    }
}

TEST(AppEnvironment, PathMacrosExpand)
{
    // The variables are pinned so that the results do not depend on the machine the test runs on.
    // They are restored in reverse order when the test ends.
    ScopedEnvVar home("HOME", "/home/u");
    ScopedEnvVar set("VORNIK_TEST_DIR", "  /data/v  ");
    ScopedEnvVar empty("VORNIK_TEST_EMPTY", "");
    ScopedEnvVar unset("VORNIK_TEST_UNSET", std::nullopt);
    ScopedEnvVar brace("VORNIK_TEST_BRACE", "{VORNIK_TEST_DIR}");
    // With this folder <appDir> stands for "/opt/vornik/", yet "<appDir>/config" gives
    // "/opt/vornik/config/": the slash is not doubled where the two meet.
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    const struct {
        const char* folder;
        const char* expanded;
        bool valid;
    } cases[] = {
        {"<appDir>/config", "/opt/vornik/config/", true},
        {"  <appDir>/logs/  ", "/opt/vornik/logs/", true},
        {"/var/<appSubDir>/seeds", "/var/vornik/seeds/", true},
        {"<userAppDataDir>/.vornik", "/home/u/.vornik/", true},
        {"<userDocDir>/models", "/home/u/models/", true},
        {"{VORNIK_TEST_DIR}/x", "/data/v/x/", true},            // the value is trimmed
        {"{VORNIK_TEST_UNSET}/logs", "/home/u/logs/", true},    // unset: the home folder
        {"{VORNIK_TEST_EMPTY}/logs", "/home/u/logs/", true},
        // A value shorter than its name still lets the next variable expand;
        // a value holding braces is not expanded again.
        {"{VORNIK_TEST_DIR}{VORNIK_TEST_UNSET}", "/data/v/home/u/", true},
        {"/x/{VORNIK_TEST_BRACE}", "/x/{VORNIK_TEST_DIR}/", true},
        {"/a/{VORNIK_TEST_DIR", "/a/{VORNIK_TEST_DIR/", true},  // no closing brace: left as it is
        {"\\srv\\share", "/srv/share/", true},
        {"C:/Vornik", "C:/Vornik/", false},
        {"/tmp/what?", "/tmp/what?/", false},
        {"/tmp/*", "/tmp/*/", false},
        {"   ", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        TWideString out;
        // The expanded text is delivered even when the folder is refused: "C:/Vornik" returns
        // false but still gives "C:/Vornik/". The blank folder is the one row that gets no closing
        // slash.
        EXPECT_EQ(environment.expandPathMacros(TWideString(c.folder), out), c.valid);
        EXPECT_EQ(utf8(out), c.expanded);
    }
}

TEST(AppEnvironment, FoldersDeriveFromTheInstallationWithoutConfiguration)
{
    ScopedEnvVar home("HOME", "/home/u");
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    // An empty path means there is no configuration. That is a success, and the folders then lie
    // below the installation folder.
    ASSERT_TRUE(environment.loadEnvConfig(TWideString()));
    EXPECT_EQ(utf8(environment.logDir), "/opt/vornik/logs/");
    EXPECT_EQ(utf8(environment.cfgDir), "/opt/vornik/config/");
    EXPECT_EQ(utf8(environment.resourcesDir), "/opt/vornik/resources/");
    EXPECT_EQ(utf8(environment.seedsDir), "/opt/vornik/seeds/");
    EXPECT_EQ(utf8(environment.userFolders[ufColorBin]), "/opt/vornik/colorBin/");
    EXPECT_EQ(utf8(environment.userFolders[ufTemplates]), "/opt/vornik/templates/");
    EXPECT_EQ(environment.defEditMoveStepping.count(), 8);
    EXPECT_EQ(environment.defEditRotateStepping.count(), 6);
    EXPECT_EQ(utf8(environment.defEditRotateStepping[5]), "Technic 3-4-5->asin 0.8,1");
    EXPECT_EQ(environment.websites.count(), 4);
    EXPECT_EQ(environment.disclaimers.count(), 2);
}

TEST(AppEnvironment, ConfigurationRelocatesFoldersAndSetsDefaults)
{
    TempDir dir;
    // The home folder is the temporary one, so <userAppDataDir>, <userDocDir> and the fallback for
    // the unset variable all lead into it.
    ScopedEnvVar home("HOME", dir.path().string());
    ScopedEnvVar unset("VORNIK_TEST_UNSET", std::nullopt);
    const fs::path cfg = dir / "inst" / "vornik.cfg";
    // The text mixes both kinds of group: [..] holds name=value lines and <..> holds plain lines.
    // The doubled backslashes are single ones in the file, and the unknown option must not make
    // the load fail.
    writeFile(cfg,
              "[paths]\n"
              "cfgDir=<userAppDataDir>/.vornik\n"
              "logDir={VORNIK_TEST_UNSET}/logs\n"
              "partBinDir=<userDocDir>/bins\\parts\n"
              "[options]\n"
              "readOnly=true\n"
              "useSingleInstance=false\n"
              "titlePostFix=   nightly   \n"
              "altIconName=other.ico\n"
              "unknownOption=1\n"
              "<websites>\n"
              "https://a.example\nA\nhttps://b.example\n"
              "<disclaimers>\n"
              "one\ntwo\nthree\nfour\n"
              "[defaults]\n"
              "ipcIDStr=OtherIPC\n"
              "defMainLib=C:\\ldraw\\complete.zip\n"
              "defLDrawAAKind=EDGES\n"
              "defLDrawCalcTrans=true\n"
              "defEditPartSnap=true\n"
              "defEditAutoGrid=false\n"
              "defEditHorFOV=60.5\n"
              "defEditSteppingVersion=4\n"
              "<defEditMoveStepping>\n"
              "<defEditRotateStepping>\n"
              "Quarter->90,1\n");
    // The closing slash matters: without it "inst" would be taken for the name of the executable
    // and the installation folder would be its parent.
    TAppEnvironment environment{TWideString((dir / "inst").string() + "/", true)};
    ASSERT_TRUE(environment.loadEnvConfig(TWideString(cfg.string(), true)));
    const std::string home_ = dir.path().string();
    EXPECT_EQ(utf8(environment.cfgDir), home_ + "/.vornik/");
    EXPECT_EQ(utf8(environment.logDir), home_ + "/logs/");
    EXPECT_EQ(utf8(environment.userFolders[ufPartBin]), home_ + "/bins/parts/");
    // No line under [paths] names this folder, so it stays below the installation folder while its
    // neighbours move.
    EXPECT_EQ(utf8(environment.userFolders[ufDonors]), home_ + "/inst/donors/");
    EXPECT_TRUE(environment.readOnly);
    // No line sets this option, so its built-in value must survive the load. The same goes for
    // defLDrawCalcDither further down.
    EXPECT_TRUE(environment.useSeeds);
    EXPECT_FALSE(environment.useSingleInstance);
    EXPECT_EQ(utf8(environment.titlePostFix), "nightly");
    EXPECT_EQ(utf8(environment.altIconName), "other.ico");
    // Three configured lines after the four built-in ones: the last is repeated
    // so that every link has its description.
    ASSERT_EQ(environment.websites.count(), 8);
    // The built-in lines take 0 to 3, the first link and its "A" take 4 and 5, and the second link
    // is at 6 with its repeated text at 7.
    EXPECT_EQ(utf8(environment.websites[6]), "https://b.example");
    EXPECT_EQ(utf8(environment.websites[7]), "https://b.example");
    // Four lines are configured on top of the two built-in ones, but the count ends at five, so at
    // most three are added.
    EXPECT_EQ(environment.disclaimers.count(), 2 + 3);
    EXPECT_EQ(utf8(environment.ipcIDStr), "OtherIPC");
    EXPECT_EQ(utf8(environment.defMainLib), "C:/ldraw/complete.zip");
    // The configuration gives this setting by name, and EDGES is stored as the number 2.
    EXPECT_EQ(environment.defLDrawAAKind, 2);
    EXPECT_TRUE(environment.defLDrawCalcTrans);
    EXPECT_FALSE(environment.defLDrawCalcDither);
    EXPECT_TRUE(environment.defEditPartSnap);
    EXPECT_FALSE(environment.defEditAutoGrid);
    EXPECT_DOUBLE_EQ(environment.defEditHorFOV, 60.5);
    EXPECT_EQ(environment.defEditSteppingVersion, 4);
    EXPECT_EQ(environment.defEditMoveStepping.count(), 8);  // an empty group keeps the built-in rows
    // Stepping rows replace the built-in ones, so six become one. Websites and disclaimers are
    // added to the built-in lines instead.
    ASSERT_EQ(environment.defEditRotateStepping.count(), 1);
    EXPECT_EQ(utf8(environment.defEditRotateStepping[0]), "Quarter->90,1");
    // The configured value had three blanks on either side. They were trimmed, and the single
    // blank seen here comes from joining the two texts.
    EXPECT_EQ(utf8(environment.getTitle(nullptr)), vornik::programTitle() + " nightly");
}

// The configuration that lies beside the built program.
TEST(AppEnvironment, ProgramConfigurationKeepsUserDataInTheHomeFolder)
{
    TempDir home;
    ScopedEnvVar useHome("HOME", home.path().string());
    const TWideString program(VORNIK_PROGRAM, true);
    TAppEnvironment environment{program};
    // The last folder does not exist, so a configuration installed on the machine cannot be picked
    // up in place of the one beside the program.
    const TWideString cfg = findEnvConfig(program, environment.appDir, TWideString("/nonexistent/"));
    ASSERT_EQ(utf8(cfg), utf8(environment.appDir) + "vornik.cfg");
    ASSERT_TRUE(environment.loadEnvConfig(cfg));
    const std::string own = home.path().string() + "/.vornik/";
    EXPECT_EQ(utf8(environment.cfgDir), own);
    EXPECT_EQ(utf8(environment.logDir), own + "logs/");
    // One index runs through both arrays, so userFolderNames must keep the same order as
    // userFolders.
    for (int i = 0; i < ufCount; i++) EXPECT_EQ(utf8(environment.userFolders[i]), own + userFolderNames[i] + "/");
    // Resources and seeds are not moved to the home folder; they stay in the program's own folder.
    EXPECT_EQ(utf8(environment.resourcesDir), utf8(environment.appDir) + "resources/");
    EXPECT_EQ(utf8(environment.seedsDir), utf8(environment.appDir) + "seeds/");
}

TEST(AppEnvironment, InvalidFoldersFailTheLoad)
{
    TempDir dir;
    ScopedEnvVar home("HOME", dir.path().string());
    const fs::path cfg = dir / "vornik.cfg";
    // The drive colon makes the folder invalid, as in the "C:/Vornik" row of the macro test. One
    // bad folder is enough to fail the whole load.
    writeFile(cfg, "[paths]\ntemplatesDir=D:\\templates\n");
    TAppEnvironment configured{TWideString(dir.path().string() + "/", true)};
    EXPECT_FALSE(configured.loadEnvConfig(TWideString(cfg.string(), true)));
    // An installation folder holding ":" fails even without a configuration.
    TAppEnvironment colon{TWideString("/opt/a:b/")};
    EXPECT_FALSE(colon.loadEnvConfig(TWideString()));
    // A configuration that cannot be read is no error.
    TAppEnvironment missing{TWideString("/opt/vornik/")};
    EXPECT_TRUE(missing.loadEnvConfig(TWideString((dir / "none.cfg").string(), true)));
}

TEST(AppEnvironment, ConfigurationFileIsLocatedInOrder)
{
    // Together the rows fix the order: own name beside the program, own name in etc, then
    // Vornik.cfg beside the program and Vornik.cfg in etc. The last row offers only a lower-case
    // file to "Vornik", so it needs a file system that tells upper from lower case.
    const struct {
        const char* name;
        const char* exe;                 // inside the installation folder
        std::vector<const char*> files;  // "inst/..." or "etc/..."
        const char* found;
    } cases[] = {
        {"nothing anywhere", "Vornik", {}, ""},
        {"own name beside", "vornik2", {"inst/vornik2.cfg", "etc/vornik2.cfg", "inst/Vornik.cfg"}, "inst/vornik2.cfg"},
        {"own name in etc", "vornik2", {"etc/vornik2.cfg", "inst/Vornik.cfg"}, "etc/vornik2.cfg"},
        {"another name finds Vornik.cfg beside", "vornik2", {"inst/Vornik.cfg", "etc/Vornik.cfg"}, "inst/Vornik.cfg"},
        {"another name finds Vornik.cfg in etc", "vornik2", {"etc/Vornik.cfg"}, "etc/Vornik.cfg"},
        {"an extension is replaced", "vornik.bin", {"inst/vornik.cfg"}, "inst/vornik.cfg"},
        {"Vornik does not fall back to itself", "Vornik", {"etc/vornik.cfg"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new folder, so that a file made for one row cannot be found by the next.
        TempDir dir;
        for (const char* file : c.files) writeFile(dir / file, "");
        // writeFile makes only the folders its files need, so both are made sure of here, also for
        // the row without files.
        fs::create_directories(dir / "inst");
        fs::create_directories(dir / "etc");
        const TWideString appDir((dir / "inst").string() + "/", true);
        const TWideString found = findEnvConfig(appDir + TWideString(c.exe), appDir,
                                                TWideString((dir / "etc").string() + "/", true));
        // The first character tells whether a file is expected: an empty name means that the
        // search must return an empty path.
        EXPECT_EQ(utf8(found), *c.found ? (dir / c.found).string() : "");
    }
}

TEST(AppEnvironment, TitleNamesTheSessionFile)
{
    TAppEnvironment environment{TWideString("/opt/vornik/")};
    const TWideString car("car.ldr");
    // An empty name is not the same as a null pointer: the empty name stands for a file not yet
    // named and gives "[New file]", while null leaves the program title alone.
    const TWideString unnamed;
    EXPECT_EQ(utf8(environment.getTitle(nullptr)), vornik::programTitle());
    EXPECT_EQ(utf8(environment.getTitle(&car)), "car.ldr - " + vornik::programTitle());
    EXPECT_EQ(utf8(environment.getTitle(&unnamed)), "[New file] - " + vornik::programTitle());
}

// Counts the environment-setting notifications.
class SettingListener : public TEventListener {
public:
    // The comparison adds 1 for an event on channel 4 and 0 for one on another channel.
    void onEvent(TEvent* event) override { posts += event->channel == 4; }
    int posts = 0;
};

TEST(AppEnvironment, SettingChangesAreAnnounced)
{
    TEventHub hub;
    // The hub has to be in the global before the listener subscribes and before the environment
    // announces anything.
    vornik::test::TScopedGlobal<TEventHub> useHub{eventHub, &hub};
    vornik::test::TScopedLog log;
    SettingListener listener;
    hubSubscribe(&listener, 4);
    TAppEnvironment environment{TWideString("/opt/vornik/")};

    // This works as "unchanged" only while a new environment starts at logLevelInfo; with another
    // starting level a notification would be counted here.
    environment.setLogLevel(logLevelInfo);  // unchanged
    EXPECT_EQ(listener.posts, 0);
    environment.setLogLevel(logLevelError);
    EXPECT_EQ(listener.posts, 1);
    // The level must reach the global logger too, not just the environment's own setting.
    EXPECT_EQ(logger->getLevel(), logLevelError);

    // This is the template already in use, so the call returns false and the count stays at 1.
    EXPECT_FALSE(environment.setNextGuiTemplate(TWideString("default")));
    EXPECT_EQ(listener.posts, 1);
    EXPECT_TRUE(environment.setNextGuiTemplate(TWideString("Default")));  // names are case-sensitive
    EXPECT_EQ(listener.posts, 2);
    EXPECT_EQ(environment.guiTemplateName.toUTF8(), "default");  // in use until the next start
}

}  // namespace
