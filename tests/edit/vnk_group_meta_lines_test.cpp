// The group meta lines as text: what GROUP_DEF, GROUP_NXT and GROUP_OBJ read
// from their parameter blocks and what they write back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/text_helpers.h"
#include "edit/vnk_group_def_meta_line.h"
#include "edit/vnk_group_nxt_meta_line.h"
#include "edit/vnk_group_obj_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"

namespace {

std::unique_ptr<TLDLine> readLine(const std::string& text)
{
    TWideString rest;
    std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text, true), rest));
    line->parseText(rest, false, nullptr);
    return line;
}

// The text written from the line's fields.
std::string written(TLDLine& line)
{
    line.clearText();
    TWideString out;
    line.getLineText(out, true, false);
    return out.toUTF8();
}

TEST(GroupDefMetaLine, ReadsItsBlocksAndWritesThemBackInTheirOrder)
{
    struct Case {
        const char* text;
        bool topLevel;
        int localId;
        uint64_t globalId;
        const char* name;
        uint32_t layers;
        const char* writtenBack;
    };
    const Case cases[] = {
        {"0 !VORNIK GROUP_DEF [topLevel=true] [LID=2] [name=Wheels] [layers=1,3]", true, 2, 0, "Wheels", 0b101,
         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=2] [name=Wheels] [center=0 0 0] [layers=1,3]"},
        // Only the definition in the group's own sub-file carries name, centre and layers.
        {"0 !VORNIK GROUP_DEF [topLevel=false] [LID=1] [GID=5c] [name=Wheels]", false, 1, 5 * 62 + 38, "", 1,
         "0 !VORNIK GROUP_DEF [topLevel=false] [LID=1] [GID=5c]"},
        // Base 62, most significant digit first.
        {"0 !VORNIK GROUP_DEF [GID=10] [topLevel=true] [LID=0]", true, 0, 62, "", 1,
         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=0] [GID=10] [center=0 0 0]"},
        {"0 !VORNIK GROUP_DEF [topLevel=true] [LID=4] [GID=zz]", true, 4, 61 * 62 + 61, "", 1,
         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=4] [GID=zz] [center=0 0 0]"},
        // No valid layer leaves layer 1; blanks around a layer number are trimmed.
        {"0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [layers=33,0,abc]", true, 1, 0, "", 1,
         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [center=0 0 0]"},
        {"0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [layers=2, 3]", true, 1, 0, "", 0b110,
         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=1] [center=0 0 0] [layers=2,3]"},
        {"0 !VORNIK GROUP_DEF [topLevel=true] [LID=3] [center=1.5 -2 0]", true, 3, 0, "", 1,
         "0 !VORNIK GROUP_DEF [topLevel=true] [LID=3] [center=1.5 -2 0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TLDLine> line = readLine(c.text);
        ASSERT_EQ(line->getMetaId(), miGroupDef);
        auto& definition = static_cast<TVNKGroupDefMetaLine&>(*line);
        EXPECT_EQ(definition.state, lsActive);
        EXPECT_EQ(definition.topLevel, c.topLevel);
        EXPECT_EQ(definition.localId, c.localId);
        EXPECT_EQ(definition.globalId, c.globalId);
        EXPECT_EQ(definition.name.toUTF8(), c.name);
        EXPECT_EQ(definition.layers, c.layers);
        EXPECT_EQ(written(definition), c.writtenBack);
        // What was written reads back to the same text.
        std::unique_ptr<TLDLine> again = readLine(c.writtenBack);
        EXPECT_EQ(written(*again), c.writtenBack);
    }
}

TEST(GroupDefMetaLine, GlobalIdsRoundTripThroughBase62)
{
    const uint64_t values[] = {1, 61, 62, 3843, 0xFFFFFFFFFFFFFFFFull};
    for (uint64_t value : values) {
        uint64_t back = 0;
        base62ToUInt64(back, uint64ToBase62(value));
        EXPECT_EQ(back, value) << value;
    }
    EXPECT_EQ(uint64ToBase62(0).toUTF8(), "");
    EXPECT_EQ(uint64ToBase62(62).toUTF8(), "10");
}

TEST(GroupMembershipMetaLine, IdsAndNumbersArePairs)
{
    struct Case {
        const char* text;
        int state;
        std::vector<int> ids;
        std::vector<int> nrs;
    };
    const Case cases[] = {
        {"0 !VORNIK GROUP_NXT [ids=1,2] [nrs=1,-2]", lsActive, {1, 2}, {1, -2}},
        // A number missing for an id makes the whole line unusable.
        {"0 !VORNIK GROUP_NXT [ids=1,2] [nrs=1]", lsMalformed, {1, 2}, {1}},
        // Empty parts of a list read as 0.
        {"0 !VORNIK GROUP_NXT [ids=1,,2] [nrs=1,2,3]", lsActive, {1, 0, 2}, {1, 2, 3}},
        {"0 !VORNIK GROUP_OBJ [ids=0] [nrs=-1] [refName=pathStart]", lsActive, {0}, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<TLDLine> line = readLine(c.text);
        auto& meta = static_cast<TVNKGroupMetaLine&>(*line);
        EXPECT_EQ(meta.state, c.state);
        EXPECT_EQ(std::vector<int>(meta.ids.begin(), meta.ids.end()), c.ids);
        EXPECT_EQ(std::vector<int>(meta.nrs.begin(), meta.nrs.end()), c.nrs);
    }
    std::unique_ptr<TLDLine> obj = readLine("0 !VORNIK GROUP_OBJ [refName=springEnd] [ids=3] [nrs=2]");
    EXPECT_EQ(static_cast<TVNKGroupObjMetaLine&>(*obj).refName.toUTF8(), "springEnd");
    EXPECT_EQ(written(*obj), "0 !VORNIK GROUP_OBJ [ids=3] [nrs=2] [refName=springEnd]");
}

}  // namespace
