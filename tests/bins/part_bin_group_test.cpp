// Part bin groups read from and written to their files: the head, the item
// lines, sorting, the mascot, and the kinds the loader accepts.
#include <cstdint>
#include <string>

#include "base/file_utils.h"

#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_group_item.h"
#include "bins/part_bin_part_item.h"
#include "bins/part_bin_sys_root_group.h"
#include "bins/part_bin_vocabulary.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

using Groups = PartBinFixture;

const char* const shelfRoot =
    "[options]\nkind=basic\ncaption=Shelf\nid=3\n\n\n"
    "<items>\n3001.dat:[color=4] [count=2]\n  parts/3002.dat  \nplates\n:no name\nsub\\deep/\n";

TEST_F(Groups, AGroupFileReadsItsHeadAndItemsAndWritesThemBack)
{
    writeText("bins/shelf/root.pbg", shelfRoot);
    writeText("bins/shelf/plates.pbg", "[options]\nkind=basic\n\n\n<items>\n3020.dat\n");
    start();
    bool loaded = false;
    TPartBinGroup* root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(loaded);   // the bin's top was loaded at start-up
    EXPECT_EQ(root->caption.toUTF8(), "Shelf");
    EXPECT_EQ(root->id, 3);
    EXPECT_EQ(root->getKey().toUTF8(), "shelf/root");
    const auto& items = root->getItems();
    ASSERT_EQ(items.count, 4);
    const auto* brick = static_cast<TPartBinPartItem*>(items[0]);
    EXPECT_EQ(brick->itemKind, pbikPart);
    EXPECT_EQ(brick->colorCode, 4u);
    EXPECT_EQ(brick->count, 2);
    EXPECT_EQ(items[1]->itemKind, pbikPart);
    EXPECT_EQ(items[1]->getName().toUTF8(), "parts\\3002.dat");   // "/" is stored as "\"
    EXPECT_EQ(items[2]->itemKind, pbikGroup);
    EXPECT_EQ(items[3]->getName().toUTF8(), "sub/deep");
    // the link resolves to the loaded group of its bin, case ignored
    auto* link = static_cast<TPartBinGroupItem*>(items[2]);
    TPartBinGroup* plates = link->resolveGroup(false);
    ASSERT_NE(plates, nullptr);
    EXPECT_EQ(manager->loadGroupFile(TWideString("PLATES"), TWideString("shelf"), loaded, false, false), plates);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(root->getMascotItem(), items[0]);

    root->id = 0;
    root->modified = true;
    stop();
    EXPECT_EQ(readText("bins/shelf/root.pbg"),
              "[options]\nkind=basic\ncaption=Shelf\ndescription=\npicture=\nmascot=\nsortOn=none\n"
              "sortDesc=false\nsortCaseInSens=true\n\n\n<items>\n3001.dat:[color=4] [count=2]\n"
              "parts\\3002.dat\nplates\nsub/deep\n");
    // the unchanged group keeps its file, and the written one has its stamp
    EXPECT_EQ(readText("bins/shelf/plates.pbg"), "[options]\nkind=basic\n\n\n<items>\n3020.dat\n");
    EXPECT_NE(readText("config/partBinGroups.inf").find("shelf/root="), std::string::npos);
}

TEST_F(Groups, TheLoaderAcceptsKnownKindsWhereTheyMayStand)
{
    struct Case {
        const char* kind;
        bool loads;
        const char* error;
    };
    const Case cases[] = {
        {"basic", true, nullptr},
        {"Filter", true, nullptr},   // case is ignored
        {"catList", true, nullptr},
        {"search", true, nullptr},
        {"sysRoot", false, "The \"sysRoot\" group kind can only be used as the toplevel group."},
        {"unkown", false, "Unknown group kind \"unkown\""},
        {"foo", false, "Unknown group kind \"foo\""},
        {"", false, "Unknown group kind \"\""},
    };
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n");
    for (const Case& c : cases) writeText(std::string("bins/shelf/g_") + c.kind + ".pbg", std::string("[options]\nkind=") + c.kind + "\n");
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        bool loaded = false;
        TPartBinGroup* group =
            manager->loadGroupFile(TWideString(std::string("g_") + c.kind, true), TWideString("shelf"), loaded, false, false);
        EXPECT_EQ(group != nullptr, c.loads);
        EXPECT_EQ(loaded, c.loads);
        if (c.error) EXPECT_TRUE(logHas(c.error));
    }
    // a missing file is an error unless the caller expects it
    const auto misses = [this] {
        const std::string text = logText();
        int count = 0;
        for (size_t at = text.find("File not found."); at != std::string::npos; at = text.find("File not found.", at + 1)) {
            count++;
        }
        return count;
    };
    const int before = misses();
    bool loaded = false;
    EXPECT_EQ(manager->loadGroupFile(TWideString("missing"), TWideString("shelf"), loaded, false, true), nullptr);
    EXPECT_EQ(misses(), before);
    EXPECT_EQ(manager->loadGroupFile(TWideString("missing"), TWideString("shelf"), loaded, false, false), nullptr);
    EXPECT_EQ(misses(), before + 1);
}

TEST_F(Groups, ATopLevelFileOfAnotherKindGivesAFreshRoot)
{
    writeText("bins/sysRoot.pbg", "[options]\nkind=basic\ncaption=Wrong\n");
    start();
    EXPECT_TRUE(logHas("The toplevel group must be of \"sysRoot\" kind."));
    ASSERT_NE(manager->rootGroup, nullptr);
    EXPECT_EQ(manager->rootGroup->caption.toUTF8(), "Bin selection");
    EXPECT_EQ(manager->rootGroup->kind, pbgkSysRoot);
}

// A sorted group whose file was changed outside (its time differs from the
// recorded stamp, or none is recorded) is sorted on load; a file as the
// program wrote it keeps its order.
TEST_F(Groups, ASortedGroupResortsAFileChangedOutside)
{
    const std::string text =
        "[options]\nkind=basic\nsortOn=name\n\n\n<items>\n3010.dat\n301.dat\n3001.dat\n3001.dat:[color=4]\n";
    writeText("bins/shelf/root.pbg", text);
    const int64_t fileTime = getFileModTime(TWideString((dir / "bins/shelf/root.pbg").string(), true));
    struct Case {
        const char* name;
        int64_t stamp;
        const char* order;
    };
    const Case cases[] = {
        {"no stamp", 0, "301.dat 3001.dat/4 3001.dat 3010.dat "},   // natural order, code 4 before none (16)
        {"another time", fileTime - 10, "301.dat 3001.dat/4 3001.dat 3010.dat "},
        {"written by the program", fileTime, "3010.dat 301.dat 3001.dat 3001.dat/4 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText("config/partBinGroups.inf", "[info]\nversion=3\n\n\n<timeStamps>\nshelf/root=" +
                                                  std::to_string(c.stamp) + "\n");
        start();
        bool loaded = false;
        TPartBinGroup* root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
        ASSERT_NE(root, nullptr);
        std::string order;
        for (TPartBinItem* item : root->getItems()) order += item->getName().toUTF8() + (item->hasColor() ? "/4 " : " ");
        EXPECT_EQ(order, c.order);
        usePartBin.reset();
        manager.reset();
    }
}

TEST_F(Groups, TheMascotIsTheNamedItemElseTheFirstThatCanStandForTheGroup)
{
    writeText("bins/shelf/root.pbg", "[options]\nkind=basic\nmascot=3020.dat\n\n\n<items>\nempty\nplates\n3001.dat\n");
    writeText("bins/shelf/plates.pbg", "[options]\nkind=basic\n\n\n<items>\n3020.dat\n");
    writeText("bins/shelf/empty.pbg", "[options]\nkind=basic\n");
    start();
    bool loaded = false;
    TPartBinGroup* root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(root, nullptr);
    root->loadLinkedGroups();
    TPartBinGroup* plates = manager->loadGroupFile(TWideString("plates"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(plates, nullptr);
    // found deep, in the linked group
    EXPECT_EQ(root->getMascotItem(), plates->getItems()[0]);
    // the mascot follows its group: gone there, it is chosen again here
    plates->clearItems(0);
    root->mascot = TWideString();
    EXPECT_EQ(root->getMascotItem(), root->getItems()[2]);   // the empty links cannot stand for it
    root->clearItems(0);
    EXPECT_EQ(root->getMascotItem(), nullptr);
}

// A folder list links the group files of its folder but the excluded ones,
// and drops the links of files that went.
TEST_F(Groups, AFolderListFollowsItsFolder)
{
    writeText("bins/shelf/root.pbg", "[options]\nkind=dirList\nlistGroupsIn=sets\\\n\n\n<exclude>\nsets\\old\n\n\n"
                                     "<items>\nsets/gone\n");
    for (const char* name : {"sets/cars.pbg", "sets/old.pbg", "sets/Boats.PBG", "sets/notes.txt"}) {
        writeText(std::string("bins/shelf/") + name, "[options]\nkind=basic\n");
    }
    start();
    bool loaded = false;
    TPartBinGroup* root = manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false);
    ASSERT_NE(root, nullptr);
    root->update();
    std::string names;
    for (TPartBinItem* item : root->getItems()) {
        names += item->getName().toUTF8() + " ";
        EXPECT_NE(static_cast<TPartBinGroupItem*>(item)->linkedGroup(), nullptr) << item->getName().toUTF8();
    }
    EXPECT_EQ(names, "sets/cars ");   // "Boats.PBG" is no file a link could load
    EXPECT_TRUE(root->modified);
}

}  // namespace
}  // namespace vornik::test
