// The colour favourites and usage history: their files, the list operations
// and the history and favourites groups that follow them.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "base/set_aside_files.h"
#include "bins/color_bin_favorites_group.h"
#include "bins/color_bin_history_group.h"
#include "color_bin_fixture.h"
#include "edit/edit_manager.h"

namespace {

using vornik::test::ColorBinFixture;
using vornik::test::groupText;
using vornik::test::writeText;

using ColorBinUseLists = ColorBinFixture;

// Gives the codes in list order; for the history that is the latest use first.
std::vector<int> codesOfList(const TOwningArray<TColorBinUseRec>& list)
{
    std::vector<int> codes;
    for (const TColorBinUseRec* record : list) codes.push_back(record->code);
    return codes;
}

TEST_F(ColorBinUseLists, FilesKeepEveryLineAsARecord)
{
    // Four forms of a line: code and time, an empty line, a code alone, and a hex code with spaces
    // around the colon. The empty line still counts as a record, with code 16 and time 0, and a
    // code alone also gets time 0.
    writeText(cfgDir() / "colorBin.fav", "1:100\n\n7\n0x2FF0000 : 5\n");
    // This file has a byte order mark, a CRLF line end and no line end after its last record. The
    // literal is split because the 4 would otherwise be read as a further digit of the hex escape
    // before it.
    writeText(cfgDir() / "colorBin.his", "\xEF\xBB\xBF" "4:300\r\n1:200");
    bins.load();
    EXPECT_EQ(codesOfList(bins.favorites), (std::vector<int>{1, 16, 7, 0x2FF0000}));
    EXPECT_EQ(bins.favorites[0]->timeStamp, 100);
    EXPECT_EQ(bins.favorites[3]->timeStamp, 5);
    EXPECT_EQ(codesOfList(bins.history), (std::vector<int>{4, 1}));
    EXPECT_EQ(bins.history[1]->timeStamp, 200);
    bins.save();
    // Writing brings all forms to one: decimal code, colon, time. The empty line comes back as
    // 16:0, and 0x2FF0000 as 50266112.
    EXPECT_EQ(vornik::test::readFileText(cfgDir() / "colorBin.fav"), "1:100\n16:0\n7:0\n50266112:5\n");
    EXPECT_EQ(vornik::test::readFileText(cfgDir() / "colorBin.his"), "4:300\n1:200\n");
}

// A list with a line that is no record is no list the program or a user
// wrote: none of it becomes favourites, the file is set aside, and what the
// run ends with is written in its place.
TEST_F(ColorBinUseLists, ADamagedFileIsSetAsideAndTheListStartsEmpty)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Two of the cases begin with a good record, which must not survive either. The junk case
    // passes its length of 16 because it holds zero bytes, at the first of which a plain string
    // constructor would stop. The last case has a line of more than a million digits.
    const Case cases[] = {
        {"a word among the codes", "1:100\nred:x\n"},
        {"more parts than a record has", "1:100\n4:5:9\n"},
        {"junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"a huge junk line", "1:100\n" + std::string(1 << 20, '7') + "x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record of files set aside so far, so that the count of one below belongs to
        // this case alone.
        takeSetAsideFiles();
        const std::filesystem::path file = cfgDir() / "colorBin.fav";
        writeText(file, c.bytes);
        // An entry from before the read: a failed read must also clear what the list held.
        bins.favorites.add(std::make_unique<TColorBinUseRec>(4, 1));
        // The first argument is true to read and false to write; the second, true, picks the
        // favourites.
        EXPECT_FALSE(bins.useFileIO(true, true));
        EXPECT_TRUE(bins.favorites.isEmpty());
        const std::vector<TSetAsideFile> setAside = takeSetAsideFiles();
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(vornik::test::readFileText(setAside[0].copy.toUTF8()), c.bytes);
        EXPECT_TRUE(bins.addFavorite(14));
        EXPECT_TRUE(bins.useFileIO(false, true));
        // Only the code and the colon are compared, since the time after them is that of the run.
        EXPECT_EQ(vornik::test::readFileText(file).substr(0, 3), "14:");
        // Saving the new list must leave the copy that was set aside byte for byte as it was.
        EXPECT_EQ(vornik::test::readFileText(setAside[0].copy.toUTF8()), c.bytes);
        std::filesystem::remove(setAside[0].copy.toUTF8());
    }
}

TEST_F(ColorBinUseLists, AMissingFileLeavesTheListEmpty)
{
    bins.favorites.add(std::make_unique<TColorBinUseRec>(4, 1));
    EXPECT_FALSE(bins.useFileIO(true, true));
    EXPECT_TRUE(bins.favorites.isEmpty());
    EXPECT_TRUE(logHas("Loading colour bin favorites file \""));
    // Not there yet, as at a first start: no error.
    EXPECT_FALSE(logHas("| Error"));
}

TEST_F(ColorBinUseLists, UsesAndFavouritesKeepEachCodeOnce)
{
    // The second use of 4 moves it to the front again instead of adding a third record.
    for (int code : {4, 1, 4}) bins.useColor(code);
    EXPECT_EQ(codesOfList(bins.history), (std::vector<int>{4, 1}));
    // Not strictly greater, because uses this close together can get the same time.
    EXPECT_GE(bins.history[0]->timeStamp, bins.history[1]->timeStamp);

    EXPECT_NE(bins.addFavorite(4), nullptr);
    // Null tells the caller that the code was already a favourite and that nothing was added.
    EXPECT_EQ(bins.addFavorite(4), nullptr);
    EXPECT_EQ(bins.favorites.count, 1);

    // Removing takes the work colour; one that is no favourite changes nothing.
    TEditManager edits;
    vornik::test::TScopedGlobal<TEditManager> useEdits{editMan, &edits};
    edits.workColor = manager.getColor(1, true);
    // The result is true although nothing was removed, so it does not tell whether the list
    // changed. The unchanged count and the missing event do.
    EXPECT_TRUE(bins.removeFavorite());
    EXPECT_EQ(bins.favorites.count, 1);
    EXPECT_EQ(binEvents.count(hubChannelColorFavorites), 0);
    edits.workColor = manager.getColor(4, true);
    EXPECT_TRUE(bins.removeFavorite());
    EXPECT_TRUE(bins.favorites.isEmpty());
    ASSERT_EQ(binEvents.count(hubChannelColorFavorites), 1);
    EXPECT_EQ(binEvents.heard.back().action, cbeaRemoved);
    EXPECT_EQ(binEvents.heard.back().code, 4);

    // Clearing an empty list asks nothing.
    EXPECT_FALSE(bins.clearFavorites());
    bins.history.clear();
    EXPECT_FALSE(bins.clearHistory());
}

TEST_F(ColorBinUseLists, HistoryGroupsFollowTheUsesWithinTheirTimeFrame)
{
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    const int64_t day = 86400;
    // Colour 1 was used 3 days ago and colour 2 ten days ago, so a time frame of 7 days takes in
    // the first and leaves out the second.
    writeText(cfgDir() / "colorBin.his", "1:" + std::to_string(now - 3 * day) + "\n2:" +
                                             std::to_string(now - 10 * day) + "\n");
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\nweek\nall\nsorted\nfavs\n"));
    writeBinFile("main/week.cbg", groupText("history", "timeFrame=7\n"));
    writeBinFile("main/all.cbg", groupText("history"));
    writeBinFile("main/sorted.cbg", groupText("history", "sortOn=number\n"));
    writeBinFile("main/favs.cbg", groupText("favorites", "sortOn=number\nsortDesc=true\n"));
    bins.load();
    auto* week = static_cast<TColorBinHistoryGroup*>(group("week", "main"));
    auto* all = static_cast<TColorBinHistoryGroup*>(group("all", "main"));
    auto* sorted = static_cast<TColorBinHistoryGroup*>(group("sorted", "main"));
    auto* favs = static_cast<TColorBinFavoritesGroup*>(group("favs", "main"));
    // A cast of a null pointer stays null, so this catches a group that was not found before it is
    // used.
    ASSERT_TRUE(week && all && sorted && favs);
    for (TColorBinGroup* g : std::vector<TColorBinGroup*>{week, all, sorted, favs}) g->ensureContent();
    EXPECT_EQ(codesOf(week), (std::vector<unsigned>{1}));
    EXPECT_EQ(codesOf(all), (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(codesOf(sorted), (std::vector<unsigned>{1, 2}));

    // A use as the manager reports it: new colours come in, a used colour
    // moves only in a sorted group, and only the groups that changed tell.
    const auto use = [&](int code) {
        // useColor runs first and returns the record that the event carries, so the history is
        // already up to date when the groups hear of the use.
        TColorBinEvent used(hubChannelColorHistory, cbeaAdded, bins.useColor(code));
        hub.post(&used);
    };
    const int before = all->changeCount;
    use(3);
    // Colour 2 is new to the week group, because its use now lies within the 7 days, and goes to
    // the end there. The unsorted group without a time frame already has it and stays as it is.
    use(2);
    EXPECT_EQ(codesOf(week), (std::vector<unsigned>{1, 3, 2}));
    EXPECT_EQ(codesOf(all), (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(all->changeCount, before + 1);
    EXPECT_EQ(codesOf(sorted), (std::vector<unsigned>{1, 2, 3}));
    const std::vector<TColorBinGroup*> changed = [&] {
        std::vector<TColorBinGroup*> out;
        for (const auto& h : binEvents.heard) {
            if (h.channel == hubChannelColorBinGroup) out.push_back(h.group);
        }
        return out;
    }();
    // The use of 3 changes all three history groups. The use of 2 changes week, which gains it,
    // and sorted, which reports a change though its order by number stays the same.
    EXPECT_EQ(changed, (std::vector<TColorBinGroup*>{week, all, sorted, week, sorted}));

    // Favourites: added in their sorted place, once; removed by code.
    const auto favourite = [&](int code) {
        // A code that is already a favourite gives null and so sends no event; the second 4 below
        // never reaches the group.
        if (TColorBinUseRec* record = bins.addFavorite(code)) {
            TColorBinEvent added(hubChannelColorFavorites, cbeaAdded, record);
            hub.post(&added);
        }
    };
    favourite(4);
    favourite(15);
    favourite(4);
    favourite(1);
    EXPECT_EQ(codesOf(favs), (std::vector<unsigned>{15, 4, 1}));
    // The event has no record, just the code. The manager's own list is not changed here, so the
    // group must act on the event alone.
    TColorBinEvent removed(hubChannelColorFavorites, cbeaRemoved, nullptr, 4);
    hub.post(&removed);
    EXPECT_EQ(codesOf(favs), (std::vector<unsigned>{15, 1}));
    TColorBinEvent cleared(hubChannelColorHistory, cbeaCleared);
    hub.post(&cleared);
    EXPECT_TRUE(all->items.isEmpty());
    EXPECT_TRUE(week->items.isEmpty());
}

}  // namespace
