// The favourites and history groups show the manager's lists and follow
// their changes.
#include <ctime>
#include <string>

#include "base/wide_string_list.h"
#include "bins/part_bin_history_group.h"
#include "bins/part_bin_part_item.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

using UseGroups = PartBinFixture;

// Puts the shown list on one line as "name:code " for each item, so one comparison checks names,
// colours and order together. An item without a colour prints 16, as in "3020.dat:16 ".
std::string itemsOf(TPartBinGroup& group)
{
    std::string out;
    for (TPartBinItem* item : group.getItems()) {
        out += item->getName().toUTF8() + ":" + std::to_string(item->getColorCode()) + " ";
    }
    return out;
}

// Fills a list through its own reader, with "|" standing for the line break. An entry is
// name:colour:time, and the time is left out when noTimeStamp is true.
void fill(TPartBinUseList& list, const std::string& lines, bool noTimeStamp)
{
    TWideStringList text;
    text.split(TWideString(lines, true), TWideString("|"));
    list.listIO(text, true, noTimeStamp, 0, 0);
}

TEST_F(UseGroups, TheGroupsShowTheListsWithinTheirOptions)
{
    const std::string now = std::to_string(std::time(nullptr));
    // Three days back, so timeFrame=2 leaves this use out while the groups without a time frame
    // still show it.
    const std::string old = std::to_string(std::time(nullptr) - 3 * 86400);
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nfav\nrecent\nbyColour\nall\n");
    writeText("bins/shelf/fav.pbg", "[options]\nkind=favorites\n\n\n<items>\nignored.dat\n");
    writeText("bins/shelf/recent.pbg", "[options]\nkind=history\ntimeFrame=2\n");
    writeText("bins/shelf/byColour.pbg", "[options]\nkind=history\nsplitOnColor=true\n");
    writeText("bins/shelf/all.pbg", "[options]\nkind=history\nsortOn=name\n");
    start();
    fill(manager->favorites, "3001.dat:4|3020.dat", true);
    // 3010.dat is used in colours 1 and 2: it shows once without a colour, but twice under
    // splitOnColor=true. The 0 of 3062b.dat is a colour of its own there, not a missing one.
    fill(manager->history, "3010.dat:1:" + now + "|3001.dat:4:" + now + "|3010.dat:2:" + now + "|3062b.dat:0:" + old,
         false);
    const auto group = [this](const char* name) {
        bool loaded = false;
        return manager->loadGroupFile(TWideString(name), TWideString("shelf"), loaded, false, false);
    };
    ASSERT_NE(group("fav"), nullptr);
    EXPECT_EQ(itemsOf(*group("fav")), "3001.dat:4 3020.dat:16 ");   // its file's items are not read
    EXPECT_EQ(itemsOf(*group("recent")), "3010.dat:16 3001.dat:16 ");
    EXPECT_EQ(itemsOf(*group("byColour")), "3010.dat:1 3001.dat:4 3010.dat:2 3062b.dat:0 ");
    EXPECT_EQ(itemsOf(*group("all")), "3001.dat:16 3010.dat:16 3062b.dat:16 ");

    // a change of the list reaches the groups through the hub
    manager->history.clear();
    // The event is posted by hand on the channel of the list that changed; the favourites below
    // have a channel of their own.
    TPartBinEvent cleared(hubChannelPartBinHistory, pbuaCleared);
    hub.post(&cleared);
    EXPECT_EQ(itemsOf(*group("recent")), "");
    manager->favorites.clear();
    TPartBinEvent emptied(hubChannelPartBinFavorites, pbuaCleared);
    hub.post(&emptied);
    EXPECT_EQ(itemsOf(*group("fav")), "");
    stop();
    // Neither the shown favourites nor their clearing reach the group's file: the item line that
    // was not read is still there.
    EXPECT_EQ(readText("bins/shelf/fav.pbg"), "[options]\nkind=favorites\n\n\n<items>\nignored.dat\n");
}

}  // namespace
}  // namespace vornik::test
