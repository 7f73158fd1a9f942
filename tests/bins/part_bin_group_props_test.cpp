// The properties of a filter group as its options dialog reads and applies
// them: what the dialog is given (the caption and description standing in
// for each other, the rules as lines), what applying does (the group takes
// the record, builds its content from the inventory at once, says so on the
// hub, saves its file and shows in a window's level), rule lines that cannot
// be read, a file that cannot be written, and the refusal of both while the
// part bin is not at rest.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/dialogs/bins/part_bin_group_props.h"
#include "base/file_utils.h"
#include "bins/part_bin_cell_list.h"
#include "bins/part_bin_filter_group.h"
#include "bins/part_bin_rule_list.h"
#include "bins/part_bin_view.h"
#include "bins/part_bin_view_filter.h"
#include "bins/part_bin_view_state.h"
#include "bins/part_bin_vocabulary.h"
#include "library/ld_avatar.h"
#include "library/ld_avatar_list.h"
#include "library/ld_event.h"
#include "library/ld_inventory.h"
#include "library/ld_inventory_entry.h"
#include "library/ld_library_manager.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

class GroupProps : public PartBinFixture {
protected:
    void SetUp() override
    {
        PartBinFixture::SetUp();
        addPart("3001.dat", "Brick  2 x  4");
        addPart("3002.dat", "Brick  2 x  3");
        addPart("3024.dat", "Plate  1 x  1");
    }
    void addPart(const char* name, const char* description, const char* category = "")
    {
        TLDInventory* parts = library.getInventory(pbsiParts);
        auto* entry = new TLDInventoryEntry(parts);
        entry->state = iesCurrent;
        entry->category = TWideString(category);
        entry->path = TWideString("/lib/parts/") + TWideString(name);
        entry->name = TWideString(name);
        entry->description = TWideString(description);
        parts->entries.add(entry->path, 0, entry);
    }
    // The filter group "bricks" of a shelf from the text of its file, with the
    // part bin at rest.
    TPartBinFilterGroup& open(const std::string& fileText)
    {
        writeText("bins/shelf/root.pbg", "[options]\nkind=basic\n\n\n<items>\nbricks\n");
        writeText("bins/shelf/bricks.pbg", fileText);
        start();
        bool loaded = false;
        TPartBinGroup* group = manager->loadGroupFile(TWideString("bricks"), TWideString("shelf"), loaded, false, false);
        EXPECT_NE(group, nullptr);
        manager->ready = true;
        manager->syncState = pbssIdle;
        return *static_cast<TPartBinFilterGroup*>(group);
    }
    static std::vector<std::string> itemNames(TPartBinGroup& group)
    {
        std::vector<std::string> names;
        for (TPartBinItem* item : group.getItems()) names.push_back(item->getNameText().toUTF8());
        return names;
    }
    static std::vector<std::string> lines(const TWideStringList& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); i++) out.push_back(list[i].toUTF8());
        return out;
    }
    static void setRules(TPartBinGroupProps& props, const std::vector<std::string>& rules)
    {
        props.rules.clear();
        for (const std::string& rule : rules) props.rules.add(TWideString(rule, true));
    }

    TLDLibraryManager library;
    TScopedGlobal<TLDLibraryManager> useLibrary{libMan, &library};
};

// A filter group of a category shows, as its mascot, the part that the
// colour configuration's avatar names for the category, turned as the avatar
// says; when the avatar list is built anew the group takes the new avatar.
// A negated category rule, or a mascot the group names, takes no avatar.
TEST_F(GroupProps, AFilterGroupOfACategoryShowsItsAvatarAndFollowsANewAvatarList)
{
    const auto rebuildAvatars = [&](const char* part) {
        library.avatars = std::make_unique<TLDAvatarList>();
        auto* avatar = new TLDAvatar;
        avatar->partName = TWideString(part);
        avatar->placement.m[0] = -1.0;   // turned half round about Y
        avatar->placement.m[10] = -1.0;
        avatar->placement.m[12] = 50.0;  // a position the mascot does not take
        library.avatars->add(TWideString("brick"), 0, avatar);
        TLDEvent rebuilt(hubChannelAvatarList, nullptr, nullptr);
        hub.post(&rebuilt);
    };
    struct Case {
        const char* what;
        const char* head;
        const char* rules;
        const char* first;   // the mascot before any avatar list
        const char* later;   // after the avatars of 3002.dat, then of 3024.dat
        const char* last;
        bool turned;      // shown in the avatar's orientation
        bool refreshes;   // the group chooses again: its cells take the mascot anew
    };
    const Case cases[] = {
        {"a category", "", "include category brick", "3001.dat", "3002.dat", "3024.dat", true, true},
        {"a negated category", "", "include !category brick", "3001.dat", "3001.dat", "3001.dat", false, false},
        {"a named mascot", "mascot=3024.dat\n", "include category brick", "3024.dat", "3024.dat", "3024.dat", false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        library.avatars.reset();
        TPartBinFilterGroup& group = open(std::string("[options]\nkind=filter\n") + c.head + "\n\n<rules>\n" + c.rules +
                                          "\n\n\n<items>\n3001.dat\n3002.dat\n3024.dat\n");
        ASSERT_NE(group.getMascotItem(), nullptr);
        EXPECT_EQ(group.getMascotItem()->getNameText().toUTF8(), c.first);
        const int refreshBefore = manager->refreshCount;
        rebuildAvatars("3002.dat");
        EXPECT_EQ(group.getMascotItem()->getNameText().toUTF8(), c.later);
        EXPECT_EQ(group.getMascotOri().m[0], c.turned ? -1.0 : 1.0);
        EXPECT_EQ(group.getMascotOri().m[12], 0.0);
        EXPECT_EQ(manager->refreshCount > refreshBefore, c.refreshes);
        rebuildAvatars("3024.dat");
        EXPECT_EQ(group.getMascotItem()->getNameText().toUTF8(), c.last);
        stop();
    }
}

// A group's content is what its rules accept, whether only some categories
// can pass them (a group of categories tries only their parts) or any part
// can: a static rule, a negated category, or an include of another kind.
TEST_F(GroupProps, AGroupHoldsThePartsItsRulesAcceptWhicheverRulesItsIncludesAre)
{
    addPart("3004.dat", "Brick  1 x  2", "Brick");
    addPart("3068b.dat", "Tile  2 x  2", "Tile");
    addPart("3023.dat", "Plate  1 x  2", "Plate");
    struct Case {
        std::vector<std::string> rules;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{"include category brick"}, {"3004.dat"}},
        {{"include category TILE, plate"}, {"3023.dat", "3068b.dat"}},
        {{"include category tile", "include category brick"}, {"3004.dat", "3068b.dat"}},
        {{"include category brick", "include partName 3001.dat"}, {"3001.dat", "3004.dat"}},
        {{"include category brick", "static partName 3024.dat"}, {"3004.dat", "3024.dat"}},
        {{"include category tile", "keep partName 3023.dat", "exclude category tile"}, {}},
        {{"exclude flags alias", "include !category brick"}, {"3001.dat", "3002.dat", "3023.dat", "3024.dat", "3068b.dat"}},
    };
    TPartBinFilterGroup& group = open("[options]\nkind=filter\nsortOn=name\n\n\n<rules>\ninclude all\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules.front());
        TPartBinGroupProps props;
        ASSERT_TRUE(group.getProps(props));
        setRules(props, c.rules);
        bool problems = true;
        ASSERT_TRUE(group.applyProps(props, problems));
        EXPECT_FALSE(problems);
        EXPECT_EQ(itemNames(group), c.names);
    }
}

TEST_F(GroupProps, TheDialogGetsTheGroupsPropertiesWithTheCaptionStandingInForMissingTexts)
{
    struct Case {
        const char* head;
        const char* caption;
        const char* description;
    };
    const Case cases[] = {
        {"", "bricks", "bricks"},
        {"caption=Bricks\n", "Bricks", "Bricks"},
        {"caption=Bricks\ndescription=All bricks\n", "Bricks", "All bricks"},
        {"description=All bricks\n", "bricks", "All bricks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        TPartBinFilterGroup& group =
            open(std::string("[options]\nkind=filter\n") + c.head +
                 "picture=b.png\nmascot=3001.dat\nid=7\nsortOn=description\nsortDesc=true\nsortCaseInSens=false\n"
                 "sourceInv=templates\n\n\n[displayFilterOverrides]\ninclAlias=forceFalse\n\n\n"
                 "<rules>\ninclude partName 3001.DAT, 3002.dat\nexclude !flags hidden\n");
        TPartBinGroupProps props;
        ASSERT_TRUE(group.getProps(props));
        EXPECT_EQ(props.caption.toUTF8(), c.caption);
        EXPECT_EQ(props.description.toUTF8(), c.description);
        EXPECT_EQ(props.picture.toUTF8(), "b.png");
        EXPECT_EQ(props.mascot.toUTF8(), "3001.dat");
        EXPECT_EQ(props.id, 7);
        EXPECT_EQ(props.sortOn, pbskDescription);
        EXPECT_TRUE(props.sortDesc);
        EXPECT_FALSE(props.sortCaseInSens);
        EXPECT_EQ(props.sourceInv, pbsiTemplates);
        EXPECT_EQ(lines(props.rules),
                  (std::vector<std::string>{"include partName 3001.dat,3002.dat", "exclude !flags hidden"}));
        EXPECT_EQ(props.overrides.values[pbinAlias], pboForceFalse);
        EXPECT_EQ(props.overrides.values[pbinHid], pboNone);
        // the group itself keeps its missing texts missing
        EXPECT_EQ(group.caption.isEmpty(), std::string(c.head).find("caption") == std::string::npos);
        stop();
    }
}

TEST_F(GroupProps, ApplyingTakesTheRecordBuildsTheContentAtOnceAndSavesTheFile)
{
    TPartBinFilterGroup& group =
        open("[options]\nkind=filter\ncaption=Old\nid=3\n\n\n[displayFilterOverrides]\ninclOff=forceTrue\n\n\n"
             "<rules>\ninclude all\n\n\n<items>\n3024.dat\n");
    TPartBinView view(true);
    view.currentView().pushGroup(&group);
    TPartBinCellList& level = *view.currentView().shownLevel();
    ASSERT_TRUE(level.update());
    EXPECT_TRUE(level.filter->getRecord().inclOff);
    level.filter->getRecord().inclHid = false;
    view.shownLevel = &level;   // as a paint leaves it
    channels.channels.clear();

    TPartBinGroupProps props;
    ASSERT_TRUE(group.getProps(props));
    props.caption = TWideString("Bricks");
    props.description = TWideString("Every brick");
    props.mascot = TWideString("3002.dat");
    props.sortOn = pbskName;
    props.sortDesc = true;
    props.id = 0;
    setRules(props, {"include description brick", "exclude partName 3002.dat", "static partName 3024.dat"});
    props.overrides.values[pbinOff] = pboNone;
    props.overrides.values[pbinHid] = pboForceTrue;
    bool problems = true;
    ASSERT_TRUE(group.applyProps(props, problems));
    EXPECT_FALSE(problems);

    EXPECT_EQ(group.caption.toUTF8(), "Bricks");
    EXPECT_EQ(group.description.toUTF8(), "Every brick");
    EXPECT_EQ(group.mascot.toUTF8(), "3002.dat");
    EXPECT_EQ(group.id, 0);
    EXPECT_EQ(group.rules->count(), 3);
    // the content follows the new rules, sorted by name from Z to A
    EXPECT_EQ(itemNames(group), (std::vector<std::string>{"3024.dat", "3001.dat"}));
    EXPECT_EQ(group.getMascotItem()->getNameText().toUTF8(), "3024.dat");   // the named one is gone
    ASSERT_NE(group.displayFilterOverrides, nullptr);
    EXPECT_EQ(group.displayFilterOverrides->values[pbinOff], pboNone);
    EXPECT_EQ(channels.channels,
              (std::vector<int>{hubChannelPartBinGroupContent, hubChannelPartBinGroupProps}));
    EXPECT_TRUE(logHas("Reloading part bin group \""));
    EXPECT_TRUE(logHas("Done syncing part bin group \"bricks\" content. It now contains 2 items."));

    // saved at once, with the time stamp a later synchronisation compares
    EXPECT_FALSE(group.modified);
    const std::string written = readText("bins/shelf/bricks.pbg");
    EXPECT_NE(written.find("caption=Bricks\n"), std::string::npos) << written;
    EXPECT_NE(written.find("sortOn=name\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("\nid="), std::string::npos) << written;
    EXPECT_NE(written.find("inclHid=forceTrue"), std::string::npos) << written;
    EXPECT_NE(written.find("inclOff=none"), std::string::npos) << written;
    EXPECT_NE(written.find("<rules>\ninclude description brick\nexclude partName 3002.dat\nstatic partName 3024.dat\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("<items>\n3024.dat\n3001.dat\n"), std::string::npos) << written;
    EXPECT_EQ(manager->getStoredTimeStamp(group),
              getFileModTime(TWideString((dir / "bins/shelf/bricks.pbg").string(), true)));

    // the window's level forces the new override and shows the new content;
    // the next paint takes the caption afresh
    EXPECT_EQ(view.shownLevel, nullptr);
    EXPECT_TRUE(level.filter->getRecord().inclHid);
    ASSERT_TRUE(level.update());
    EXPECT_EQ(level.cells.size(), 2u);

    // what the dialog reads next is what it applied, texts as given
    TPartBinGroupProps again;
    ASSERT_TRUE(group.getProps(again));
    EXPECT_EQ(again.caption.toUTF8(), "Bricks");
    EXPECT_EQ(again.sortOn, pbskName);
    EXPECT_TRUE(again.sortDesc);
    EXPECT_EQ(lines(again.rules), lines(props.rules));
    EXPECT_EQ(again.overrides.values[pbinHid], pboForceTrue);
}

TEST_F(GroupProps, RuleLinesThatCannotBeReadAreReportedAndTheOthersKept)
{
    TPartBinFilterGroup& group = open("[options]\nkind=filter\n\n\n<rules>\ninclude all\n");
    TPartBinGroupProps props;
    ASSERT_TRUE(group.getProps(props));
    setRules(props, {"include partName 3001.dat", "bogus partName 3002.dat", "include !", "keep flags alias,nothing"});
    bool problems = false;
    ASSERT_TRUE(group.applyProps(props, problems));
    EXPECT_TRUE(problems);
    ASSERT_EQ(group.rules->count(), 2);
    EXPECT_EQ(itemNames(group), (std::vector<std::string>{"3001.dat"}));
    EXPECT_TRUE(logHas("Unknown filter rule type \"bogus\"."));
    EXPECT_TRUE(logHas("Unknown filter rule kind \"\"."));
    EXPECT_TRUE(logHas("Unknown flag \"nothing\", ignoring."));
    // applied and saved all the same
    EXPECT_NE(readText("bins/shelf/bricks.pbg").find("<rules>\ninclude partName 3001.dat\nkeep flags alias\n"),
              std::string::npos);

    // only the flag: the rule stays, the log tells
    setRules(props, {"include partName 3001.dat", "keep flags nothing"});
    ASSERT_TRUE(group.applyProps(props, problems));
    EXPECT_TRUE(problems);
    setRules(props, {"include partName 3001.dat"});
    ASSERT_TRUE(group.applyProps(props, problems));
    EXPECT_FALSE(problems);
}

TEST_F(GroupProps, AFileThatCannotBeWrittenIsAProblemAndTheGroupStaysToBeSaved)
{
    TPartBinFilterGroup& group = open("[options]\nkind=filter\n\n\n<rules>\ninclude all\n");
    std::filesystem::remove(dir / "bins/shelf/bricks.pbg");
    std::filesystem::create_directories(dir / "bins/shelf/bricks.pbg");
    TPartBinGroupProps props;
    ASSERT_TRUE(group.getProps(props));
    props.caption = TWideString("Bricks");
    bool problems = false;
    ASSERT_TRUE(group.applyProps(props, problems));
    EXPECT_TRUE(problems);
    EXPECT_EQ(group.caption.toUTF8(), "Bricks");
    EXPECT_TRUE(group.modified);
    EXPECT_TRUE(logHas("Error during writing."));
}

TEST_F(GroupProps, NothingIsReadOrAppliedWhileThePartBinIsNotAtRest)
{
    TPartBinFilterGroup& group =
        open("[options]\nkind=filter\ncaption=Bricks\n\n\n<rules>\ninclude all\n\n\n<items>\n3024.dat\n");
    const std::string fileBefore = readText("bins/shelf/bricks.pbg");
    struct State {
        bool ready;
        int syncState;
    };
    for (const State state : {State{false, pbssNotSynced}, State{false, pbssIdle}, State{true, pbssPreparing},
                              State{true, pbssRunning}}) {
        SCOPED_TRACE(state.syncState);
        manager->ready = state.ready;
        manager->syncState = state.syncState;
        channels.channels.clear();
        TPartBinGroupProps props;
        props.caption = TWideString("kept");
        EXPECT_FALSE(group.getProps(props));
        EXPECT_EQ(props.caption.toUTF8(), "kept");
        setRules(props, {"exclude all"});
        bool problems = true;
        EXPECT_FALSE(group.applyProps(props, problems));
        EXPECT_FALSE(problems);
        EXPECT_FALSE(group.edit());
        EXPECT_EQ(group.caption.toUTF8(), "Bricks");
        EXPECT_EQ(group.rules->count(), 1);
        EXPECT_EQ(itemNames(group), (std::vector<std::string>{"3024.dat"}));
        EXPECT_TRUE(channels.channels.empty());
        EXPECT_EQ(readText("bins/shelf/bricks.pbg"), fileBefore);
    }
    EXPECT_TRUE(group.isEditable());
    EXPECT_FALSE(manager->rootGroup->isEditable());
}

}  // namespace
}  // namespace vornik::test
