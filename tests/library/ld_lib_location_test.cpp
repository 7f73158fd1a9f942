// Zip archives of the library: indexing, root detection, folder listings and
// reading entries, damaged archives included.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/byte_buffer.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"
#include "location_fixture.h"
#include "raw_zip.h"

namespace {

using vornik::test::LocationFixture;
using vornik::test::readBytes;
using vornik::test::widePath;
using vornik::test::writeText;
using vornik::test::writeZip;

class LibLocation : public LocationFixture {
protected:
    // Answers the names in the order listFolder gives them, without sorting, so the expectations
    // below check the order as well.
    std::vector<std::string> listed(TLDLibLocation& archive, const char* prefix, bool files, bool folders)
    {
        TWideStringList out;
        archive.listFolder(TWideString(prefix), out, files, folders);
        std::vector<std::string> names;
        for (int i = 0; i < out.count(); i++) names.push_back(out[i].toUTF8());
        return names;
    }
    // Gives the content, or "<failed>" in its place, so that one comparison covers success and
    // bytes. No entry of a test may therefore hold just that text.
    std::string read(TLDLibLocation& archive, const char* name)
    {
        TByteBuffer data;
        if (!archive.readZipEntry(TWideString(name), data, true, nullptr, logMainContext, true)) return "<failed>";
        // The size is passed along because the buffer is not taken to end in a zero; zero bytes
        // inside an entry survive too.
        return std::string(reinterpret_cast<const char*>(data.data), static_cast<size_t>(data.size));
    }
};

// Overwrites the 32-bit little-endian field at the offset behind every
// header of the signature whose name is the entry's.
void patchSize(const std::filesystem::path& path, const std::string& entry, uint32_t signature, int fieldOffset,
               int nameOffset, uint32_t value)
{
    // The change is made in memory and the whole file written back. Its length stays the same, so
    // the offsets stored in the archive still hold.
    std::string bytes = readBytes(path);
    // The bound keeps the name comparison inside the file, and the four-byte copies too, as long
    // as nameOffset is at least 4 and fieldOffset lies four bytes or more before the name.
    for (size_t at = 0; at + nameOffset + entry.size() <= bytes.size(); at++) {
        uint32_t found;
        // A header can start at any byte, so the field is copied out instead of being read through
        // a cast pointer.
        std::memcpy(&found, bytes.data() + at, 4);
        // Only the first entry.size() bytes of the stored name are compared, so the entry given
        // must not be the beginning of another entry's name.
        if (found != signature || bytes.compare(at + nameOffset, entry.size(), entry) != 0) continue;
        std::memcpy(bytes.data() + at + fieldOffset, &value, 4);
    }
    writeText(path, bytes);
}

TEST_F(LibLocation, LibraryInsideAFolderGetsThatFolderAsInternalRoot)
{
    const auto path = dir / "complete.zip";
    // A copy of the library under "__MACOSX" sorts first and must not win.
    writeZip(path, {{"__MACOSX/ldraw/parts/3001.dat", "junk"},
                    {"ldraw/", ""},
                    {"ldraw/parts/3001.dat", "0 Brick 2 x 4\n"},
                    {"ldraw/parts/s/3001s01.dat", "0 ~Brick 2 x 4 without Front Face\n"},
                    {"ldraw/p/4-4cyli.dat", "0 Cylinder 1.0\n"}});
    TLDLibLocation archive(widePath(path));
    ASSERT_TRUE(archive.isOpen());
    EXPECT_TRUE(archive.rootFound);
    EXPECT_EQ(archive.internalRoot, TWideString("ldraw/"));
    // The full root is the archive path, a slash and the internal root, as if the archive were a
    // folder.
    EXPECT_EQ(archive.fullRoot, widePath(path) + TWideString("/ldraw/"));
    EXPECT_TRUE(logHas("is not absolute, will use \"" + path.string() + "/ldraw/\" as internal root."));
    EXPECT_EQ(read(archive, "parts/3001.dat"), "0 Brick 2 x 4\n");
    // Names are asked for relative to the internal root and in any case: this one finds
    // "ldraw/parts/s/3001s01.dat".
    EXPECT_EQ(read(archive, "PARTS/S/3001S01.DAT"), "0 ~Brick 2 x 4 without Front Face\n");

    // findEntry also writes to its argument: a hit replaces the name by the spelling in the
    // archive, a miss answers -1 and leaves it as it was.
    TWideString name("P/4-4CYLI.DAT");
    EXPECT_GE(archive.findEntry(name), 0);
    EXPECT_EQ(name, TWideString("p/4-4cyli.dat"));
    name = TWideString("parts/none.dat");
    EXPECT_EQ(archive.findEntry(name), -1);
    EXPECT_EQ(name, TWideString("parts/none.dat"));
}

TEST_F(LibLocation, RootIsTheFirstFolderInSortedOrderThatLeadsToALibrary)
{
    const auto path = dir / "nested.zip";
    // "a/" wins although it is written second and its library lies three folders deep, while "c/"
    // holds one directly. The upper case "P" counts as a library folder too.
    writeZip(path, {{"b/lib/parts/1.dat", "b"}, {"a/x/y/P/2.dat", "a"}, {"c/parts/3.dat", "c"}});
    TLDLibLocation archive(widePath(path));
    EXPECT_TRUE(archive.rootFound);
    EXPECT_EQ(archive.internalRoot, TWideString("a/x/y/"));
}

TEST_F(LibLocation, ArchiveWithoutLibraryFoldersKeepsItsTop)
{
    const auto path = dir / "loose.zip";
    writeZip(path, {{"3001.dat", "0 Brick\n"}, {"sub/other.dat", "0 Other\n"}});
    TLDLibLocation archive(widePath(path));
    EXPECT_TRUE(archive.isOpen());
    // An archive can be open without a library root. Names then count from the top of the archive,
    // which is why "sub/other.dat" is still readable below.
    EXPECT_FALSE(archive.rootFound);
    EXPECT_TRUE(archive.internalRoot.isEmpty());
    EXPECT_EQ(archive.fullRoot, widePath(path) + TWideString("/"));
    EXPECT_TRUE(logHas("Could not find \"p\" or \"parts\" folders in compressed library file"));
    EXPECT_EQ(read(archive, "sub/other.dat"), "0 Other\n");
}

TEST_F(LibLocation, EntriesLeadingOutOfTheArchiveAreNotIndexed)
{
    const auto path = dir / "escape.zip";
    // "parts/../../y.dat" goes down one folder and up two, so it ends outside although it starts
    // inside. The drive check has to count characters: the colon in the last name is the second
    // character but the third byte.
    writeZip(path, {{"parts/3001.dat", "0 Brick\n"},
                    {"../x.dat", "outside"},
                    {"parts/../../y.dat", "outside"},
                    {"C:/z.dat", "drive"},
                    {"..", "outside"},
                    {"\xC3\xA9:/w.dat", "drive behind a character of two bytes"}});
    TLDLibLocation archive(widePath(path));
    ASSERT_TRUE(archive.isOpen());
    // One of the six entries is left; the rest are dropped while the index is built, so later
    // lookups cannot reach them.
    ASSERT_EQ(archive.index.count(), 1);
    EXPECT_EQ(archive.index.name(0), TWideString("parts/3001.dat"));
    EXPECT_TRUE(logHas("Ignoring entry \"../x.dat\""));
    EXPECT_TRUE(logHas("Ignoring entry \"parts/../../y.dat\""));
    EXPECT_TRUE(logHas("Ignoring entry \"C:/z.dat\""));
    EXPECT_TRUE(logHas("Ignoring entry \"\xC3\xA9:/w.dat\""));
    EXPECT_EQ(read(archive, "../x.dat"), "<failed>");
}

TEST_F(LibLocation, NamesAreTakenAsReadableRelativePaths)
{
    const auto path = dir / "names.zip";
    // The entry "attr" has no slash at its end; the attribute 0x10, the directory bit of MS-DOS,
    // is what makes it a folder.
    writeText(path, vornik::test::build({{"./a.dat", "a"},
                                   {"sub\\b.dat", "b"},
                                   {"/abs.dat", "absolute"},
                                   {"\\back.dat", "absolute"},
                                   {"fold/", ""},
                                   {"attr", "", false, false, 0x10},
                                   {".", ""},
                                   {"./", ""}})
                        .bytes);
    TLDLibLocation archive(widePath(path));
    ASSERT_TRUE(archive.isOpen());
    std::vector<std::string> names;
    for (int i = 0; i < archive.index.count(); i++) names.push_back(archive.index.name(i).toUTF8());
    // "./a.dat" loses its prefix, backslashes become slashes, folders lose the slash at their end,
    // and "." and "./" leave no name at all. The result is sorted, not in archive order.
    EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "attr", "fold", "sub/b.dat"}));
    EXPECT_TRUE(logHas("Ignoring entry \"/abs.dat\""));
    // The entry was written as "\back.dat". The message shows a slash, so the separators are
    // changed before the name is refused.
    EXPECT_TRUE(logHas("Ignoring entry \"/back.dat\""));
    // "sub" has no entry of its own; it is listed because "sub/b.dat" lies in it.
    EXPECT_EQ(listed(archive, "", false, true), (std::vector<std::string>{"attr", "fold", "sub"}));
    EXPECT_EQ(listed(archive, "", true, false), (std::vector<std::string>{"a.dat"}));
    EXPECT_EQ(read(archive, "sub/b.dat"), "b");
    EXPECT_EQ(read(archive, "a.dat"), "a");
}

TEST_F(LibLocation, EveryNameIsFoundWhateverItsCase)
{
    // Names around the letters that fold ("[", "_" and "`" lie between the
    // upper and the lower case letters) and beyond ASCII.
    const std::vector<std::string> spellings = {"parts/a_b.dat", "parts/AB.dat",  "parts/Ab[.dat", "parts/ab`.dat",
                                                "parts/Z.dat",   "parts/z_.dat",  "parts/\xC3\xA4" "1.dat",
                                                "parts/S/x.dat", "parts/s.dat",   "parts/s/y.dat", "p/1.dat"};
    std::vector<vornik::test::TEntry> entries;
    // Each entry holds its own name as content, so the bytes read tell which entry a lookup has
    // hit.
    for (const std::string& name : spellings) entries.push_back({name, name});
    const auto path = dir / "case.zip";
    writeText(path, vornik::test::build(entries).bytes);
    TLDLibLocation archive(widePath(path));
    ASSERT_EQ(archive.index.count(), static_cast<int>(spellings.size()));
    // The neighbours are compared without regard to case, the order a search by case-insensitive
    // name depends on.
    for (int i = 1; i < archive.index.count(); i++) {
        EXPECT_LE(archive.index.name(i - 1).compare(archive.index.name(i), true), 0) << archive.index.name(i).toUTF8();
    }
    for (const std::string& spelling : spellings) {
        for (const int caseMode : {-1, 0, 1}) {
            TWideString name = TWideString(spelling, true).subStr(0, -1, caseMode);
            SCOPED_TRACE(name.toUTF8());
            TByteBuffer data;
            // The read comes before findEntry, which overwrites name with the stored spelling. The
            // other way round, each read would ask for the exact name and test nothing about case.
            ASSERT_TRUE(archive.readZipEntry(name, data, true, nullptr, logMainContext, true));
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data), static_cast<size_t>(data.size)), spelling);
            ASSERT_GE(archive.findEntry(name), 0);
            EXPECT_EQ(name.toUTF8(), spelling);
        }
    }
    // "parts/S/x.dat" and "parts/s/y.dat" share one folder when case is ignored. It is shown as
    // "S" because "x.dat" sorts before "y.dat"; "parts/s.dat" is a file and stays out.
    EXPECT_EQ(listed(archive, "parts/", false, true), (std::vector<std::string>{"S"}));
}

TEST_F(LibLocation, NamesThatAreNoUtf8AreIndexedAsTheirLatin1Reading)
{
    // "\xE9" alone is no UTF-8: it reads as the character U+00E9, which
    // sorts behind every ASCII name, as the wide comparison orders it.
    const auto path = dir / "latin1.zip";
    // The literals are split before the "2" because a hex escape takes in every hex digit that
    // follows: "\xA92" would be one escape.
    writeText(path, vornik::test::build({{"parts/\xE9.dat", "latin1"},
                                         {"parts/\xC3\xA9" "2.dat", "utf8"},
                                         {"parts/z.dat", "z"},
                                         {"parts/\xE9/x.dat", "in folder"}})
                        .bytes);
    TLDLibLocation archive(widePath(path));
    ASSERT_EQ(archive.index.count(), 4);
    for (int i = 1; i < archive.index.count(); i++) {
        EXPECT_LE(archive.index.name(i - 1).compare(archive.index.name(i), true), 0) << archive.index.name(i).toUTF8();
    }
    // read() widens its bytes one by one, so "\xE9" is that character here.
    EXPECT_EQ(read(archive, "parts/\xE9.dat"), "latin1");
    // With true the bytes are read as UTF-8, so the two bytes become the one character U+00E9;
    // without it they would be two characters.
    TWideString utf8("parts/\xC3\xA9" "2.DAT", true);
    EXPECT_GE(archive.findEntry(utf8), 0);
    // The name stored as the single byte "\xE9" comes out in two bytes here, because listed()
    // converts each name to UTF-8.
    EXPECT_EQ(listed(archive, "parts/", false, true), (std::vector<std::string>{"\xC3\xA9"}));
    EXPECT_EQ(listed(archive, "parts/", true, false),
              (std::vector<std::string>{"z.dat", "\xC3\xA9.dat", "\xC3\xA9" "2.dat"}));
    // A character beyond Unicode has no UTF-8 form; it must not drop out of
    // the name looked up and let "z.dat" answer for it.
    TWideString beyond("parts/z");
    // One past U+10FFFF, the last code point of Unicode. The braces refuse a narrowing conversion,
    // so this compiles only where wchar_t is wide enough to hold it.
    beyond += wchar_t{0x110000};
    beyond += TWideString(".dat");
    EXPECT_LT(archive.findEntry(beyond), 0);
    TWideStringList none;
    archive.listFolder(beyond + TWideString("/"), none, true, true);
    // The folder form of the name has to find nothing as well, since listFolder looks up its
    // prefix apart from findEntry.
    EXPECT_EQ(none.count(), 0);
}

TEST_F(LibLocation, EntriesAreReadSideBySide)
{
    std::vector<vornik::test::TEntry> entries;
    for (int i = 0; i < 40; i++) {
        std::string text;
        // Entry 0 gets 20 lines and entry 39 gets 59. No two texts are alike, so bytes mixed up
        // between readers would show.
        for (int line = 0; line < 20 + i; line++) text += "1 16 0 " + std::to_string(line * i) + " 0 1 0 0 0 1 0 0 0 1 s.dat\n";
        entries.push_back({"parts/" + std::to_string(i) + ".dat", text, i % 2 == 0});
    }
    const auto path = dir / "many.zip";
    writeText(path, vornik::test::build(entries).bytes);
    TLDLibLocation archive(widePath(path));
    // Each reader counts the entries it got wrong.
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; t++) {
        // t is captured by value because the loop goes on changing it. The rest is captured by
        // reference and outlives the threads, which are joined before the test ends.
        readers.emplace_back([&, t] {
            for (int round = 0; round < 5; round++) {
                for (const vornik::test::TEntry& entry : entries) {
                    TByteBuffer data;
                    // All readers share one archive object, but each read fills a buffer of its
                    // own. No log context is passed, as these are not the main thread.
                    const bool ok = archive.readZipEntry(TWideString(entry.name, true), data, true, nullptr, nullptr, true);
                    const std::string got(reinterpret_cast<const char*>(data.data), static_cast<size_t>(data.size));
                    // Each thread writes only its own element, so the counters need no lock.
                    // Failures are counted here and checked once on the main thread.
                    if (!ok || got != entry.bytes) wrong[t]++;
                }
            }
        });
    }
    // The counters may be read only after the joins, which make the writes of the threads visible
    // here.
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

TEST_F(LibLocation, ReadEntriesLeaveNoPagesOfTheArchiveInMemory)
{
    // A megabyte of entries: read through a mapping, its pages would stay.
    std::vector<vornik::test::TEntrySpec> entries;
    // Four entries of 256 KiB, each filled with a letter of its own, so a read of the wrong entry
    // is noticed.
    for (char fill : {'a', 'b', 'c', 'd'}) {
        entries.push_back({std::string("parts/") + fill + ".dat", std::string(256 * 1024, fill)});
    }
    const auto path = dir / "big.zip";
    writeZip(path, entries);
    TLDLibLocation archive(widePath(path));
    for (const auto& entry : entries) EXPECT_EQ(read(archive, entry.name.c_str()), entry.bytes) << entry.name;
    // Measured while archive is still open and after every entry was read; closing it first would
    // drop a mapping and hide it.
    EXPECT_EQ(vornik::test::mappedResidentKiB(path), 0);
}

TEST_F(LibLocation, FolderListingsComeFromTheIndex)
{
    const auto path = dir / "list.zip";
    writeZip(path, {{"ldraw/parts/3001.dat", "a"},
                    {"ldraw/parts/3002.DAT", "b"},
                    {"ldraw/parts/s/", ""},
                    {"ldraw/parts/s/3001s01.dat", "c"},
                    {"ldraw/PARTS/textures/a.png", "d"},
                    {"ldraw/p/48/1-4cyli.dat", "e"},
                    {"ldraw/parts.txt", "f"}});
    TLDLibLocation archive(widePath(path));
    // The prefixes below are relative to this root, so with another root the listings would mean
    // nothing.
    ASSERT_EQ(archive.internalRoot, TWideString("ldraw/"));
    using names = std::vector<std::string>;
    // Index order: "parts.txt" sorts before the entries inside "parts/".
    EXPECT_EQ(listed(archive, "", true, true), (names{"p", "parts.txt", "parts"}));
    EXPECT_EQ(listed(archive, "", true, false), (names{"parts.txt"}));
    // Only files directly in the folder are listed, in their stored spelling: "3002.DAT" keeps its
    // capitals and "s/3001s01.dat" is left out.
    EXPECT_EQ(listed(archive, "parts/", true, false), (names{"3001.dat", "3002.DAT"}));
    // A folder shows once although several entries lie in it, and in the
    // spelling of its first entry.
    EXPECT_EQ(listed(archive, "parts/", false, true), (names{"s", "textures"}));
    // The prefix is matched without regard to case, and the folder's own entry "ldraw/parts/s/"
    // does not appear as a nameless item in its listing.
    EXPECT_EQ(listed(archive, "Parts/S/", true, true), (names{"3001s01.dat"}));
    EXPECT_EQ(listed(archive, "p/", true, true), (names{"48"}));
    EXPECT_EQ(listed(archive, "parts/", false, false), (names{}));
    // An unknown folder gives an empty list, just as an empty one would.
    EXPECT_EQ(listed(archive, "nothing/", true, true), (names{}));
}

TEST_F(LibLocation, MissingEntriesAreReportedOnlyWhenAsked)
{
    const auto path = dir / "lib.zip";
    writeZip(path, {{"parts/3001.dat", "0 Brick\n"}});
    TLDLibLocation archive(widePath(path));
    TByteBuffer data;
    // The last argument decides whether a missing entry is logged; the result is false either way.
    // The silent call comes first, since a message already in the log would spoil its check.
    EXPECT_FALSE(archive.readZipEntry(TWideString("parts/none.dat"), data, true, nullptr, logMainContext, false));
    EXPECT_FALSE(logHas("Could not locate"));
    EXPECT_FALSE(archive.readZipEntry(TWideString("parts/none.dat"), data, true, nullptr, logMainContext, true));
    EXPECT_TRUE(logHas("Could not locate \"parts/none.dat\" in \"" + path.string() + "\"."));
    TWideString fullName;
    TWideStringList lines;
    ASSERT_TRUE(archive.readZipLines(TWideString("PARTS/3001.DAT"), lines, &fullName, nullptr, true));
    // fullName receives the archive path with the stored spelling, not the capitals that were
    // asked for.
    EXPECT_EQ(fullName, widePath(path) + TWideString("/parts/3001.dat"));
    // The line break is taken off, and the one at the end of the text does not start a second,
    // empty line.
    ASSERT_EQ(lines.count(), 1);
    EXPECT_EQ(lines[0], TWideString("0 Brick"));
}

TEST_F(LibLocation, EntryWhoseDataDisagreesWithItsSizeIsAnErrorNotAnOverrun)
{
    const auto path = dir / "bad.zip";
    // The signatures that open a header of the ZIP central directory and a local file header. The
    // uncompressed size lies at byte 24 and the name at byte 46 of the first, at 22 and 30 of the
    // second.
    const uint32_t central = 0x02014b50;
    const uint32_t local = 0x04034b50;
    // The declared size (uncompressed) is raised for one entry and cut for
    // the other, in the directory, in the local header or in both.
    struct TCase {
        const char* where;
        bool inCentral;
        bool inLocal;
    } cases[] = {{"directory", true, false}, {"local header", false, true}, {"both", true, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.where);
        // Writing the archive anew undoes the patches of the case before, so each case damages
        // only the headers it names.
        writeZip(path, {{"parts/short.dat", "0 Short\n"}, {"parts/long.dat", "0 Long entry\n"}, {"parts/ok.dat", "0 Ok\n"}});
        if (c.inCentral) {
            // "0 Short\n" has 8 bytes and now claims 100; "0 Long entry\n" has 13 and claims 4. A
            // reader that trusted the sizes would take bytes that do not exist, or write past a
            // buffer of 4.
            patchSize(path, "parts/short.dat", central, 24, 46, 100);
            patchSize(path, "parts/long.dat", central, 24, 46, 4);
        }
        if (c.inLocal) {
            patchSize(path, "parts/short.dat", local, 22, 30, 100);
            patchSize(path, "parts/long.dat", local, 22, 30, 4);
        }
        // Opened only after patching, because the index is built from the archive as it is at this
        // moment.
        TLDLibLocation archive(widePath(path));
        TByteBuffer data;
        EXPECT_FALSE(archive.readZipEntry(TWideString("parts/short.dat"), data, true, nullptr, logMainContext, true));
        // A failed read must leave no partly filled buffer behind; data is used again for the next
        // entry.
        EXPECT_EQ(data.size, 0);
        EXPECT_FALSE(archive.readZipEntry(TWideString("parts/long.dat"), data, true, nullptr, logMainContext, true));
        // The damage stays with its entry.
        EXPECT_EQ(read(archive, "parts/ok.dat"), "0 Ok\n");
    }
    // Three cases with two damaged entries each make six failures, and each has to leave at least
    // one message naming the archive.
    EXPECT_GE(logCount("bad.zip"), 6);
}

TEST_F(LibLocation, ArchiveCutShortWhileOpenGivesDamagedEntries)
{
    const auto path = dir / "cut.zip";
    writeZip(path, {{"parts/first.dat", std::string(64 * 1024, 'a')}, {"parts/last.dat", std::string(64 * 1024, 'b')}});
    TLDLibLocation archive(widePath(path));
    // The index has to be complete before the cut. The central directory stands at the end of a
    // ZIP file, so it is lost with the cut and a later opening could not find it.
    ASSERT_TRUE(archive.isOpen());
    // Another program rewrites the archive in place; the index still
    // describes the old one.
    std::filesystem::resize_file(path, 32 * 1024);
    EXPECT_EQ(read(archive, "parts/first.dat"), "<failed>");
    EXPECT_EQ(read(archive, "parts/last.dat"), "<failed>");
    // The damage is reported twice, once naming the entry and once naming the archive.
    EXPECT_TRUE(logHas("Entry \"parts/first.dat\" of \"" + path.string() + "\" is damaged"));
    EXPECT_TRUE(logHas("Could not decompress data from file \"" + path.string() + "\"."));
}

TEST_F(LibLocation, UnreadableArchiveStaysClosedAndAnswersNothing)
{
    writeText(dir / "text.zip", "this is no archive at all");
    // A file that is no archive and a file that does not exist must behave alike; "absent.zip" is
    // never written.
    for (const auto& path : {dir / "text.zip", dir / "absent.zip"}) {
        SCOPED_TRACE(path.string());
        TLDLibLocation archive(widePath(path));
        EXPECT_FALSE(archive.isOpen());
        EXPECT_FALSE(archive.rootFound);
        // The full root is set even though opening failed, so it can still be used to name the
        // archive.
        EXPECT_EQ(archive.fullRoot, widePath(path) + TWideString("/"));
        EXPECT_TRUE(logHas("Could not open compressed file \"" + path.string() + "\"."));
        EXPECT_EQ(listed(archive, "", true, true), (std::vector<std::string>{}));
        TWideString name("parts/3001.dat");
        // Every query on a closed archive answers as if nothing were in it, so callers need not
        // ask isOpen() first.
        EXPECT_EQ(archive.findEntry(name), -1);
        EXPECT_EQ(read(archive, "parts/3001.dat"), "<failed>");
        TWideString root;
        EXPECT_FALSE(archive.findLibraryRoot(TWideString(), root));
    }
}

}  // namespace
