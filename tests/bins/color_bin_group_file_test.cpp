// The colour bin's group files: the folder tree of the system root and its
// bins, the entries of static and menu groups read and written back, the
// sort options, and the files refused with their messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/set_aside_files.h"
#include "bins/color_bin_color_group.h"
#include "bins/color_bin_group_link_item.h"
#include "bins/color_bin_sys_root_group.h"
#include "color_bin_fixture.h"
#include "support/stored_zip.h"

namespace {

using vornik::test::ColorBinFixture;
using vornik::test::groupText;
using vornik::test::TScopedGlobal;
using vornik::test::wideFolder;

using ColorBinGroupFiles = ColorBinFixture;


TEST_F(ColorBinGroupFiles, StaticColoursReadAndWriteBackTheirLines)
{
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\nbasics\n"));
    writeBinFile("main/basics.cbg", groupText("Static", "sortOn=none\n\n\n<items>\n4\n4 : 1700000000\nred\n"));
    bins.load();
    TColorBinGroup* basics = group("basics", "main");
    ASSERT_NE(basics, nullptr);
    EXPECT_EQ(basics->kind, cbgkStatic);
    EXPECT_FALSE(basics->modified);
    EXPECT_EQ(linesOf(basics), (std::vector<std::string>{"4", "4:1700000000", "16"}));
    EXPECT_EQ(static_cast<TColorBinColorItem*>(basics->items[1])->timeStamp, 1700000000);
    ASSERT_NE(static_cast<TColorBinColorItem*>(basics->items[0])->color, nullptr);

    // Written as the group holds it: "kind" first, every key, the colours.
    basics->caption = TWideString("Basics");
    basics->clearItems();
    basics->items.add(std::make_unique<TColorBinColorItem>(basics, 1));
    basics->items.add(std::make_unique<TColorBinColorItem>(basics, 4));
    static_cast<TColorBinColorGroup*>(basics)->sortOn = cbskNumber;
    bins.save();
    EXPECT_EQ(binFile("main/basics.cbg"),
              "[options]\nkind=static\ncaption=Basics\ndescription=\nsortOn=number\nsortDesc=false\n\n\n<items>\n1\n4\n");
    // The groups nothing changed are not written again.
    EXPECT_EQ(binFile("main/root.cbg"), groupText("menu", "\n\n<items>\nbasics\n"));
}

TEST_F(ColorBinGroupFiles, GroupsWithoutSavedEntriesWriteNoItems)
{
    writeBinFile("main/root.cbg",
                 groupText("menu", "\n\n<items>\nempty\nfilter\nhistory\nfavorites\n"));
    writeBinFile("main/empty.cbg", groupText("static"));
    writeBinFile("main/filter.cbg", groupText("filter", "\n\n<filter>\ninclude all\n\n<items>\n4\n"));
    writeBinFile("main/history.cbg", groupText("history", "timeFrame=7\n\n<items>\n4\n"));
    writeBinFile("main/favorites.cbg", groupText("favorites", "\n\n<items>\n4\n"));
    bins.load();
    for (const char* name : {"empty", "filter", "history", "favorites"}) {
        TColorBinGroup* g = group(name, "main");
        ASSERT_NE(g, nullptr) << name;
        g->modified = true;
    }
    bins.save();
    EXPECT_EQ(binFile("main/empty.cbg"),
              "[options]\nkind=static\ncaption=static group\ndescription=\nsortOn=none\nsortDesc=false\n");
    EXPECT_EQ(binFile("main/filter.cbg"), "[options]\nkind=filter\ncaption=filter group\ndescription=\n"
                                          "sortOn=none\nsortDesc=false\n\n\n<filter>\ninclude all\n");
    EXPECT_EQ(binFile("main/history.cbg"), "[options]\nkind=history\ncaption=history group\ndescription=\n"
                                           "sortOn=none\nsortDesc=false\ntimeFrame=7\n");
    EXPECT_EQ(binFile("main/favorites.cbg"), "[options]\nkind=favorites\ncaption=favorites group\ndescription=\n"
                                             "sortOn=none\nsortDesc=false\n");
}

TEST_F(ColorBinGroupFiles, SortOptionsOrderTheColours)
{
    struct Case {
        const char* options;
        std::vector<unsigned> codes;
    };
    const Case cases[] = {
        {"sortOn=number\nsortDesc=true\n", {15, 4, 1}},
        {"sortOn=number\n", {1, 4, 15}},
        {"sortOn=Number\nsortDesc=true\n", {1, 15, 4}},   // the name is matched exactly
        {"sortOn=timeStamp\n", {15, 4, 1}},
        {"", {1, 15, 4}},
    };
    std::string menu;
    for (size_t i = 0; i < std::size(cases); i++) {
        const std::string name = "g" + std::to_string(i);
        menu += name + "\n";
        writeBinFile("main/" + name + ".cbg",
                     groupText("static", cases[i].options + std::string("\n\n<items>\n1:300\n15:100\n4:200\n")));
    }
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\n" + menu));
    bins.load();
    for (size_t i = 0; i < std::size(cases); i++) {
        EXPECT_EQ(codesOf(group("g" + std::to_string(i), "main")), cases[i].codes) << cases[i].options;
    }
}

TEST_F(ColorBinGroupFiles, MenusLinkTheGroupsOfTheirOwnBinOnce)
{
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\nReds\nreds\nnowhere\nroot\nblues\n"));
    writeBinFile("main/Reds.cbg", groupText("static", "\n\n<items>\n4\n"));
    // The other bin's group of that name is not the main bin's.
    writeBinFile("other/root.cbg", groupText("menu", "\n\n<items>\nblues\n"));
    writeBinFile("other/blues.cbg", groupText("static", "\n\n<items>\n1\n"));
    bins.load();
    TColorBinGroup* root = group("root", "main");
    ASSERT_NE(root, nullptr);
    // Both spellings lead to the one group, read once under the first name;
    // a missing file drops its line, and the menu may link itself.
    ASSERT_EQ(root->items.count, 3);
    const auto target = [&](int i) { return static_cast<TColorBinGroupLinkItem*>(root->items[i])->target; };
    EXPECT_EQ(target(0), target(1));
    EXPECT_EQ(target(0)->name.toUTF8(), "Reds");
    EXPECT_EQ(target(2), root);
    EXPECT_EQ(logCount("Loading colour bin group file \"" + (binDir() / "main").string() + "/reds.cbg"), 0);
    EXPECT_EQ(logCount("Loading colour bin group file \"" + (binDir() / "main").string() + "/Reds.cbg\" | Starting"), 1);
    EXPECT_TRUE(logHas("File not found."));
    EXPECT_EQ(group("blues", "main"), nullptr);
    EXPECT_NE(group("blues", "other"), nullptr);
}

TEST_F(ColorBinGroupFiles, FilesOfTheWrongKindAreRefused)
{
    struct Case {
        const char* kind;
        const char* message;
    };
    const Case cases[] = {
        {"sysRoot", "The \"sysRoot\" group kind can only be used as the toplevel group."},
        {"colours", "Unknown group kind \"colours\""},
        {"", "Unknown group kind \"\""},
    };
    std::string menu;
    for (size_t i = 0; i < std::size(cases); i++) {
        menu += "bad" + std::to_string(i) + "\n";
        writeBinFile("main/bad" + std::to_string(i) + ".cbg",
                     std::string("[options]\nkind=") + cases[i].kind + "\n\n\n<items>\n4\n");
    }
    writeBinFile("main/root.cbg", groupText("menu", "\n\n<items>\n" + menu));
    // A bin whose top group is of the root's kind gets an empty menu instead.
    writeBinFile("wrong/root.cbg", groupText("sysRoot"));
    // The system root's own file must be of its kind.
    writeBinFile("sysRoot.cbg", groupText("menu"));
    bins.load();
    for (const Case& c : cases) EXPECT_TRUE(logHas(c.message)) << c.kind;
    EXPECT_TRUE(logHas("The top level group must be of \"sysRoot\" kind."));
    EXPECT_EQ(group("root", "main")->items.count, 0);
    TColorBinGroup* wrong = group("root", "wrong");
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->kind, cbgkMenu);
    EXPECT_TRUE(wrong->modified);
    bins.save();
    EXPECT_EQ(binFile("wrong/root.cbg"), "[options]\nkind=menu\ncaption=\ndescription=\n");
    EXPECT_NE(binFile("sysRoot.cbg").find("kind=sysRoot\ncaption=Bin selection\n"), std::string::npos);
}

// A group file the program cannot use is set aside beside itself, not
// written over; the seed's copy stands in where the seed has one, else the
// empty group a missing file gets. A menu the user emptied is whole.
TEST_F(ColorBinGroupFiles, DamagedFilesAreSetAsideAndTheSeedsCopyStandsIn)
{
    const std::string seeded = groupText("menu", "\n\n<items>\nbasics\n");
    environment.seedsDir = wideFolder(dir / "seeds");
    vornik::test::writeStoredZip(dir / "seeds" / "colorBin.sf", {{"main/root.cbg", seeded}});
    writeBinFile("main/basics.cbg", groupText("static", "\n\n<items>\n4\n"));
    writeBinFile("other/root.cbg", "[options]\nkind=menu\ncaption=\ndescription=\n");
    struct Case {
        const char* name;
        std::string bytes;  // none: a folder stands in the file's place
    };
    const Case cases[] = {
        {"cut short", seeded.substr(0, seeded.size() - 4)},
        {"junk", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)},
        {"empty", ""},
        {"of the root's kind", groupText("sysRoot")},
        {"a broken header", groupText("menu", "\n\n<items\nbasics\n")},
        {"a folder", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        takeSetAsideFiles();
        std::filesystem::remove_all(binDir() / "main" / "root.cbg");
        if (std::string(c.name) == "a folder") {
            std::filesystem::create_directories(binDir() / "main" / "root.cbg" / "inside");
        } else {
            writeBinFile("main/root.cbg", c.bytes);
        }
        TColorBinManager fresh;
        TScopedGlobal<TColorBinManager> useFresh{colorBinMan, &fresh};
        fresh.load();
        const std::vector<TSetAsideFile> setAside = takeSetAsideFiles();
        ASSERT_EQ(setAside.size(), 1u) << "only the damaged file is set aside";
        EXPECT_EQ(setAside[0].path.toUTF8(), (binDir() / "main" / "root.cbg").string());
        if (!c.bytes.empty() || std::string(c.name) == "empty") {
            EXPECT_EQ(vornik::test::readFileText(setAside[0].copy.toUTF8()), c.bytes);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(setAside[0].copy.toUTF8() + "/inside"));
        }
        std::filesystem::remove_all(setAside[0].copy.toUTF8());
        // The seed's menu is read in its place and links its group.
        EXPECT_EQ(binFile("main/root.cbg"), seeded);
        TColorBinGroup* root = nullptr;
        for (TColorBinGroup* g : fresh.groups) {
            const auto* bin = static_cast<TColorBinNamedLinkItem*>(g->bin);
            if (g->name.toUTF8() == "root" && bin && bin->name.toUTF8() == "main") root = g;
        }
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->items.count, 1);
        fresh.save();
        EXPECT_EQ(binFile("main/root.cbg"), seeded);
        EXPECT_EQ(binFile("other/root.cbg"), "[options]\nkind=menu\ncaption=\ndescription=\n");
    }

    // Without a seed the damaged file is still kept; the empty menu that
    // stands in for it goes to the file's place.
    environment.seedsDir = wideFolder(dir / "no seeds");
    takeSetAsideFiles();
    writeBinFile("main/root.cbg", "[options]\nkind=me");
    TColorBinManager fresh;
    TScopedGlobal<TColorBinManager> useFresh{colorBinMan, &fresh};
    fresh.load();
    const std::vector<TSetAsideFile> setAside = takeSetAsideFiles();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(vornik::test::readFileText(setAside[0].copy.toUTF8()), "[options]\nkind=me");
    fresh.save();
    EXPECT_EQ(binFile("main/root.cbg"), "[options]\nkind=menu\ncaption=\ndescription=\n");
}

}  // namespace
