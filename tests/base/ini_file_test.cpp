/*
 * Exercises the settings file classes, from typed access to single keys down to the exact bytes on
 * disk. A file is an ordered list of groups whose kind is passed as a number: 1 for keys under
 * [name], 2 for trimmed lines under <name>, 3 for raw lines under <<name>>, which load as kind 2.
 * The round-trip tests save one object and load the result into a fresh one, because loading
 * appends to the groups already present.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/ini_line_group.h"
#include "base/ini_text_group.h"
#include "base/length.h"
#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "support/test_data.h"
#include "support/scoped_log.h"
#include "support/byte_files.h"
#include "support/wide_text.h"

namespace {

using vornik::test::itemsOf;
using vornik::test::pairsOf;
using vornik::test::pathText;
using vornik::test::readBytes;
using vornik::test::writeBytes;
using vornik::test::TempDir;

// A log file in a temporary folder for the tests that check error lines.
class LogCapture {
public:
    LogCapture() { log.open(pathText(dir / "log.txt")); }
    // Reads the file while the log still has it open, so a logged line must have reached the file
    // by the time a test asks for it.
    std::string text() const { return readBytes(dir / "log.txt"); }

private:
    // The log file lies in this folder, so the folder must be built before the log and outlive it.
    // Members are destroyed in reverse order, which makes this order of declaration matter.
    TempDir dir;
    vornik::test::TScopedLog log;
};

// The position of a name is its value: method 0 is written as "immediate". Reordering the names
// would change the number that a saved name loads as.
const char* const methodNames[] = {"immediate", "displayList", "vbo"};

// A settings record with one routine that both reads and writes it.
struct RenderSettings {
    // These initial values repeat the defaults passed in io, and the test of absent keys compares
    // a loaded record with a fresh one, so change both together.
    bool useVBO = true;
    int msaaSampleCnt = 4;
    unsigned background = 0x336699;
    double fieldOfView = 45.0;
    float lineWidth = 1.5f;
    TWideString title = TWideString("Main view");
    int method = 2;
    TLength stretch{TLength::mm, 2.5};
    TVec3d light{0, -1000, 0};
    TMatrix camera;
    int majorVersion = 1, minorVersion = 7;
    TGrowArray<int> columns;

    // The load flag turns each call from writing a member into reading it, which keeps key names,
    // defaults and formats the same in both directions. In a new group the order of the calls
    // becomes the order of the lines in the file.
    void io(TIniFile& file, bool load, bool skipDefaults = false)
    {
        TIniKeyList& keys = file.getKeyGroup(TWideString("rendering"), skipDefaults)->keys;
        keys.boolIO(load, TWideString("useVBO"), useVBO, true);
        keys.intIO(load, TWideString("msaaSampleCnt"), msaaSampleCnt, 4);
        // Written in hexadecimal and padded to six digits: 0xAB becomes #0000AB.
        keys.uintIO(load, TWideString("background"), background, 0x336699, true, 6);
        keys.doubleIO(load, TWideString("fieldOfView"), fieldOfView, 45.0, -1, true, true);
        keys.floatIO(load, TWideString("lineWidth"), lineWidth, 1.5f, 3, true, true);
        keys.strIO(load, TWideString("title"), title, TWideString("Main view"));
        keys.enumIO(load, TWideString("method"), method, methodNames, 3, 2);
        keys.lengthIO(load, TWideString("stretch"), stretch, TLength(TLength::mm, 2.5), 4, true, true);
        const TVec3d defaultLight(0, -1000, 0);
        keys.vec3dIO(load, TWideString("light"), light, &defaultLight, 4, true, true);
        // No default matrix is passed, and an absent key then reads as the identity.
        keys.matrixIO(load, TWideString("camera"), camera, nullptr, false, 4, true, true);
        // Two integers share one key, joined by a dot: 1 and 7 give 1.7.
        keys.versionIO(load, TWideString("version"), majorVersion, minorVersion, 1, 7);
        // Takes no default, so an absent key empties the list.
        keys.intListIO(load, TWideString("columns"), columns, ",");
    }
};

TEST(IniFile, RecordRoutineWritesAndReadsEveryKeyInOrder)
{
    TempDir dir;
    RenderSettings settings;
    settings.useVBO = false;
    settings.background = 0xAB;
    settings.fieldOfView = 10.1;
    // The value has an equals sign of its own, so loading must split the line at the first one
    // only.
    settings.title = TWideString("a = b");
    settings.method = 0;
    settings.light = TVec3d(1.5, 2, -3);
    settings.camera.set(1, 2, 3, 1, 0, 0, 0, 0, -1, 0, 1, 0);
    settings.columns.add(3);
    settings.columns.add(-1);

    TIniFile file;
    settings.io(file, false);
    // Kind 2 yields a line group, which is what makes this cast valid; the number and the cast
    // belong together.
    TIniLineGroup* folders = static_cast<TIniLineGroup*>(file.getGroup(TWideString("userFontLocations"), 2));
    TWideStringList names;
    names.add(TWideString("/usr/share/fonts"));
    // Nothing is left of this entry after trimming, so it gets no line: three names go in and two
    // come out.
    names.add(TWideString("  "));
    names.add(TWideString(" /home/u/fonts "));
    folders->linesIO(false, names);
    ASSERT_TRUE(file.saveToFile(pathText(dir / "main.cfg")));

    EXPECT_EQ(readBytes(dir / "main.cfg"),
              "[rendering]\n"
              "useVBO=false\n"
              "msaaSampleCnt=4\n"
              "background=#0000AB\n"
              "fieldOfView=10.1\n"
              "lineWidth=1.5\n"
              "title=a = b\n"
              "method=immediate\n"
              "stretch=2.5mm\n"
              "light=1.5 2 -3\n"
              "camera=1 2 3 1 0 0 0 0 -1 0 1 0\n"
              "version=1.7\n"
              "columns=3,-1\n"
              "\n"
              "\n"
              "<userFontLocations>\n"
              "/usr/share/fonts\n"
              "/home/u/fonts\n");

    TIniFile read;
    ASSERT_TRUE(read.loadFromFile(pathText(dir / "main.cfg")));
    RenderSettings loaded;
    loaded.io(read, true);
    EXPECT_EQ(loaded.useVBO, false);
    EXPECT_EQ(loaded.background, 0xABu);
    // Compared without a tolerance: the text 10.1 must parse back to the very same double.
    EXPECT_EQ(loaded.fieldOfView, 10.1);
    EXPECT_EQ(loaded.title.text, L"a = b");
    EXPECT_EQ(loaded.method, 0);
    EXPECT_TRUE(loaded.stretch == settings.stretch);
    EXPECT_TRUE(loaded.light.sameAs(settings.light, 1e-9));
    EXPECT_TRUE(loaded.camera.isNear(&settings.camera, true, true, 1e-9));
    EXPECT_EQ(std::vector<int>(loaded.columns.begin(), loaded.columns.end()), (std::vector<int>{3, -1}));
    TWideStringList lines;
    static_cast<TIniLineGroup*>(read.findGroup(TWideString("userFontLocations"), 2))->linesIO(true, lines);
    EXPECT_EQ(itemsOf(lines), (std::vector<std::wstring>{L"/usr/share/fonts", L"/home/u/fonts"}));

    // Writing the loaded record again gives the same bytes.
    ASSERT_TRUE(read.saveToFile(pathText(dir / "again.cfg")));
    EXPECT_EQ(readBytes(dir / "again.cfg"), readBytes(dir / "main.cfg"));
}

TEST(IniFile, AbsentKeysReadTheirDefaults)
{
    TIniFile empty;
    RenderSettings loaded;
    // These members start away from their defaults, so a load that merely left them alone would
    // fail the checks below.
    loaded.useVBO = false;
    loaded.method = 1;
    loaded.columns.add(5);
    loaded.io(empty, true);
    const RenderSettings defaults;
    EXPECT_EQ(loaded.useVBO, defaults.useVBO);
    EXPECT_EQ(loaded.method, 2);
    EXPECT_EQ(loaded.title.text, L"Main view");
    EXPECT_EQ(loaded.majorVersion, 1);
    EXPECT_EQ(loaded.minorVersion, 7);
    EXPECT_EQ(loaded.columns.count, 0);
    EXPECT_TRUE(loaded.camera.isIdentity(false));
}

TEST(IniFile, SkipDefaultsModeKeepsPlacesButWritesOnlyChangedValues)
{
    TempDir dir;
    TIniFile file;
    RenderSettings settings;
    settings.msaaSampleCnt = 8;
    settings.io(file, false, true);
    // This lookup passes no skip flag, yet the list must still be in the mode that io set when it
    // created the group.
    TIniKeyList& keys = file.getKeyGroup(TWideString("rendering"))->keys;
    EXPECT_TRUE(keys.skipDefaults);
    EXPECT_EQ(keys.count(), 12);  // every key keeps its place
    // A string key saved at its default reads back as empty text, not as its default.
    TWideString title;
    keys.strIO(true, TWideString("title"), title, TWideString("Main view"));
    EXPECT_EQ(title.text, L"");

    ASSERT_TRUE(file.saveToFile(pathText(dir / "skip.cfg")));
    // The integer list has no skip test, but its empty value is still left out
    // of the file like every empty value in this mode.
    EXPECT_EQ(readBytes(dir / "skip.cfg"), "[rendering]\nmsaaSampleCnt=8\n");
}

TEST(IniFile, WritePosPutsWrittenKeysFirst)
{
    TIniKeyList keys;
    keys.addKeyValueLine(TWideString("a=1"));
    keys.addKeyValueLine(TWideString("b=2"));
    keys.addKeyValueLine(TWideString("c=3"));
    // From here each written key goes to the write position, which then advances. c moves to place
    // 0 and a to place 1, the new key d is inserted at 2, and b, never written, ends up last.
    keys.writePos = 0;
    int c = 30, a = 10, d = 40;
    keys.intIO(false, TWideString("c"), c, 0);
    keys.intIO(false, TWideString("a"), a, 0);
    keys.intIO(false, TWideString("d"), d, 0);
    // With -1 the usual rule is back: a new key is appended and an existing one is changed where
    // it stands.
    keys.writePos = -1;
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"c=30", L"a=10", L"d=40", L"b=2"}));
    int e = 5;
    keys.intIO(false, TWideString("e"), e, 0);
    keys.intIO(false, TWideString("c"), c, 0);
    EXPECT_EQ(pairsOf(keys), (std::vector<std::wstring>{L"c=30", L"a=10", L"d=40", L"b=2", L"e=5"}));
}

TEST(IniFile, ReadsTheFormat)
{
    TempDir dir;
    // Mixes a byte order mark, both line endings, text before any header, blank lines, lines
    // without an equals sign and a last line without a line end.
    writeBytes(dir / "in.cfg",
               "\xEF\xBB\xBF"
               "dropped before the first header\n"
               "[rendering]\r\n"
               "useVBO=true\n"
               "msaaSampleCnt = 4\n"
               "   \n"
               "frameRenderMethod\n"
               "a==b\n"
               "=b\n"
               "; note\n"
               "[x] \n"
               "useVBO=false\n"
               "<userFontLocations>\n"
               "   /fonts/a   \n"
               "\n"
               "<<name>>\n"
               "  kept  \n"
               "[ a ]\n"
               "[]\n"
               "<>\n"
               "[rendering]\n"
               "second=1");
    TIniFile file;
    ASSERT_TRUE(file.loadFromFile(pathText(dir / "in.cfg")));
    // The groups are rendering, userFontLocations, <name>, " a ", an empty name of each of the two
    // kinds, and rendering again.
    ASSERT_EQ(file.count(), 7);

    TIniKeyGroup* rendering = file.getKeyGroupAt(0);
    ASSERT_NE(rendering, nullptr);
    EXPECT_EQ(rendering->name.text, L"rendering");
    // A line without an equals sign becomes a key with an empty value, and a semicolon starts no
    // comment. "[x] " ends in a space, so it is no header but a key, trimmed to "[x]".
    EXPECT_EQ(pairsOf(rendering->keys),
              (std::vector<std::wstring>{L"useVBO=true", L"msaaSampleCnt=4", L"frameRenderMethod=", L"a==b",
                                         L"=b", L"; note=", L"[x]=", L"useVBO=false"}));
    // A repeated key: lookups find the first.
    EXPECT_TRUE(rendering->keys.getBool(TWideString("useVBO"), false));

    const TIniGroup* fonts = file.groups[1];
    EXPECT_EQ(fonts->kind, TIniGroup::lineGroup);
    EXPECT_EQ(itemsOf(static_cast<const TIniLineGroup*>(fonts)->lines), (std::vector<std::wstring>{L"/fonts/a"}));

    // "<<name>>" opens a line group named "<name>", with trimmed lines.
    const TIniGroup* named = file.findGroup(TWideString("<name>"), 0);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->kind, TIniGroup::lineGroup);
    EXPECT_EQ(itemsOf(static_cast<const TIniLineGroup*>(named)->lines), (std::vector<std::wstring>{L"kept"}));

    // Unlike keys and lines, a group name keeps its blanks, and it may be empty.
    EXPECT_NE(file.findGroup(TWideString(" a "), 1), nullptr);
    EXPECT_NE(file.findGroup(TWideString(""), 1), nullptr);
    EXPECT_NE(file.findGroup(TWideString(""), 2), nullptr);
    EXPECT_EQ(file.findGroup(TWideString("x"), 0), nullptr);
    // The name exists, but only as a key group, so asking for kind 2 finds nothing.
    EXPECT_EQ(file.findGroup(TWideString("rendering"), 2), nullptr);

    // A repeated header makes a second group; lookups find the first.
    EXPECT_EQ(file.findGroup(TWideString("rendering"), 1), rendering);
    EXPECT_EQ(file.getKeyGroupAt(6)->keys.getValue(TWideString("second"), TWideString()).text, L"1");
    // Index 1 holds a line group, which this accessor answers with null just as it does an index
    // out of range.
    EXPECT_EQ(file.getKeyGroupAt(1), nullptr);
    EXPECT_EQ(file.getKeyGroupAt(7), nullptr);
    EXPECT_EQ(file.getKeyGroupAt(-1), nullptr);

    // Loading again appends every group a second time.
    ASSERT_TRUE(file.loadFromFile(pathText(dir / "in.cfg")));
    EXPECT_EQ(file.count(), 14);
}

TEST(IniFile, SavesGroupsWithTwoEmptyLinesBetweenThem)
{
    TempDir dir;
    TIniFile file;
    file.getKeyGroup(TWideString("one"))->keys.setValue(TWideString("k"), TWideString("v"));
    file.getGroup(TWideString("two"), 2);
    static_cast<TIniTextGroup*>(file.newGroup(TWideString("three"), 3))->lines.add(TWideString("  raw  "));
    // The second argument is the line end, used for the empty lines between groups as well.
    ASSERT_TRUE(file.saveToFile(pathText(dir / "out.cfg"), "\r\n"));
    // The empty group still gets its header, and the text line keeps the blanks that a line group
    // would trim.
    EXPECT_EQ(readBytes(dir / "out.cfg"),
              "[one]\r\nk=v\r\n\r\n\r\n<two>\r\n\r\n\r\n<<three>>\r\n  raw  \r\n");

    file.delGroup(1);
    // An index out of range is ignored, so only one of the three groups goes.
    file.delGroup(7);
    EXPECT_EQ(file.count(), 2);
    file.clear();
    // Saving without groups still succeeds and replaces the earlier text with an empty file.
    ASSERT_TRUE(file.saveToFile(pathText(dir / "out.cfg")));
    EXPECT_EQ(readBytes(dir / "out.cfg"), "");
}

TEST(IniFile, LoadResultsAndAfterLoad)
{
    class Recording : public TIniFile {
    public:
        std::vector<bool> results;
        // Runs after a failed load too, with the result as its argument.
        void afterLoad(bool loaded) override { results.push_back(loaded); }
    } file;
    TempDir dir;
    writeBytes(dir / "empty.cfg", "");
    // A file without content counts as loaded; only the missing one below gives false.
    EXPECT_TRUE(file.loadFromFile(pathText(dir / "empty.cfg")));
    EXPECT_EQ(file.count(), 0);
    EXPECT_FALSE(file.loadFromFile(pathText(dir / "missing.cfg")));
    EXPECT_EQ(file.results, (std::vector<bool>{true, false}));
}

TEST(IniFile, UnknownGroupKindIsRefusedWithAnErrorLine)
{
    LogCapture log;
    TIniFile file;
    // The kinds end at 3. A refused kind gives null and adds no group, so callers that cast the
    // result depend on passing a valid number.
    EXPECT_EQ(file.newGroup(TWideString("x"), 4), nullptr);
    EXPECT_EQ(file.count(), 0);
    EXPECT_NE(log.text().find("Should not happen (TIniFile::newGroup), this should never happen and is probably "
                              "caused by e.g. out of sync enum handling."),
              std::string::npos);
}

TEST(IniFile, FailedSaveLeavesTheOldFile)
{
    TempDir dir;
    writeBytes(dir / "keep.cfg", "[old]\n");
    TIniFile file;
    file.getKeyGroup(TWideString("new"));
    // A folder in place of the target file, and a target inside a folder that does not exist, are
    // two ways to make saving fail.
    std::filesystem::create_directory(dir / "folder.cfg");
    EXPECT_FALSE(file.saveToFile(pathText(dir / "folder.cfg")));
    EXPECT_FALSE(file.saveToFile(pathText(dir / "missing" / "x.cfg")));
    EXPECT_EQ(readBytes(dir / "keep.cfg"), "[old]\n");
}

// Hostile texts: whatever a value, key, line or group name holds, reading the
// file back never gives keys or groups that were not written.
TEST(IniFile, HostileTextNeverAddsKeysOrGroups)
{
    LogCapture log;
    TempDir dir;
    TIniFile file;
    TIniKeyList& keys = file.getKeyGroup(TWideString("safe"))->keys;
    struct Entry {
        const wchar_t* key;
        const wchar_t* value;
        bool kept;  // written in a form that reads back unchanged
    };
    // Six of the ten entries survive. The refused ones hold a line break, or an equals sign in the
    // key, which would move the split: "a=b" with "v" would read back as key "a" with value "b=v".
    // "[fake" with "group]" is harder, as the joined line looks like a header, but it must still
    // come back as a key.
    const Entry entries[] = {
        {L"plain", L"value", true},
        {L"newline", L"x\n[evil]\ninjected=1", false},
        {L"cr", L"x\r[evil]", false},
        {L"key\n[evil]", L"v", false},
        {L"a=b", L"v", false},
        {L"[fake", L"group]", true},
        {L"<fake", L"group>", true},
        {L"[", L"]", true},
        {L"bracket", L"x] [y=1", true},
        {L"equals", L"=x=y=", true},
    };
    for (const Entry& e : entries) {
        keys.setValue(TWideString(e.key), TWideString(e.value));
    }
    TIniLineGroup* lines = static_cast<TIniLineGroup*>(file.getGroup(TWideString("list"), 2));
    // In a line group, text that looks like a header must come back as a line, so this entry and
    // the next are not refused. The third holds a line break and is.
    lines->lines.add(TWideString("[evil]"));
    lines->lines.add(TWideString("<evil>"));
    lines->lines.add(TWideString("a\n[evil]"));
    lines->lines.add(TWideString("fine"));
    // A group whose name cannot be written is left out together with its keys, and that counts as
    // one refusal.
    file.getKeyGroup(TWideString("bad\n[evil]"))->keys.setValue(TWideString("k"), TWideString("v"));
    // Only the outer pair of brackets belongs to the header, so "[]odd[]" gives this name back.
    file.getKeyGroup(TWideString("]odd["));
    TIniTextGroup* text = static_cast<TIniTextGroup*>(file.newGroup(TWideString("text"), 3));
    // Lines of a text group are written raw, so one that looks like a header is refused here
    // although a line group accepts it.
    text->lines.add(TWideString("[evil]"));
    text->lines.add(TWideString("ok"));

    ASSERT_TRUE(file.saveToFile(pathText(dir / "hostile.cfg")));
    TIniFile read;
    ASSERT_TRUE(read.loadFromFile(pathText(dir / "hostile.cfg")));

    std::vector<std::wstring> groupNames;
    for (const TIniGroup* group : read.groups) {
        groupNames.push_back(group->name.text);
    }
    // The text group was saved as <<text>>, which loading takes for a line group named "<text>".
    EXPECT_EQ(groupNames, (std::vector<std::wstring>{L"safe", L"list", L"]odd[", L"<text>"}));

    std::vector<std::wstring> expected;
    for (const Entry& e : entries) {
        if (e.kept) {
            expected.push_back(std::wstring(e.key) + L"=" + e.value);
        }
    }
    EXPECT_EQ(pairsOf(read.getKeyGroupAt(0)->keys), expected);
    EXPECT_EQ(itemsOf(static_cast<TIniLineGroup*>(read.groups[1])->lines),
              (std::vector<std::wstring>{L"[evil]", L"<evil>", L"fine"}));
    EXPECT_EQ(itemsOf(static_cast<TIniLineGroup*>(read.groups[3])->lines), (std::vector<std::wstring>{L"ok"}));

    // Every refusal is reported, on one log line each.
    const std::string logText = log.text();
    size_t refusals = 0;
    // Starting one character after the last hit moves the search on; starting at the hit itself
    // would never end.
    for (size_t at = logText.find("not written"); at != std::string::npos; at = logText.find("not written", at + 1)) {
        ++refusals;
    }
    // Four keys, one line of the list, one group name and one line of the text group.
    EXPECT_EQ(refusals, 7u);
    // The refused text is quoted in the log, so its line breaks must not reach the log raw, or one
    // report would spread over two lines.
    EXPECT_EQ(logText.find("\n[evil]"), std::string::npos);
    EXPECT_NE(logText.find("Settings key \"a=b\" in group \"safe\" not written"), std::string::npos);
}

TEST(IniFile, OrdinaryTextIsWrittenUnchanged)
{
    TempDir dir;
    TIniFile file;
    TIniKeyList& keys = file.getKeyGroup(TWideString("paths"))->keys;
    // Backslashes are written singly, as nothing in a value is escaped.
    keys.setValue(TWideString("folder"), TWideString("C:\\LDraw\\parts"));
    // Quotes, brackets inside the text and the characters # and ; have no special meaning. The two
    // characters outside ASCII are stored as UTF-8, in two and four bytes.
    keys.setValue(TWideString("quoted"), TWideString(L"\"x\" 'y' [z] <w> # ; \u00E9\U0001F600"));
    // The line starts with a bracket but does not end with one, so it cannot pass for a header and
    // is written as it stands.
    keys.setValue(TWideString("[section"), TWideString("value"));
    ASSERT_TRUE(file.saveToFile(pathText(dir / "plain.cfg")));
    EXPECT_EQ(readBytes(dir / "plain.cfg"),
              "[paths]\nfolder=C:\\LDraw\\parts\nquoted=\"x\" 'y' [z] <w> # ; \xC3\xA9\xF0\x9F\x98\x80\n"
              "[section=value\n");
}

}  // namespace
