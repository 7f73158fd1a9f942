// The program's own files as their readers find them: a text the program
// wrote, one cut short, one filled with other bytes, something that is no
// file; the settings lines a writer never writes (broken group headers, key
// lines without "="), a damaged file set aside beside itself, and a file not
// read told as an error only when something stands at its path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ini_damaged_lines.h"
#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/own_ini_file.h"
#include "base/own_text_file.h"
#include "base/set_aside_files.h"
#include "base/wide_string_list.h"
#include "support/byte_files.h"
#include "support/scoped_log.h"
#include "support/test_data.h"
#include "support/wide_path.h"

namespace {

namespace fs = std::filesystem;
using vornik::test::readBytes;
using vornik::test::TempDir;
using vornik::test::widePath;
using vornik::test::writeBytes;

// The fault is judged from the bytes alone. An empty file has none here; the readers tested below
// decide for themselves whether empty is acceptable, and they differ.
TEST(OwnTextFile, TellsAWrittenTextFromADamagedOne)
{
    struct Case {
        const char* name;
        std::string bytes;
        TOwnTextFault fault;
    };
    // The NUL case gives its length, 9 + 1 + 9 + 1 + 1 = 21, because a plain literal would end at
    // the NUL. The last case lacks its line end as well as the rest of its character: bytes that
    // are no text outrank a text cut short.
    const Case cases[] = {
        {"written by the program", "[options]\nkind=menu\ncaption=\ndescription=\n", otfNone},
        {"empty", "", otfNone},
        {"other letters and a BOM", "\xEF\xBB\xBF[x]\nname=K\xC3\xB6ln \xE2\x82\xAC \xF0\x9F\x98\x80\r\n", otfNone},
        {"cut short", "[options]\nkind=me", otfCutShort},
        {"a NUL byte", std::string("[options]\nkind=menu\0\n", 21), otfNotText},
        {"a control byte", "[options]\n\x1b[1mkind=menu\n", otfNotText},
        {"a byte that is no UTF-8", "caption=K\xF6ln\n", otfNotText},
        {"an overlong form", "caption=\xC0\xAF\n", otfNotText},
        {"a surrogate", "caption=\xED\xA0\x80\n", otfNotText},
        {"a character cut at the end", "caption=\xE2\x82", otfNotText},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "file", c.bytes);
        const TOwnTextShape shape = examineOwnTextFile(widePath(dir / "file"));
        EXPECT_TRUE(shape.exists);
        EXPECT_EQ(shape.size, static_cast<int64_t>(c.bytes.size()));
        EXPECT_EQ(shape.fault, c.fault);
    }
    // A huge junk file is known as such too.
    writeBytes(dir / "huge", std::string(1 << 20, 'x') + std::string(1, '\x01') + "\n");
    // The only bad byte comes after 1048576 good ones, so looking at the start of the file is not
    // enough. The line end after it rules out the cut-short fault.
    EXPECT_EQ(examineOwnTextFile(widePath(dir / "huge")).fault, otfNotText);
    fs::create_directory(dir / "folder");
    EXPECT_EQ(examineOwnTextFile(widePath(dir / "folder")).fault, otfNotAFile);
    EXPECT_FALSE(examineOwnTextFile(widePath(dir / "absent")).exists);
    // An absent file has no fault either, so a caller has to look at exists before it trusts
    // otfNone.
    EXPECT_EQ(examineOwnTextFile(widePath(dir / "absent")).fault, otfNone);
}

TEST(IniDamagedLines, FindsTheLinesNoWriterWrites)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<bool> damaged;
    };
    // A line group may hold nearly any text, even with angle brackets at one end, as in
    // "off->/lib/->". A value that looks like a whole header is told from a real one by exactly
    // one blank after it; two blanks are damage. In a key group a line needs its "=", but an empty
    // value as in "key=" is fine.
    const Case cases[] = {
        {"as written", {"[log]", "level=info", "", "<fonts>", "/usr/share/fonts/", "<empty>", "[k]", "key="},
         {false, false, false, false, false, false, false, false}},
        {"a line group's text with brackets and blanks",
         {"<Licenses>", "Licenced under CC BY 4.0 : see CAreadme.txt", "<LDrawPaths>", "off->/lib/->",
          "<winCfg0viewStates>", "colors", "<fonts>", "<userDocDir>fonts/"},
         {false, false, false, false, false, false, false, false}},
        {"a header-like value the writer marked with one blank", {"<fonts>", "<appDir> ", "[k]", "[a=b] "},
         {false, false, false, false}},
        {"text before the first header", {"junk", "[log]", "level=info"}, {true, false, false}},
        {"a key group's header without its closing bracket, and its keys",
         {"[log]", "level=info", "[rendering", "useVBO=true", "[editing]", "horFOV=45"},
         {false, false, true, true, false, false}},
        {"a line group's header without its closing bracket, and its lines",
         {"[log]", "level=info", "<LDrawPaths", "off->/lib/complete.zip", "[editing]"},
         {false, false, true, true, false}},
        {"a header without its opening bracket", {"<fonts>", "/f/", "rendering]", "useVBO=true"},
         {false, false, true, true}},
        {"a header with a blank before it", {"[log]", "level=info", " [rendering]", "useVBO=true"},
         {false, false, true, true}},
        {"a header with two blanks after it", {"<fonts>", "[rendering]  ", "useVBO=true"}, {false, true, true}},
        {"a key line without \"=\"", {"[rendering]", "useVBO=true", "frameRender"}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWideStringList lines;
        for (const std::string& line : c.lines) lines.add(TWideString(line, true));
        // Comparing whole vectors also checks that there is one flag for each line, blank ones
        // included.
        EXPECT_EQ(iniDamagedLines(lines), c.damaged);
    }
}

// Joins both kinds of check, on the bytes and on the lines, and gives the reason as words that fit
// into a message. An empty file is damaged here, since even a menu with nothing in it is written
// with its [options] group.
TEST(OwnIniFile, TakesNothingOfADamagedFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        TOwnFileRead read;
        std::string reason;
    };
    // The cut-short case ends in "capt", which is also a key line without "=". The reason expected
    // is the cut, so that fault is told before broken lines are.
    const Case cases[] = {
        {"an emptied menu as the program writes it", "[options]\nkind=menu\ncaption=\ndescription=\n", ofrRead, ""},
        {"empty", "", ofrDamaged, "it is empty"},
        {"cut short", "[options]\nkind=menu\ncapt", ofrDamaged, "it is cut short"},
        {"junk", "\x89PNG\r\n\x1a\n\x00\x00", ofrDamaged, "it holds bytes that are no text"},
        {"a broken header", "[options]\nkind=menu\n<items\nall\n", ofrDamaged, "some of its lines are broken"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "group.cbg", c.bytes);
        TIniFile file;
        std::string reason;
        EXPECT_EQ(readOwnIniFile(file, widePath(dir / "group.cbg"), reason), c.read);
        EXPECT_EQ(reason, c.reason);
        // The one group is [options]. After damage the object holds nothing, not even the groups
        // that stood before the broken line, so a caller cannot go on with half a file.
        EXPECT_EQ(file.count(), c.read == ofrRead ? 1 : 0);
    }
    TIniFile file;
    std::string reason;
    // A missing file is a result of its own, so that it need not be treated as damage.
    EXPECT_EQ(readOwnIniFile(file, widePath(dir / "absent.cbg"), reason), ofrMissing);
}

// A record file has one record on each line, and the caller passes the test that a line must meet.
// One bad line rejects the whole file and leaves the list empty. Unlike an ini file, it may be
// empty or lack its last line end.
TEST(OwnRecordFile, TakesEveryRecordOrNone)
{
    // An empty text passes as well, because no character other than a digit is found in it.
    const auto isDigits = [](const TWideString& line) {
        return line.text.find_first_not_of(L"0123456789") == std::wstring::npos;
    };
    struct Case {
        const char* name;
        std::string bytes;
        TOwnFileRead read;
        int count;
    };
    // The count of 4 includes the blank line. " 22 " is accepted although isDigits refuses blanks,
    // so the blanks around a record are gone before the test sees it.
    const Case cases[] = {
        {"empty: no records", "", ofrRead, 0},
        {"records with blank lines and a last one without its line end", "1\n\n 22 \n333", ofrRead, 4},
        {"a line that is no record", "1\nhello\n2\n", ofrDamaged, 0},
        {"junk", "1\n\xff\xfe\n", ofrDamaged, 0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(dir / "list", c.bytes);
        TWideStringList lines;
        std::string reason;
        EXPECT_EQ(readOwnRecordFile(widePath(dir / "list"), lines, isDigits, reason), c.read);
        EXPECT_EQ(lines.count(), c.count);
        // A reason is given exactly when the file is refused.
        EXPECT_EQ(reason.empty(), c.read == ofrRead);
    }
}

// Before the program first writes one of its files (at a first start) the
// file is not there: that is no error. Something there that could not be
// taken is one.
TEST(OwnFileNotRead, IsAnErrorOnlyWhenSomethingStandsAtThePath)
{
    struct Case {
        const char* name;
        bool folder;
        const char* line;
    };
    const Case cases[] = {
        {"not there yet", false, "| Info     | Not there yet; starting without it."},
        {"a folder in its place", true, "| Error    | Could not open or read from file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so neither the log nor the folder made for one case is seen
        // by the other.
        TempDir dir;
        if (c.folder) fs::create_directory(dir / "main.hkc");
        {
            // The inner block ends the log before its text is read.
            vornik::test::TScopedLog log;
            ASSERT_TRUE(log.open(widePath(dir / "log.txt")));
            logOwnFileNotRead(nullptr, widePath(dir / "main.hkc"));
        }
        const std::string log = readBytes(dir / "log.txt");
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        // The opposite message must be absent too: no error for a file not there yet, and no "Not
        // there" for a folder in its place.
        EXPECT_EQ(log.find(c.folder ? "| Info     | Not there" : "| Error"), std::string::npos) << log;
    }
}

// A damaged file or folder is renamed within its own folder, and a note of its path, new name and
// reason is kept until takeSetAsideFiles hands the notes over.
TEST(SetAsideFiles, RenamesBesideAndNotesEachOnce)
{
    TempDir dir;
    // The notes are shared by the whole program. Taking them first drops those left by earlier
    // tests, which would upset the count of 3 below.
    takeSetAsideFiles();
    writeBytes(dir / "main.cfg", "[rendering\n");
    fs::create_directory(dir / "colorBin.fav");
    const TWideString first = setAsideDamagedFile(widePath(dir / "main.cfg"), "some of its lines are broken");
    // A second damaged copy of the same file in the same second gets a name of its own.
    writeBytes(dir / "main.cfg", "\x01\n");
    const TWideString second = setAsideDamagedFile(widePath(dir / "main.cfg"), "it holds bytes that are no text");
    const TWideString folder = setAsideDamagedFile(widePath(dir / "colorBin.fav"), "it is not a file");
    // With nothing at the path there is nothing to rename: the result is empty and no note is
    // made, which is why four calls leave three notes.
    EXPECT_TRUE(setAsideDamagedFile(widePath(dir / "absent"), "nothing").isEmpty());

    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first.toUTF8(), second.toUTF8());
    EXPECT_EQ(fs::path(first.toUTF8()).parent_path(), dir.path());
    EXPECT_TRUE(fs::path(first.toUTF8()).filename().string().starts_with("main.cfg.damaged-"));
    // Both copies still have their own bytes, so the second rename did not overwrite the first.
    EXPECT_EQ(readBytes(first.toUTF8()), "[rendering\n");
    EXPECT_EQ(readBytes(second.toUTF8()), "\x01\n");
    EXPECT_TRUE(fs::is_directory(folder.toUTF8()));
    EXPECT_FALSE(fs::exists(dir / "main.cfg"));
    EXPECT_FALSE(fs::exists(dir / "colorBin.fav"));

    const std::vector<TSetAsideFile> noted = takeSetAsideFiles();
    ASSERT_EQ(noted.size(), 3u);
    // The path is the one the file had before, and notes come in the order of the calls. main.cfg
    // therefore has two notes, 0 and 1, and the folder has note 2.
    EXPECT_EQ(noted[0].path.toUTF8(), (dir / "main.cfg").string());
    EXPECT_EQ(noted[0].copy.toUTF8(), first.toUTF8());
    EXPECT_EQ(noted[0].reason, "some of its lines are broken");
    EXPECT_EQ(noted[2].reason, "it is not a file");
    // Taking the notes also clears them, so each is told once.
    EXPECT_TRUE(takeSetAsideFiles().empty());

    // A read-only installation leaves the file where it is, and still tells.
    writeBytes(dir / "partBin.fav", "\x01\n");
    keepDamagedFilesInPlace(true);
    EXPECT_TRUE(setAsideDamagedFile(widePath(dir / "partBin.fav"), "it holds bytes that are no text").isEmpty());
    // The switch outlasts the call, so it is turned off again before other tests rely on renaming.
    keepDamagedFilesInPlace(false);
    EXPECT_EQ(readBytes(dir / "partBin.fav"), "\x01\n");
    const std::vector<TSetAsideFile> kept = takeSetAsideFiles();
    ASSERT_EQ(kept.size(), 1u);
    // An empty copy in a note means that the file was left in place.
    EXPECT_TRUE(kept[0].copy.isEmpty());
}

}  // namespace
