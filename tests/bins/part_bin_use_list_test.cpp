// The favourites and the usage history: their records, their lines and the
// two files in the configuration folder.
#include <memory>
#include <string>
#include <vector>

#include "base/wide_string_list.h"
#include "bins/part_bin_use_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_event.h"
#include "library/ldraw_color.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

using UseLists = PartBinFixture;

// Checks the list behind favourites and history at three levels: its text lines, its records in
// memory, and the files read when the manager starts and written when it stops. One function,
// `listIO()`, serves both directions, with true for reading lines and false for writing them. This
// helper writes a list out and joins the lines with a bar, so a test can compare the whole list,
// order included, in one string.
std::string linesOf(TPartBinUseList& list, bool noTimeStamp, int maxCount)
{
    TWideStringList lines;
    list.listIO(lines, false, noTimeStamp, maxCount, 0);
    TWideString text;
    lines.join(text, TWideString("|"));
    return text.toUTF8();
}

TEST_F(UseLists, LinesReadLenientlyAndWriteWithinTheLimit)
{
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        bool noTimeStamp;
        int maxCount;
        const char* written;
    };
    // A line is name, colour and time, parted by colons. A missing or unreadable colour becomes 16
    // and such a time 0, so "3001.dat:red:soon" comes back as "3001.dat:16:0". Without time stamps
    // the third field is not written. A limit of 0 means no limit.
    const std::vector<Case> cases = {
        {"favourite without colour", {"3001.dat", "3002.dat:4"}, true, 0, "3001.dat:16|3002.dat:4"},
        {"history without time", {"3001.dat:4"}, false, 0, "3001.dat:4:0"},
        {"bad numbers", {"3001.dat:red:soon"}, false, 0, "3001.dat:16:0"},
        {"empty names dropped", {":4:5", "", "3001.dat:4:5"}, false, 0, "3001.dat:4:5"},
        {"duplicates kept", {"a.dat:1:2", "a.dat:1:2"}, false, 0, "a.dat:1:2|a.dat:1:2"},
        {"limit on reading", {"a.dat:1:1", "b.dat:1:1", "c.dat:1:1", "d.dat:1:1", "e.dat:1:1"}, false, 2,
         "a.dat:1:1|b.dat:1:1"},
        {"no limit", {"a.dat:1:1", "b.dat:1:1", "c.dat:1:1"}, false, 0, "a.dat:1:1|b.dat:1:1|c.dat:1:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPartBinUseList list;
        TWideStringList lines;
        for (const char* line : c.lines) lines.add(TWideString(line));
        list.listIO(lines, true, c.noTimeStamp, c.maxCount, 0);
        // Writing without a limit shows that the limited row lost its last three records while
        // reading.
        EXPECT_EQ(linesOf(list, c.noTimeStamp, 0), c.written);
    }
    // five records in memory, two written
    TPartBinUseList list;
    TWideStringList lines;
    for (const char* line : {"a.dat:1:1", "b.dat:1:1", "c.dat:1:1", "d.dat:1:1", "e.dat:1:1"}) lines.add(TWideString(line));
    list.listIO(lines, true, false, 0, 0);
    // The limit keeps records from the front, which in a history are the latest used.
    EXPECT_EQ(linesOf(list, false, 2), "a.dat:1:1|b.dat:1:1");
}

TEST_F(UseLists, UsingAPartMovesItsRecordToTheFront)
{
    // The files are declared before the lists and so outlive them, as a record can hold a pointer
    // to a sub-file.
    TLDFile brickFile(TWideString("3001.dat"), skPart);
    TLDFile plateFile(TWideString("3020.dat"), skPart);
    TLDSubFile* brick = brickFile.subFiles[0];
    TLDSubFile* plate = plateFile.subFiles[0];
    TLDrawColor red, blue;
    red.code = 4;
    blue.code = 1;
    TPartBinUseList history;
    history.touch(brick, &red);
    history.touch(plate, &red);
    history.touch(brick, &red);
    history.touch(brick, &red);
    // Four touches leave two records, because part and colour together identify one: the repeated
    // red brick only moves ahead of the plate. The blue brick below becomes a third.
    EXPECT_EQ(history.count(), 2);
    EXPECT_EQ(history.at(0)->name.toUTF8(), "3001.dat");
    EXPECT_GT(history.at(0)->timeStamp, 0);
    history.touch(brick, &blue);
    EXPECT_EQ(history.count(), 3);
    EXPECT_EQ(history.at(0)->colorCode, 1u);

    // favourites keep one record per part and colour, in the order added
    TPartBinUseList favorites;
    EXPECT_NE(favorites.addFavorite(brick, &red), nullptr);
    EXPECT_EQ(favorites.addFavorite(brick, &red), nullptr);
    // No colour is stored as 16, which differs from 4, so this is a new record and not a
    // duplicate.
    EXPECT_NE(favorites.addFavorite(brick, nullptr), nullptr);
    EXPECT_EQ(linesOf(favorites, true, 0), "3001.dat:4|3001.dat:16");
    EXPECT_EQ(favorites.at(0)->timeStamp, 0);
}

TEST_F(UseLists, ClosingAPartsFileEmptiesTheCacheOnly)
{
    TLDFile brickFile(TWideString("3001.dat"), skPart);
    TPartBinUseList favorites;
    TPartBinUseRec* record = favorites.addFavorite(brickFile.subFiles[0], nullptr);
    ASSERT_NE(record, nullptr);
    // The pointer is set by hand, so the check does not depend on whether adding a favourite fills
    // it.
    record->subFile = brickFile.subFiles[0];
    TGrowArray<TLDFile*> closing;
    closing.add(&brickFile);
    TLDEvent event(hubChannelFilesClosing, nullptr, nullptr);
    event.fileList = &closing;
    // The list hears of the closing through the hub. It must drop its pointer into the file, but
    // the record stays, since its name and colour are enough to keep the favourite.
    hub.post(&event);
    EXPECT_EQ(record->subFile, nullptr);
    EXPECT_EQ(favorites.count(), 1);
}

TEST_F(UseLists, TheFilesLieInTheConfigurationFolder)
{
    writeText("config/partBin.fav", "3001.dat:4\n3002.dat\n");
    // The literal is split because a hex escape would otherwise swallow the digits of "3003". The
    // byte order mark and the carriage returns are accepted on reading and are gone from the file
    // written below.
    writeText("config/partBin.his", "\xEF\xBB\xBF" "3003.dat:1:100\r\n3004.dat:2:50\r\n");
    start();
    EXPECT_EQ(linesOf(manager->favorites, true, 0), "3001.dat:4|3002.dat:16");
    EXPECT_EQ(linesOf(manager->history, false, 0), "3003.dat:1:100|3004.dat:2:50");
    manager->favorites.clear();
    // Stopping writes both lists. The emptied favourites must overwrite their file, or the old
    // entries would return at the next start.
    stop();
    EXPECT_EQ(readText("config/partBin.fav"), "");   // written also when empty
    EXPECT_EQ(readText("config/partBin.his"), "3003.dat:1:100\n3004.dat:2:50\n");

    // missing files, as at a first start, give empty lists and no error
    std::filesystem::remove(dir / "config/partBin.fav");
    std::filesystem::remove(dir / "config/partBin.his");
    start();
    EXPECT_EQ(manager->favorites.count(), 0);
    EXPECT_EQ(manager->history.count(), 0);
    EXPECT_FALSE(logHas("Could not open or read from file."));
}

}  // namespace
}  // namespace vornik::test
