// The GUI theme: its built-in colours and font roles, how main.gui changes
// them, where the files of a template are found, and how an outside change of
// main.gui is offered for a colour re-read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/resource_manager.h"
#include "app/theme/gui_theme.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "base/event_listener.h"
#include "base/file_change_notice.h"
#include "base/file_utils.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/log_section.h"
#include "edit/edit_manager.h"
#include "edit/edit_vocabulary.h"
#include "render/image.h"
#include "support/byte_files.h"
#include "support/scoped_global.h"
#include "support/scoped_log.h"
#include "support/test_data.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TempDir;
using vornik::test::TScopedGlobal;

// Parent folders are made first, because an output stream creates no folder and would fail here
// without a word. An existing file is replaced. The stream is a temporary that closes at the end
// of its statement, so a read right after the call sees the whole text.
void writeThemeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A string literal would also convert to a path, but the const char* overload is the closer match
// and takes it. A std::string, such as the line kind names further down, converts to a path only
// and so lands in this overload.
TWideString themeText(const fs::path& path) { return TWideString(path.string(), true); }
TWideString themeText(const char* text) { return TWideString(text); }

// Gives an empty vector both for a list that does not exist and for one without faces. A test that
// has to tell the two apart asks findFaceList itself.
std::vector<std::string> faceNamesOf(const TGuiFonts& fonts, const char* name)
{
    std::vector<std::string> faces;
    const TGuiFaceList* list = fonts.findFaceList(themeText(name));
    if (!list) return faces;
    for (const TWideString& face : list->faces) faces.push_back(face.toUTF8());
    return faces;
}

void expectThemeColor(const TVec4f& actual, const TVec4f& expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
    EXPECT_FLOAT_EQ(actual.w, expected.w) << what;
}

// Each test runs on a new fixture object, so its theme starts from the built-in values and its
// folder holds nothing but the log. Tests write a main.gui there, read it into the theme and
// compare with the built-in numbers, which therefore appear as literals in several expectations.
class GuiThemeTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works without the log that
    // logText reads back.
    void SetUp() override { ASSERT_TRUE(log.open(themeText(dir / "log.txt"))); }

    std::string logText() const { return vornik::test::readBytes(dir / "log.txt"); }

    // A main.gui of the text in the template folder, read completely.
    bool readGui(const std::string& text)
    {
        // The path is the same on each call and the theme is the fixture's, so a second call in
        // one test overwrites the file and reads it into a theme the first call has already
        // changed. Passing false asks for fonts as well as colours; true would stop at the
        // colours.
        writeThemeFile(dir / "main.gui", text);
        return theme.fileIO(themeText(dir / "main.gui"), false);
    }

    // Unpacks the seed archive the build made for the "gui" folder into the
    // folder, as a new user's first start does.
    bool unpackShippedSeed(const fs::path& folder)
    {
        TAppEnvironment env{themeText(dir.path())};
        // A new state on each call means that nothing is remembered from an earlier unpacking.
        TSeedState state;
        TLogSection section(logLevelProgress, TLogSection::endSuccess, "%s", "gui folder check");
        return env.syncSeed(section, themeText(VORNIK_GUI_SEED), themeText(folder) + themeText("/"), state);
    }

    // Declared before the log, so it is built first and destroyed last: the log file lies in this
    // folder.
    TempDir dir;
    vornik::test::TScopedLog log;
    TGuiTheme theme;
};

TEST_F(GuiThemeTest, BuiltInColoursAndRoles)
{
    // Every field of the record is a colour; a field added without its entry
    // in the list (or the other way round) changes the count.
    EXPECT_EQ(sizeof(TGuiColors) / sizeof(TVec4f), 216u);
    const TGuiColors& colors = theme.colors;
    // The first and last rows pin both ends of the record, where a shifted list would show. The
    // rows between them cover a colour given in 255ths and colours whose alpha is not 1.
    struct Case {
        const char* name;
        TVec4f actual;
        TVec4f expected;
    } cases[] = {
        {"first", colors.bevel0, {0.6f, 0.6f, 0.6f, 1.0f}},
        {"a fraction of 255", colors.menu_scrollBarBG, {112.0f / 255, 146.0f / 255, 190.0f / 255, 1.0f}},
        {"alpha of its own", colors.sourceWin_itemSel, {0.0f, 1.0f, 1.0f, 0.35f}},
        {"alpha of its own", colors.editor_compassZoomedBG, {0.3f, 0.45f, 0.65f, 0.75f}},
        {"alpha of its own", colors.editor_infoPanelBG, {0.3f, 0.45f, 0.65f, 0.75f}},
        {"last", colors.editor_exportFrame, {1.0f, 0.5f, 0.13f, 1.0f}},
    };
    for (const Case& c : cases) expectThemeColor(c.actual, c.expected, c.name);

    // The order matters beyond this test: the comparison of the shipped template with the built-in
    // theme pairs two of these vectors by index. The size check is fatal because front and back of
    // an empty vector are undefined.
    std::vector<TGuiFontDef*> roles = theme.fonts.roles();
    ASSERT_EQ(roles.size(), 35u);
    EXPECT_STREQ(roles.front()->roleName, "startMenu_cap");
    EXPECT_EQ(roles.front()->size, 32);
    EXPECT_STREQ(roles.back()->roleName, "sourceWin_text");
    EXPECT_EQ(roles.back()->faceListName, themeText("defMono"));
    // Each role points back at the font record it sits in, and it carries no face yet: a new theme
    // knows list names and sizes only.
    for (TGuiFontDef* role : roles) {
        EXPECT_EQ(role->owner, &theme.fonts) << role->roleName;
        EXPECT_EQ(role->face, nullptr) << role->roleName;
    }
    // Vector equality also compares the order of the names, so a list with the same faces in
    // another order fails.
    EXPECT_EQ(faceNamesOf(theme.fonts, "defBase"),
              (std::vector<std::string>{"DejaVuSans", "FreeSans", "verdana", "Helvetica"}));
    EXPECT_EQ(faceNamesOf(theme.fonts, "defMono"),
              (std::vector<std::string>{"DejaVuSansMono", "FreeMono", "menlo", "cour", "Courier"}));
}

TEST_F(GuiThemeTest, ColourWordsChangeOnlyTheirOwnChannel)
{
    // Words are taken by position. For menu_BG the 0.2 goes to red, the unreadable second word
    // uses up green's place and leaves 0.45 there, and 0.4 still reaches blue. The same four
    // numbers are given to bevel0 and sourceWin_itemSel, so the different alphas come from the
    // colours and not from the text.
    ASSERT_TRUE(readGui("[colors]\n"
                        "menu_BG=0.2 zz 0.4\n"
                        "menu_capBG=0.5\n"
                        "menu_border=\n"
                        "bevel0=0.1 0.2 0.3 0.5\n"
                        "sourceWin_itemSel=0.1 0.2 0.3 0.5\n"
                        "editor_BG=2 -1 0.5 trailing words\n"
                        "MENU_hot=0 0 0\n"
                        "[other]\nmenu_hot=0 0 0\n"));
    const TGuiColors& colors = theme.colors;
    // Channels that a line does not set are expected at their built-in values, such as 0.15 and
    // 0.55 for menu_capBG. menu_hot is green by default; had either the upper-case key or the one
    // in the other group been taken, it would be black.
    struct Case {
        const char* what;
        TVec4f actual;
        TVec4f expected;
    } cases[] = {
        {"a bad word keeps its channel", colors.menu_BG, {0.2f, 0.45f, 0.4f, 1.0f}},
        {"missing words keep theirs", colors.menu_capBG, {0.5f, 0.15f, 0.55f, 1.0f}},
        {"an empty value changes nothing", colors.menu_border, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"a fourth number is no alpha here", colors.bevel0, {0.1f, 0.2f, 0.3f, 1.0f}},
        {"an alpha colour reads it", colors.sourceWin_itemSel, {0.1f, 0.2f, 0.3f, 0.5f}},
        {"values are not clamped", colors.editor_BG, {2.0f, -1.0f, 0.5f, 1.0f}},
        {"keys match exactly, other groups are ignored", colors.menu_hot, {0.1f, 0.9f, 0.1f, 1.0f}},
    };
    for (const Case& c : cases) expectThemeColor(c.actual, c.expected, c.what);
}

TEST_F(GuiThemeTest, RoleValues)
{
    // The part after the last comma is the size, the rest names the faces. A size that is too
    // small, unreadable or left out ends as 4, not as the role's former size, which is 16 for
    // menu_itemS1. Several faces in one value make a new list named after them: each comma becomes
    // an underscore and outer blanks go, but the blank after an inner comma stays in the name.
    struct Case {
        const char* value;
        const char* faceList;
        int size;
    } cases[] = {
        {"defMono,22", "defMono", 22},
        {" defMono , 22 ", "defMono", 22},
        {"defMono,2", "defMono", 4},
        {"defMono,big", "defMono", 4},
        {"defBase", "defBase", 4},
        {"", "", 4},
        {"DejaVuSans, FreeSans ,16", "DejaVuSans_ FreeSans", 16},
    };
    for (const Case& c : cases) {
        // A theme of its own for each value, so no row sees the face list or size that an earlier
        // one left.
        TGuiTheme fresh;
        writeThemeFile(dir / "main.gui", std::string("[fonts]\nmenu_itemS1=") + c.value + "\n");
        ASSERT_TRUE(fresh.fileIO(themeText(dir / "main.gui"), false)) << c.value;
        EXPECT_EQ(fresh.fonts.menu_itemS1.faceListName.toUTF8(), c.faceList) << c.value;
        EXPECT_EQ(fresh.fonts.menu_itemS1.size, c.size) << c.value;
        EXPECT_EQ(fresh.fonts.menu_itemS2.size, 12) << "other roles keep theirs: " << c.value;
    }
    // The same two faces written with and without blanks give two lists, since the blank is part
    // of the derived name. The faces inside are trimmed, so both lists hold equal names.
    TGuiTheme named;
    writeThemeFile(dir / "main.gui",
                   "[fonts]\nmenu_itemS1=DejaVuSans, FreeSans ,16\nmenu_capS1=DejaVuSans,FreeSans,18\n");
    ASSERT_TRUE(named.fileIO(themeText(dir / "main.gui"), false));
    EXPECT_EQ(faceNamesOf(named.fonts, "DejaVuSans_ FreeSans"), (std::vector<std::string>{"DejaVuSans", "FreeSans"}));
    EXPECT_EQ(named.fonts.menu_capS1.faceListName, themeText("DejaVuSans_FreeSans"));
    EXPECT_EQ(faceNamesOf(named.fonts, "DejaVuSans_FreeSans"), (std::vector<std::string>{"DejaVuSans", "FreeSans"}));
}

TEST_F(GuiThemeTest, FaceListsAreReplacedOnlyByAGroupWithKeys)
{
    // The group header alone is no request to replace anything: both built-in lists survive, while
    // the fonts group after it is still applied.
    ASSERT_TRUE(readGui("[fontNames]\n[fonts]\nsourceWin_text=defMono,13\n"));
    EXPECT_EQ(faceNamesOf(theme.fonts, "defBase").size(), 4u) << "an empty group keeps the lists";
    EXPECT_EQ(theme.fonts.sourceWin_text.size, 13);

    // One key is enough to drop the built-in lists as a whole. A repeated key adds to its list,
    // and the empty pieces around "Extra" are skipped, so myFont ends with two faces. A key
    // without a value still makes a list, one with no faces.
    ASSERT_TRUE(readGui("[fontNames]\nmyFont=Liberation Sans\nmyFont=,Extra,\nempty=\n"
                        "[fonts]\nmenu_itemS1=myFont,14\n"));
    EXPECT_EQ(theme.fonts.findFaceList(themeText("defBase")), nullptr);
    EXPECT_EQ(theme.fonts.findFaceList(themeText("defMono")), nullptr);
    EXPECT_EQ(faceNamesOf(theme.fonts, "myFont"), (std::vector<std::string>{"Liberation Sans", "Extra"}));
    // Asked directly, because faceNamesOf would give the same empty answer for a list that is not
    // there. The check is fatal as the next line dereferences the pointer.
    ASSERT_NE(theme.fonts.findFaceList(themeText("empty")), nullptr);
    EXPECT_TRUE(theme.fonts.findFaceList(themeText("empty"))->faces.empty());
    EXPECT_EQ(theme.fonts.menu_itemS1.faceListName, themeText("myFont"));
    EXPECT_EQ(theme.fonts.menu_itemS1.size, 14);
    // The role goes on naming defBase although that list was dropped above, so code that looks up
    // a role's list has to expect null.
    EXPECT_EQ(theme.fonts.menu_capS1.faceListName, themeText("defBase")) << "roles not in the file keep their list";
}

TEST_F(GuiThemeTest, AColourReReadLeavesFontsAlone)
{
    ASSERT_TRUE(readGui("[colors]\nmenu_BG=0 0 0\n"));
    // The second file changes fonts too. Read completely, its fontNames group would drop defBase
    // and add other, and menu_itemS1 would become 30; the true passed below is what keeps these
    // from happening.
    writeThemeFile(dir / "main.gui",
              "[colors]\nmenu_BG=1 0 0\n[fontNames]\nother=X\n[fonts]\nmenu_itemS1=other,30\n");
    ASSERT_TRUE(theme.fileIO(themeText(dir / "main.gui"), true));
    expectThemeColor(theme.colors.menu_BG, {1.0f, 0.0f, 0.0f, 1.0f}, "re-read colour");
    EXPECT_NE(theme.fonts.findFaceList(themeText("defBase")), nullptr);
    EXPECT_EQ(theme.fonts.findFaceList(themeText("other")), nullptr);
    // 16 is the built-in size of this role, as the first file named no fonts.
    EXPECT_EQ(theme.fonts.menu_itemS1.size, 16);
}

TEST_F(GuiThemeTest, AnUnreadableFileChangesNothing)
{
    const TFileStamp stamp = theme.fileStamp;
    // Three ways to have nothing to read: a path without a file, an empty path and a path that is
    // a folder.
    for (const TWideString& path : {themeText(dir / "missing.gui"), TWideString(), themeText(dir.path())}) {
        EXPECT_FALSE(theme.fileIO(path, false)) << path.toUTF8();
    }
    // The stamp tells which version of the file the theme holds, and change notices are judged by
    // it. A failed read that altered it would spoil that comparison.
    EXPECT_EQ(theme.fileStamp, stamp);
    expectThemeColor(theme.colors.menu_BG, {0.3f, 0.45f, 0.65f, 1.0f}, "default kept");
    // One match anywhere in the log is enough, so this does not tell which of the three paths
    // reported.
    EXPECT_NE(logText().find("Could not open or read from file."), std::string::npos);
}

TEST_F(GuiThemeTest, TemplateFilesComeFromTheTemplateThenFromDefault)
{
    // outside.png lies beside the two template folders and really exists. An empty answer for the
    // climbing names below therefore comes from refusing them and not from a file that is absent.
    const fs::path gui = dir / "gui";
    writeThemeFile(gui / "blue" / "menu_home.png", "");
    writeThemeFile(gui / "default" / "menu_up.png", "");
    writeThemeFile(gui / "default" / "partBinItems" / "default.png", "");
    writeThemeFile(gui / "blue" / "partBinItems" / "line.png", "");
    writeThemeFile(gui / "outside.png", "");
    // The first argument ends in a slash, and so do both folders made from it; file names are
    // simply appended to them.
    theme.setTemplateFolders(themeText(gui) + themeText("/"), themeText("blue"));
    EXPECT_EQ(theme.templateDir, themeText(gui / "blue") + themeText("/"));
    EXPECT_EQ(theme.fallbackDir, themeText(gui / "default") + themeText("/"));
    // The paths are looked up while this table is being built, so the files must have been written
    // and the folders set before it. From the blue folder, both "../outside.png" and
    // "menuBar/../../outside.png" would lead to the existing file. An item kind with a folder in
    // it gives the default picture instead of an empty path, just like an unknown kind.
    struct Case {
        const char* what;
        TWideString actual;
        TWideString expected;
    } cases[] = {
        {"the template's own", theme.getMenuHomeFile(), themeText(gui / "blue" / "menu_home.png")},
        {"from default", theme.getMenuUpFile(), themeText(gui / "default" / "menu_up.png")},
        {"missing in both: unchecked default path", theme.getDocInfoFile(),
         themeText(gui / "default" / "editor_docInfo.png")},
        {"item kind of its own", theme.getPartBinItemImageFile(themeText("line")),
         themeText(gui / "blue" / "partBinItems" / "line.png")},
        {"item kind without image", theme.getPartBinItemImageFile(themeText("triangle")),
         themeText(gui / "default" / "partBinItems" / "default.png")},
        {"cube face", theme.getCompassCubeFile(5), themeText(gui / "default" / "editor_compass_cubeBack.png")},
        {"cube face out of range", theme.getCompassCubeFile(6), TWideString()},
        {"animation icon", theme.getAniIconFile(themeText("play")), themeText(gui / "default" / "ani_play.png")},
        {"menu bar icon", theme.getMissingMenuBarIconFile(), themeText(gui / "default" / "menuBar" / "Missing.png")},
        // Names that may come from settings files stay inside the template folders.
        {"climbing out", theme.findFile(themeText("../outside.png")), TWideString()},
        {"climbing out further in", theme.findFile(themeText("menuBar/../../outside.png")), TWideString()},
        {"absolute", theme.findFile(themeText(gui / "outside.png")), TWideString()},
        {"action name with a folder", theme.getMenuBarIconFile(themeText("../../outside")), TWideString()},
        {"item kind with a folder", theme.getPartBinItemImageFile(themeText("../line")),
         themeText(gui / "default" / "partBinItems" / "default.png")},
    };
    // Compared as UTF-8 text, so a failure prints both paths readably.
    for (const Case& c : cases) EXPECT_EQ(c.actual.toUTF8(), c.expected.toUTF8()) << c.what;

    TWideStringList folders;
    // The template's own folder comes first and the fallback second, the same order in which files
    // are searched.
    theme.addTemplateFolders(folders);
    ASSERT_EQ(folders.count(), 2);
    EXPECT_EQ(folders[1], theme.fallbackDir);

    // With "default" as the template there is no second folder. A file that is absent then gives
    // an empty path, where the blue template got the unchecked path in the default folder.
    theme.setTemplateFolders(themeText(gui) + themeText("/"), themeText("default"));
    EXPECT_TRUE(theme.fallbackDir.isEmpty());
    EXPECT_TRUE(theme.getDocInfoFile().isEmpty()) << "the default template has no fallback";
    EXPECT_EQ(theme.getMenuUpFile(), themeText(gui / "default" / "menu_up.png"));
}

TEST_F(GuiThemeTest, LoadTemplateFallsBackToTheDefaultTemplateFile)
{
    TAppEnvironment environment(themeText(dir.path()) + themeText("/"));
    // loadTemplate takes no arguments. The folder and the template name it works with are the two
    // fields set on this environment, so it has to be in appEnv before the call.
    TScopedGlobal<TAppEnvironment> useEnvironment(appEnv, &environment);
    environment.userFolders[ufGui] = themeText(dir / "gui") + themeText("/");
    environment.guiTemplateName = themeText("blue");
    // The blue folder has no main.gui yet, so this one is what loadTemplate ends up reading.
    writeThemeFile(dir / "gui" / "default" / "main.gui",
                   "[colors]\nmenu_BG=0 0 1\n[fonts]\nsourceWin_text=defMono,20\n");
    theme.loadTemplate();
    expectThemeColor(theme.colors.menu_BG, {0.0f, 0.0f, 1.0f, 1.0f}, "colour of the default template");
    EXPECT_EQ(theme.fonts.sourceWin_text.size, 20);

    writeThemeFile(dir / "gui" / "blue" / "main.gui", "[colors]\nmenu_BG=1 0 0\n");
    // The place of main.gui is looked up again on each reload and not remembered from the first
    // load; otherwise the blue file just written would be passed over.
    EXPECT_TRUE(theme.reloadColors());
    expectThemeColor(theme.colors.menu_BG, {1.0f, 0.0f, 0.0f, 1.0f}, "the template's own file wins");
}

// The folders handed to the file monitor.
class TThemeWatchRecorder : public TEnvManager {
public:
    void watchPath(const TWideString& path, bool add, bool warnWhenMissing) override
    {
        // Only additions that ask for a warning are recorded, so finding a folder in the list
        // proves both flags. The base class is not called, and no folder is really watched.
        if (add && warnWhenMissing) watched.push_back(path.toUTF8());
    }
    std::vector<std::string> watched;
};

// Counts the theme applied notifications.
class TAppliedCounter : public TEventListener {
public:
    // Subscribes while it is being built, so the test puts its hub into eventHub before making
    // one.
    TAppliedCounter() { hubSubscribe(this, hubChannelThemeApplied); }
    void onEvent(TEvent* /*event*/) override { count++; }
    int count = 0;
};

TEST_F(GuiThemeTest, AnOutsideChangeIsOfferedOnceForAColourReRead)
{
    // The fixture's theme was built before this hub was in place, which is why the test makes a
    // theme of its own further down. The hub is declared first and so outlives the listeners that
    // use it.
    TEventHub hub;
    TScopedGlobal<TEventHub> useHub(eventHub, &hub);
    TAppliedCounter applied;
    const fs::path gui = dir / "gui";
    writeThemeFile(gui / "default" / "main.gui", "[colors]\nmenu_BG=0 0 0\n");
    TGuiTheme listening;
    listening.setTemplateFolders(themeText(gui) + themeText("/"), themeText("default"));
    const TWideString path = listening.findFile(themeText("main.gui"));
    const fs::path file = gui / "default" / "main.gui";
    // The file is written again within the second of its read.
    constexpr int64_t writtenAt = 1700000000;
    // In nanoseconds. The two versions of the file lie half a second apart within one second, so a
    // stamp kept in whole seconds would take them for the same version.
    constexpr long halfSecond = 500000000;
    ASSERT_TRUE(vornik::test::setWriteTime(file, writtenAt, 0));
    // Read only after the write time is set, because the read is what takes the stamp that the
    // later notices are compared with.
    ASSERT_TRUE(listening.fileIO(path, false));
    TThemeWatchRecorder monitor;
    {
        // The recorder stands in for the file monitor during this one post: the theme asks for its
        // folder when the start-up is done, not when it is built or read. Events are handled
        // inside post, so the list can be checked right after.
        TScopedGlobal<TEnvManager> useMonitor(envMan, &monitor);
        TEvent startupDone(hubChannelStartupDone);
        hub.post(&startupDone);
    }
    // One folder, as the default template has no fallback to watch as well.
    EXPECT_EQ(monitor.watched, (std::vector<std::string>{(gui / "default").string() + "/"}));

    // The file is untouched since its read, so its stamp equals the one the theme took and no
    // handler is added.
    TFileChangeNotice sameVersion(path, 0);
    hub.post(&sameVersion);
    EXPECT_EQ(sameVersion.handlers.count, 0) << "the version already read offers nothing";

    writeThemeFile(file, "[colors]\nmenu_BG=0 1 0\n");
    // Writing gives the file the current time, so the time is set again to stay within the same
    // second as the first version.
    ASSERT_TRUE(vornik::test::setWriteTime(file, writtenAt, halfSecond));
    // A file in the watched folder that is not the template file brings no offer, even though
    // main.gui itself has changed by now.
    TFileChangeNotice otherFile(themeText(gui / "default" / "other.gui"), 0);
    hub.post(&otherFile);
    EXPECT_EQ(otherFile.handlers.count, 0);

    TFileChangeNotice changed(path, 0);
    hub.post(&changed);
    // Fatal, because the handler is fetched by index below.
    ASSERT_EQ(changed.handlers.count, 1);
    EXPECT_TRUE(changed.askUser);
    EXPECT_TRUE(changed.handled) << "no later listener claims it";
    // The handler works on the theme in guiTheme, so this one must be there before process runs.
    // The offer above was made without it.
    TScopedGlobal<TGuiTheme> useTheme(guiTheme, &listening);
    changed.handlers[0]->process();
    expectThemeColor(listening.colors.menu_BG, {0.0f, 1.0f, 0.0f, 1.0f}, "colours re-read");
    // The counter has been listening since before the first read, so a count of one also shows
    // that this complete read announced nothing.
    EXPECT_EQ(applied.count, 1);

    TFileChangeNotice again(path, 0);
    hub.post(&again);
    EXPECT_EQ(again.handlers.count, 0) << "the re-read took the new stamp";
}

// The images the program ships reach a new user's "gui" folder through its
// seed archive; from there the theme must find, and the resource manager
// decode, every picture the windows ask for, at the size they draw it.
TEST_F(GuiThemeTest, TheShippedSeedHoldsEveryPictureTheWindowsAskFor)
{
    const fs::path gui = dir / "gui";
    fs::create_directories(gui);
    ASSERT_TRUE(unpackShippedSeed(gui));
    // The seed is unpacked with the template as a folder inside it, so "default" is found below
    // gui. It has no fallback, and a picture that is absent therefore gives an empty path.
    theme.setTemplateFolders(themeText(gui) + themeText("/"), themeText("default"));
    struct Case {
        std::string what;
        TWideString path;
        int width;
        int height;
    };
    // The sizes are the ones the pictures must decode to. Menu and bin buttons are 24 by 24, tree
    // nodes 16 by 16, the compass and pin pictures 32 by 32 and part bin items 64 by 64.
    std::vector<Case> cases = {
        {"menu home", theme.getMenuHomeFile(), 24, 24},
        {"menu up", theme.getMenuUpFile(), 24, 24},
        {"menu pin down", theme.getMenuPinDownFile(), 24, 24},
        {"menu pin up", theme.getMenuPinUpFile(), 24, 24},
        {"menu close", theme.getMenuCloseFile(), 24, 24},
        {"colour wheel up", theme.getColorBinWheelUpFile(), 24, 24},
        {"colour wheel previous", theme.getColorBinWheelPrevFile(), 24, 24},
        {"colour wheel next", theme.getColorBinWheelNextFile(), 24, 24},
        {"expanded node", theme.getSrcWinExpandedNodeFile(), 16, 16},
        {"collapsed node", theme.getSrcWinCollapsedNodeFile(), 16, 16},
        {"part bin up", theme.getPartBinUpFile(), 24, 24},
        {"part bin edit", theme.getPartBinEditFile(), 24, 24},
        {"part bin group", theme.getPartBinGrpFile(), 24, 24},
        {"part bin filter", theme.getPartBinDisplayFilterFile(), 24, 24},
        {"part bin filter clear", theme.getPartBinDisplayFilterClearFile(), 24, 24},
        {"compass move vertical", theme.getCompassMoveVFile(), 32, 32},
        {"compass move horizontal", theme.getCompassMoveHFile(), 32, 32},
        {"compass move both", theme.getCompassMoveVHFile(), 32, 32},
        {"document information", theme.getDocInfoFile(), 32, 32},
        {"pin rotate", theme.getEditPinRotateFile(), 32, 32},
        {"pin move", theme.getEditPinMoveFile(), 32, 32},
        {"pin centre move", theme.getEditPinCenMoveFile(), 32, 32},
        {"menu bar placeholder", theme.getMissingMenuBarIconFile(), 24, 24},
        {"part bin item", theme.getPartBinItemImageFile(themeText("subFile")), 64, 64},
    };
    // The playback buttons are wider than high, 40 by 32; the interval and loop buttons after them
    // are 24 by 24.
    for (const char* name : {"first", "fastRev", "playRev", "slowRev", "pause", "stop", "slow", "play", "fast", "last"}) {
        cases.push_back({std::string("animation ") + name, theme.getAniIconFile(themeText(name)), 40, 32});
    }
    for (const char* name : {"intA", "intClr", "intB", "loop"}) {
        cases.push_back({std::string("animation ") + name, theme.getAniIconFile(themeText(name)), 24, 24});
    }
    // The buttons the menu bar shows until the user chooses others.
    for (const char* name :
         {"file_open", "file_save", "file_saveAll", "editSes_editUndo", "editSes_editRedo", "editSes_editCopy",
          "editSes_editCut", "editSes_editPaste", "edit_copyPasteCfgDlg", "editSes_stepFirst", "editSes_stepPrev",
          "editSes_stepNext", "editSes_stepLast", "editSes_stepGoto", "editSes_stepAppend", "editSes_sesMain",
          "editSes_newSubModel", "editSes_grpNewFromSel", "editSes_grpUseSelCen", "editSes_grpEndIntoSel",
          "editSes_hideSel", "editSes_hideUndo", "editSes_hideUndoAll", "editSes_selResetCustSelCen",
          "editSes_selMoveDlg", "editSes_selRotateDlg", "editSes_selCenDlg", "edit_gridCfgDlg", "colBin_favAdd",
          "partBin_favAdd"}) {
        cases.push_back({std::string("menu bar ") + name, theme.getMenuBarIconFile(themeText(name)), 24, 24});
    }
    // Every line kind a tools group can offer has a picture of its own, not the default one.
    for (int kind = prototypeKindFirst; kind < prototypeKindCount; kind++) {
        const std::string name = lineItemKindCodeNames[kind];
        const TWideString path = theme.getPartBinItemImageFile(themeText(name));
        // A kind without its own picture gets default.png, which would decode just as well, so the
        // end of the path has to be compared too.
        EXPECT_TRUE(path.toUTF8().ends_with("/partBinItems/" + name + ".png")) << path.toUTF8();
        cases.push_back({"tool " + name, path, 64, 64});
    }
    TResourceManager resources;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.path.isEmpty());
        // The caller owns the loaded image, and the pointer frees it at the end of each round. A
        // null image ends the test; the trace names the picture that caused it.
        std::unique_ptr<TImage> image(resources.loadImage(c.path));
        ASSERT_NE(image, nullptr) << c.path.toUTF8();
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        // Drawn over the windows' own backgrounds: the corners stay clear.
        EXPECT_TRUE(image->alpha);
    }
}

// The shipped pictures are what the drawing script makes: a picture changed
// by hand, or a script change whose pictures were not made again, shows here.
TEST_F(GuiThemeTest, TheShippedPicturesAreTheScriptsOwn)
{
    const fs::path shipped = dir / "shipped";
    const fs::path drawn = dir / "drawn";
    fs::create_directories(shipped);
    ASSERT_TRUE(unpackShippedSeed(shipped));
    // The script draws into a "default" folder below drawn because the seed unpacks to the same
    // layout. A path relative to drawn, such as default/menu_up.png, then names the same picture
    // below shipped.
    const std::string command = "python3 '" + std::string(VORNIK_SOURCE_DIR) + "/scripts/make_gui_images.py' '" +
                                (drawn / "default").string() + "' > /dev/null";
    // The test needs python3 on the machine; without it, or when the script fails, the status is
    // not 0 and the comparison is not begun. The script's normal output is dropped, its error
    // output stays visible.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    TResourceManager resources;
    int compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(drawn)) {
        if (!entry.is_regular_file()) continue;
        const fs::path name = fs::relative(entry.path(), drawn);
        SCOPED_TRACE(name.string());
        // Both files are decoded and their pixels compared, not the bytes on disk, so a difference
        // in PNG compression alone is no failure.
        std::unique_ptr<TImage> made(resources.loadImage(themeText(entry.path())));
        std::unique_ptr<TImage> kept(resources.loadImage(themeText(shipped / name)));
        ASSERT_NE(made, nullptr);
        ASSERT_NE(kept, nullptr) << "not shipped";
        // Must hold before the memcmp below, which would otherwise read past the end of the
        // smaller buffer.
        ASSERT_EQ(made->pixels.size, kept->pixels.size);
        EXPECT_EQ(std::memcmp(made->pixels.data, kept->pixels.data, size_t(made->pixels.size)), 0);
        compared++;
    }
    // Nothing shipped that the script no longer draws.
    int shippedCount = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        // Adds one for each regular file ending in .png. Other files of the seed, such as
        // main.gui, are not drawn by the script and must not count.
        shippedCount += entry.is_regular_file() && entry.path().extension() == ".png";
    }
    // Each drawn file has found its shipped partner above, so equal numbers leave no shipped
    // picture without a drawing.
    EXPECT_EQ(shippedCount, compared);
}

// The shipped template file writes out the built-in theme, every colour,
// face list and font role of it, so a new user's main.gui changes nothing
// until it is edited.
TEST_F(GuiThemeTest, TheShippedTemplateFileHoldsTheBuiltInTheme)
{
    const fs::path gui = dir / "gui";
    ASSERT_TRUE(unpackShippedSeed(gui));
    const TWideString path = themeText(gui / "default" / "main.gui");
    // The file is first looked at as plain keys. A key left out would not show in the comparison
    // below, since the theme read from the file would simply keep its built-in value there.
    TIniFile file;
    ASSERT_TRUE(file.loadFromFile(path));
    EXPECT_EQ(file.getKeyGroup(themeText("colors"))->keys.count(), int(sizeof(TGuiColors) / sizeof(TVec4f)));
    EXPECT_EQ(file.getKeyGroup(themeText("fontNames"))->keys.count(), int(theme.fonts.faceLists.size()));
    EXPECT_EQ(file.getKeyGroup(themeText("fonts"))->keys.count(), int(theme.fonts.roles().size()));

    TGuiTheme read;
    ASSERT_TRUE(read.fileIO(path, false));
// Including the list with this macro defined turns each of its entries into one comparison of the
// read colour with the built-in one. The numbers in the entries are not used here, and the
// colour's name becomes the failure label.
#define VORNIK_GUI_COLOR(name, r, g, b, a, readsAlpha) expectThemeColor(read.colors.name, theme.colors.name, #name);
#include "app/theme/gui_color_list.h"
#undef VORNIK_GUI_COLOR
    // With equal counts, finding each built-in list again by its name also rules out extra lists
    // in the file.
    ASSERT_EQ(read.fonts.faceLists.size(), theme.fonts.faceLists.size());
    for (const TGuiFaceList& list : theme.fonts.faceLists) {
        const std::string name = list.name.toUTF8();
        EXPECT_EQ(faceNamesOf(read.fonts, name.c_str()), faceNamesOf(theme.fonts, name.c_str())) << name;
    }
    // Both vectors come from the same function and have the same order, so equal indexes mean the
    // same role.
    const std::vector<TGuiFontDef*> builtIn = theme.fonts.roles();
    const std::vector<TGuiFontDef*> roles = read.fonts.roles();
    for (size_t i = 0; i < roles.size(); i++) {
        EXPECT_EQ(roles[i]->faceListName, builtIn[i]->faceListName) << roles[i]->roleName;
        EXPECT_EQ(roles[i]->size, builtIn[i]->size) << roles[i]->roleName;
    }
}

}  // namespace
