// The font manager: the search order of font folders, the file search by face
// name (".ttf" before ".ttc", sub-folders depth first, misses remembered, link
// loops not followed), faces shared between roles, the next face name tried
// when one fails, and the dummy face as the last fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/shell/app_environment.h"
#include "app/theme/gui_theme.h"
#include "render/font_face.h"
#include "render/font_manager.h"
#include "text_test_support.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::TScopedGlobal;

// Writes the file and the folders above it. The default content is no font, which is enough where
// the search goes by file name and needed where a file must fail to load.
void touch(const fs::path& path, const std::string& content = "not a font")
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

// The manager keeps its folders with a trailing slash, and the tests compare the text exactly.
TWideString folderText(const fs::path& path) { return TWideString(path.string() + "/", true); }

// Puts a theme with two empty template folders and an environment into the globals for the manager
// under test. init() is left to the tests, since it builds the search order from folders and font
// locations that must be in place by then. Members are destroyed in reverse order, so the manager
// goes while the theme and the environment still exist.
class FontManagerTest : public vornik::test::TextTestBase {
protected:
    void SetUp() override
    {
        TextTestBase::SetUp();
        theme.templateDir = folderText(dir / "gui" / "current");
        theme.fallbackDir = folderText(dir / "gui" / "default");
        fs::create_directories(dir / "gui" / "current");
        fs::create_directories(dir / "gui" / "default");
    }

    // A role of the theme's fonts, naming a face list of them.
    void setRole(TGuiFontDef& role, const char* name, const char* faceList, int size)
    {
        role.set(&theme.fonts, name, TWideString(faceList), size);
    }

    TGuiTheme theme;
    TScopedGlobal<TGuiTheme> useTheme{guiTheme, &theme};
    TAppEnvironment environment{TWideString("/")};
    TScopedGlobal<TAppEnvironment> useEnvironment{appEnv, &environment};
    TFontManager manager;
};

TEST_F(FontManagerTest, SearchOrderLeavesOutMissingFolders)
{
    fs::create_directories(dir / "user");
    environment.userFontLocations.add(TWideString((dir / "missing").string(), true));
    environment.userFontLocations.add(TWideString((dir / "user").string(), true));
    manager.init();
    ASSERT_NE(manager.library, nullptr);
    // Template, fallback, user and system folder. The missing one takes no number, so the user
    // folder is logged as 3. The system folder has to exist on the machine as well.
    ASSERT_EQ(manager.searchOrder.count(), 4);
    EXPECT_EQ(manager.searchOrder[0], theme.templateDir);
    EXPECT_EQ(manager.searchOrder[1], theme.fallbackDir);
    EXPECT_EQ(manager.searchOrder[2], folderText(dir / "user"));
    EXPECT_EQ(manager.searchOrder[3], TWideString("/usr/share/fonts/"));
    EXPECT_TRUE(logHas("Font location search order:"));
    EXPECT_TRUE(logHas("3: " + (dir / "user").string() + "/"));
    EXPECT_TRUE(logHas("4: /usr/share/fonts/"));
    EXPECT_FALSE(logHas("missing"));
}

TEST_F(FontManagerTest, DefaultTemplateFolderIsSearchedOnce)
{
    theme.fallbackDir = TWideString();
    manager.init();
    ASSERT_EQ(manager.searchOrder.count(), 2);
    EXPECT_EQ(manager.searchOrder[1], TWideString("/usr/share/fonts/"));
}

TEST_F(FontManagerTest, FontFilesAreFoundByFaceName)
{
    // Both has two endings in one folder. Deep sets a .ttc against a .ttf one folder further down:
    // a folder's own files are tried before its sub-folders, so the .ttc wins. Shadowed lies in a
    // sub-folder of the first search folder and at the top of the second; the first is searched to
    // the bottom before the second is tried, so the one in z wins.
    touch(dir / "gui" / "current" / "Both.ttc");
    touch(dir / "gui" / "current" / "Both.ttf");
    touch(dir / "gui" / "current" / "a" / "Deep.ttc");
    touch(dir / "gui" / "current" / "a" / "b" / "Deep.ttf");
    touch(dir / "gui" / "default" / "Shadowed.ttf");
    touch(dir / "gui" / "current" / "z" / "Shadowed.ttf");
    touch(dir / "gui" / "default" / "OnlyDefault.ttc");
    manager.init();
    struct Case {
        const char* name;
        std::string found;   // empty: not found
    } cases[] = {
        {"Both", (dir / "gui" / "current" / "Both.ttf").string()},
        {"Deep", (dir / "gui" / "current" / "a" / "Deep.ttc").string()},
        {"Shadowed", (dir / "gui" / "current" / "z" / "Shadowed.ttf").string()},
        {"OnlyDefault", (dir / "gui" / "default" / "OnlyDefault.ttc").string()},
        {"DejaVuSans", vornik::test::dejaVuSansPath},
        {"NoSuchFace", ""},
        {"../current/Both", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWideString path;
        EXPECT_EQ(manager.locateFontFile(TWideString(c.name), path), !c.found.empty());
        EXPECT_EQ(path.toUTF8(), c.found);
    }
    // Seen from the template folder, "../current/Both" would lead to an existing file, so its
    // empty result comes from the refusal and not from a failed search.
    EXPECT_TRUE(logHas("Font name \"../current/Both\" is not a plain file name, it is not searched."));
}

TEST_F(FontManagerTest, NamesAreSearchedOnceMissesIncluded)
{
    manager.init();
    TWideString path;
    EXPECT_FALSE(manager.locateFontFile(TWideString("Later"), path));
    // The file appears after the first miss. The second call still answers from the remembered
    // name, which is why lookedUpNames stays at one entry.
    touch(dir / "gui" / "current" / "Later.ttf");
    EXPECT_FALSE(manager.locateFontFile(TWideString("Later"), path));
    EXPECT_EQ(manager.lookedUpNames.count(), 1);
    EXPECT_TRUE(path.isEmpty());
}

TEST_F(FontManagerTest, LinkLoopsInFontFoldersEndTheSearch)
{
    const fs::path top = dir / "gui" / "current";
    fs::create_directories(top / "a" / "b");
    // "up" leads from a/b back to the top and "self" from a to a itself, so a search that followed
    // links would go round in circles.
    fs::create_directory_symlink(top, top / "a" / "b" / "up");
    fs::create_directory_symlink(top / "a", top / "a" / "self");
    touch(top / "zz" / "Far.ttf");
    manager.init();
    TWideString path;
    EXPECT_TRUE(manager.locateFontFile(TWideString("Far"), path));
    EXPECT_EQ(path.toUTF8(), (top / "zz" / "Far.ttf").string());
    // A name that exists nowhere forces the search through all the folders, so both loops are met
    // whatever order the folders are read in.
    EXPECT_FALSE(manager.locateFontFile(TWideString("Nowhere"), path));
}

TEST_F(FontManagerTest, RolesOfOneFaceAndSizeShareIt)
{
    theme.fonts.addFaceList(TWideString("sans"), TWideString("DejaVuSans"));
    TGuiFontDef caption;
    setRole(caption, "caption", "sans", 14);
    TGuiFontDef text;
    setRole(text, "text", "sans", 14);
    TGuiFontDef large;
    setRole(large, "large", "sans", 20);
    manager.init();
    // Faces are shared by file path and pixel size. caption loads the file at 14, text gets the
    // same object, and large at 20 needs a second one, so faces holds two and the reuse message is
    // logged once.
    TFontFace* first = manager.prepFontFace(caption);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->dummy);
    EXPECT_EQ(caption.face, first);
    EXPECT_EQ(manager.prepFontFace(text), first);
    EXPECT_NE(manager.prepFontFace(large), first);
    EXPECT_EQ(manager.faces.size(), 2u);
    EXPECT_EQ(logCount("Using previous prepped font face \"" + std::string(vornik::test::dejaVuSansPath) +
                       "\" at 14px"),
              1);
    EXPECT_TRUE(logHas("Prepping font face for \"caption\""));
    EXPECT_TRUE(logHas("Trying \"DejaVuSans\" at 14px"));
    // The answer is an index into faces: the 20 pixel face was added second. No face has 15
    // pixels, hence -1 below.
    EXPECT_EQ(manager.findFace(TWideString(vornik::test::dejaVuSansPath), 20), 1);
    EXPECT_EQ(manager.findFace(TWideString(vornik::test::dejaVuSansPath), 15), -1);
}

TEST_F(FontManagerTest, UnusableNamesFallThroughToTheNextOrTheDummy)
{
    // Broken is located but rejected by FreeType, while Missing has no file at all, so the chain
    // role passes both kinds of failure before it reaches DejaVuSans.
    touch(dir / "gui" / "current" / "Broken.ttf");
    theme.fonts.addFaceList(TWideString("chain"), TWideString("Missing,Broken,DejaVuSans"));
    theme.fonts.addFaceList(TWideString("hopeless"), TWideString("Missing,Broken"));
    TGuiFontDef chain;
    setRole(chain, "chain", "chain", 12);
    TGuiFontDef hopeless;
    setRole(hopeless, "hopeless", "hopeless", 12);
    TGuiFontDef unknown;
    setRole(unknown, "unknown", "noSuchKey", 12);
    manager.init();
    TFontFace* face = manager.prepFontFace(chain);
    EXPECT_FALSE(face->dummy);
    EXPECT_EQ(face->path.toUTF8(), vornik::test::dejaVuSansPath);
    EXPECT_TRUE(logHas("Could not locate font file for \"Missing\""));
    EXPECT_TRUE(logHas("Unknown file format."));
    for (TGuiFontDef* role : {&hopeless, &unknown}) {
        TFontFace* dummy = manager.prepFontFace(*role);
        EXPECT_TRUE(dummy->dummy);
        EXPECT_TRUE(dummy->isUsable());
        EXPECT_EQ(dummy->size, 12);
    }
    EXPECT_EQ(logCount("Could not prep any of the requested font faces, falling back to a dummy fontface"), 2);
    // Each role that names the broken file tries it again; only its location is remembered.
    EXPECT_EQ(logCount("Unknown file format."), 2);
}

TEST_F(FontManagerTest, WithoutFreeTypeEveryRoleGetsTheDummy)
{
    TGuiFontDef role;
    setRole(role, "role", "defBase", 16);
    // init() has not run, so there is no library to open a font with.
    TFontFace* face = manager.prepFontFace(role);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->dummy);
    EXPECT_EQ(manager.prepFontFace(role), face);
}

TEST_F(FontManagerTest, ReleaseFreesFacesAndRolesForgetThem)
{
    // theme.prepGuiFont() is handed no manager, so it has to find this one through the global.
    TScopedGlobal<TFontManager> useManager(fontMan, &manager);
    manager.init();
    TFontFace* face = theme.prepGuiFont(theme.fonts.docInfoPanel_text);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->dummy);
    // Enters a character, without which the check for an empty table after the reset would prove
    // nothing.
    face->glyphOf(U'A');
    const int generation = face->generation;
    manager.resetGlyphs();
    EXPECT_EQ(face->generation, generation + 1);
    EXPECT_TRUE(face->characters.empty());
    // resetGlyphs() left the face in place, but after release() the local pointer must not be read
    // any more; the checks look at the role and the manager instead.
    manager.release();
    EXPECT_EQ(theme.fonts.docInfoPanel_text.face, nullptr);
    EXPECT_TRUE(manager.faces.empty());
    EXPECT_EQ(manager.library, nullptr);
    EXPECT_TRUE(logHas("Deinitializing font manager"));
}

}  // namespace
