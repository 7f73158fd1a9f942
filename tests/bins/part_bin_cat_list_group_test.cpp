// The category list's names for its generated groups, and the link items it
// reads from its file.
#include <string>

#include "bins/part_bin_cat_list_group.h"
#include "bins/part_bin_group_item.h"
#include "part_bin_fixture.h"

namespace vornik::test {
namespace {

using CatLists = PartBinFixture;

TEST(CategoryGroupName, IsTheCamelCaseFormOfTheLastPart)
{
    struct Case {
        const char* category;
        const char* name;
    };
    const Case cases[] = {
        {"Brick", "brick"},
        {"Technic Beam", "technicBeam"},
        {"Minifig Accessory", "minifigAccessory"},
        {"Plate Round 2x2", "plateRound2X2"},   // a letter after a digit is upper case
        {"Tile  Special-Shape", "tileSpecial-Shape"},
        {"Vehicle/Wheels", "wheels"},
        {"123 Go", "go"},        // digits before the first letter are dropped
        {"!!!", "_"},            // no letter at all
        {"Panel.5", "panel_"},   // the "." stays, the digits behind it do not
        {"Hinge.Plate", "hinge_plate"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(categoryGroupName(TWideString(c.category)).toUTF8(), c.name) << c.category;
    }
}

TEST_F(CatLists, AListReadsOnlyLinksThatHideWhenEmpty)
{
    writeText("bins/shelf/root.pbg",
              "[options]\nkind=catList\nstoreGroupsIn=cats\\\n\n\n<rules>\ninclude all\n\n\n<items>\ncats/brick\n3001.dat\n");
    start();
    bool loaded = false;
    auto* list = static_cast<TPartBinCatListGroup*>(
        manager->loadGroupFile(TWideString("root"), TWideString("shelf"), loaded, false, false));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->storeGroupsIn.toUTF8(), "cats/");
    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_TRUE(static_cast<TPartBinGroupItem*>(list->getItems()[0])->hideWhenEmpty);
    EXPECT_TRUE(logHas("\"3001.dat\" is not a groupRef item, it will be removed."));
    // without a library there is no category: the links go
    list->update();
    EXPECT_EQ(list->itemCount(), 0);
}

}  // namespace
}  // namespace vornik::test
