// The colour bin manager: its settings group, the tree it builds at start-up
// from the colour bin folder (with the system root made when its file is
// missing and the bins matched with the folders), what it writes at shutdown,
// and its notifications.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/ini_key_group.h"
#include "base/option_event.h"
#include "bins/color_bin_sys_root_group.h"
#include "color_bin_fixture.h"
#include "edit/work_part_event.h"

namespace {

using vornik::test::ColorBinFixture;
using vornik::test::groupText;

using ColorBinManager = ColorBinFixture;

// Gives the entries' names in their stored order, so a comparison with a list checks the order as
// well as the content.
std::vector<std::string> binNames(const TColorBinGroup* root)
{
    std::vector<std::string> names;
    for (const TColorBinItem* item : root->items) names.push_back(item->getNameText().toUTF8());
    return names;
}

TEST_F(ColorBinManager, SettingsAreReadClampedAndWrittenInOrder)
{
    struct Case {
        const char* segments;
        const char* tilt;
        int wantSegments;
        int wantTilt;
    };
    // Segments are held to 8 to 64 and the tilt to 10 to 80: "5" becomes 8 and "100" becomes 64,
    // while 20 and 45 pass unchanged. An empty string here means that the key is not put into the
    // store at all, which leaves the defaults 32 and 35.
    const Case cases[] = {{"5", "0", 8, 10}, {"100", "90", 64, 80}, {"20", "45", 20, 45}, {"", "", 32, 35}};
    for (const Case& c : cases) {
        // A new manager for each case, so that the last case sees the defaults and not values read
        // by the case before it.
        TColorBinManager manager;
        TIniFile store;
        TIniKeyList& keys = store.getKeyGroup(TWideString("colorBin"))->keys;
        if (*c.segments) keys.setValue(TWideString("colorWheelSegCount"), TWideString(c.segments));
        if (*c.tilt) keys.setValue(TWideString("colorWheelTilt"), TWideString(c.tilt));
        manager.configIO(store, true);
        EXPECT_EQ(manager.colorWheelSegCount, c.wantSegments) << c.segments;
        EXPECT_EQ(manager.colorWheelTilt, c.wantTilt) << c.tilt;
        EXPECT_TRUE(manager.useHotTracking);
    }
    TIniFile store;
    // This manager has read no settings, so the lines below show the default numbers beside the
    // one changed flag. The second argument of configIO picks the direction: true reads from the
    // store, false writes to it.
    bins.useHotTracking = false;
    bins.configIO(store, false);
    TIniKeyList& keys = store.getKeyGroup(TWideString("colorBin"))->keys;
    std::vector<std::string> lines;
    for (int i = 0; i < keys.count(); i++) lines.push_back(keys.keys[i].toUTF8() + "=" + keys.values[i].toUTF8());
    EXPECT_EQ(lines, (std::vector<std::string>{"colorWheelSegCount=32", "colorWheelTilt=35", "useHotTracking=false"}));
}

TEST_F(ColorBinManager, WithoutFilesTheRootIsMadeAndWrittenAtShutdown)
{
    std::filesystem::create_directories(binDir() / "noBin");   // no root.cbg: no bin
    bins.load();
    ASSERT_NE(bins.rootGroup, nullptr);
    EXPECT_EQ(bins.groups.count, 1);
    EXPECT_EQ(bins.rootGroup->caption.toUTF8(), "Bin selection");
    EXPECT_TRUE(bins.rootGroup->modified);
    EXPECT_TRUE(logHas("Initializing colour bin | Starting"));
    bins.save();
    // The whole text is compared, so the order of the options and the blank lines are part of what
    // is checked. With no bins the ignore heading is still written, but no items heading follows
    // it.
    EXPECT_EQ(binFile("sysRoot.cbg"), "[options]\nkind=sysRoot\ncaption=Bin selection\ndescription=\n"
                                      "sorted=true\nsortInsens=true\n\n\n<ignore>\n");
    EXPECT_FALSE(bins.rootGroup->modified);
    // The lists were empty and are written empty.
    EXPECT_TRUE(std::filesystem::exists(cfgDir() / "colorBin.fav"));
    EXPECT_TRUE(std::filesystem::exists(cfgDir() / "colorBin.his"));
}

TEST_F(ColorBinManager, AReadOnlyInstallationWritesNothing)
{
    environment.readOnly = true;
    bins.load();
    // Gives the history a record, so that the missing history file below cannot be explained by an
    // empty list.
    bins.useColor(4);
    bins.save();
    // The flag is cleared by writing the root, not by calling save, so here it stays set.
    EXPECT_TRUE(bins.rootGroup->modified);
    EXPECT_FALSE(std::filesystem::exists(binDir() / "sysRoot.cbg"));
    EXPECT_FALSE(std::filesystem::exists(cfgDir() / "colorBin.his"));
}

TEST_F(ColorBinManager, BinsFollowTheFolders)
{
    // Four bin folders, but the root file below names one of them under its ignore heading, so
    // just three become entries.
    for (const char* bin : {"beta", "Alpha", "gamma", "skipped"}) {
        writeBinFile(std::string(bin) + "/root.cbg", groupText("menu"));
    }
    // A stored order stays while nothing changed.
    writeBinFile("sysRoot.cbg", groupText("sysRoot", "\n\n<ignore>\nskipped\n\n\n<items>\ngamma\nbeta\nAlpha\n"));
    bins.load();
    EXPECT_EQ(binNames(bins.rootGroup), (std::vector<std::string>{"gamma", "beta", "Alpha"}));
    EXPECT_FALSE(bins.rootGroup->modified);
    for (const TColorBinItem* entry : bins.rootGroup->items) {
        // Each name from the root file must have been matched with a loaded bin. The cast relies
        // on the system root holding named link items.
        EXPECT_NE(static_cast<const TColorBinNamedLinkItem*>(entry)->target, nullptr);
    }
    bins.save();

    // A bin gone and a new one: sorted ignoring case, and the root rewritten.
    std::filesystem::remove_all(binDir() / "gamma");
    writeBinFile("delta/root.cbg", groupText("menu"));
    // A second manager stands for the next start of the program and reads what the first one left
    // in the folder. The scoped global is declared after it and so is destroyed first, which keeps
    // colorBinMan from pointing at a manager that is gone.
    TColorBinManager next;
    vornik::test::TScopedGlobal<TColorBinManager> useNext{colorBinMan, &next};
    next.load();
    EXPECT_EQ(binNames(next.rootGroup), (std::vector<std::string>{"Alpha", "beta", "delta"}));
    EXPECT_TRUE(next.rootGroup->modified);
    next.save();
    EXPECT_NE(binFile("sysRoot.cbg").find("<items>\nAlpha\nbeta\ndelta\n"), std::string::npos);
}

TEST_F(ColorBinManager, NotificationsOfWindowsAndHotTracking)
{
    TColorBinView first(true);
    bins.setActiveView(&first);
    // Setting the view that is already active sends no second event, so the count stays at 1.
    bins.setActiveView(&first);
    EXPECT_EQ(binEvents.count(hubChannelColorBinActiveView), 1);
    // newView makes its view the active one by itself, which is the second event.
    std::unique_ptr<TColorBinView> second = bins.newView(false);
    EXPECT_EQ(bins.activeView, second.get());
    EXPECT_EQ(binEvents.count(hubChannelColorBinActiveView), 2);
    // The view gives up its place as active view at this call, while the object itself still
    // exists.
    second->beforeReleaseGL();
    EXPECT_EQ(bins.activeView, nullptr);

    bins.setHotTracking(false);
    // Unlike the active view, hot tracking is announced on every one of these calls, even when the
    // value stays the same, hence two events.
    bins.setHotTracking(false);
    EXPECT_EQ(binEvents.count(hubChannelCommonOption), 2);
    EXPECT_FALSE(bins.useHotTracking);
}

TEST_F(ColorBinManager, ColoursGivenToTheSelectionEnterTheHistory)
{
    useColours(vornik::test::colourLine("Red", 4, "C91A09") + vornik::test::colourLine("Blue", 1, "0055BF"));
    bins.load();
    // The uses reach the manager through the hub, without a direct call of useColor. The second
    // use of 4 moves its record back to the front, so three uses leave two records but still send
    // three history events.
    for (unsigned code : {4u, 1u, 4u}) {
        TWorkPartEvent used(hubChannelColorUsed, nullptr, manager.getColor(static_cast<int>(code), false), false);
        hub.post(&used);
    }
    ASSERT_EQ(bins.history.count, 2);
    EXPECT_EQ(bins.history[0]->code, 4);
    EXPECT_EQ(bins.history[1]->code, 1);
    EXPECT_EQ(binEvents.count(hubChannelColorHistory), 3);
    EXPECT_EQ(binEvents.heard.back().code, 4);
    EXPECT_EQ(bins.historyColor(1), manager.getColor(1, false));
    // Index 2 is one past the last record. The answer is a colour with code 0 and not a null
    // pointer, so the result can be read without a check.
    EXPECT_EQ(bins.historyColor(2)->code, 0u);
    bins.save();
    TColorBinManager next;
    vornik::test::TScopedGlobal<TColorBinManager> useNext{colorBinMan, &next};
    next.load();
    ASSERT_EQ(next.history.count, 2);
    EXPECT_EQ(next.history[0]->code, 4);
    EXPECT_EQ(next.history[0]->timeStamp, bins.history[0]->timeStamp);
}

}  // namespace
