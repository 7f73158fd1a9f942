// A part bin group's overrides of the display filter in its file: read when
// the file has them, written only while they force something.
#include <gtest/gtest.h>

#include "base/ini_key_group.h"
#include "bins/part_bin_basic_group.h"
#include "bins/part_bin_group_file.h"
#include "bins/part_bin_vocabulary.h"

namespace {

TEST(GroupOverrides, AreReadFromTheirKeyGroupAndWrittenOnlyWhileTheyForceSomething)
{
    TPartBinBasicGroup group(TWideString("g"), TWideString("b"), pbgkBasic);
    TPartBinGroupFile file(TWideString("/nowhere/g.pbg"));
    group.propsIO(file, true);
    EXPECT_EQ(group.displayFilterOverrides, nullptr);

    TIniKeyList& keys = file.getKeyGroup(TWideString(displayFilterOverridesGroup))->keys;
    keys.setValue(TWideString("inclHid"), TWideString("forceTrue"));
    group.propsIO(file, true);
    ASSERT_NE(group.displayFilterOverrides, nullptr);
    EXPECT_EQ(group.displayFilterOverrides->values[pbinHid], pboForceTrue);
    EXPECT_EQ(group.displayFilterOverrides->values[pbinOff], pboNone);

    TPartBinGroupFile written(TWideString("/nowhere/g.pbg"));
    group.propsIO(written, false);
    const TIniGroup* kept = written.findGroup(TWideString(displayFilterOverridesGroup), TIniGroup::keyGroup);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(static_cast<const TIniKeyGroup*>(kept)->keys.getValue(TWideString("inclHid"), TWideString()).toUTF8(),
              "forceTrue");

    // Forcing nothing: the old group goes.
    group.displayFilterOverrides->values[pbinHid] = pboNone;
    group.propsIO(written, false);
    EXPECT_EQ(written.findGroup(TWideString(displayFilterOverridesGroup), TIniGroup::keyGroup), nullptr);
}

}  // namespace
